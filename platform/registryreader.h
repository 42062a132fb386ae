#pragma once
// A reader of the registry file (see RegistryStore) that needs only the C++ library, for
// the telephony provider, which runs inside other programs and links nothing of ours.
// Sections are "HKEY_CURRENT_USER\<sub-key>" or "HKEY_LOCAL_MACHINE\<sub-key>"; sections
// and names match without regard to case; values come back without surrounding blanks.
// The Environment keys are the process environment, read with getenv by the caller.
#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace dalvora::platform::registryfile {

namespace detail {

inline std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

inline bool sameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace detail

// The value, as the store's bytes; nullopt when the file, the section or the name is
// missing, or when the store keeps the value escaped (it holds control characters).
inline std::optional<std::string> readValue(const std::string& file, std::string_view section, std::string_view name)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        const std::string_view l = detail::trimmed(line);
        if (!l.empty() && l.front() == '[') {
            const std::size_t close = l.find(']');
            inSection = close != std::string_view::npos && detail::sameNoCase(detail::trimmed(l.substr(1, close - 1)), section);
            continue;
        }
        const std::size_t equals = l.find('=');
        if (!inSection || l.empty() || l.front() == ';' || equals == std::string_view::npos)
            continue;
        if (detail::sameNoCase(detail::trimmed(l.substr(0, equals)), name)) {
            const std::string_view value = detail::trimmed(l.substr(equals + 1));
            if (value.substr(0, 5) == "esc1:")
                return std::nullopt;
            return std::string(value);
        }
    }
    return std::nullopt;
}

} // namespace dalvora::platform::registryfile
