#include "features/infopark.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/numberroutines.h"
#include "features/parcage.h"
#include "features/parksettings.h"
#include "foundation/serversender.h"

namespace dalvora::features {

namespace motpark = common::motpark;

InfoPark::InfoPark(const ParkServices& services) : ParkCard(services, sections::kInfoParcage, kSize) { reset(); }

void InfoPark::reset()
{
    m_genre.clear();
    m_sender.clear();
    m_idPark = 0;
    m_client.clear();
    m_caller.clear();
    m_commentaire.clear();
    m_clientLabel.clear();
    m_text.clear();
    m_reponse.clear();
    m_accepter = m_refuser = m_repondre = m_quit = m_reponseVisible = true;
    m_topQuit = m_topRepondre = kButtonsTop;
}

bool InfoPark::Info(QString message)
{
    const QString sender = common::ExtraireChamp(message);
    const QString park = common::ExtraireChamp(message);
    const std::optional<qint32> id = common::MessageParcage::lireParkId(park);
    if (!id) {
        trace(QStringLiteral(" Parcage : notice ") + m_genre + QStringLiteral(", numero de parcage invalide ") + park);
        return false;
    }
    if (!loaded()) {
        load();
        m_discuter = m_s.context.Flag_FctChat();
    }
    m_sender = sender;
    m_idPark = *id;
    m_client = common::ExtraireChamp(message);
    m_caller = common::ExtraireChamp(message);
    m_commentaire = common::ExtraireChamp(message);
    const QString libelle = m_s.context.LibelleAbonne(m_sender);
    m_clientLabel = cti::EspacerNumero(m_caller);
    if (!m_client.trimmed().isEmpty())
        m_clientLabel += QStringLiteral(" - ") + m_client;
    const QString de = QStringLiteral(" De la part de ") + libelle + QStringLiteral(" (") + m_sender + QStringLiteral(")");
    if (m_genre == motpark::kOffre)
        m_text = de + QStringLiteral("\r\n") + m_commentaire;
    else if (m_genre == motpark::kAccepte || m_genre == motpark::kPrise)
        m_text = de + QStringLiteral(" Accepte de prendre le client \r\n") + m_commentaire;
    else if (m_genre == motpark::kRefus)
        m_text = de + QStringLiteral(" Refuse de prendre le client \r\n") + m_commentaire;
    disposition();
    Q_EMIT changed();
    return true;
}

void InfoPark::disposition()
{
    if (m_genre == motpark::kOffre) {
        // An offer that follows an answer in the same window gets its buttons and reply box back.
        setHeight(kSize.height());
        m_accepter = m_refuser = m_repondre = m_reponseVisible = true;
        m_quit = false;
        m_topQuit = m_topRepondre = kButtonsTop;
        return;
    }
    const bool refus = m_genre == motpark::kRefus;
    if (!refus && m_genre != motpark::kAccepte && m_genre != motpark::kPrise)
        return;
    m_accepter = m_refuser = m_reponseVisible = false;
    m_repondre = refus;
    m_quit = true;
    m_topQuit = kAnswerButtonsTop;
    if (refus)
        m_topRepondre = kAnswerButtonsTop;
    setHeight(kAnswerHeight);
}

void InfoPark::repondre(const QString& genre)
{
    if (m_genre != motpark::kOffre)
        return;
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::RELAIS_AGENT,
                           common::MessageParcage::relayer(m_sender, genre, m_s.context.NAMEBV(),
                                                           {m_idPark, m_client, m_caller,
                                                            commentOnOneLine(m_reponse)}));
}

void InfoPark::Cde_accepter_Click()
{
    repondre(motpark::kAccepte);
    unload();
}

void InfoPark::Cde_refuser_Click()
{
    repondre(motpark::kRefus);
    unload();
}

void InfoPark::Cde_Repondre_Click()
{
    repondre(motpark::kPrise);
    if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
        socket->SendSocket(common::opcode::CDE_MOTCLE, common::MessageParcage::reprendre(m_s.context.NAMEBV(), m_idPark));
    m_s.actions.ArmerAutoAnswer();
    unload();
}

void InfoPark::Cde_discuter_Click() { m_s.actions.OuvrirChatVyl(m_sender, true); }

} // namespace dalvora::features
