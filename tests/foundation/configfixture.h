/*
 * Builds a configuration dialog whose surroundings are fakes, so a test can drive it and then read
 * what it asked for and what it stored. The settings, texts and identity come from a real stack
 * over a program folder, while the peers, sound, questions and file dialog record their calls and
 * give prepared answers. A test sets those answers first, logs an agent in if it needs one, and
 * then calls open, which creates and loads the dialog. Results are read from the recorded lists or
 * straight from the settings files.
 */
#pragma once
// The configuration dialog over a program folder with the shipped dictionary: its peers and
// CRM link recording what they are asked, a recording sound and a scripted file dialog.
#include "foundation/configvyl.h"
#include "foundation/durations.h"
#include "platform/sound.h"
#include "tests/support/foundationstack.h"
#include "tests/support/scriptedquestions.h"
#include "tests/support/testpaths.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace dalvora::test {

// Plays both roles the dialog needs, its peers and the CRM link. Their calls go into one list, so
// a test can check the order across the two.
class ConfigRecorder final : public foundation::ConfigPeers, public foundation::CrmLinkControl {
public:
    qint16 Niveau_Configuration() const override { return level; }
    bool Flag_Supervision() const override { return supervision; }
    bool Flag_Binaire5() const override { return binaire5; }
    bool Flag_InitConnexion() const override { return initConnexion; }
    bool Flag_AttenteACD() const override { return attenteAcd; }
    // The flag is written as a number, giving AffAttente 1 or AffAttente 0.
    void setAffAttente(bool on) override { calls << QStringLiteral("AffAttente %1").arg(on); }
    std::uint64_t connection() const override { return 0; }
    void MnuDeconnexion_Click() override
    {
        calls << QStringLiteral("deconnexion");
        // Lets a test act in the middle of a disconnection. It runs after the entry is recorded,
        // and an unset function is skipped because calling it would throw.
        if (onDisconnect)
            onDisconnect();
    }
    void MnuConnexion_Click() override { calls << QStringLiteral("connexion"); }
    void showAbout() override { calls << QStringLiteral("about"); }
    void showQueueFilter() override { calls << QStringLiteral("filtre"); }
    void setAppliInformatique(qint32 kind) override { calls << QStringLiteral("AppliInformatique %1").arg(kind); }
    void InitAppliInformatique() override { calls << QStringLiteral("InitAppliInformatique"); }
    void CloseContactsOutLook() override { calls << QStringLiteral("CloseContactsOutLook"); }

    qint16 level = 2;
    bool supervision = false;
    bool binaire5 = false;
    bool initConnexion = false;
    bool attenteAcd = false;
    QStringList calls;
    std::function<void()> onDisconnect;
};

class ConfigSound final : public platform::Sound {
public:
    bool playWav(const QString& path) override
    {
        played << path;
        return true;
    }
    int audioOutputCount() const override { return outputs; }
    void beep(int, int) override {}
    // A test can set 0 for a station without sound output.
    int outputs = 1;
    QStringList played;
};

class ScriptedWavChooser final : public foundation::SoundFileChooser {
public:
    std::optional<QString> chooseWav(const QString& description) override
    {
        asked << description;
        return answer;
    }
    // Holds no value until a test sets one, so the default is a dialog that returns no file.
    std::optional<QString> answer;
    QStringList asked;
};

// The station of these tests: server, port and identity of agent 101.
inline const QByteArray kConfigStation = "[CONNEXION]\r\nNAMESERVEUR=cti1\r\nNUMSOCKET=4242\r\n"
                                         "IDENTIFICATION=Oui\r\nNAMEBV=101\r\nConfig=Oui\r\n"
                                         "[TELEPHONE]\r\nTel=201\r\n";

struct ConfigFixture {
    explicit ConfigFixture(const QByteArray& station = kConfigStation) : stack(station)
    {
        stack.folder.write(QStringLiteral("VYL.lg"), readAll(sourceDir() + "/data/ship/VYL.lg"));
        stack.folder.write(QStringLiteral("language.txt"), readAll(sourceDir() + "/data/ship/language.txt"));
        stack.texts.loadAtStart();
        // Takes out the wait on reconnecting, which would otherwise slow the tests down.
        durations.configReconnectWait = 0;
    }
    // Agent 101 logged in on its own file, which holds that text.
    void logIn(const QByteArray& agentFile)
    {
        // The agent's file is written before the settings are switched to it, so its content is
        // there to be read.
        stack.folder.write(QStringLiteral("file/101.txt"), agentFile);
        stack.identity.setNameBv(QStringLiteral("101"));
        stack.settings.ChoisirFichierParam(QStringLiteral("101"), 1);
    }
    // The scripted file dialog unless another is given.
    foundation::ConfigVYL& open(foundation::SoundFileChooser* fileDialog = nullptr)
    {
        foundation::SoundFileChooser& files = fileDialog ? *fileDialog : chooser;
        // Opening again replaces the dialog, and a reference from an earlier call is then no
        // longer valid. The recorder is passed twice, once for each role.
        dialog = std::make_unique<foundation::ConfigVYL>(
            foundation::ConfigVYL::Services{.settings = stack.settings, .logs = stack.logs, .texts = stack.texts,
                                            .questions = questions, .identity = stack.identity,
                                            .durations = durations, .sound = sound, .chooser = files},
            peers, peers);
        dialog->load();
        return *dialog;
    }
    QString text(int n) const { return stack.texts.ReadString(n); }
    // A message as the scripted questions record it.
    QString error(int n) const { return text(395) + u'/' + text(n); }
    QString station(const QString& section, const QString& key) const
    {
        // Names the station file outright, so the answer is the same after logIn has switched the
        // settings to the agent's file.
        return stack.settings.LireIni(section, key, stack.settings.stationFile());
    }
    QString file(const QString& relative, const QString& section, const QString& key) const
    {
        return stack.settings.LireIni(section, key, stack.folder.filePath(relative));
    }

    FoundationStack stack;
    ScriptedQuestions questions{u'/', false};
    foundation::Durations durations;
    ConfigRecorder peers;
    ConfigSound sound;
    ScriptedWavChooser chooser;
    // Declared last and so destroyed first, while the services it was given still exist.
    std::unique_ptr<foundation::ConfigVYL> dialog;
};

} // namespace dalvora::test
