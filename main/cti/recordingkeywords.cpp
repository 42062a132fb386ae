#include "recordingkeywords.h"

#include "cti/actionbuttons.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"
#include "common/fields.h"
#include "foundation/logs.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <limits>

namespace dalvora::cti {

namespace {

using common::ExtraireChamp;

const QString kRecordSda = QStringLiteral("recordsda_xxxxx");
const QString kRecord = QStringLiteral("record_xxxx");
const QString kRecordOut = QStringLiteral("recordout");
const QString kTrfComSip = QStringLiteral("trf_comsip");
const QString kChannelSip = QStringLiteral("channelSIP");

// Val of a field as a 32-bit number: 0 when it is no number or does not fit.
qint32 val32(const QString& field)
{
    const qint64 n = platform::valInteger(field);
    return n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max() ? 0 : qint32(n);
}

} // namespace

QStringList RecordingKeywords::keywords() const { return {kRecordSda, kRecordOut, kRecord, kChannelSip, kTrfComSip}; }

void RecordingKeywords::handle(const QString& keyword, QString& fields)
{
    if (keyword == kRecordOut)
        recordOut(fields);
    else if (keyword == kTrfComSip)
        trfComSip(fields);
    else if (keyword == kChannelSip)
        channelSip(fields);
    else
        announce(keyword, fields);
}

std::optional<qint32> RecordingKeywords::idText(const QString& keyword, const QString& field) const
{
    const std::optional<qint32> id = platform::toInt32(field);
    if (!id)
        m_s.logs.TraceInfo(QStringLiteral(" ") + keyword + QStringLiteral(" : identifiant refusé : ") + field.left(40));
    return id;
}

void RecordingKeywords::showRecorderButton(qint32 index)
{
    if (m_s.calls[index].Etat == etat::kCommunication && m_s.window.exists())
        m_s.window.setRecordingButtonVisible(m_s.rights.Flag_Enr());
}

void RecordingKeywords::announce(const QString& keyword, QString& fields)
{
    const std::optional<qint32> id = idText(keyword, ExtraireChamp(fields));
    if (!id)
        return;
    m_s.announcements.InfoEnregistrement1 = *id;
    m_s.announcements.InfoEnregistrement2Ms = m_s.clock.nowMs();
}

void RecordingKeywords::recordOut(QString& fields)
{
    const std::optional<qint32> id = idText(kRecordOut, ExtraireChamp(fields));
    if (!id)
        return;
    CallAnnouncements& a = m_s.announcements;
    a.InfoEnregistrement1 = *id;
    const qint32 i = m_s.calls.ChercherPremiereCom();
    if (i == 0) {
        m_s.logs.TraceInfo(QStringLiteral(" Enregistrement com sortante : pas de com trouvée"));
        return;
    }
    m_s.calls[i].IdEnregistrement = a.InfoEnregistrement1;
    a.InfoEnregistrement1 = 0;
    showRecorderButton(i);
}

void RecordingKeywords::trfComSip(QString& fields)
{
    const std::optional<qint32> channel = idText(kTrfComSip, ExtraireChamp(fields));
    const std::optional<qint32> id = idText(kTrfComSip, ExtraireChamp(fields));
    if (!channel || !id)
        return;
    CallAnnouncements& a = m_s.announcements;
    const qint32 i = m_s.calls.ChercherComRecente();
    if (i == 0) {
        a.TrfComSipIdAppel = *channel;
        a.TrfComSipIdEnregistrement = *id;
        a.TrfComSipTopMs = m_s.clock.nowMs();
        return;
    }
    m_s.calls[i].IdEnregistrement = *id;
    m_s.calls[i].IdAppel = QString::number(*channel);
    a.TrfComSipIdAppel = 0;
    a.TrfComSipIdEnregistrement = 0;
    a.TrfComSipTopMs.reset();
    showRecorderButton(i);
}

void RecordingKeywords::channelSip(QString& fields)
{
    const TabCom& calls = m_s.calls;
    qint32 i = calls.ChercherComActive();
    if (i == 0)
        i = calls.ChercherComParEtat(etat::kSonnerie);
    if (i == 0)
        i = calls.ChercherComParEtat(etat::kQueue);
    if (i == 0) {
        m_s.logs.TraceInfo(QStringLiteral("channelSIP sans aucune communication"));
        return;
    }
    ComRecord& call = m_s.calls[i];
    call.IdAppel = ExtraireChamp(fields).trimmed();
    call.IdEnregistrement = val32(ExtraireChamp(fields));
    if (call.Etat == etat::kCommunication) {
        if (call.IdEnregistrement > 0)
            showRecorderButton(i);
        if (!call.IdAppel.isEmpty() && m_s.rights.Flag_FctPark() && m_s.window.exists()
            && !m_s.buttons.placeParkButton())
            return;
    }
    m_s.events.EnvoyerEvtCsta(QStringLiteral("25"), QString::number(call.RefCom), QString::number(call.IdEnregistrement),
                              QString());
}

} // namespace dalvora::cti
