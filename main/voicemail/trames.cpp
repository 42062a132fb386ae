/*
 * Turns voice-mail commands into pairs of opcode and payload, and sends nothing itself. Builders
 * keep no state, so a frame depends on the arguments alone and no order of calls is needed here.
 * In the binary set the opcode tells the command and the payload is bare or holds joined values.
 * In the text set two opcodes serve all commands, and the first field names the one meant; boite()
 * lays out those fields, except in configuration(), whose run of pairs has no fixed length.
 */
#include "trames.h"

#include "common/fields.h"
#include "common/opcodes.h"

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

namespace {

Trame vide(int opcode) { return {opcode, QString()}; }

// The views in suite own no text. A temporary such as QString::number(numero) lives until the
// calling return statement ends, and f.text() is built before that, so suite must not be kept
// beyond this call.
Trame boite(const QString& mot, const QString& boite, std::initializer_list<QStringView> suite,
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
Trame demanderConfiguration() { return vide(common::opcode::OPWS_DemandeConfigBV); }
std::optional<Trame> champConfiguration(int champ, const QString& valeur)
{
    // Field number and length each get exactly two digits, so 99 is the limit for both; the length
    // counts UTF-16 units, not bytes. Field 7 with the value abc gives 0703abc. A value of 100
    // units would need a third digit and is refused with nullopt.
    if (champ < 0 || champ > 99 || valeur.size() > 99)
        return std::nullopt;
    // The value is appended after both arg() calls, so a %1 inside it stays plain text instead of
    // being replaced.
    return Trame{common::opcode::OPWS_ConfigBV, QStringLiteral("%1%2").arg(champ, 2, 10, QLatin1Char('0')).arg(valeur.size(), 2, 10,
                                                                                               QLatin1Char('0'))
                                    + valeur};
}
Trame demanderListeAbonnes() { return vide(common::opcode::OPWS_DemandeListeAbonnes); }
Trame supprimerMessage(const QString& id) { return {op::kDeleteMessage, id}; }
Trame archiverMessage(const QString& id) { return {op::kArchiveMessage, id}; }
Trame appelStudio() { return vide(common::opcode::OPWS_ConnexionMorvane); }
Trame finStudio() { return vide(common::opcode::OPWS_DeConnexionMorvane); }
Trame posteStudio(const QString& poste) { return {common::opcode::OPWS_PosteStudio, poste}; }
Trame jouerMessage(const QString& id) { return {common::opcode::OPWS_EcouterMessage, id}; }
Trame arreterLecture() { return vide(op::kStopPlay); }
// Id and mailbox are joined with no separator or length: 12 and 345 give 12345. Nothing in the
// payload marks where the id ends.
Trame redirigerMessage(const QString& id, const QString& boite) { return {op::kRedirectMessage, id + boite}; }
// The recipient goes out when recording starts, so the binary send carries nothing. The text set
// does the reverse: enregistrer() names no recipient and envoyerEnregistrement() does.
Trame enregistrerPour(const QString& boite) { return {op::kRecordFor, boite}; }
Trame reecouterEnregistrement() { return vide(op::kReplayRecording); }
Trame abandonnerEnregistrement() { return vide(op::kDiscardRecording); }
Trame envoyerEnregistrement() { return vide(op::kSendRecording); }
Trame reenregistrer() { return vide(op::kRecordAgain); }
Trame arreterEnregistrement() { return vide(op::kStopRecording); }
Trame jouerAccueil() { return vide(op::kPlayGreeting); }
Trame arreterAccueil() { return vide(op::kStopGreeting); }
Trame enregistrerAccueil() { return vide(op::kRecordGreeting); }
Trame arreterEnregistrementAccueil() { return vide(op::kStopGreetingRecord); }
Trame choisirAccueil(int numero) { return {op::kChooseGreeting, QString::number(numero)}; }
} // namespace binaire

namespace texte {
Trame jouerMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_play"), b, {dossier, id});
}
Trame reecouterEnregistrement(const QString& b)
{
    // A replay is an ordinary vm_play on a fixed folder and message name, where the binary set has
    // an opcode of its own.
    return boite(QStringLiteral("vm_play"), b, {kPreRec, kEnregistrementStudio});
}
Trame demanderNbMessages(const QString& b, const QString& dossier)
{
    return boite(QStringLiteral("vm_request_nbmsg"), b, {dossier});
}
Trame listerDossier(const QString& b, const QString& dossier)
{
    return boite(QStringLiteral("vm_listfolder"), b, {dossier});
}
Trame archiverMessage(const QString& b, const QString& dossier, const QString& id)
{
    // Archiving is a move within one mailbox, so b appears twice: first as the source with its
    // folder and id, then as the target with the Old folder.
    return boite(QStringLiteral("vm_move"), b, {dossier, id, b, kOld});
}
Trame supprimerMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_delete"), b, {dossier, id});
}
Trame redirigerMessage(const QString& b, const QString& dossier, const QString& id, const QString& dest)
{
    return boite(QStringLiteral("vm_redirect"), b, {dossier, id, dest});
}
Trame arreterLecture(const QString& b) { return boite(QStringLiteral("vm_stopplay"), b, {}); }
Trame enregistrer(const QString& b) { return boite(QStringLiteral("vm_record"), b, {}); }
Trame arreterEnregistrement(const QString& b) { return boite(QStringLiteral("vm_stoprecord"), b, {}); }
Trame envoyerEnregistrement(const QString& b, const QString& dest)
{
    return boite(QStringLiteral("vm_send"), b, {kPreRec, QString(), dest});
}
Trame enregistrerAccueil(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_recordacc"), b, {QString::number(numero)});
}
Trame arreterEnregistrementAccueil(const QString& b) { return boite(QStringLiteral("vm_stoprecordacc"), b, {}); }
Trame jouerAccueil(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_playacc"), b, {QString::number(numero)});
}
Trame choisirAccueil(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_select_accueil"), b, {QString::number(numero)});
}
Trame demanderConfiguration(const QString& b)
{
    return boite(QStringLiteral("ask_config_vyl"), b, {}, common::opcode::CDE_TEXTE);
}
Trame configuration(const QString& b, const QVector<std::pair<QString, QString>>& paires)
{
    common::FieldString f;
    f.add(QStringLiteral("config_vyl")).add(b);
    // Pairs go out in the order of the vector, key before value; with no pairs, the frame holds
    // just the word and the mailbox.
    for (const auto& [cle, valeur] : paires)
        f.add(cle).add(valeur);
    return {common::opcode::CDE_TEXTE, f.text()};
}
Trame demanderListeAbonnes(const QString& b)
{
    return boite(QStringLiteral("ask_liste_abonne"), b, {}, common::opcode::CDE_TEXTE);
}
QVector<Trame> rafraichissement(const QString& b)
{
    // The order matters if the answers come back in the same order: VoiceMailKeywords sets its
    // total from the Inbox count, adds the Old count to it and then empties the message table. A
    // list asked for before the Old count would be wiped again.
    return {demanderNbMessages(b, kInbox), demanderNbMessages(b, kOld), listerDossier(b, kInbox),
            listerDossier(b, kOld)};
}
} // namespace texte

} // namespace dalvora::voicemail
