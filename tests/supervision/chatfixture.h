#pragma once
// The agent and supervisor chats over the supervision fixture's foundation, call table and
// subscribers, agent 105, with the frames they send recorded and every signal listed.
#include "supervisionfixture.h"

#include "common/fields.h"
#include "supervision/chatkeywords.h"
#include "supervision/chatsup.h"
#include "supervision/chatvyl.h"
#include "tests/support/scriptedquestions.h"

#include <QSignalSpy>

namespace dalvora::test {

class FakeSelection final : public supervision::SelectedCall {
public:
    qint32 selectedCall() const override { return selected; }
    qint32 selected = 0;
};

inline std::map<int, QString> chatTexts()
{
    return {{7801, QStringLiteral("Superviseurs")}, {7802, QStringLiteral("Discussion avec")},
            {7803, QStringLiteral("Aucun superviseur")}, {7807, QStringLiteral("Discussion close")},
            {1041, QStringLiteral("Envoyer")}, {10, QStringLiteral("OK")}, {11, QStringLiteral("Fermer")}};
}

class ChatFixture {
public:
    ChatFixture()
        : f({}, chatTexts()),
          agents({f.foundation.texts, f.holder, f.foundation.identity, f.subscribers, f.foundation.logs}),
          supervisors({f.foundation.texts, f.holder, f.foundation.identity, f.calls, selection, questions,
                       f.foundation.logs}),
          keywords(agents, supervisors, f.foundation.logs)
    {
        f.foundation.identity.setNameBv(QStringLiteral("105"));
    }

    // A keyword message as the dispatch hands it over: the word, then its fields.
    void receive(const QString& message)
    {
        QString fields = message;
        const QString word = common::ExtraireChamp(fields);
        keywords.handle(word, fields);
    }
    QStringList frames() const { return framesOf(f.sink.frames); }

    SupervisionFixture f;
    FakeSelection selection;
    ScriptedQuestions questions;
    supervision::AgentChat agents;
    supervision::SupervisorChat supervisors;
    supervision::ChatKeywords keywords;
};

} // namespace dalvora::test
