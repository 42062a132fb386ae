#include "appendfile.h"

#include "changewatch.h"
#include "common/textidentity.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dalvora::platform {

AppendFile::Batch::Batch(AppendFile* file) : m_file(file)
{
    if (m_file)
        ++m_file->m_batches;
}

AppendFile::Batch::~Batch()
{
    if (m_file && --m_file->m_batches == 0) {
        m_file->flushBatch();
        m_file->m_batchChecked = false;
    }
}

AppendFile::~AppendFile()
{
    flushBatch();
    close();
}

void AppendFile::flushBatch()
{
    if (m_batched.isEmpty())
        return;
    if (m_fd >= 0)
        write(m_batched);
    // The room stays for the next burst, up to what everyday bursts need; that of a larger
    // one (a backlog read whole) goes back to the system once written.
    if (m_batched.capacity() > kKeptBatchRoom)
        m_batched = QByteArray();
    else
        m_batched.resize(0);
}

void AppendFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Whether the open file is still the one the path names: the watch says so while it reports
// nothing; otherwise a stat of the path tells.
bool AppendFile::openFor(const QString& path)
{
    if (m_fd >= 0 && common::sameText(path, m_path)) {
        const quint64 seen = m_watch ? m_watch->reports() : 0;
        if (m_watched && seen == m_seen)
            return true;
        struct stat st {};
        if (::stat(m_native.constData(), &st) == 0 && quint64(st.st_dev) == m_device
            && quint64(st.st_ino) == m_inode) {
            m_size = st.st_size;
            m_seen = seen;
            return true;
        }
    }
    close();
    if (!common::sameText(path, m_path)) {
        m_path = path;
        m_native = QFile::encodeName(path);
    }
    // Watched before it is opened: a file put in its place later shows as a report.
    m_watched = m_watch && m_watch->watch(m_native, ChangeWatch::Events::Identity);
    m_seen = m_watch ? m_watch->reports() : 0;
    m_fd = ::open(m_native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return false;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        close();
        return false;
    }
    m_device = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);
    m_size = st.st_size;
    return true;
}

qint64 AppendFile::write(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        done += n;
        m_size += n;
    }
    // The size is kept in memory: what other writers appended is learned from the watch's
    // report (or, unwatched, the look before each line).
    return m_size;
}

qint64 AppendFile::append(const QString& path, QByteArrayView bytes)
{
    const bool same = m_batchChecked && m_fd >= 0 && common::sameText(path, m_path);
    if (!same) {
        flushBatch();
        if (!openFor(path))
            return -1;
    }
    if (m_batches == 0)
        return write(bytes);
    m_batchChecked = true;
    // Grown in place, geometrically: a burst's lines are many and short.
    const qsizetype at = m_batched.size();
    m_batched.resize(at + bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(m_batched.data() + at, bytes.data(), std::size_t(bytes.size()));
    return m_size + m_batched.size();
}

char* AppendFile::batchRoom(const QString& path, qsizetype size)
{
    if (m_batches == 0 || !m_batchChecked || m_fd < 0 || !common::sameText(path, m_path))
        return nullptr;
    const qsizetype at = m_batched.size();
    m_batched.resize(at + size);
    return m_batched.data() + at;
}

qint64 AppendFile::restart(const QString& path, QByteArrayView bytes)
{
    flushBatch();
    m_batchChecked = false;
    close();
    QFile::remove(path);
    return append(path, bytes);
}

} // namespace dalvora::platform
