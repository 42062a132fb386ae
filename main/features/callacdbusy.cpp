/*
 * Holds the state of a window that passes a caller to a busy group. open() fills it from the
 * opener's values, and the setters then follow what is typed. Cde_Appliquer_Click either redirects
 * the call and closes, or moves on to the request form, whose Cde_Ok_Click sends the call-back
 * request. The view follows through changed(), which the setters do not emit.
 */
#include "features/callacdbusy.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/tabcom.h"
#include "features/parkcard.h"
#include "features/parksettings.h"
#include "foundation/acdtable.h"
#include "foundation/agentidentity.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "session/agentprofile.h"

namespace dalvora::features {

namespace {
constexpr int kTitleText = textids::kBusySuffix;

QString withoutBar(QString text) { return text.remove(QLatin1Char('|')); }
} // namespace

CallAcdBusy::CallAcdBusy(const Services& services) : m_s(services) {}

void CallAcdBusy::open(const Opening& o)
{
    m_data = m_s.settings.LireParam(foundation::sections::kVyl, keys::kCTIRappel) == foundation::values::kOui;
    m_commentBox.clear();
    m_dataText.clear();
    m_transferChosen = true;
    m_idAcd = o.P_id_acd;
    QString nameText;
    // Records count from 1 and the first match wins. An unknown group leaves the name empty, so
    // the caption is then just a space and the suffix text.
    for (int k = 1; k <= m_s.tabAcd.NbACD(); ++k)
        if (m_s.tabAcd.record(k).NumACD == o.P_id_acd) {
            nameText = m_s.tabAcd.record(k).NomACD;
            break;
        }
    m_caption = o.withoutTitle ? QString() : nameText + QLatin1Char(' ') + m_s.texts.ReadString(kTitleText);
    setTelephone_Txt(o.Telephone_Txt);
    m_refCom = o.P_Refcom;
    m_refComActive = o.P_RefcomActive;
    m_treeBranch = o.P_Arborescence;
    m_frame = o.FrameForV7;
    m_position = o.position;
    m_visible = true;
    Q_EMIT changed();
}

void CallAcdBusy::Cde_Appliquer_Click()
{
    // With the call-back chosen nothing is sent yet: clearing m_frame leaves the choice, and the
    // window stays open for Cde_Ok_Click.
    if (!m_transferChosen) {
        m_frame = false;
        Q_EMIT changed();
        return;
    }
    foundation::FrameSink* socket = m_s.socket.ObjSocket();
    // m_refComActive is an index into the calls, whereas m_refCom goes into the call-back request.
    // An index of 0 or above NbComMax() skips the redirect, and the window still closes.
    if (socket && m_refComActive >= 1 && m_refComActive <= m_s.calls.NbComMax()) {
        const cti::ComRecord& call = m_s.calls[m_refComActive];
        socket->SendSocket(common::opcode::CDE_MOTCLE,
                           common::ParkMessage::redirect(m_s.identity.nameBv(), call.IdAppel, m_treeBranch,
                                                             call.RefCom));
    }
    close();
}

void CallAcdBusy::Cde_Ok_Click()
{
    // Bars are taken out of the typed texts before they become fields of one message: "01|23" is
    // sent as "0123".
    m_telephone = withoutBar(m_telephone);
    m_dataText = withoutBar(m_dataText);
    const QString agentName = m_s.profile.NomAgent;
    m_commentBox = agentName + QStringLiteral(" : ") + commentOnOneLine(withoutBar(m_commentBox));
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::ACD_VYL_RAPPEL, common::FieldString()
                                                               .add(agentName)
                                                               .add(m_idAcd)
                                                               .add(m_telephone)
                                                               .add(m_commentBox)
                                                               .add(m_dataText)
                                                               .add(m_refCom)
                                                               .text());
    close();
}

void CallAcdBusy::close()
{
    m_visible = false;
    Q_EMIT changed();
}

} // namespace dalvora::features
