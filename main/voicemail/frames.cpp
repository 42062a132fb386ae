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

namespace binary {
Frame requestConfiguration() { return vide(common::opcode::OPWS_DemandeConfigBV); }
std::optional<Frame> champConfiguration(int champ, const QString& valeur)
{
    if (champ < 0 || champ > 99 || valeur.size() > 99)
        return std::nullopt;
    return Frame{common::opcode::OPWS_ConfigBV, QStringLiteral("%1%2").arg(champ, 2, 10, QLatin1Char('0')).arg(valeur.size(), 2, 10,
                                                                                               QLatin1Char('0'))
                                    + valeur};
}
Frame requestSubscriberList() { return vide(common::opcode::OPWS_DemandeListeAbonnes); }
Frame deleteMessage(const QString& id) { return {op::kDeleteMessage, id}; }
Frame archiveMessage(const QString& id) { return {op::kArchiveMessage, id}; }
Frame callStudio() { return vide(common::opcode::OPWS_ConnexionMorvane); }
Frame endStudio() { return vide(common::opcode::OPWS_DeConnexionMorvane); }
Frame posteStudio(const QString& poste) { return {common::opcode::OPWS_PosteStudio, poste}; }
Frame playMessage(const QString& id) { return {common::opcode::OPWS_EcouterMessage, id}; }
Frame stopPlaying() { return vide(op::kStopPlay); }
Frame redirectMessage(const QString& id, const QString& boite) { return {op::kRedirectMessage, id + boite}; }
Frame recordFor(const QString& boite) { return {op::kRecordFor, boite}; }
Frame replayRecording() { return vide(op::kReplayRecording); }
Frame abandonRecording() { return vide(op::kDiscardRecording); }
Frame sendRecording() { return vide(op::kSendRecording); }
Frame reenregistrer() { return vide(op::kRecordAgain); }
Frame stopRecording() { return vide(op::kStopRecording); }
Frame playGreeting() { return vide(op::kPlayGreeting); }
Frame stopGreeting() { return vide(op::kStopGreeting); }
Frame recordGreeting() { return vide(op::kRecordGreeting); }
Frame stopGreetingRecording() { return vide(op::kStopGreetingRecord); }
Frame chooseGreeting(int numero) { return {op::kChooseGreeting, QString::number(numero)}; }
} // namespace binary

namespace textProtocol {
Frame playMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_play"), b, {dossier, id});
}
Frame replayRecording(const QString& b)
{
    return boite(QStringLiteral("vm_play"), b, {kPreRec, kStudioRecording});
}
Frame requestNbMessages(const QString& b, const QString& dossier)
{
    return boite(QStringLiteral("vm_request_nbmsg"), b, {dossier});
}
Frame listFolder(const QString& b, const QString& dossier)
{
    return boite(QStringLiteral("vm_listfolder"), b, {dossier});
}
Frame archiveMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_move"), b, {dossier, id, b, kOld});
}
Frame deleteMessage(const QString& b, const QString& dossier, const QString& id)
{
    return boite(QStringLiteral("vm_delete"), b, {dossier, id});
}
Frame redirectMessage(const QString& b, const QString& dossier, const QString& id, const QString& dest)
{
    return boite(QStringLiteral("vm_redirect"), b, {dossier, id, dest});
}
Frame stopPlaying(const QString& b) { return boite(QStringLiteral("vm_stopplay"), b, {}); }
Frame startRecording(const QString& b) { return boite(QStringLiteral("vm_record"), b, {}); }
Frame stopRecording(const QString& b) { return boite(QStringLiteral("vm_stoprecord"), b, {}); }
Frame sendRecording(const QString& b, const QString& dest)
{
    return boite(QStringLiteral("vm_send"), b, {kPreRec, QString(), dest});
}
Frame recordGreeting(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_recordacc"), b, {QString::number(numero)});
}
Frame stopGreetingRecording(const QString& b) { return boite(QStringLiteral("vm_stoprecordacc"), b, {}); }
Frame playGreeting(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_playacc"), b, {QString::number(numero)});
}
Frame chooseGreeting(const QString& b, int numero)
{
    return boite(QStringLiteral("vm_select_accueil"), b, {QString::number(numero)});
}
Frame requestConfiguration(const QString& b)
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
Frame requestSubscriberList(const QString& b)
{
    return boite(QStringLiteral("ask_liste_abonne"), b, {}, common::opcode::CDE_TEXTE);
}
QVector<Frame> rafraichissement(const QString& b)
{
    return {requestNbMessages(b, kInbox), requestNbMessages(b, kOld), listFolder(b, kInbox),
            listFolder(b, kOld)};
}
} // namespace textProtocol

} // namespace dalvora::voicemail
