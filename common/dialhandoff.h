#pragma once
// The dial hand-off between a telephony application and the program: where the file lies,
// who may have written it, and how a request goes into it. The program and the telephony
// provider both use this header. It needs only the C and POSIX libraries, so the provider,
// which runs inside other programs, links nothing of ours.
//
// Whoever can write the file makes the agent's set dial, so it lives in a per-user 0700
// folder, is replaced whole by rename and is only trusted when it is a regular file of the
// user that nobody else may write. A sibling ".lock" file (flock) keeps the writer's
// replace and the reader's read-and-reset apart, so that no request is overwritten unread.
#include <cstdlib>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dalvora::handoff {

inline constexpr std::string_view kFileName = "MakeVyl.dat";
inline constexpr std::string_view kTraceFileName = "tracedbg.dat";
inline constexpr std::string_view kRegistryFileName = "registry.ini";
// The file's one value, [DIALER] Action: a number to dial, or the hang-up request.
inline constexpr std::string_view kSection = "DIALER";
inline constexpr std::string_view kKey = "Action";
inline constexpr std::string_view kBreak = "BREAK";

namespace detail {

inline std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

inline std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

inline void makePath(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

} // namespace detail

// The Windows folder: $DALVORA_RUNTIME_DIR, else $XDG_RUNTIME_DIR/dalvora, else a per-user
// folder under the temporary folder. Not created here.
inline std::string windowsFolderPath()
{
    std::string folder = detail::environment("DALVORA_RUNTIME_DIR");
    if (folder.empty()) {
        const std::string runtime = detail::environment("XDG_RUNTIME_DIR");
        if (!runtime.empty())
            folder = detail::withoutTrailingSlash(runtime) + "/dalvora";
    }
    if (folder.empty()) {
        std::string temp = detail::environment("TMPDIR");
        if (temp.empty())
            temp = "/tmp";
        folder = detail::withoutTrailingSlash(temp) + "/dalvora-" + std::to_string(::getuid());
    }
    return detail::withoutTrailingSlash(folder);
}

// The Windows folder, created and closed to others (0700).
inline std::string windowsFolder()
{
    const std::string folder = windowsFolderPath();
    detail::makePath(folder);
    ::chmod(folder.c_str(), 0700);
    return folder;
}

// The program folder (AppPath): $DALVORA_HOME, else $XDG_DATA_HOME/dalvora, else
// ~/.local/share/dalvora. Not created here.
inline std::string programFolder()
{
    const std::string home = detail::environment("DALVORA_HOME");
    if (!home.empty())
        return detail::withoutTrailingSlash(home);
    std::string data = detail::environment("XDG_DATA_HOME");
    if (data.empty())
        data = detail::environment("HOME") + "/.local/share";
    return detail::withoutTrailingSlash(data) + "/dalvora";
}

inline std::string inFolder(const std::string& folder, std::string_view name)
{
    return folder + "/" + std::string(name);
}

// A folder of the user that nobody else may enter or write.
inline bool isPrivateFolder(const std::string& folder)
{
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0;
}

// A file that only the user could have written; a missing file is trusted (it holds nothing).
inline bool isTrustedFile(const std::string& file)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0)
        return true;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

// Holds the hand-off lock for its lifetime; held() is false when the lock file cannot be had.
class Lock {
public:
    explicit Lock(const std::string& file)
        : m_fd(::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Lock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The file as the provider writes it: two CR LF lines, one blank after "=".
inline std::string requestText(std::string_view value)
{
    return "[" + std::string(kSection) + "]\r\n" + std::string(kKey) + "= " + std::string(value) + "\r\n";
}

// Replaces the file whole with the request (mode 0600, through a temporary file and a
// rename, under the lock). False, and the file left as it was, when it cannot be written.
inline bool writeRequest(const std::string& file, std::string_view value)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos || !isPrivateFolder(slash == 0 ? std::string("/") : file.substr(0, slash)))
        return false;
    Lock lock(file);
    if (!lock.held())
        return false;
    const std::string temporary = file + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string text = requestText(value);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    const bool written = ::close(fd) == 0 && done == text.size();
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace dalvora::handoff
