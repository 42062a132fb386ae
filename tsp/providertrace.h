#pragma once
// The provider's trace file: one line per entry, the tag, four blanks, the text, CR LF,
// through one buffered stream that stays open until the provider is shut down. The first
// open of a process starts the file afresh; once shut down, a later line (the unload's) is
// appended, so that the run's trace is never lost.
#include <cstdio>
#include <string>
#include <string_view>

namespace qavtsp {

class ProviderTrace {
public:
    ProviderTrace() = default;
    ~ProviderTrace();
    ProviderTrace(const ProviderTrace&) = delete;
    ProviderTrace& operator=(const ProviderTrace&) = delete;

    void setFile(std::string file) { m_file = std::move(file); }
    // The line is lost when the file cannot be opened; the next line tries again.
    void write(std::string_view tag, std::string_view text);
    void close();

private:
    std::string m_file;
    std::FILE* m_stream = nullptr;
    bool m_closedOnce = false;
};

} // namespace qavtsp
