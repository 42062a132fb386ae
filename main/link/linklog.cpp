/*
 * Forwards the link's trace and error lines to the foundation's logs, handing pieces and byte
 * lines over unjoined where the interface's defaults would first build one string. It keeps only a
 * reference, so the logs must outlive it.
 */
#include "linklog.h"

#include "foundation/logs.h"

namespace dalvora::link {

void FoundationLinkLog::TraceInfo(const QString& text) { m_logs.TraceInfo(text); }

void FoundationLinkLog::tracePieces(Pieces pieces) { m_logs.TraceInfo(pieces); }

void FoundationLinkLog::traceBytes(BytePieces pieces) { m_logs.traceBytes(pieces); }

void FoundationLinkLog::traceFrameLines(ByteLines lines, QByteArrayView payload)
{
    m_logs.traceBytes(lines, payload);
}

platform::ChangeWatch::Hold FoundationLinkLog::holdChanges() const { return m_logs.holdChanges(); }

platform::AppendFile::Batch FoundationLinkLog::batchTrace() const { return m_logs.batchTrace(); }

void FoundationLinkLog::LogErreur(const QString& where, const QString& description)
{
    m_logs.LogErreur(where, description);
}

} // namespace dalvora::link
