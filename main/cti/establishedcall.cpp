#include "establishedcall.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/decodersettings.h"
#include "cti/tabcom.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::cti {

namespace {
const QString kAutomate = QStringLiteral("Automate");
} // namespace

void EstablishedCall::prendreAppelAutomate(qint32 index)
{
    const CallAnnouncements& a = m_tools.s.annonces;
    ComRecord& r = m_tools.record(index);
    r.Numero = a.InfoAppelACD1;
    r.Texte = a.InfoAppelACD2;
    r.IdEnregistrement = a.InfoAppelACD3;
    r.NumACDAutomate = a.InfoAppelACD4;
}

void EstablishedCall::enregistrement(qint32 index)
{
    const ComRecord& r = m_tools.record(index);
    if (r.IdEnregistrement > 0)
        m_tools.evtCsta(QStringLiteral("25"), r.RefCom, QString::number(r.IdEnregistrement));
}

void EstablishedCall::qualifier(qint32 index, bool entrant)
{
    const DecoderServices& s = m_tools.s;
    const ComRecord& r = m_tools.record(index);
    auto fenetre = s.features.ouvrirQualification(entrant, s.display.FormaterAffichageTel(r.Numero), r.Texte, index);
    m_tools.record(index).FenetreQualif = std::move(fenetre);
}

Suite EstablishedCall::process(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    const qint32 idx = d.index;
    if (s.features.Flag_AppelAutomate())
        s.features.offrirCommandeFicheAutomate();
    const QStringView f4 = d.fields.next();
    const QStringView f5 = d.fields.next();
    bool automate = f4 == kAutomate;
    const qsizetype lenTel = m_tools.longueurTel();

    if (automate) {
        m_tools.record(idx).TypeAppel = typeappel::kAutomate;
        prendreAppelAutomate(idx);
        m_tools.histo(common::calltype::kAut, idx);
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true));
    } else {
        ComRecord& r = m_tools.record(idx);
        const bool interne = r.Numero.size() == lenTel;
        if (r.Etat == etat::kAppelEnCours) {
            s.applications.EnvoyerResultatAppel(r.Numero, kResultatDecroche);
            m_tools.record(idx).Entrant = false;
            if (interne) {
                m_tools.record(idx).TypeAppel = typeappel::kInterne;
            } else {
                if (m_tools.record(idx).TypeAppel == typeappel::kInconnu)
                    m_tools.record(idx).TypeAppel = typeappel::kSortant;
                if (s.rights.NbQualifOUT())
                    qualifier(idx, false);
            }
            enregistrement(idx);
        } else if (r.Etat == etat::kSonnerie || r.Etat == etat::kQueue) {
            r.Entrant = true;
            s.applications.EnvoyerCommunicationTelephonique(r.Numero, r.NumeroAppele);
            ComRecord& apres = m_tools.record(idx);
            if (interne) {
                if (apres.TypeAppel == typeappel::kInconnu)
                    apres.TypeAppel = typeappel::kInterne;
            } else if (apres.TypeAppel == typeappel::kInconnu) {
                apres.TypeAppel = typeappel::kEntrant;
                if (s.rights.NbQualifIN())
                    qualifier(idx, true);
            }
        } else {
            r.Entrant = true;
            if (interne)
                r.TypeAppel = typeappel::kInterne;
            else if (r.TypeAppel == typeappel::kInconnu)
                r.TypeAppel = typeappel::kAutre;
        }
    }

    m_tools.record(idx).Etat = etat::kCommunication;
    m_tools.record(idx).LibelleEtat = m_tools.libelle(textids::kConnected);
    m_tools.boutonEnregistreur(idx);

    if (m_tools.record(idx).Numero.isEmpty() && m_tools.record(idx).Texte.isEmpty()) {
        m_tools.record(idx).Numero = f4.toString();
        if (f4 == kAutomate) {
            automate = true;
            prendreAppelAutomate(idx);
            s.display.NormaliserNumero(idx);
            enregistrement(idx);
        } else {
            s.display.NormaliserNumero(idx);
            QString numero = m_tools.record(idx).Numero;
            const QString nom = s.crm.RechercheNomContact(numero, idx);
            m_tools.record(idx).Numero = numero;
            m_tools.record(idx).Texte = nom;
        }
    }
    if (m_tools.record(idx).CodeClient.isEmpty())
        m_tools.record(idx).CodeClient = f5.toString();
    if (!automate)
        m_tools.histo(m_tools.record(idx).Entrant ? common::calltype::kIn : common::calltype::kOut, idx);

    QString texte = s.display.AfficherNumero(idx, true);
    if (!m_tools.record(idx).CodeClient.isEmpty())
        texte += QStringLiteral(" - ") + m_tools.record(idx).CodeClient;
    m_tools.setItemText(idx, texte);

    if (s.settings.LireParam(decoderkeys::kSectionAsset, decoderkeys::kFicheAsset).toUpper() == QLatin1String("REPONSE") &&
        !s.settings.LireParam(decoderkeys::kSectionAsset, decoderkeys::kCleAsset).trimmed().isEmpty())
        s.crm.Fiche_AssetManager(m_tools.record(idx).CodeClient);

    const bool entrant = m_tools.record(idx).Entrant;
    if ((entrant && m_tools.paramOui(decoderkeys::kFicheOutlook)) ||
        (!entrant && m_tools.paramOui(decoderkeys::kFicheOutlookOUT)))
        s.crm.OuvrirClientOutLookTel(m_tools.record(idx).Numero, QString(), idx, true);

    m_tools.selectItem(idx);
    if (!automate)
        m_tools.evtCsta(QStringLiteral("06"), m_tools.record(idx).RefCom, m_tools.record(idx).Numero,
                        m_tools.record(idx).NumeroAppele);
    m_tools.trace({u" - Communication  :  ", m_tools.record(idx).Numero, u" -> ", m_tools.record(idx).Texte});
    if (s.voiceMail.appelPosteOuvert()) {
        if (foundation::FrameSink* socket = s.socket.ObjSocket())
            socket->SendSocket(common::opcode::voicemail::kStopPlay, QString());
    }
    return Suite::CommonEnd;
}

} // namespace dalvora::cti
