/*
 * Gives card tests a single way in and plain lists to read out. A test sets the fakes, passes a
 * server message to CardFixture::server(), and CardMessages hands it on to the cards, whose output
 * lands in the lists of the recording classes. The cards, the pickers and the message handler
 * share the same calls, events and window, so an effect of one is visible to the others. The
 * fixture's members are built in declaration order, and the later ones take the earlier ones as
 * arguments.
 */
#pragma once
// The qualification pickers and the call cards over the foundation of the tests: what they
// send through the connection window recorded as frames, the application events recorded as
// their texts, the caller lookups and the clock as fakes the test sets.
#include "cti/callannouncements.h"
#include "cti/tabcom.h"
#include "features/campaigncard.h"
#include "features/cardmessages.h"
#include "features/cardports.h"
#include "features/lostcallcard.h"
#include "features/qualificationpicker.h"
#include "features/webcallcard.h"
#include "foundation/customersheet.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "foundation/startup.h"
#include "link/linkflags.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"
#include "session/qualificationcodes.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/manualclock.h"

#include <QStringList>

namespace dalvora::test {

// Most texts are just T and their number, so 221 reads T221 and an expected caption shows which
// text was used. The few with real words keep the spaces that matter when they are joined to a
// time or a number.
inline std::map<int, QString> cardTexts()
{
    std::map<int, QString> t;
    for (const int n : {10, 13, 221, 273, 274, 280, 281, 282, 283, 315, 316, 317, 513, 514, 519, 550, 727, 728, 744,
                        745, 746, 747, 748, 749, 1401, 1512, 1513, 1514, 1515})
        t[n] = QStringLiteral("T%1").arg(n);
    t[267] = QStringLiteral("Numéro");
    t[516] = QStringLiteral("Rappel dans");
    t[517] = QStringLiteral("Encore");
    t[518] = QStringLiteral("s");
    t[740] = QStringLiteral("Aujourd'hui à ");
    t[741] = QStringLiteral("Hier à ");
    t[743] = QStringLiteral(" à ");
    return t;
}

// The frames of ObjFrmWinsock.EnvoyerData, as "opcode payload".
class RecordingWindow final : public session::ConnectionWindowSender {
public:
    // Reports success for each frame, so a sender that checks the result takes its normal path.
    bool EnvoyerData(int opcode, const QString& text) override
    {
        frames << QStringLiteral("%1 %2").arg(opcode).arg(text);
        return true;
    }
    QStringList frames;
};

// Each event as the application interface publishes it: the code, then every field
// followed by "|".
class RecordingEvents final : public features::CardEvents {
public:
    // False until a test sets connected. The flag does not filter anything here: events are
    // recorded whatever its value.
    bool Flag_OcxConnecte() const override { return connected; }
    void EnvoyerAppelTelephonique(const QString& a, const QString& b) override { ev(1, {a, b}); }
    void EnvoyerRequestIdentification(qint32 r, const QString& a, const QString& b) override
    {
        ev(3, {QString::number(r), a, b});
    }
    void EnvoyerEvtCsta(const QString& c, const QString& r, const QString& a, const QString& b) override
    {
        ev(9, {c, r, a, b});
    }
    void EnvoyerAutomateAppel(const QString& t, const QString& n, const QString& u, const QString& i) override
    {
        ev(11, {t, n, u, i});
    }
    void EnvoyerViewDataCTI(const QString& r, const QString& a, const QString& b) override { ev(12, {r, a, b}); }
    // This and the two below append the data as received, without the closing bar that ev() adds,
    // so expected texts for 25, 26 and 27 end with the data itself.
    void EnvoyerEvtDataFromAutomateCrm(const QString& d) override { events << QStringLiteral("25|") + d; }
    void EnvoyerEvtDataPreviewFromAutomateCrm(const QString& d) override { events << QStringLiteral("26|") + d; }
    void EnvoyerEvtResultPreviewFromAutomateCrm(const QString& d) override { events << QStringLiteral("27|") + d; }
    void EnvoyerViewDataAvancee(const QString& a, const QString& b, const QString& c) override
    {
        // The first field is a fixed 0, so three arguments give four fields: 30|0|a|b|c|.
        ev(30, {QStringLiteral("0"), a, b, c});
    }
    void EnvoyerRappel(const QString& t, const QString& c, qint32 a, const QString& d) override
    {
        ev(31, {t, c, QString::number(a), d});
    }
    void EnvoyerQualification(const QString& acd, qint32 code, const QString& l, const QString& r,
                              const QString& c) override
    {
        ev(32, {acd, QString::number(code), l, r, c});
    }
    void TraceKitSortie(const QString& t) override { traces << t; }

