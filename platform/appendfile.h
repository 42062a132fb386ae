#pragma once
// A log file kept open for appending. Each write is one system call, so a line is in the
// file when the call returns; the file is opened again when its path changes or when
// another program has removed or replaced it, so that a log deleted between two lines
// starts afresh as it would if it were opened per line. The size is kept in memory; what
// other writers appended counts too once they have closed the file (the watch reports it),
// or at once where no watch can be had.
#include <QByteArray>
#include <QString>

namespace dalvora::platform {

class ChangeWatch;

class AppendFile {
public:
    // watch, shared by the files of one owner, spares the look at the path before each line
    // while it reports nothing; without it every line looks.
    explicit AppendFile(ChangeWatch* watch = nullptr) : m_watch(watch) {}
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Appends bytes to path (created when missing, the folder never). Returns the file's
    // size after the write, or -1 when the file cannot be opened or written.
    qint64 append(const QString& path, QByteArrayView bytes);
    // Deletes path and starts it again with bytes; the size after the write, or -1.
    qint64 restart(const QString& path, QByteArrayView bytes);

    // While a batch lives, the bytes appended to the open file gather in memory and reach it
    // in one write when the batch ends (or before a restart or another path): for a burst of
    // lines with nothing else done in between. append() then gives the size the file will
    // have; whether another program removed or appended to the file is looked at once, at
    // the first line.
    // The room a batch keeps for the next one once written, at most.
    static constexpr qsizetype kKeptBatchRoom = 64 * 1024;
    // Bytes held for the lines of the next batch.
    qsizetype batchRoom() const { return m_batched.capacity(); }

    class Batch {
    public:
        explicit Batch(AppendFile* file = nullptr);
        ~Batch();
        Batch(Batch&& other) noexcept : m_file(other.m_file) { other.m_file = nullptr; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        Batch& operator=(Batch&&) = delete;

    private:
        AppendFile* m_file;
    };

    // While a batch lives and has looked at path's file: room for size more bytes at the
    // batch's end, which count as appended, for the caller to fill at once; null otherwise
    // (append() then).
    char* batchRoom(const QString& path, qsizetype size);
    // The size the file will have once the batch is written.
    qint64 batchedSize() const { return m_size + m_batched.size(); }
    // Takes back the last size bytes of the batch: room the caller does not use.
    void dropBatched(qsizetype size) { m_batched.resize(m_batched.size() - size); }

private:
    bool openFor(const QString& path);
    void close();
    qint64 write(QByteArrayView bytes);
    void flushBatch();

    ChangeWatch* m_watch;
    bool m_watched = false; // the open file's path is under m_watch
    quint64 m_seen = 0;     // m_watch's reports when the path was last known to name the file
    QString m_path;
    QByteArray m_native; // m_path as the system names it
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    int m_batches = 0;
    bool m_batchChecked = false; // the file was checked since the batch began
    QByteArray m_batched;        // bytes of the batch not written yet, kept for the room they hold
};

} // namespace dalvora::platform
