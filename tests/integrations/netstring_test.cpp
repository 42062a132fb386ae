// The control connection's framing: payloads cut anywhere between reads, and the framing
// errors after which nothing more is taken.
#include "integrations/netstring.h"

#include <gtest/gtest.h>

using namespace dalvora::integrations;

namespace {

// Checks both directions of the framing: netstring() writes length, colon, bytes and comma, and
// NetstringReader gives the payloads back. feed() returns the payloads completed by that call and
// keeps an unfinished one for the next. After a framing error, failed() is set and further input
// yields nothing.
TEST(Netstring, APayloadIsFramedWithItsByteLength)
{
    EXPECT_EQ(netstring("{}"), QByteArray("2:{},"));
    EXPECT_EQ(netstring(""), QByteArray("0:,"));
    // The length counts bytes: é is one character but two bytes in UTF-8.
    EXPECT_EQ(netstring("\xc3\xa9"), QByteArray("2:\xc3\xa9,"));
}

TEST(Netstring, PayloadsComeWholeWhereverTheReadsCutThem)
{
    const QByteArray stream = netstring("{\"a\":1}") + netstring("") + netstring(QByteArray(12, 'x'));
    // Both ends are included, so either read may be empty. The 12-byte payload lets a cut fall
    // between two digits of a length.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        NetstringReader reader;
        QByteArrayList got = reader.feed(stream.left(cut));
        got += reader.feed(stream.mid(cut));
        EXPECT_EQ(got, (QByteArrayList{"{\"a\":1}", "", QByteArray(12, 'x')})) << cut;
        EXPECT_FALSE(reader.failed()) << cut;
    }
}

TEST(Netstring, AFramingErrorStopsTheReader)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArrayList before;
    };
    // The before column lists payloads completed ahead of the error, which are still returned: a
    // is delivered, then d stands where a comma is due.
    const Case cases[] = {
        {"no length", ":{},", {}},
        {"a letter in the length", "1x:{},", {}},
        {"a leading zero", "02:{},", {}},
        {"no closing comma", "2:{}}", {}},
        {"after a good payload", "1:a,2:bcd", {"a"}},
        {"too long", QByteArray::number(NetstringReader::kMaxPayload + 1) + ":", {}},
    };
    for (const Case& c : cases) {
        NetstringReader reader;
        EXPECT_EQ(reader.feed(c.bytes), c.before) << c.name;
        EXPECT_TRUE(reader.failed()) << c.name;
        // Even a well-formed payload is refused once the reader has failed.
        EXPECT_TRUE(reader.feed("1:a,").isEmpty()) << c.name;
    }
}

} // namespace
