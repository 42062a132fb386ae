// The caller notice of AffichageIndicationAppel: its text by what is known of the two
// parties, and the agent's setting that allows it.
#include "tests/support/loginfixture.h"

#include "session/callerdisplay.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class Subscribers final : public link::SubscriberDisplayNames {
public:
    std::optional<QString> nomAffiche(const QString& boite) const override
    {
        if (boite == QLatin1String("300"))
            return QStringLiteral("Martin Anne");
        return std::nullopt;
    }
};

class Notice final : public link::CallerNotice {
public:
    void afficher(const QString& text) override { shown << text; }
    QStringList shown;
};

struct CallerDisplayFixture : test::FoundationFixture {
    CallerDisplayFixture()
    {
        for (const QString& name : {QStringLiteral("VYL.lg"), QStringLiteral("language.txt")})
            QFile::copy(qEnvironmentVariable("DALVORA_SOURCE_DIR") + QStringLiteral("/data/ship/") + name,
                        folder.filePath(name));
        texts.loadAtStart();
        settings.EcrireParam(foundation::sections::kVyl, QStringLiteral("AffAppel"), QStringLiteral("Oui"));
    }
    Subscribers subscribers;
    Notice notice;
    link::CallerDisplayRequest display{settings, texts, subscribers, notice};
};

} // namespace

TEST(CallerDisplay, TheNoticeTextByWhatIsKnown)
{
    CallerDisplayFixture f;
    const QString appel = f.texts.ReadString(500);
    const QString pour = f.texts.ReadString(502);
    const QString entrant = f.texts.ReadString(503);
    struct Row {
        const char* appelant;
        const char* appele;
        QString text;
    };
    const Row rows[] = {
        {"0102030405", "300", appel + " 0102030405 " + appel + " Martin Anne"},
        {"   ", "300", pour + " Martin Anne"},
        {"0102030405", "999", appel + " 0102030405"},
        {"  ", "999", entrant},
        {"", "300", pour + " Martin Anne"},
        {"<b>x</b>", "", appel + " <b>x</b>"},
    };
    for (const Row& r : rows) {
        f.notice.shown.clear();
        f.display.AffichageIndicationAppel(QString::fromLatin1(r.appelant), QString::fromLatin1(r.appele));
        EXPECT_EQ(f.notice.shown, QStringList{r.text}) << r.appelant << "/" << r.appele;
    }
    f.notice.shown.clear();
    f.display.AffichageIndicationAppel(QString(), QStringLiteral("999"));
    EXPECT_TRUE(f.notice.shown.isEmpty()) << "nothing known, no notice";
}

TEST(CallerDisplay, OnlyWhenTheAgentsSettingSaysOui)
{
    CallerDisplayFixture f;
    for (const char* value : {"Non", "", "oui"}) {
        f.settings.EcrireParam(foundation::sections::kVyl, QStringLiteral("AffAppel"), QString::fromLatin1(value));
        f.display.AffichageIndicationAppel(QStringLiteral("0102030405"), QStringLiteral("300"));
        EXPECT_TRUE(f.notice.shown.isEmpty()) << value;
    }
}
