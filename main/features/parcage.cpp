/*
 * Turns one server message about a parked call into the fields and labels the window shows, and
 * turns the buttons into messages back. CallPark checks the park id, loads the card through
 * ParkCard and fills it. Both commands build their message from those fields and then unload,
 * which runs reset and empties them, so the sending has to come first.
 */
#include "features/parcage.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/numberroutines.h"
#include "foundation/serversender.h"
#include "features/parksettings.h"
#include "platform/numbers.h"

namespace dalvora::features {

namespace {
const QString kLabelComments = QStringLiteral("Votre commentaire");
}

Parcage::Parcage(const ParkServices& services) : ParkCard(services, sections::kWinParcage, kSize)
{
    // Gives m_labelComments its starting text, which the member declaration does not set.
    reset();
}

void Parcage::reset()
{
    m_caller.clear();
    m_idPark = 0;
    m_client.clear();
    m_recipient.clear();
    m_labelPark.clear();
    m_labelComments = kLabelComments;
    m_commentsBox.clear();
    m_short = false;
}

bool Parcage::CallPark(QString message)
{
    const QString caller = common::ExtraireChamp(message);
    const QString park = common::ExtraireChamp(message);
    // The id is checked before load() and before the first assignment, so a refused message leaves
    // an open card as it was.
    const std::optional<qint32> id = common::ParkMessage::readParkId(park);
    if (!id) {
        trace(QStringLiteral(" Parcage : numero de parcage invalide ") + park);
        return false;
    }
    // Has to come before setHeight: loading an unloaded card restores its full height of 3330,
    // which would undo the short 1900.
    load();
    m_caller = caller;
    m_idPark = *id;
    m_client = common::ExtraireChamp(message);
    const QString collegue = common::ExtraireChamp(message);
    // A colleague field that reads as 0 means the call was parked for nobody, and buttonsTop()
    // then gives 1400 instead of 2910.
    if (platform::valInteger(collegue) == 0) {
        m_short = true;
        setHeight(kShortHeight);
    } else {
        m_labelComments += QStringLiteral("    ") + m_s.context.LibelleAbonne(collegue);
        m_recipient = collegue;
    }
    if (!m_client.isEmpty())
        m_commentsBox = m_client + QStringLiteral(" : ");
    m_labelPark = cti::EspacerNumero(m_caller);
    if (!m_client.trimmed().isEmpty())
        m_labelPark += QStringLiteral(" - ") + m_client;
    Q_EMIT changed();
    return true;
}

void Parcage::Cde_envoyer_Click()
{
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::RELAIS_AGENT,
                           common::ParkMessage::relay(m_recipient, common::parkwords::kOfferPark, m_s.context.NAMEBV(),
                                                           {m_idPark, m_client, m_caller,
                                                            commentOnOneLine(m_commentsBox)}));
    unload();
}

void Parcage::Cde_Reprendre_Click()
{
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_MOTCLE, common::ParkMessage::retrieve(m_s.context.NAMEBV(), m_idPark));
    m_s.actions.ArmerAutoAnswer();
    unload();
}

} // namespace dalvora::features
