/*
 * Feeds server messages to the park and busy-queue features and records what comes out, with no
 * network and no window. receive() splits off the keyword and hands the rest to park, whose forms
 * read the fake context, report to the fake actions and send through holder into sink. frames()
 * then shows what was sent, in order. Frames and counters add up over a test and are not reset
 * between messages.
 */
#pragma once
// Call park and the busy-queue request over the foundation of the tests: the agent 101, a
// subscriber list, a screen and a dial pad of known places, the automatic answer and the chat
// recorded, and what goes to the server recorded as "opcode:text" frames.
#include "cti/tabcom.h"
#include "features/callacdbusy.h"
#include "features/parkkeywords.h"
#include "foundation/acdtable.h"
#include "foundation/durations.h"
#include "session/agentprofile.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/manualclock.h"

#include <QMap>

namespace dalvora::test {

// Its values can be changed between two messages. An unknown subscriber gives an empty name, as
// QMap::value() does for a missing key.
class FakeParkContext final : public features::ParkContext {
public:
    QString NAMEBV() const override { return QStringLiteral("101"); }
    bool Flag_FctChat() const override { return chat; }
    QString LibelleAbonne(const QString& numberValue) const override { return subscribers.value(numberValue); }
    int screenWidthTwips() const override { return 19200; }
    QPoint dialPadTwips() const override { return dialPad; }
    bool chat = true;
    QMap<QString, QString> subscribers{{QStringLiteral("2042"), QStringLiteral("Martin Paul")}};
    QPoint dialPad{3000, 9000};
};

class FakeParkActions final : public features::ParkActions {
public:
    void ArmerAutoAnswer() override { ++autoAnswers; }
    // The flag is recorded with the identifier, so one string comparison checks both.
    void OuvrirChatVyl(const QString& collegue, bool request) override
    {
        chats << collegue + (request ? QStringLiteral(" True") : QStringLiteral(" False"));
    }
    int autoAnswers = 0;
    QStringList chats;
};

struct ParkFixture {
    ParkFixture() { holder.sink = &sink; }

    QStringList frames() const
    {
        QStringList out;
        for (const auto& [opcode, text] : sink.frames)
            out << QString::number(opcode) + QLatin1Char(':') + text;
        return out;
    }
    // A server keyword message, keyword first.
    void receive(const QString& message)
    {
        QString fields = message;
        const QString keyword = fields.section(QLatin1Char('|'), 0, 0);
        // Skips the keyword and its bar; "End_Park|" leaves empty fields.
        fields = fields.mid(keyword.size() + 1);
        park.handle(keyword, fields);
    }
    // The forms were given the holder, not the sink, so this reaches forms already built. Frames
    // recorded so far stay readable.
    void linkCut() { holder.sink = nullptr; }

    // Members are built in the order written. The settings, texts and logs, then the holder and
    // the fakes, must stand before the features that are built from them.
    FoundationFixture f{{{760, QStringLiteral("occupé")},
                         {761, QStringLiteral("Commentaire")},
                         {762, QStringLiteral("Téléphone")},
                         {763, QStringLiteral("Données")},
                         {771, QStringLiteral("Transférer l'appelant au groupe ?")},
                         {772, QStringLiteral("Prévenir le groupe de l'appel ?")},
                         {773, QStringLiteral("Appliquer")},
                         {10, QStringLiteral("OK")},
                         {13, QStringLiteral("Annuler")}}};
    RecordingSink sink;
    SinkHolder holder;
    FakeParkContext context;
    FakeParkActions actions;
    features::ParkKeywords park{{f.settings, f.logs, holder, context, actions}};

    ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    foundation::AcdTable tabAcd;
    session::AgentProfile profile;
    features::CallAcdBusy busyQueue{{f.settings, f.texts, holder, tabAcd, calls, f.identity, profile}};
};

} // namespace dalvora::test
