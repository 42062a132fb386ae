// Events per second through the CSTA decoder and the call table: a mixed stream of
// alerting, established and cleared bodies, every window and outside subsystem replaced by
// an observer that does nothing.
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/cstadecoder.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/serversend.h"
#include "platform/appendfile.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/manualclock.h"

#include "common/fields.h"

#include <QCoreApplication>
#include <QStringList>
#include "bench/support/timesreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

using namespace dalvora;

namespace {

// One field off the front; true once no field is left.
bool ExtraireChampOrEmpty(QString& body, qint64& fields)
{
    if (!body.contains(QLatin1Char('|')))
        return true;
    benchmark::DoNotOptimize(common::ExtraireChamp(body));
    ++fields;
    return false;
}

// The bodies of the calls, formatted before the timing: the server's text arrives ready,
// so neither side of the ratio should pay for building it. The references cycle through a
// range far wider than the calls alive at once.
struct CycleBodies {
    static constexpr qsizetype kCalls = 4096;
    QStringList alerting, established, cleared;
    CycleBodies()
    {
        for (qsizetype i = 0; i < kCalls; ++i) {
            const qint64 ref = 1000 + i;
            alerting << QStringLiteral("101|09|%1|0102030405|2001|2001||||||||||").arg(ref);
            established << QStringLiteral("101|06|%1|0102030405||").arg(ref);
            cleared << QStringLiteral("101|03|%1|").arg(ref);
        }
    }
    // Where the next round of calls starts.
    static qsizetype after(qsizetype at, int concurrent)
    {
        at += concurrent;
        return at + concurrent > kCalls ? 0 : at;
    }
    // Gives each the bodies of the round of calls from at: their alerting, then their
    // established, then their cleared.
    template <typename Each>
    void round(qsizetype at, int concurrent, Each each) const
    {
        for (const QStringList* bodies : {&alerting, &established, &cleared})
            for (int i = 0; i < concurrent; ++i)
                each((*bodies)[at + i]);
    }
};

struct NoSocket final : foundation::SocketHolder {
    foundation::FrameSink* ObjSocket() const override { return nullptr; }
    quint64 connectionNumber() const override { return 1; }
};

struct NoApplications final : cti::ApplicationEvents {
    void EnvoyerAppelTelephonique(const QString&, const QString&) override {}
    void EnvoyerResultatAppel(const QString&, qint32) override {}
    void EnvoyerJournalAppelant(const QString&, const QString&) override {}
    void EnvoyerCommunicationTelephonique(const QString&, const QString&) override {}
    void EnvoyerFinCommunicationTelephonique(const QString&, const QString&) override {}
    void EnvoyerEvtCsta(const QString&, const QString&, const QString&, const QString&) override {}
    void EnvoyerEvtScriptACD(const QString&) override {}
    void EnvoyerEvtCallACD(const QString&, const QString&, const QString&) override {}
    std::optional<QString> simulatedLineCallText(qint32) const override { return std::nullopt; }
};

struct NoJournal final : cti::CallJournal {
    void AjouterComHisto(const QString&, qint32, const QString&, const QString&, qint32) override {}
    void ChangeHistoCom(qint32, qint32) override {}
    void FinHistorique(qint32, qint32) override {}
};

struct NoCrm final : cti::CrmLink {
    qint16 AppliInformatique() const override { return 0; }
    void OuvrirClientOutLookTel(const QString&, const QString&, qint32, bool) override {}
    QString RechercheNomContact(QString&, qint32) override { return {}; }
    void Fiche_AssetManager(const QString&) override {}
};

struct NoFiltering final : cti::CallFiltering {
    void FiltrerAppelEntrant(qint32, bool) override {}
};

struct PlainDisplay final : cti::CorrespondentDisplay {
    explicit PlainDisplay(cti::TabCom& calls) : m_calls(calls) {}
    void NormaliserNumero(qint32) override {}
    // The number as the record keeps it: the caption is the display's own work.
    QString AfficherNumero(qint32 index, bool) override { return m_calls[index].Numero; }
    QString LibelleNumero(const QString& numberValue) override { return numberValue; }
    QString FormaterAffichageTel(const QString& numberValue) const override { return numberValue; }
    cti::TabCom& m_calls;
};

struct NoWindows final : cti::CallWindows {
    void DecrocherCom(qint32) override {}
    void AffichageCallWindows(qint32, const QString&) override {}
    void JouerSonAppelEntrant() override {}
    void UnloadFrmCall() override {}
    void Affichage_ecran_telephonique() override {}
    void AffecterBoutonsCom() override {}
};

struct NoRights final : cti::AgentRights {
    bool Flag_Enr() const override { return false; }
    bool NbQualifIN() const override { return false; }
    bool NbQualifOUT() const override { return false; }
    bool Flag_AnnuaireVisible() const override { return true; }
    bool Flag_ProtocoleTexte() const override { return false; }
    void clearLigneEcoute() override {}
};

// No voice-mail session is ever open.
struct NoVoiceMail final : cti::VoiceMailPeers {
    bool appelPosteOpen() const override { return false; }
    void closeAppelPoste() override {}
    bool greetingDialogOpen() const override { return false; }
    void enableGreetingCommands() override {}
    QString ModeSessionBV() const override { return {}; }
    QString MessageEnCours() const override { return {}; }
    void clearMessageEnCours() override {}
    QString voiceMailClientMessage() const override { return {}; }
    void JouerMessage(const QString&, const QString&, const QString&, qint32) override {}
    void setFlag_SessionBV(qint32) override {}
};

// No call-back card, queue window or qualification picker is open.
class NoCallFeatures final : public cti::CallFeatureWindows {
public:
    bool Flag_RappelEnCours() const override { return false; }
    bool Flag_FicheWebCall() const override { return false; }
    void nameCallBackCard(const QString&, bool) override {}
    void nameWebCallCard(const QString&, bool) override {}
    bool Flag_AttenteACD() const override { return false; }
    void IdentificationAttAll(const QString&) override {}
    void IdentificationAtt(qint32, const QString&) override {}
    void IdentificationApplication(qint32, const QString&) override {}
    std::shared_ptr<cti::QualificationWindow> openQualification(bool, const QString&, const QString&,
                                                                  qint32) override
    {
        return nullptr;
    }
    bool Flag_AppelAutomate() const override { return false; }
    void offerDiallerCardCommand() override {}
    void newDirectoryCard(const QString&) override {}
    void SignalerAppelJournal(const QString&, const QString&) override {}
    QString FindInDirectory(const QString&) const override { return {}; }
    void copyToClipboard(const QString&) override {}
};

void BM_AlertingEstablishedCleared(benchmark::State& state)
{
    test::FoundationFixture f({{417, QStringLiteral("Com")}, {418, QStringLiteral("Appel")},
                               {419, QStringLiteral("AppelDe")}});
    // As in the program: outside changes to the settings and logs come through the event loop.
    f.logs.changeWatch().deliverOnEventLoop();
    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls(clock, durations);
    cti::CommunicationWindow window;
    cti::TrayCallWindow tray;
    cti::Pabx pabx;
    cti::CallAnnouncements announcements;
    NoSocket socket;
    foundation::ServerSend sender(f.settings, socket, nullptr);
    NoApplications applications;
    NoJournal journal;
    NoFiltering filtering;
    NoCrm crm;
    PlainDisplay display(calls);
    NoWindows windows;
    NoCallFeatures features;
    NoVoiceMail voiceMail;
    NoRights rights;
    cti::CstaDecoder decoder(cti::DecoderServices{calls, window, tray, f.logs, f.settings, f.texts, sender, socket,
                                                  durations, clock, pabx, announcements, applications, journal, filtering,
                                                  crm, nullptr, display, windows, features, voiceMail, rights});
    // Three calls overlap so that lookups walk a chain of more than one record.
    const int concurrent = int(state.range(0));
    // The frames one socket read brings: the link writes the trace lines of a read and of
    // its frames' handlers in one write. One frame per read is a quiet link; under load TCP
    // delivers the frames that arrived meanwhile together.
    const int perRead = int(state.range(1));
    std::optional<platform::AppendFile::Batch> readLines;
    int inRead = 0;
    const auto decode = [&](const QString& text) {
        if (inRead == 0)
            readLines.emplace(f.logs.batchTrace());
        QString body = text;
        decoder.DecoderActionCTI(body);
        if (++inRead == perRead) {
            readLines.reset();
            inRead = 0;
        }
    };
    const CycleBodies bodies;
    qsizetype next = 0;
    for (auto _ : state) {
        bodies.round(next, concurrent, decode);
        next = bodies.after(next, concurrent);
    }
    readLines.reset();
    state.SetItemsProcessed(state.iterations() * 3 * concurrent);
}
// {calls at once, frames per read}
BENCHMARK(BM_AlertingEstablishedCleared)->Args({1, 1})->Args({3, 1})->Args({1, 3})->Args({3, 9})->Args({3, 30});

// The reference: the same bodies only split into their fields by the common extractor.
void BM_SplitSameBodies(benchmark::State& state)
{
    const int concurrent = int(state.range(0));
    const CycleBodies bodies;
    qsizetype next = 0;
    qint64 fields = 0;
    const auto split = [&](QString body) {
        while (!ExtraireChampOrEmpty(body, fields))
            ;
    };
    for (auto _ : state) {
        bodies.round(next, concurrent, split);
        next = bodies.after(next, concurrent);
    }
    benchmark::DoNotOptimize(fields);
    state.SetItemsProcessed(state.iterations() * 3 * concurrent);
}
BENCHMARK(BM_SplitSameBodies)->Arg(1)->Arg(3);


} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::TimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    const std::pair<const char*, const char*> runs[] = {{"1", "1/1"}, {"3", "3/1"}, {"1", "1/3"}, {"3", "3/9"}, {"3", "3/30"}};
    for (const auto& [calls, run] : runs)
        if (const auto r = times.ratio(std::string("BM_SplitSameBodies/") + calls, std::string("BM_AlertingEstablishedCleared/") + run))
            std::printf("%s concurrent, %s frames per read: decoder with the call table / splitting the same bodies = %.4f\n",
                        calls, std::strchr(run, '/') + 1, *r);
    return 0;
}
