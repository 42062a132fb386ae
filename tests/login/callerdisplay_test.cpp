// The caller notice of AffichageIndicationAppel: its text by what is known of the two
// parties, and the agent's setting that allows it.
#include "tests/support/loginfixture.h"

#include "session/callerdisplay.h"
#include "tests/support/storedsections.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kVyl;

// Knows mailbox 300 alone. Any other number, such as 999 or an empty one, gives no name and stands
// for an unknown called party.
class Subscribers final : public session::SubscriberDisplayNames {
public:
    std::optional<QString> displayName(const QString& mailboxNumber) const override
    {
        if (mailboxNumber == QLatin1String("300"))
            return QStringLiteral("Martin Anne");
        return std::nullopt;
    }
};

class Notice final : public session::CallerNotice {
public:
    void showFor(const QString& text) override { shown << text; }
    QStringList shown;
};

struct CallerDisplayFixture : test::FoundationFixture {
    CallerDisplayFixture()
    {
        // The shipped language files must lie in the fixture's folder before loadAtStart reads
        // them. DALVORA_SOURCE_DIR has to name the source tree.
        for (const QString& name : {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")})
            QFile::copy(qEnvironmentVariable("DALVORA_SOURCE_DIR") + QStringLiteral("/data/ship/") + name,
                        folder.filePath(name));
        texts.loadAtStart();
        // Without this setting no notice is shown, and the rows of the text test would have
        // nothing to compare.
        settings.EcrireParam(kVyl, QStringLiteral("AffAppel"), QStringLiteral("Oui"));
    }
    Subscribers subscribers;
    Notice notice;
    // Declared after subscribers and notice, because members are built in that order and this one
    // is built from them.
    session::CallerDisplayRequest display{settings, texts, subscribers, notice};
};

} // namespace

TEST(CallerDisplay, TheNoticeTextByWhatIsKnown)
{
    CallerDisplayFixture f;
    const QString callInfo = f.texts.ReadString(500);
    const QString forText = f.texts.ReadString(502);
    const QString incoming = f.texts.ReadString(503);
    struct Row {
        const char* caller;
        const char* called;
        QString text;
    };
    // A caller of blanks counts as unknown. With a known called party the text is 502 and the
    // name; with neither known it is the general text 503. Markup in a number is passed on
    // unchanged.
    const Row rows[] = {
        {"0102030405", "300", callInfo + " 0102030405 " + callInfo + " Martin Anne"},
        {"   ", "300", forText + " Martin Anne"},
        {"0102030405", "999", callInfo + " 0102030405"},
        {"  ", "999", incoming},
        {"", "300", forText + " Martin Anne"},
        {"<b>x</b>", "", callInfo + " <b>x</b>"},
    };
    for (const Row& r : rows) {
        f.notice.shown.clear();
        f.display.AffichageIndicationAppel(QString::fromLatin1(r.caller), QString::fromLatin1(r.called));
        EXPECT_EQ(f.notice.shown, QStringList{r.text}) << r.caller << "/" << r.called;
    }
    f.notice.shown.clear();
    // Unlike a caller of blanks, which still gives text 503, an empty caller with an unknown
    // mailbox gives no notice.
    f.display.AffichageIndicationAppel(QString(), QStringLiteral("999"));
    EXPECT_TRUE(f.notice.shown.isEmpty()) << "nothing known, no notice";
}

TEST(CallerDisplay, OnlyWhenTheAgentsSettingSaysOui)
{
    CallerDisplayFixture f;
    // The setting is compared exactly: lower-case oui does not count, and an empty value does not
    // mean yes.
    for (const char* value : {"Non", "", "oui"}) {
        f.settings.EcrireParam(kVyl, QStringLiteral("AffAppel"), QString::fromLatin1(value));
        f.display.AffichageIndicationAppel(QStringLiteral("0102030405"), QStringLiteral("300"));
        EXPECT_TRUE(f.notice.shown.isEmpty()) << value;
    }
}
