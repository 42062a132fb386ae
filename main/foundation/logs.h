#pragma once
// The program's trace and error logs: one line per entry, "date  time  text", CR LF,
// Windows-1252, each file restarted past its cap. The files stay open between lines and
// each line is written out before the call returns.
#include "platform/appendfile.h"
#include "platform/changewatch.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>

namespace dalvora::foundation {

class AgentIdentity;

class Logs {
public:
    static constexpr qint64 kErrorCap = 1'000'000;
    static constexpr qint64 kTraceCap = 3'000'000;
    static constexpr qint64 kSimulatedLineCap = 3'000'000;
    static constexpr qint64 kKitCap = 2'000'000;
    static constexpr qint64 kAssetCap = 3'000'000;

    // appPath: the program folder; the agent's identifier is taken afresh at every line.
    Logs(QString appPath, const AgentIdentity& identity);

    void LogErreur(const QString& where, const QString& description) const;
    void TraceInfo(const QString& text) const;
    // A line given in pieces, written as their joined text would be: for the lines every
    // event writes, whose text need not be built first.
    using Pieces = std::initializer_list<QStringView>;
    void TraceInfo(Pieces text) const;
    // A line given as Windows-1252 bytes, written as TraceInfo writes their text: for the
    // received frames, traced from the bytes they came in.
    using BytePieces = std::initializer_list<QByteArrayView>;
    void traceBytes(BytePieces text) const;
    // Lines given so, each written as traceBytes writes it, under one stamp: for a received
    // frame's lines, whose only piece from outside is outside, looked at once for them all;
    // no other piece holds a control character.
    void traceBytes(std::initializer_list<BytePieces> lines, QByteArrayView outside) const;
    void TraceFictif(const QString& text) const;
    void TraceKit(const QString& text) const;
    // The asset-management link's own trace, in the trace log's form.
    void TraceAssetManager(const QString& text) const;
    // The customer-export error file (setting, default <AppPath>/log/Err.log; the folder
    // is not created).
    void EcrireErrLog(const QString& where, const QString& source, const QString& description,
                      const QString& extra) const;
    void EcrireTraceErr(const QString& text) const;
    void TraceDebug(const QString&) const {}

    static qint64 TailleFichier(const QString& path);

    void setErrLogPath(const QString& path) { m_errLogPath = path; }
    const QString& errLogPath() const { return m_errLogPath; }
    // The time stamped on each line (tests set a fixed one); the local time by default.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }
    // "dd/MM/yyyy  hh:mm:ss  ": the stamp that starts every line.
    const QString& stamp() const;
    const QString& appPath() const { return m_appPath; }

    // Holds the files still for one event of the program: whether another program removed
    // or replaced a log is asked of the kernel at most once per
    // platform::ChangeWatch::kHeldAskNs meanwhile.
    platform::ChangeWatch::Hold holdChanges() const { return m_watch.hold(); }
    // The same watch serves the settings files, so that one event asks the kernel once.
    platform::ChangeWatch& changeWatch() const { return m_watch; }

    // The trace lines written while the batch lives reach the file in one write when it ends
    // (see platform::AppendFile::Batch): only for a burst that runs nothing else meanwhile.
    platform::AppendFile::Batch batchTrace() const { return platform::AppendFile::Batch(&m_traceFile); }

    // File names, for readers such as the trace windows and tests.
    QString errorLogPath() const;
    QString traceLogPath() const;
    QString simulatedLineLogPath() const;
    QString kitLogPath() const;
    QString assetLogPath() const;

private:
    // How a log restarts past its cap: TraceInfo writes "suppression" directly followed
    // by the entry; the others write a line "suppression" and then the entry on its own
    // line (kept rather than lost with the old file).
    enum class Restart { None, Inline, NextLine };
    // blankAfter: an empty line follows the entry.
    void append(platform::AppendFile& file, const QString& path, Pieces text, qint64 cap,
                Restart restart, bool blankAfter = false) const;
    // traceBytes' line, past the batch: escaped, restarting the file past its cap.
    void writeBytesLine(BytePieces text) const;
    // Writes m_line, which starts with the stamp's stampSize bytes.
    void writeLine(platform::AppendFile& file, const QString& path, qsizetype stampSize, qint64 cap,
                   Restart restart) const;

    // The file names that carry the agent's identifier, built again when it changes.
    struct AgentPaths {
        bool built = false;
        QString nameBv;
        QString error, trace, simulatedLine, asset;
    };
    const AgentPaths& agentPaths() const;

    QString m_appPath;
    const AgentIdentity& m_identity;
    mutable AgentPaths m_paths;
    QString m_errLogPath;
    std::function<QDateTime()> m_now;
    // The stamp of the current second, formatted once.
    mutable qint64 m_stampSecond = -1;
    mutable QString m_stampText;
    mutable QByteArray m_stampBytes; // the same in bytes
    // The bytes of the line being written, kept for the room they hold.
    mutable QByteArray m_line;
    // The open files (their state, not the logs'), and the watch that tells when one may
    // have been removed or replaced.
    mutable platform::ChangeWatch m_watch;
    mutable platform::AppendFile m_errorFile{&m_watch};
    mutable platform::AppendFile m_traceFile{&m_watch};
    mutable platform::AppendFile m_simulatedLineFile{&m_watch};
    mutable platform::AppendFile m_kitFile{&m_watch};
    mutable platform::AppendFile m_assetFile{&m_watch};
    mutable platform::AppendFile m_errLogFile{&m_watch};
};

} // namespace dalvora::foundation
