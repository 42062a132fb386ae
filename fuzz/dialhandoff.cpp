// The dial hand-off file as the telephony provider, or anyone else of the user, may leave
// it: one tick of the poll reads it, dials only a number of the provider's alphabet, hangs
// up only on "BREAK" and leaves the file idle. The input's first byte says whether a call
// is up and whether the softphone carries it; the rest is the file.
#include "common/dialhandoff.h"
#include "foundation/handoffpoll.h"
#include "foundation/mainwindow.h"
#include "fuzz/fuzzsupport.h"
#include "tests/support/dispatchfixture.h"

#include <QDir>
#include <QFile>

using namespace dalvora;

namespace {

class Calls final : public foundation::CallTableAccess {
public:
    void InitTableCom() override {}
    std::optional<foundation::ActiveCall> ChercherComActive() const override { return active; }
    std::optional<foundation::ActiveCall> active;
};

class Phone final : public foundation::Softphone {
public:
    bool ZoiperActif() const override { return on; }
    void Fct_ClearCAll(qint32 idLine) override { cleared.push_back(idLine); }
    bool on = false;
    std::vector<qint32> cleared;
};

class Sender final : public foundation::ServerSender {
public:
    void EnvoyerServeur(int opcode, const QString& text) override { sent.emplace_back(opcode, text); }
    std::vector<std::pair<int, QString>> sent;
};

struct HandOff : test::FoundationFixture {
    HandOff() { QDir().mkpath(runtime); }
    QString runtime = folder.filePath(QStringLiteral("runtime"));
    QString file = foundation::Dalvora::handOffFile(runtime);
    Calls calls;
    Phone phone;
    Sender sender;
    test::FakeDialler dialler;
    foundation::HandOffPoll poll{file, settings, logs, {sender, calls, dialler, &phone}};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    HandOff& h = fuzz::reused<HandOff>();
    h.dialler.dialled.clear();
    h.sender.sent.clear();
    h.phone.cleared.clear();
    h.calls.active.reset();
    if (data[0] & 1)
        h.calls.active = foundation::ActiveCall{1234, 7};
    h.phone.on = data[0] & 2;
    {
        QFile f(h.file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::broken("cannot write the hand-off file");
        f.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    h.poll.poll();

    for (const QString& number : h.dialler.dialled)
        if (!foundation::HandOffPoll::isDialRequest(number))
            fuzz::broken("a number outside the provider's alphabet was dialled");
    if (h.dialler.dialled.size() + h.sender.sent.size() + h.phone.cleared.size() > 1)
        fuzz::broken("one request was acted on more than once");
    if (!h.calls.active && (!h.sender.sent.empty() || !h.phone.cleared.empty()))
        fuzz::broken("a hang-up without a call");
    for (const auto& [opcode, text] : h.sender.sent)
        if (h.phone.on || text != QLatin1String("05|1234"))
            fuzz::broken("the hang-up went to the wrong place");
    if (h.settings.LireIni(QStringLiteral("DIALER"), QStringLiteral("Action"), h.file) != QLatin1String("X"))
        fuzz::broken("the file was not left idle");
    return 0;
}
