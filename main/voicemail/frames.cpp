#include "frames.h"

#include "common/fields.h"
#include "common/opcodes.h"

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

namespace {

Frame vide(int opcode) { return {opcode, QString()}; }

Frame boite(const QString& mot, const QString& boite, std::initializer_list<QStringView> suite,
            int opcode = common::opcode::CDE_MESSAGERIE)
{
    common::FieldString f;
    f.add(mot).add(boite);
    for (QStringView champ : suite)
        f.add(champ);
    return {opcode, f.text()};
}

} // namespace

namespace binaire {
Frame demanderConfiguration() { return vide(common::opcode::OPWS_DemandeConfigBV); }
std::optional<Frame> champConfiguration(int champ, const QString& valeur)
{
    if (champ < 0 || champ > 99 || valeur.size() > 99)
        return std::nullopt;
    return Frame{common::opcode::OPWS_ConfigBV, QStringLiteral("%1%2").arg(champ, 2, 10, QLatin1Char('0')).arg(valeur.size(), 2, 10,
                                                                                               QLatin1Char('0'))
                                    + valeur};
}
Frame demanderListeAbonnes() { return vide(common::opcode::OPWS_DemandeListeAbonnes); }
Frame supprimerMessage(const QString& id) { return {op::kDeleteMessage, id}; }
Frame archiverMessage(const QString& id) { return {op::kArchiveMessage, id}; }
Frame appelStudio() { return vide(common::opcode::OPWS_ConnexionMorvane); }
Frame finStudio() { return vide(common::opcode::OPWS_DeConnexionMorvane); }
Frame posteStudio(const QString& poste) { return {common::opcode::OPWS_PosteStudio, poste}; }
Frame jouerMessage(const QString& id) { return {common::opcode::OPWS_EcouterMessage, id}; }
Frame arreterLecture() { return vide(op::kStopPlay); }
Frame redirigerMessage(const QString& id, const QString& boite) { return {op::kRedirectMessage, id + boite}; }
Frame enregistrerPour(const QString& boite) { return {op::kRecordFor, boite}; }
Frame reecouterEnregistrement() { return vide(op::kReplayRecording); }
Frame abandonnerEnregistrement() { return vide(op::kDiscardRecording); }
Frame envoyerEnregistrement() { return vide(op::kSendRecording); }
Frame reenregistrer() { return vide(op::kRecordAgain); }
Frame arreterEnregistrement() { return vide(op::kStopRecording); }
Frame jouerAccueil() { return vide(op::kPlayGreeting); }
Frame arreterAccueil() { return vide(op::kStopGreeting); }
Frame enregistrerAccueil() { return vide(op::kRecordGreeting); }
Frame arreterEnregistrementAccueil() { return vide(op::kStopGreetingRecord); }
Frame choisirAccueil(int numero) { return {op::kChooseGreeting, QString::number(numero)}; }
} // namespace binaire

namespace texte {
Frame jouerMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_play"), b, {dossier, id});
}
Frame reecouterEnregistrement(const QString& b)
{
    return boite(QStringLiteral("vm_play"), b, {kPreRec, kEnregistrementStudio});
}
Frame demanderNbMessages(const QString& b, const QString& dossier)
{
    return boite(QStringLiteral("vm_request_nbmsg"), b, {dossier});
}
Frame listerDossier(const QString& b, const QString& dossier)
{
    return boite(QStringLiteral("vm_listfolder"), b, {dossier});
}
Frame archiverMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_move"), b, {dossier, id, b, kOld});
}
Frame supprimerMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_delete"), b, {dossier, id});
}
Frame redirigerMessage(const QString& b, const QString& dossier, const QString& id, const QString& dest)
{
    return boite(QStringLiteral("vm_redirect"), b, {dossier, id, dest});
}
Frame arreterLecture(const QString& b) { return boite(QStringLiteral("vm_stopplay"), b, {}); }
Frame enregistrer(const QString& b) { return boite(QStringLiteral("vm_record"), b, {}); }
Frame arreterEnregistrement(const QString& b) { return boite(QStringLiteral("vm_stoprecord"), b, {}); }
Frame envoyerEnregistrement(const QString& b, const QString& dest)
{
    return boite(QStringLiteral("vm_send"), b, {kPreRec, QString(), dest});
}
Frame enregistrerAccueil(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_recordacc"), b, {QString::number(numero)});
}
Frame arreterEnregistrementAccueil(const QString& b) { return boite(QStringLiteral("vm_stoprecordacc"), b, {}); }
Frame jouerAccueil(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_playacc"), b, {QString::number(numero)});
}
Frame choisirAccueil(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_select_accueil"), b, {QString::number(numero)});
}
Frame demanderConfiguration(const QString& b)
{
    return boite(QStringLiteral("ask_config_vyl"), b, {}, common::opcode::CDE_TEXTE);
}
Frame configuration(const QString& b, const QVector<std::pair<QString, QString>>& paires)
{
    common::FieldString f;
    f.add(QStringLiteral("config_vyl")).add(b);
    for (const auto& [cle, valeur] : paires)
        f.add(cle).add(valeur);
    return {common::opcode::CDE_TEXTE, f.text()};
}
Frame demanderListeAbonnes(const QString& b)
{
    return boite(QStringLiteral("ask_liste_abonne"), b, {}, common::opcode::CDE_TEXTE);
}
QVector<Frame> rafraichissement(const QString& b)
{
    return {demanderNbMessages(b, kInbox), demanderNbMessages(b, kOld), listerDossier(b, kInbox),
            listerDossier(b, kOld)};
}
} // namespace texte

} // namespace dalvora::voicemail
