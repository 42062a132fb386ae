// The dial hand-off file as the telephony provider, or anyone else of the user, may leave
// it: one tick of the poll reads it, dials only a number of the provider's alphabet, hangs
// up only on "BREAK" and leaves the file idle. The input's first byte says whether a call
// is up and whether the softphone carries it; the rest is the file.
#include "fuzz/fuzzsupport.h"
#include "tests/login/handofffixture.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

using namespace dalvora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Every fake is emptied at each input and the logs restart past their caps: the fixture
    // is built again only now and then.
    test::HandOffFixture& h = fuzz::reused<test::HandOffFixture>(20'000);
    h.dialler.dialled.clear();
    h.sender.sent.clear();
    h.softphone.cleared.clear();
    h.calls.active.reset();
    if (data[0] & 1)
        h.calls.active = foundation::ActiveCall{1234, 7};
    h.softphone.on = data[0] & 2;
    {
        const QByteArray file = QFile::encodeName(h.file);
        const int out = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || ::write(out, data + 1, size - 1) != ssize_t(size - 1))
            fuzz::broken("cannot write the hand-off file");
        ::close(out);
    }
    // One tick is one event of the program: the settings ask the kernel about the file once,
    // as under the hold of an event.
    const platform::ChangeWatch::Hold held = h.settings.holdChanges();
    h.poll.poll();

    for (const QString& number : h.dialler.dialled)
        if (!foundation::HandOffPoll::isDialRequest(number))
            fuzz::broken("a number outside the provider's alphabet was dialled");
    if (h.dialler.dialled.size() + h.sender.sent.size() + h.softphone.cleared.size() > 1)
        fuzz::broken("one request was acted on more than once");
    if (!h.calls.active && (!h.sender.sent.empty() || !h.softphone.cleared.empty()))
        fuzz::broken("a hang-up without a call");
    for (const auto& [opcode, text] : h.sender.sent)
        if (h.softphone.on || text != QLatin1String("05|1234"))
            fuzz::broken("the hang-up went to the wrong place");
    if (h.settings.LireIni(QStringLiteral("DIALER"), QStringLiteral("Action"), h.file) != QLatin1String("X"))
        fuzz::broken("the file was not left idle");
    return 0;
}
