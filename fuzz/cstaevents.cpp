// The CSTA event decoder with its call table: each input line is one event body, decoded in
// order on an empty table, so that a sequence of events can build the calls the next ones
// find.
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/decoder/decoderfixture.h"

using namespace dalvora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::DecoderFixture& fixture = fuzz::reused<test::DecoderFixture>();
    fixture.calls.InitTableCom();
    fixture.log.clear();
    for (QByteArrayView line : fuzz::lines(fuzz::bytes(data, size)))
        fixture.receive(platform::fromCp1252(line));
    return 0;
}
