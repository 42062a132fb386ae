// The program's event texts as the component decodes them, per host.
#include "component/fieldnumbers.h"
#include "component/eventdecoder.h"

#include <gtest/gtest.h>

using namespace dalvora::component;

namespace {

// Renders a decoded message as name(type:value,...), or "-" when no event came out. The type is
// part of the text because hosts receive typed arguments: short:2 and int:2 must not compare
// equal.
QString describe(const DecodedMessage& d)
{
    if (!d.event)
        return QStringLiteral("-");
    QStringList p;
    for (const QVariant& v : d.event->arguments)
        p << QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
    return eventName(d.event->event) + u'(' + p.join(u',') + u')';
}

} // namespace

TEST(ComponentReception, EventTextsRaiseTheirEvents)
{
    struct Row {
        const char* message;
        const char* dll;
        const char* control; // nullptr: as in the DLL build
    };
    // The first field selects the event, and for 9 the second field selects among the Csta ones,
    // where "09" is known but "1" is not. Arguments need not keep the order of the text:
    // "4|2001|2|" gives the 2 first. A last text argument may take the rest with its separators,
    // as in "d|e|". Bad numbers differ by event: "x" in 9|17 drops the event, while "abc" in 29
    // becomes 0.
    const Row rows[] = {
        {"1|3105|2001|", "AppelTelephonique(QString:3105,QString:2001)", nullptr},
        {"2|C42|2001|", "AppelIdClientEntrant(QString:C42,QString:2001)", nullptr},
        {"3|12|3105|2001|", "RequestIdentification(int:12,QString:3105,QString:2001)", nullptr},
        {"4|2001|2|", "ResultatAppel(short:2,QString:2001)", nullptr},
        {"5|3105|", "JournalAppelant(QString:3105,QString:)", nullptr},
        {"6|3105|2001|", "CommunicationTelephonique(QString:3105,QString:2001)", nullptr},
        {"7|C42|2001|", "CommunicationIdClientEntrant(QString:C42,QString:2001)", nullptr},
        {"8|3105|2001|", "FinCommunicationTelephonique(QString:3105,QString:2001)", nullptr},
        {"9|09|1234|3105|2001|", "CstaAlerting(int:1234,QString:3105,QString:2001)", nullptr},
        {"9|01|5|", "CstaServiceInitiated(int:5)", nullptr},
        {"9|15|5|", "CstaConnectionClear(int:5)", nullptr},
        {"9|06|5|3105|2001|", "CstaEstablished(int:5,QString:3105,QString:2001)", nullptr},
        {"9|17|5|3105|6|", "CstaTransferred(int:5,QString:3105,int:6)", nullptr},
        {"9|17|5|3105|x|", "-", nullptr},
        {"9|18|5|data|", "TransferedData(int:5,QString:data)", nullptr},
        {"9|04||3105|", "-", nullptr},
        {"9|1|1234|", "-", nullptr},
        {"9|25|1234|", "-", nullptr},
        {"10|7|", "EvtAgentACD(int:7)", nullptr},
        {"11|a|b|c|d|e|", "AutomateAppel(QString:a,QString:b,QString:c,QString:d|e|)", nullptr},
        {"12|3|x|y|", "ViewDataCTI(int:3,QString:x,QString:y)", nullptr},
        {"13|Dupont|101|2001|", "EvtLogonAgent(QString:Dupont,QString:101,QString:2001)", nullptr},
        {"15|", "EvtNortelVYLInitialized()", "-"},
        {"17|", "EvtVYLQuit()", nullptr},
        {"18|", "EvtNortelVYLShutDown()", "-"},
        {"22|", "EvtNortelNotReady()", "-"},
        {"14|", "-", nullptr},
        {"23|", "-", nullptr},
        {"24|0042|012|1|", "EvtSupervisionAgent(QString:42,QString:12,int:1)", nullptr},
        {"24|||1|", "EvtSupervisionAgent(QString:0,QString:0,int:1)", nullptr},
        {"25|12|34|free text|more|", "EvtDataFromAutomateCrm(int:12,int:34,QString:free text|more|)", nullptr},
        {"26|1|2|x|", "EvtDataPreviewFromAutomateCrm(int:1,int:2,QString:x|)", nullptr},
        {"27|1|2|0099|", "EvtResultPreviewFromAutomateCrm(int:1,int:2,QString:99)", nullptr},
        {"28|0|3|7|Hotline|", "-", nullptr},
        {"28|2|3|7|Hotline|", "EvtScriptACD(int:2,int:3,int:7,QString:Hotline)", nullptr},
        {"29|5|Ventes|abc|", "EvtCallACD(int:5,QString:Ventes,int:0)", nullptr},
        {"29|5|Ventes|30|", "EvtCallACD(int:5,QString:Ventes,int:30)", nullptr},
        {"abc|1|2|", "-", nullptr},
        {"", "-", nullptr},
        {"99|", "-", nullptr},
        {"10|99999999999|", "EvtAgentACD(int:0)", nullptr},
    };
    for (const Row& r : rows) {
        const QString m = QString::fromUtf8(r.message);
        EXPECT_EQ(describe(decodeMessage(m, Host::Dll)).toStdString(), r.dll) << r.message;
        // A null control column falls back to the DLL text. A "-" there is a real expectation: the
        // control raises nothing for 15, 18 and 22.
        EXPECT_EQ(describe(decodeMessage(m, Host::Control)).toStdString(), r.control ? r.control : r.dll)
            << r.message;
    }
}

// Two ways of reading a number are kept apart. The leading forms take what number they find at the
// start and fall back to 0; the exact form gives no value unless the whole field is a number,
// which lets a caller tell a bad field from a real 0.
TEST(ComponentReception, FieldConversions)
{
    EXPECT_EQ(leadingInteger(u" 12ab", 32), 12);
    EXPECT_EQ(leadingInteger(u"ab", 32), 0);
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 below gives 4. Plain truncation or
    // rounding up would fail one of the two.
    EXPECT_EQ(leadingInteger(u"2.5", 32), 2);
    EXPECT_EQ(leadingInteger(u"3.5", 32), 4);
    // 40000 is above 32767, the largest 16-bit value, and gives 0 instead of wrapping to a
    // negative number.
    EXPECT_EQ(leadingInteger(u"40000", 16), 0);
    EXPECT_EQ(exactInteger(u"12"), 12);
    EXPECT_FALSE(exactInteger(u"12a"));
    EXPECT_FALSE(exactInteger(u""));
    // The text is rebuilt from the number, so the trailing zero goes as well as the x. In the same
    // way "0042" reaches the host as "42" in the table above.
    EXPECT_EQ(leadingValueText(u"1.50x"), QStringLiteral("1.5"));
    EXPECT_EQ(leadingValueText(u""), QStringLiteral("0"));
}
