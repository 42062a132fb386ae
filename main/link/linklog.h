#pragma once
// The logs as the link writes them: the foundation's trace and error logs, behind an
// interface so that the link runs headless in tests and benchmarks.
#include "platform/appendfile.h"
#include "platform/changewatch.h"
#include "platform/cp1252.h"

#include <QString>
#include <QStringView>
#include <initializer_list>

namespace dalvora::foundation { class Logs; }

namespace dalvora::link {

class LinkLog {
public:
    virtual ~LinkLog() = default;
    virtual void TraceInfo(const QString& text) = 0;
    // A line given in pieces, written as their joined text: for the frames' lines, whose
    // text need not be built first.
    using Pieces = std::initializer_list<QStringView>;
    virtual void tracePieces(Pieces pieces)
    {
        QString line;
        for (const QStringView piece : pieces)
            line += piece;
        TraceInfo(line);
    }
    // A line given as Windows-1252 pieces (a received frame's bytes among them), written
    // as the text they stand for.
    using BytePieces = std::initializer_list<QByteArrayView>;
    virtual void traceBytes(BytePieces pieces)
    {
        QString line;
        for (const QByteArrayView piece : pieces)
            line += platform::fromCp1252(piece);
        TraceInfo(line);
    }
    // A received frame's lines, each as traceBytes writes it: the payload is their only
    // piece from outside; no other holds a control character.
    using ByteLines = std::initializer_list<BytePieces>;
    virtual void traceFrameLines(ByteLines lines, QByteArrayView payload)
    {
        Q_UNUSED(payload);
        for (const BytePieces line : lines)
            traceBytes(line);
    }
    virtual void LogErreur(const QString& where, const QString& description) = 0;
    // False for a log that keeps no trace: the trace's lines are then not even built.
    virtual bool tracing() const { return true; }
    // Holds the log files still for one event (see platform::ChangeWatch::Hold).
    virtual platform::ChangeWatch::Hold holdChanges() const { return platform::ChangeWatch::Hold(); }
    // Gathers the trace lines of a burst into one write (see platform::AppendFile::Batch).
    virtual platform::AppendFile::Batch batchTrace() const { return platform::AppendFile::Batch(); }
};

class FoundationLinkLog final : public LinkLog {
public:
    explicit FoundationLinkLog(const foundation::Logs& logs) : m_logs(logs) {}
    void TraceInfo(const QString& text) override;
    void tracePieces(Pieces pieces) override;
    void traceBytes(BytePieces pieces) override;
    void traceFrameLines(ByteLines lines, QByteArrayView payload) override;
    void LogErreur(const QString& where, const QString& description) override;
    platform::ChangeWatch::Hold holdChanges() const override;
    platform::AppendFile::Batch batchTrace() const override;

private:
    const foundation::Logs& m_logs;
};

} // namespace dalvora::link
