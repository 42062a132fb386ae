/*
 * Fills the dialog's controls from the settings, checks them, and on OK writes them back and may
 * reconnect the link. Loading runs part by part before the window is shown; after that the
 * handlers change the controls and emit changed so that the window can follow. OK reads the stored
 * values before its first write, because the reconnection decision compares the controls with
 * them. Handlers that can show a message or wait hold a Running guard, since events are handled
 * meanwhile and the connection or the active settings file may change under them.
 */
#include "foundation/configvyl.h"
#include "foundation/waits.h"

#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/sound.h"

#include <QCursor>
#include <QGuiApplication>

namespace dalvora::foundation {

namespace {

using sections::kConnexion;
using sections::kTelephone;
using sections::kVyl;
using Check = CheckState;

QString yesNo(bool on) { return on ? values::kOui : values::kNon; }

// Compares with '0' to '9' directly, so digits of other scripts, which QChar::isDigit would
// accept, do not pass.
bool isFourDigits(const QString& text)
{
    if (text.size() != 4)
        return false;
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

} // namespace

// crm and queues are declared before m_s and so are built first; that is why they take their
// references from the services parameter and not from m_s. Services holds references only, so the
// objects behind them must outlive the dialog.
ConfigVYL::ConfigVYL(Services services, ConfigPeers& peers, CrmLinkControl& crmLink, QObject* parent)
    : QObject(parent), crm(services.settings, services.texts, crmLink), queues(services.settings), m_s(services),
      m_peers(peers)
{
}

QString ConfigVYL::caption() const
{
    return m_s.texts.ReadString(textids::kConfiguration) + QStringLiteral("V ") + QString::number(DALVORA_VERSION_MAJOR) + u'.'
        + QString::number(DALVORA_VERSION_MINOR);
}

QString ConfigVYL::portBoxText(const QString& stored)
{
    // A stored "4300" is shown as it is, while "", "80" and "43000" all give kDefaultPort.
    return isFourDigits(stored) ? stored : kDefaultPort;
}

// ---- opening ---------------------------------------------------------------------------

void ConfigVYL::load()
{
    loadDisplay();
    loadWarnings();
    crm.load();
    loadServerAndIdentity();
    // The queue tab is for sites whose queue wallboards are in use.
    controls.tabAvailable[5] = m_peers.Flag_AttenteACD();
    if (controls.tabAvailable[5])
        queues.load();
    Q_EMIT showRequested();
    // The tab is set directly and not through TabConfig_Click, so no check runs while opening. Tab
    // 2 is one that neither the queue flag nor the configuration level closes.
    controls.tab = 2;
    // Comes after the queue flag has set tab 5, and only takes access away, so a tab closed
    // earlier stays closed.
    applyConfigurationLevel();
    Q_EMIT changed();
}

void ConfigVYL::readOptionToTick(const QString& key, Check& check)
{
    // Any stored text other than kOui unticks the box; whether the box is enabled is left alone.
    check.ticked = m_s.settings.LireParam(kVyl, key) == values::kOui;
}

void ConfigVYL::loadDisplay()
{
    ConfigControls& k = controls;
    readOptionToTick(keys::kAffAppel, k.CheckAffSdaAppele);
    readOptionToTick(keys::kAffAttente, k.chekFileAttente);
    readOptionToTick(keys::kFenetreAppelEntrant, k.CheckAffSon);
    readOptionToTick(keys::kInfoAppelEntrant, k.CheckAffInfoSon);
    readOptionToTick(keys::kFenetreGestionCom, k.CheckAffCom);
    readOptionToTick(keys::kSonAppelEntrant, k.CheckSon);
    k.FileWavEnabled = k.CheckSon.ticked;
    k.FileWav = m_s.settings.LireParam(kVyl, keys::kFileSonAppelEntrant);
}

// Rows 8 to 11: an Exchange client's mailbox warns by itself, so these options are off.
void ConfigVYL::loadWarnings()
{
    ConfigControls& k = controls;
    const Settings& s = m_s.settings;
    readOptionToTick(keys::kAvertir, k.CheckAvertirMV);
    readOptionToTick(keys::kAvertirAppelJournal, k.CheckAvertirJournalAppellant);
    k.CheckMasqueNumTel.ticked = s.LireParam(kTelephone, keys::kMasqueTel) == values::kOui;
    const bool exchange = m_peers.Flag_Binaire5();
    if (exchange) {
        // Clears both the tick and the enabled state, so the agent cannot tick the option again in
        // this dialog.
        k.CheckAvertirMV = {false, false};
        k.CheckAvertirJournalAppellant = {false, false};
        // Written during loading and not at OK, so the stored option is No even when the agent
        // then cancels.
        s.EcrireParam(kVyl, keys::kAvertir, values::kNon);
        s.EcrireParam(kVyl, keys::kAvertirAppelJournal, values::kNon);
    }
    readOptionToTick(keys::kJournalAppellant, k.CheckJournalAppelant);
    if (exchange) {
        k.CheckJournalAppelant = {false, false};
        s.EcrireParam(kVyl, keys::kJournalAppellant, values::kNon);
    }
}

void ConfigVYL::setBox(ConfigControls::Box& box, bool enabled, BoxColour colour)
{
    box.enabled = enabled;
    box.colour = colour;
}

void ConfigVYL::loadServerAndIdentity()
{
    ConfigControls& k = controls;
    const Settings& s = m_s.settings;
    const QString server = s.LireGestion(kConnexion, keys::kNameServeur);
    k.NameServeur = server.isEmpty() ? kDefaultServer : server;
    k.NumSocket = portBoxText(s.LireGestion(kConnexion, keys::kNumSocket));
    k.CheckSynchroTime.ticked = s.LireGestion(kConnexion, keys::kHorloge) == values::kOui;

    // There is no else branch: when the option is not Yes, the two boxes keep the state they had,
    // which in fresh ConfigControls is disabled with the ButtonFace colour.
    if (s.LireParam(kConnexion, keys::kIdentification) == values::kOui) {
        setBox(k.NameBoite, true, BoxColour::White);
        setBox(k.MotPasse, true, BoxColour::White);
        k.CheckIdentification.ticked = true;
    }
    k.NameBoite.text = s.LireParam(kConnexion, keys::kNameBv);
    k.MotPasse.text = s.readParamCode();
    // The confirmation starts equal to the stored code and closed, so an agent who leaves the code
    // alone has nothing to retype. MotPasse_Change opens it.
    k.ConfirmeMotPasse.text = k.MotPasse.text;
    setBox(k.ConfirmeMotPasse, false, BoxColour::LightGrey);
    k.NumTelephone.text = s.LireParam(kTelephone, keys::kTel);

    if (m_peers.Flag_InitConnexion()) {
        k.ComboConnecttypeItems = {m_s.texts.ReadString(textids::kReady), m_s.texts.ReadString(textids::kMeeting), m_s.texts.ReadString(textids::kPause)};
        const qint64 position = platform::valInteger(s.LireParam(kVyl, keys::kLogPause));
        // With three items, positions 0 to 2 are accepted; a stored "2" selects the pause entry,
        // and 3 or -1 gives -1, no selection. The test keeps an out-of-range stored number from
        // reaching the window.
        k.ComboConnecttype = position >= 0 && position < k.ComboConnecttypeItems.size() ? int(position) : -1;
        k.ComboConnecttypeEnabled = true;
    } else {
        k.ComboConnecttypeItems.clear();
        k.ComboConnecttype = -1;
        k.ComboConnecttypeEnabled = false;
    }
}

// Level 0 keeps the agent off the server, identity and CRM tabs; level 1 off the server tab
// and the extension.
void ConfigVYL::applyConfigurationLevel()
{
    ConfigControls& k = controls;
    switch (m_peers.Niveau_Configuration()) {
    case 0:
        k.tabAvailable[0] = k.tabAvailable[1] = k.tabAvailable[3] = false;
        break;
    case 1:
        k.tabAvailable[0] = false;
        k.NumTelephone.enabled = false;
        break;
    default:
        break;
    }
}

// ---- checks ----------------------------------------------------------------------------

void ConfigVYL::error(int text)
{
    m_s.questions.errorMessage(waits::kConfigurationError, m_s.texts.ReadString(text), m_s.texts.ReadString(textids::kError));
}

bool ConfigVYL::TabConfig_Click(int tab)
{
    const Running running(*this);
    bool ok = true;
    if (controls.tab == 0) {
        ok = verification_serveur();
    } else if (controls.tab == 1) {
        // Both checks run before their results are joined, so the agent sees the messages of both.
        // Writing the calls directly into one && would skip the telephone check after a failed
        // identification.
        const bool identification = verification_identification();
        const bool telephone = verification_telephone();
        ok = identification && telephone;
    }
    // A tab out of range or not available leaves the current tab in place, yet the method still
    // returns true: false stands for a failed check only.
    if (ok && tab >= 0 && tab < kTabs && controls.tabAvailable[std::size_t(tab)])
        controls.tab = tab;
    // Emitted after a refusal too, so the window can put its selector back on controls.tab.
    Q_EMIT changed();
    return ok;
}

bool ConfigVYL::verification_serveur()
{
    bool ok = true;
    if (controls.NameServeur.trimmed().isEmpty()) {
        error(textids::kServerNameIsEmpty);
        ok = false;
    }
    // The box holds four digits; a port typed in any other form does not reach the file.
    if (!isFourDigits(controls.NumSocket.trimmed())) {
        error(textids::kServerPortMustHaveFour);
        ok = false;
    }
    return ok;
}

bool ConfigVYL::verification_identification()
{
    const ConfigControls& k = controls;
    bool ok = true;
    if (k.CheckIdentification.ticked) {
        if (k.NameBoite.text.isEmpty()) {
            error(textids::kMailboxNameIsEmptyOr);
            ok = false;
        }
        // The confirmation counts only while its box is open, that is once the code has been
        // edited; the mere presence of a stored code does not ask for it.
        if (k.ConfirmeMotPasse.enabled && k.ConfirmeMotPasse.text != k.MotPasse.text) {
            error(textids::kConfirmationDoesNotMatchCode);
            ok = false;
        }
    }
    // The name becomes the agent's file name: one that could leave the program's folders is
    // refused before anything is written.
    const QString name = k.NameBoite.text.trimmed();
    // Runs even with identification unticked, because OK writes the name and picks the agent's
    // file either way. The ok test in front avoids showing the same message twice, and an empty
    // name passes here.
    if (ok && !name.isEmpty() && !AgentIdentity::isSafeIdentifier(name)) {
        error(textids::kMailboxNameIsEmptyOr);
        ok = false;
    }
    return ok;
}

bool ConfigVYL::verification_telephone()
{
    // Only the fact that the text converts to a number matters; the number itself is dropped and
    // the text is what gets stored.
    if (platform::toDouble(controls.NumTelephone.text).has_value())
        return true;
    error(textids::kExtensionMustBeNumber);
    return false;
}

// ---- OK --------------------------------------------------------------------------------

bool ConfigVYL::CdeOk_Click()
{
    // The guard outlives ok(), so unloadRequested is emitted while running() is still true, and
    // idle follows once ok() has returned. An owner that destroys the dialog inside
    // unloadRequested would pull the object away from under this call.
    const Running running(*this);
    return ok();
}

bool ConfigVYL::ok()
{
    // Stops at the first failing check, unlike a change of tab, and comes before every write, so
    // false means the settings are untouched.
    if (!verification_serveur() || !verification_identification() || !verification_telephone())
        return false;
    Settings& s = m_s.settings;
    const ConfigControls& k = controls;

    // These four must be read before the writes below: read later, they would equal the controls
    // and reconnectionWanted would find no difference.
    const QString storedName = s.LireParam(kConnexion, keys::kNameBv);
    const QString storedCode = s.readParamCode();
    const QString storedTel = s.LireParam(kTelephone, keys::kTel);
    const QString storedServer = s.LireGestion(kConnexion, keys::kNameServeur);
    // Taken once here, so the whole of OK follows the state at its start even if the log-in state
    // changes during a later wait.
    const bool loggedIn = !m_s.identity.nameBv().isEmpty();

    // Without a log-in the values are also written before switchAgentFile can change the active
    // parameter file; the Param writes further down repeat them for the file active by then.
    if (!loggedIn) {
        s.EcrireGestion(kConnexion, keys::kNameServeur, k.NameServeur);
        s.EcrireGestion(kConnexion, keys::kNumSocket, k.NumSocket);
        s.EcrireGestion(kConnexion, keys::kIdentification, values::kOui);
        s.EcrireParam(kConnexion, keys::kNameBv, k.NameBoite.text);
        s.writeParamCode(k.MotPasse.text);
        s.EcrireParam(kTelephone, keys::kTel, k.NumTelephone.text);
        s.EcrireGestion(kConnexion, keys::kConfig, values::kOui);
    }
    s.EcrireGestion(kConnexion, keys::kHorloge, yesNo(k.CheckSynchroTime.ticked));
    const bool sameName = k.NameBoite.text == storedName;
    if (!sameName)
        switchAgentFile();

    s.EcrireGestion(kConnexion, keys::kNameServeur, k.NameServeur);
    s.EcrireGestion(kConnexion, keys::kNumSocket, k.NumSocket);
    s.EcrireGestion(kTelephone, keys::kTel, k.NumTelephone.text);
    s.EcrireGestion(kConnexion, keys::kNameBv, k.NameBoite.text);
    s.writeGestionCode(k.MotPasse.text);
    // Has to follow switchAgentFile: on a new mailbox name these three values then land in that
    // agent's file and not in the one used before.
    s.EcrireParam(kTelephone, keys::kTel, k.NumTelephone.text);
    s.EcrireParam(kConnexion, keys::kNameBv, k.NameBoite.text);
    s.writeParamCode(k.MotPasse.text);
    s.EcrireGestion(kConnexion, keys::kIdentification, yesNo(k.CheckIdentification.ticked));

    // After a change of name the active file is no longer the one the option boxes were loaded
    // from, so the former agent's options are not copied into it.
    if (loggedIn && sameName)
        writeLoggedInOptions();

    if (reconnectionWanted(storedName, storedCode, storedServer, storedTel)) {
        const QString text = QStringLiteral("      ") + m_s.texts.ReadString(textids::kConfigurationHasChanged) + QStringLiteral("\r\n\r\n")
            + m_s.texts.ReadString(textids::kReconnectNowQuestion) + QStringLiteral("  ");
        // Read before the question is shown, because the link can drop or come back while the box
        // waits for its answer.
        const std::uint64_t askedOn = m_peers.connection();
        if (m_s.questions.yesNoQuestion(waits::kConfigurationQuestion, text, m_s.texts.ReadString(textids::kError)))
            reconnect(askedOn);
    }
    Q_EMIT unloadRequested();
    return true;
}

// The answer is for the connection it was asked on, or for none once that one has gone: a
// connection made meanwhile (the link reset and logged in again, an application's log-in)
// holds its own session, which is left as it is.
void ConfigVYL::reconnect(std::uint64_t askedOn)
{
    // Asked on connection 7, the method goes on if the number is still 7 or is 0, and gives up if
    // it has become 9.
    if (const std::uint64_t now = m_peers.connection(); now != 0 && now != askedOn) {
        m_s.logs.TraceInfo(QStringLiteral(" ConfigVYL CdeOk : une autre connexion est ouverte, pas de reconnexion"));
        return;
    }
    m_peers.MnuDeconnexion_Click();
    // Read after the log-off and before the waits, as the mark to compare with afterwards; a
    // different number then means the link changed meanwhile, and the log-in command is not sent.
    const std::uint64_t loggedOff = m_peers.connection();
    platform::pumpEvents(waits::kConfigurationReconnection, 0);
    platform::pumpEvents(waits::kConfigurationReconnection, m_s.durations.configReconnectWait);
    if (m_peers.connection() != loggedOff) {
        m_s.logs.TraceInfo(QStringLiteral(" ConfigVYL CdeOk : connexion ouverte pendant la reconnexion"));
        return;
    }
    m_peers.MnuConnexion_Click();
}

// The agent's own file: created from the station file when missing, never overwritten.
void ConfigVYL::switchAgentFile()
{
    // Trimmed in the same way as in verification_identification, so the name used for the file is
    // the one that was checked. An empty name keeps the current file.
    const QString name = controls.NameBoite.text.trimmed();
    if (!name.isEmpty())
        m_s.settings.ChoisirFichierParam(name, 25);
}

// The arguments are the values stored before OK wrote anything. One difference is enough, and the
// comparison is exact: "cti" against "CTI" counts as a change.
bool ConfigVYL::reconnectionWanted(const QString& nameBv, const QString& code, const QString& server,
                                   const QString& tel) const
{
    const ConfigControls& k = controls;
    return k.NameBoite.text != nameBv || k.MotPasse.text != code || k.NameServeur != server
        || k.NumTelephone.text != tel;
}

void ConfigVYL::writeLoggedInOptions()
{
    Settings& s = m_s.settings;
    const ConfigControls& k = controls;
    s.EcrireParam(kConnexion, keys::kIdentification, yesNo(k.CheckIdentification.ticked));
    s.EcrireGestion(kConnexion, keys::kConfig, values::kOui);
    // Qt keeps override cursors on a stack, so this call needs exactly one restore on each way
    // out, the early return included.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    // The list is filled only under this flag; without it the position is -1 and would replace the
    // stored choice.
    if (m_peers.Flag_InitConnexion())
        s.EcrireParam(kVyl, keys::kLogPause, QString::number(k.ComboConnecttype));
    s.EcrireParam(kVyl, keys::kAffAttente, yesNo(k.chekFileAttente.ticked));
    // Sets the running program's flag together with the stored option, so the new choice applies
    // at once.
    m_peers.setAffAttente(k.chekFileAttente.ticked);
    Q_EMIT hideRequested();
    // The link's close in this pause makes the station file the active one: the agent's
    // options go to the file they were read for, or nowhere.
    const QString file = s.CheminConfig();
    platform::pumpEvents(waits::kConfigurationSavePause, 0);
    if (s.CheminConfig() != file) {
        m_s.logs.TraceInfo(QStringLiteral(" ConfigVYL CdeOk : fichier de l'agent ferme, options non enregistrees"));
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    s.EcrireParam(kVyl, keys::kAffAppel, yesNo(k.CheckAffSdaAppele.ticked));
    s.EcrireParam(kVyl, keys::kInfoAppelEntrant, yesNo(k.CheckAffInfoSon.ticked));
    s.EcrireParam(kVyl, keys::kFenetreAppelEntrant, yesNo(k.CheckAffSon.ticked));
    s.EcrireParam(kVyl, keys::kFenetreGestionCom, yesNo(k.CheckAffCom.ticked));
    s.EcrireParam(kVyl, keys::kSonAppelEntrant, yesNo(k.CheckSon.ticked));
    // With the sound off the stored file name is left alone, so the earlier choice is there when
    // the sound is turned on again.
    if (k.CheckSon.ticked)
        s.EcrireParam(kVyl, keys::kFileSonAppelEntrant, k.FileWav);
    s.EcrireParam(kVyl, keys::kAvertir, yesNo(k.CheckAvertirMV.ticked));
    s.EcrireParam(kVyl, keys::kAvertirAppelJournal, yesNo(k.CheckAvertirJournalAppellant.ticked));
    s.EcrireParam(kVyl, keys::kJournalAppellant, yesNo(k.CheckJournalAppelant.ticked));
    s.EcrireParam(kTelephone, keys::kMasqueTel, yesNo(k.CheckMasqueNumTel.ticked));
    // The CRM and queue parts come after the file comparison as well, so they are skipped with the
    // other options when the active file has changed.
    crm.applyAtOk();
    // The same flag decided in load whether queues was filled; writing it unfilled would replace
    // stored values with ones never read from the settings.
    if (m_peers.Flag_AttenteACD())
        queues.write();
    QGuiApplication::restoreOverrideCursor();
}

// ---- the other buttons and boxes -------------------------------------------------------

void ConfigVYL::CdeAnnuler_Click()
{
    // Drops the edits held in the controls, but not what was written at once, such as the options
    // switched off while loading.
    Q_EMIT unloadRequested();
}

void ConfigVYL::CdeDefautSocket_Click()
{
    // Changes the controls only; the defaults reach the settings when OK writes them.
    controls.NameServeur = kDefaultServer;
    controls.NumSocket = kDefaultPort;
    Q_EMIT changed();
}

void ConfigVYL::CdePropos_Click()
{
    m_peers.showAbout();
}

void ConfigVYL::Cde_Appliquer_Click(QPoint twips)
{
    const QString left = QString::number(twips.x());
    const QString top = QString::number(twips.y());
    // Written straight away, without waiting for OK: a place of (1200, 900) stores left "1200" and
    // top "900" in each of the four sections, and Cancel does not undo it.
    for (const QString& section :
         {sections::kLog, sections::kRepertoire, sections::kRenvoi, sections::kQualifOut}) {
        m_s.settings.EcrireParam(section, keys::kLeft, left);
        m_s.settings.EcrireParam(section, keys::kTop, top);
    }
}

void ConfigVYL::CdeFiltre_Click()
{
    // This call has to return while the filter window is still open. If queueFilterClosed ran
    // inside it, the next statement would disable the dialog again with nothing left to enable it.
    m_peers.showQueueFilter();
    controls.enabled = false;
    Q_EMIT changed();
}

void ConfigVYL::queueFilterClosed()
{
    controls.enabled = true;
    Q_EMIT changed();
}

void ConfigVYL::CdeFileSon_Click()
{
    const Running running(*this);
    if (m_s.sound.audioOutputCount() < 1) {
        m_s.questions.information(waits::kNoSoundOutput, m_s.texts.ReadString(textids::kNoSoundOutputIsAvailable), m_s.texts.ReadString(textids::kSound));
        controls.FileWav.clear();
        Q_EMIT changed();
        return;
    }
    const std::optional<QString> file = m_s.chooser.chooseWav(m_s.texts.ReadString(textids::kSoundFiles));
    // A cancelled choice leaves the previous file in place and emits nothing.
    if (!file)
        return;
    controls.FileWav = *file;
    Q_EMIT changed();
    // Plays the file as a trial; a failure is logged, but the chosen file stays in the control.
    if (!m_s.sound.playWav(*file))
        m_s.logs.LogErreur(QStringLiteral("ConfigVYL CdeFileSon"), QStringLiteral("Lecture impossible : ") + *file);
}

void ConfigVYL::CheckSon_Click()
{
    controls.FileWavEnabled = controls.CheckSon.ticked;
    Q_EMIT changed();
}

// A supervisor's mailbox is not the agent's: its warning cannot be asked for.
void ConfigVYL::CheckAvertirMV_Click()
{
    const Running running(*this);
    if (!controls.CheckAvertirMV.ticked || !m_peers.Flag_Supervision())
        return;
    // Unticked and signalled before the message, so the window can already show the refused option
    // as off while the box is open.
    controls.CheckAvertirMV.ticked = false;
    Q_EMIT changed();
    m_s.questions.message(waits::kConfigurationVoiceMailUnavailable, m_s.texts.ReadString(textids::kVoiceMailIsNotAvailable), m_s.texts.ReadString(textids::kMainCaption));
}

void ConfigVYL::CheckIdentification_Click()
{
    ConfigControls& k = controls;
    if (k.CheckIdentification.ticked) {
        setBox(k.NameBoite, true, BoxColour::White);
        setBox(k.MotPasse, true, BoxColour::White);
    } else {
        // Closing the boxes keeps their texts. Ticking again opens the name and the code but not
        // the confirmation, which waits for the next edit of the code.
        setBox(k.NameBoite, false, BoxColour::LightGrey);
        setBox(k.MotPasse, false, BoxColour::LightGrey);
        setBox(k.ConfirmeMotPasse, false, BoxColour::LightGrey);
    }
    Q_EMIT changed();
}

// A new code is typed twice: the confirmation keeps the old code until the agent retypes it.
void ConfigVYL::MotPasse_Change()
{
    setBox(controls.ConfirmeMotPasse, true, BoxColour::White);
    Q_EMIT changed();
}

// This and the three handlers after it pass the action to crm and then emit changed themselves, so
// the window also follows what crm altered.
void ConfigVYL::ListeInterfaceInfo_Click(int position)
{
    crm.ListeInterfaceInfo_Click(position);
    Q_EMIT changed();
}

void ConfigVYL::CdeDetails_Click()
{
    crm.CdeDetails_Click();
    Q_EMIT changed();
}

void ConfigVYL::CdeValiderUrl_Click()
{
    crm.CdeValiderUrl_Click();
    Q_EMIT changed();
}

void ConfigVYL::CdeAnnulerUrl_Click()
{
    crm.CdeAnnulerUrl_Click();
    Q_EMIT changed();
}

} // namespace dalvora::foundation
