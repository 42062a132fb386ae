// The server's messages after the frame reader: the opcode dispatch, the log-in acceptance,
// the notices and the keyword messages of the text style. Each input line is one message:
// four digits of opcode (anything else: the text style, opcode 0) and the payload.
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "tests/support/dispatchfixture.h"

#include <algorithm>

using namespace dalvora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh fixture loads the shipped dictionary, which costs thousands of inputs; the fakes
    // are emptied at every input, so a fixture can serve many more of them.
    test::DispatchFixture& fixture = fuzz::reused<test::DispatchFixture>(20'000);
    // What the fakes recorded of the last input is of no use to this one.
    fixture.sink.frames.clear();
    fixture.box.shown.clear();
    fixture.clock.set.clear();
    fixture.application.logons.clear();
    fixture.dialler.dialled.clear();
    for (test::RecordingHandler& h : fixture.groups)
        h.got.clear();
    fixture.decoders.got.clear();
    for (QByteArrayView line : fuzz::lines(fuzz::bytes(data, size))) {
        const bool numbered = line.size() >= 4 && std::all_of(line.begin(), line.begin() + 4, [](char c) {
                                  return c >= '0' && c <= '9';
                              });
        const int opcode = numbered ? line.first(4).toInt() : 0;
        // As the link hands each frame on: one state of the settings and logs per frame.
        const platform::ChangeWatch::Hold held = fixture.logs.holdChanges();
        fixture.dispatch(opcode, platform::fromCp1252(numbered ? line.sliced(4) : line));
    }
    return 0;
}
