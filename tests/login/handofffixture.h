#pragma once
// The dial hand-off poll over a temporary program folder, with the call table, the softphone
// and the server as recording fakes, and the provider's way of writing the file.
#include "tests/support/dispatchfixture.h"

#include "foundation/handoffpoll.h"
#include "foundation/mainwindow.h"

#include <QDir>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace dalvora::test {

class FakeCalls final : public foundation::CallTableAccess {
public:
    void InitTableCom() override { ++resets; }
    std::optional<foundation::ActiveCall> ChercherComActive() const override { return active; }
    std::optional<foundation::ActiveCall> active;
    int resets = 0;
};

class FakeSoftphone final : public foundation::Softphone {
public:
    bool ZoiperActif() const override { return on; }
    void Fct_ClearCAll(qint32 idLine) override { cleared.push_back(idLine); }
    bool on = false;
    std::vector<qint32> cleared;
};

class RecordingServerSender final : public foundation::ServerSender {
public:
    void EnvoyerServeur(int opcode, const QString& text) override { sent.emplace_back(opcode, text); }
    std::vector<std::pair<int, QString>> sent;
};

struct HandOffFixture : FoundationFixture {
    HandOffFixture() { QDir().mkpath(runtime); }

    // As the telephony provider writes it: two LF-ended lines, replaced in one rename.
    void provide(const QByteArray& value) const
    {
        QSaveFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[DIALER]\nAction= " + value + "\n");
        ASSERT_TRUE(out.commit());
    }
    QString action() const { return settings.LireIni(QStringLiteral("DIALER"), QStringLiteral("Action"), file); }

    QString runtime = folder.filePath(QStringLiteral("runtime"));
    QString file = foundation::Dalvora::handOffFile(runtime);
    FakeCalls calls;
    FakeSoftphone softphone;
    RecordingServerSender sender;
    FakeDialler dialler;
    foundation::HandOffPoll poll{file, settings, logs, {sender, calls, dialler, &softphone}};
};

} // namespace dalvora::test
