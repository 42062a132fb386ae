// The application command decoder, as the bus and the sockets hand it commands: each input
// line is one command, its first byte choosing the door it came through.
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/appinterface/appfixture.h"

using namespace dalvora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::AppFixture& fixture = fuzz::reused<test::AppFixture>();
    for (QByteArrayView line : fuzz::lines(fuzz::bytes(data, size))) {
        if (line.isEmpty())
            continue;
        const qint32 source = quint8(line.front()) % 2; // the automation side or the DDE partner
        fixture.decode(platform::fromCp1252(line.sliced(1)), source);
    }
    return 0;
}
