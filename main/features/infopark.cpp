/*
 * Shows a park notice and sends the agent's reply to the colleague it came from. The keyword set
 * through TypeInfo must be in place before Info, which picks the text and the buttons by it. Info
 * keeps the sender, park id, client and caller, and the button handlers build their messages from
 * these fields. Accepting or refusing sends a reply alone, while taking the call also asks the
 * server for the parked call and arms the automatic answer.
 */
#include "features/infopark.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/numberroutines.h"
#include "features/parcage.h"
#include "features/parksettings.h"
#include "foundation/serversender.h"

namespace dalvora::features {

namespace parkwords = common::parkwords;

InfoPark::InfoPark(const ParkServices& services) : ParkCard(services, sections::kInfoParcage, kSize) { reset(); }

void InfoPark::reset()
{
    m_kindLabel.clear();
    m_sender.clear();
    m_idPark = 0;
    m_client.clear();
    m_caller.clear();
    m_commentBox.clear();
    m_clientLabel.clear();
    m_text.clear();
    m_answer.clear();
    m_acceptButton = m_refuseButton = m_answerButton = m_quit = m_answerVisible = true;
    m_quitTop = m_answerTop = kButtonsTop;
}

bool InfoPark::Info(QString message)
{
    // Fields come off the front of the by-value copy, so these calls must keep the order in which
    // the message holds them.
    const QString sender = common::ExtraireChamp(message);
    const QString park = common::ExtraireChamp(message);
    const std::optional<qint32> id = common::ParkMessage::readParkId(park);
    // Checked before the window is loaded or a member is written, so a bad id leaves a notice
    // already on screen untouched.
    if (!id) {
        trace(QStringLiteral(" Parcage : notice ") + m_kindLabel + QStringLiteral(", numero de parcage invalide ") + park);
        return false;
    }
    if (!loaded()) {
        load();
        // Read when the window loads; a further notice in the same window keeps the chat button as
        // it is.
        m_chatButton = m_s.context.Flag_FctChat();
    }
    m_sender = sender;
    m_idPark = *id;
    m_client = common::ExtraireChamp(message);
    m_caller = common::ExtraireChamp(message);
    m_commentBox = common::ExtraireChamp(message);
    const QString label = m_s.context.LibelleAbonne(m_sender);
    m_clientLabel = cti::EspacerNumero(m_caller);
    if (!m_client.trimmed().isEmpty())
        m_clientLabel += QStringLiteral(" - ") + m_client;
    const QString de = QStringLiteral(" De la part de ") + label + QStringLiteral(" (") + m_sender + QStringLiteral(")");
    if (m_kindLabel == parkwords::kOfferPark)
        m_text = de + QStringLiteral("\r\n") + m_commentBox;
    else if (m_kindLabel == parkwords::kAccept || m_kindLabel == parkwords::kAnswerPark)
        m_text = de + QStringLiteral(" Accepte de prendre le client \r\n") + m_commentBox;
    else if (m_kindLabel == parkwords::kRefusal)
        m_text = de + QStringLiteral(" Refuse de prendre le client \r\n") + m_commentBox;
    arrangeButtons();
    Q_EMIT changed();
    return true;
}

void InfoPark::arrangeButtons()
{
    if (m_kindLabel == parkwords::kOfferPark) {
        // An offer that follows an answer in the same window gets its buttons and reply box back.
        setHeight(kSize.height());
        m_acceptButton = m_refuseButton = m_answerButton = m_answerVisible = true;
        m_quit = false;
        m_quitTop = m_answerTop = kButtonsTop;
        return;
    }
    // An unknown keyword changes neither the buttons nor the height.
    const bool refusal = m_kindLabel == parkwords::kRefusal;
    if (!refusal && m_kindLabel != parkwords::kAccept && m_kindLabel != parkwords::kAnswerPark)
        return;
    m_acceptButton = m_refuseButton = m_answerVisible = false;
    // After a refusal the parker keeps this button to take the call back; after an acceptance just
    // the quit button is left of the four.
    m_answerButton = refusal;
    m_quit = true;
    m_quitTop = kAnswerButtonsTop;
    if (refusal)
        m_answerTop = kAnswerButtonsTop;
    setHeight(kAnswerHeight);
}

void InfoPark::replyWith(const QString& category)
{
    // On the parker's desktop the notice is itself an answer, so nothing is relayed and two
    // desktops cannot answer each other in turn.
    if (m_kindLabel != parkwords::kOfferPark)
        return;
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::RELAIS_AGENT,
                           common::ParkMessage::relay(m_sender, category, m_s.context.NAMEBV(),
                                                           {m_idPark, m_client, m_caller,
                                                            commentOnOneLine(m_answer)}));
}

void InfoPark::Cde_accepter_Click()
{
    replyWith(parkwords::kAccept);
    unload();
}

void InfoPark::Cde_refuser_Click()
{
    replyWith(parkwords::kRefusal);
    unload();
}

void InfoPark::Cde_Repondre_Click()
{
    // For an offer, the colleague gets the answer first and the server then gets the retrieval.
    // After a refusal this call sends nothing and the retrieval goes alone.
    replyWith(parkwords::kAnswerPark);
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_MOTCLE, common::ParkMessage::retrieve(m_s.context.NAMEBV(), m_idPark));
    m_s.actions.ArmerAutoAnswer();
    unload();
}

void InfoPark::Cde_discuter_Click() { m_s.actions.OuvrirChatVyl(m_sender, true); }

} // namespace dalvora::features
