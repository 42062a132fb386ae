#include "supervision/chatsup.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"
#include "supervision/chatsettings.h"

namespace dalvora::supervision {

namespace {
constexpr int kIndentEntete = 300;
constexpr int kIndentTexte = 500;
const QString kTroisBlancs = QStringLiteral("   ");
// With every slot taken the conversation could not show: the agent is told, nothing is sent.
const QString kPlusDeFenetre =
    QStringLiteral("Vous avez déjà 20 discussions ouvertes : fermez-en une pour en ouvrir une autre.");
} // namespace

SupervisorChat::SupervisorChat(Services services, QObject* parent) : QObject(parent), m_s(services) {}

void SupervisorChat::demanderListe()
{
    m_listeEnAttente = true;
    Q_EMIT listRequested();
}

void SupervisorChat::fermerListe()
{
    const bool ouverte = m_listeEnAttente;
    m_listeEnAttente = false;
    m_liste.clear();
    if (ouverte)
        Q_EMIT listClosed();
}

void SupervisorChat::RemplirListeSup(QString donnees)
{
    if (!m_listeEnAttente) {
        Q_EMIT listClosed();
        return;
    }
    m_liste.clear();
    const qint64 n = platform::valInteger(common::ExtraireChamp(donnees));
    if (n <= 0) {
        Q_EMIT listFilled(-1, false, m_s.texts.ReadString(chat::texts::kAucunSuperviseur));
        return;
    }
    // The count is the server's word only: the groups end where the fields do.
    qint64 k = 0;
    for (; k < std::min(n, kMaxSuperviseurs) && donnees.contains(QLatin1Char('|')); ++k) {
        SupEntry e;
        e.nom = common::ExtraireChamp(donnees);
        e.libelle = common::ExtraireChamp(donnees);
        const qint64 id = platform::valInteger(common::ExtraireChamp(donnees));
        if (id <= 0 || id > std::numeric_limits<qint32>::max())
            continue;
        e.id = qint32(id);
        m_liste.append(e);
    }
    if (k < n)
        m_s.logs.TraceInfo(QStringLiteral(" liste_supto_vyl : %1 superviseurs annonces, %2 lus").arg(n).arg(k));
    Q_EMIT listFilled(m_liste.size() > 1 ? 1 : -1, true, {});
}

void SupervisorChat::choisir(int position)
{
    if (!m_listeEnAttente || position < 0 || position >= m_liste.size())
        return;
    const SupEntry e = m_liste.at(position);
    for (int slot = 1; slot <= chat::kSlots; ++slot) {
        const ChatSupRecord& r = record(slot);
        if (r.EnCours && r.IdSup == e.id && r.NomSup == e.nom) {
            Q_EMIT restored(slot);
            fermerListe();
            return;
        }
    }
    foundation::FrameSink* socket = m_s.socket.ObjSocket();
    if (!socket) {
        fermerListe();
        return;
    }
    int libre = 0;
    for (int slot = chat::kSlots; slot >= 1; --slot)
        if (!record(slot).EnCours)
            libre = slot;
    if (libre == 0) {
        m_s.questions.message(kPlusDeFenetre, m_s.texts.ReadString(foundation::textids::kMainCaption));
        return;
    }
    socket->SendSocket(common::opcode::CDE_SUPERVISEUR,
                       common::FieldString().add(u"open_chat").add(m_s.identity.nameBv()).add(e.nom).add(e.id).text());
    m_tab.at(std::size_t(libre - 1)) = {.EnCours = true, .NomSup = e.nom, .IdSup = e.id};
    Q_EMIT opened(libre, m_s.texts.ReadString(chat::texts::kDiscussion) + QLatin1Char(' ') + e.nom, description());
    fermerListe();
}

QString SupervisorChat::description() const
{
    const qint32 k = m_s.selection.appelSelectionne();
    if (k <= 0)
        return {};
    const cti::ComRecord& c = m_s.calls[k];
    QString d = QStringLiteral(" Client : ") + c.Numero;
    if (c.Texte != c.Numero)
        d += QStringLiteral(" Nom : ") + c.Texte;
    if (!c.CodeClient.isEmpty())
        d += QStringLiteral("   Code : ") + c.CodeClient;
    if (!c.NomACD.isEmpty())
        d += QStringLiteral("   GC : ") + c.NomACD;
    return d;
}

ChatEnvoi SupervisorChat::envoyer(int slot, const QString& texte)
{
    if (slot < 1 || slot > chat::kSlots || !record(slot).EnCours)
        return ChatEnvoi::Fermer;
    foundation::FrameSink* socket = m_s.socket.ObjSocket();
    if (!socket)
        return ChatEnvoi::Garde;
    const ChatSupRecord& r = record(slot);
    const QString lf = common::FieldString::texte(chat::versLf(texte));
    const common::FieldString frame = common::FieldString()
                                          .add(u"chat_to_sup")
                                          .add(m_s.identity.nameBv())
                                          .add(r.NomSup)
                                          .add(r.IdSup)
                                          .addTexte(chat::versLf(texte));
    if (frame.altered())
        m_s.logs.TraceInfo(QStringLiteral(" Chat superviseur : caracteres remplaces dans le texte pour ") + r.NomSup);
    socket->SendSocket(common::opcode::CDE_SUPERVISEUR, frame.text());
    Q_EMIT appended(slot, chat::ligneEnvoyee(lf));
    return ChatEnvoi::Vide;
}

QList<int> SupervisorChat::conversations(const QString& identifiant, const QString& nom) const
{
    QList<int> ouvertes;
    const std::optional<qint32> id = platform::toInt32(identifiant);
    if (!id)
        return ouvertes;
    for (int slot = 1; slot <= chat::kSlots; ++slot) {
        const ChatSupRecord& r = record(slot);
        if (r.EnCours && r.IdSup == *id && r.NomSup == nom)
            ouvertes.append(slot);
    }
    return ouvertes;
}

void SupervisorChat::AfficherChatSup(const QString& identifiant, const QString& nom, const QString& texte)
{
    const QList<int> ouvertes = conversations(identifiant, nom);
    if (ouvertes.isEmpty()) {
        // The supervisor is told that this agent has no such conversation open.
        if (foundation::FrameSink* socket = m_s.socket.ObjSocket())
            socket->SendSocket(common::opcode::CDE_SUPERVISEUR, common::FieldString()
                                                                    .add(u"close_chat")
                                                                    .add(m_s.identity.nameBv())
                                                                    .add(nom)
                                                                    .add(identifiant)
                                                                    .text());
        return;
    }
    const int slot = ouvertes.first();
    Q_EMIT appended(slot, {.rgb = chat::kNoir,
                           .a = true,
                           .b = {},
                           .indent = kIndentEntete,
                           .text = chat::kCrLf + chat::heure() + kTroisBlancs + nom + chat::kCrLf});
    Q_EMIT appended(slot, {.rgb = chat::kRouge,
                           .a = {},
                           .b = true,
                           .indent = kIndentTexte,
                           .text = chat::versCrLf(texte) + chat::kCrLf});
    Q_EMIT restored(slot);
}

void SupervisorChat::FermerChatSup(const QString& identifiant, const QString& nom)
{
    for (const int slot : conversations(identifiant, nom)) {
        Q_EMIT locked(slot);
        Q_EMIT appended(slot, {.rgb = chat::kNoir,
                               .a = true,
                               .b = {},
                               .indent = kIndentEntete,
                               .text = chat::kCrLf + chat::heure() + kTroisBlancs + nom + QStringLiteral("  ")
                                       + chat::kCrLf + chat::kCrLf + QLatin1Char(' ')
                                       + m_s.texts.ReadString(chat::texts::kDiscussionFermee) + chat::kCrLf});
        Q_EMIT restored(slot);
    }
}

void SupervisorChat::fermer(int slot)
{
    if (slot >= 1 && slot <= chat::kSlots)
        m_tab.at(std::size_t(slot - 1)) = {};
}

void SupervisorChat::fermerTout()
{
    for (int slot = 1; slot <= chat::kSlots; ++slot)
        if (record(slot).EnCours)
            Q_EMIT closeRequested(slot);
}

} // namespace dalvora::supervision
