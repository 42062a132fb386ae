#include "providertrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qavtsp {

ProviderTrace::~ProviderTrace()
{
    close();
}

void ProviderTrace::write(std::string_view tag, std::string_view text)
{
    if (!m_stream && !m_file.empty()) {
        // Never through a link planted in its place, never readable by others.
        const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (m_closedOnce ? O_APPEND : O_TRUNC);
        const int fd = ::open(m_file.c_str(), flags, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600); // an earlier file keeps its mode through the truncation
            m_stream = ::fdopen(fd, m_closedOnce ? "a" : "w");
            if (!m_stream)
                ::close(fd);
        }
    }
    if (!m_stream)
        return;
    std::fwrite(tag.data(), 1, tag.size(), m_stream);
    std::fwrite("    ", 1, 4, m_stream);
    std::fwrite(text.data(), 1, text.size(), m_stream);
    std::fwrite("\r\n", 1, 2, m_stream);
}

void ProviderTrace::close()
{
    if (!m_stream)
        return;
    std::fclose(m_stream);
    m_stream = nullptr;
    m_closedOnce = true;
}

} // namespace qavtsp
