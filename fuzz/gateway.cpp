// The web-services gateway's lines: CR LF framing, the STX mark, the length field and the
// command it delimits, then the command decoder as the gateway hands it over.
#include "appinterface/clientframes.h"
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/appinterface/appfixture.h"

using namespace dalvora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::AppFixture& fixture = fuzz::reused<test::AppFixture>();
    QByteArrayView rest = fuzz::bytes(data, size);
    qsizetype end;
    while ((end = rest.indexOf("\r\n")) >= 0) {
        const QByteArrayView line = rest.first(end);
        rest = rest.sliced(end + 2);
        if (!line.startsWith('\x02'))
            continue;
        const appinterface::WebCommand commandText = appinterface::splitWebCommand(platform::fromCp1252(line.sliced(1)));
        if (commandText.payload.size() > std::max(0, commandText.length))
            fuzz::broken("the command is longer than its length field");
        QString content = commandText.payload;
        fixture.decoder.DecoderCdeAppli(content, appinterface::source::kAutomation);
    }
    return 0;
}
