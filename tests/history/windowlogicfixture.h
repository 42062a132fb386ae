#pragma once
// The agent database with the fakes that the logic of its windows reaches: the make-call
// routine, the program launcher, the customer card's peers and the questions.
#include "historyfixture.h"

#include "foundation/customersheet.h"
#include "foundation/mainwindowpeers.h"
#include "history/historylist.h"
#include "tests/support/scriptedquestions.h"

#include <sys/stat.h>

namespace dalvora::test {

class FakeDialler final : public foundation::Dialler {
public:
    void ComposerNumero(const QString& numberValue) override { dialled << numberValue; }
    QStringList dialled;
};

class FakeLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started << (QStringList{program} + arguments);
        return true;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QStringList> started;
    QList<QUrl> opened;
};

class FakeCard final : public history::CustomerCardPeers {
public:
    qint16 AppliInformatique() const override { return kind; }
    void EnvoyerViewDataCTI(const QString& r, const QString& a, const QString& b) override
    {
        events << QStringList{r, a, b};
    }
    qint16 kind = 0;
    QList<QStringList> events;
};

class WindowLogicFixture : public HistoryFixture {
protected:
    WindowLogicFixture() { db.InitBaseDonnees(); }

    void insert(const QString& sql, const QVariantList& values = {})
    {
        RawDb raw(localDbPath());
        raw.exec(sql, values);
    }
    QList<QVariantMap> rows(const QString& sql)
    {
        RawDb raw(localDbPath());
        return raw.rows(sql);
    }
    // The agent's file made read-only, as a session finds it on a share that only lets it read
    // (root passes by the mode unless WithoutPermissionOverride lives). The session's kept
    // connection is closed first: while it holds the file, the engine hands a later connection
    // a descriptor opened for writing before the change, which the mode does not bind.
    void makeReadOnly()
    {
        db.closeConnection();
        ::chmod(QFile::encodeName(localDbPath()).constData(), 0400);
    }

    FakeDialler dialler;
    FakeLauncher launcher;
    FakeCard card;
    ScriptedQuestions questions{u'/', true};
};

} // namespace dalvora::test