    bool connected = false;
    QStringList events;
    QStringList traces;

private:
    // Ends each field with a bar, empty ones included: ev(1, {a, b}) with an empty b gives 1|a||.
    // A missing value therefore still shows in the expected text.
    void ev(int code, const QStringList& fields)
    {
        QString t = QString::number(code) + QLatin1Char('|');
        for (const QString& f : fields)
            t += f + QLatin1Char('|');
        events << t;
    }
};

class FakeLookups final : public features::CardLookups {
public:
    // An unknown number gives an empty string, as value() does for an absent key; FindInDirectory
    // below works in the same way.
    QString RechercheNomContact(const QString& numberValue) override { return contacts.value(numberValue); }
    // Notes the request and gives no answer, so a test that needs the identification has to supply
    // the result itself.
    void CrmIdentification(qint32 refCom, const QString& numberValue) override
    {
        crm << QStringLiteral("%1 %2").arg(refCom).arg(numberValue);
    }
    QString FindInDirectory(const QString& numberValue) const override { return directory.value(numberValue); }
    // Dialled as the digits alone.
    QString FormaterNumero(const QString& numberValue) const override
    {
        QString out;
        for (const QChar c : numberValue)
            if (c.isDigit())
                out += c;
        return out;
    }
    void EnvoyerInfoServeur(const QString& content) override { serverInfoSent << content; }
    void copyToClipboard(const QString& content) override { clipboard = content; }

    QMap<QString, QString> contacts;
    QMap<QString, QString> directory;
    QStringList crm;
    QStringList serverInfoSent;
    QString clipboard;
};

// Time stands still until a test assigns a new value to at, so captions with a date or an hour can
// be compared exactly.
class FixedClock final : public features::WallClock {
public:
    QDateTime now() const override { return at; }
    QDateTime at{QDate(2026, 3, 13), QTime(18, 42, 5)};
};

// Nothing is started or opened. Both calls report success, and the arguments of a program are
// dropped, so a test can check its path but not its parameters.
class RecordingLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList&) override
    {
        started << program;
        return true;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList started;
    QStringList opened;
};

// The order of the members is part of the design: moving one above something it is built from
// would hand it an object that does not exist yet.
struct CardFixture {
    CardFixture() { identity.setNameBv(QStringLiteral("101")); }

    // The countdowns tick every few milliseconds.
    static foundation::Durations quick()
    {
        foundation::Durations d;
        d.cardCountdownTick = 5;
        return d;
    }

    FoundationFixture f{cardTexts()};
    // An alias for the identity inside f, not a second one, so the name set in the constructor is
    // seen by whatever reads it through f.
    foundation::AgentIdentity& identity = f.identity;
    // Separate from clock below: this one drives the call table, while the cards read the date and
    // hour from the other. Advancing one does not move the other.
    ManualClock steady;
    foundation::Durations durations = quick();
    cti::TabCom calls{steady, durations};
    session::QualificationCodes codes;
    RecordingWindow window;
    RecordingEvents events;
    FakeLookups lookups;
    FixedClock clock;
    RecordingLauncher launcher;
    foundation::DialerCard dialer;
    foundation::CallBackFile file{f.settings, f.logs, dialer};
    foundation::CustomerSheet sheet{f.settings, f.logs, launcher};
    cti::CallAnnouncements announcements;
    link::LinkFlags flags;
    session::AgentProfile profile;
    foundation::StartupState start;
    features::QualificationPickers pickers{{codes, window, events, calls, identity, f.settings, f.logs}};
    features::CampaignCard campaign{{dialer, window, file, f.texts, clock}};
    features::InfoNotice notice;
    features::LostCallCard lostCall{{window, events, lookups, calls, identity, f.texts, clock, durations}};
    features::WebCallCard webCall{{window, events, lookups, calls, identity, f.texts, durations, launcher},
                                  QStringLiteral("/opt/dalvora/ruvelko")};
    // Declared last because it takes the three cards and the notice together with nearly all the
    // shared state above.
    features::CardMessages messages{{campaign, lostCall, webCall, notice},
                                    {dialer, sheet, events, announcements, calls, flags, profile, start, f.settings,
                                     f.texts, f.logs, clock}};

    // Plays the part of the server. The payload is copied into a local that can be modified, so
    // whatever reception() does to its text, the caller's string stays as it was.
    void server(int opcode, const QString& payload)
    {
        QString data = payload;
        messages.reception(opcode, data);
    }
};

} // namespace dalvora::test
