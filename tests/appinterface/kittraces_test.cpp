// The kit's trace lists follow the trace log as the foundation writes it.
#include "kitfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::KitTraces;
using dalvora::test::KitFixture;

namespace {

QStringList textes(const QStringList& lignes)
{
    QStringList out;
    for (const QString& l : lignes)
        out << l.mid(22); // after "dd/MM/yyyy  hh:mm:ss  "
    return out;
}

class Traces : public ::testing::Test {
protected:
    KitFixture f;
    KitTraces& traces() { return f.kit.traces(); }
};

TEST_F(Traces, SeulesLesLignesEcritesApresLeDepartSontMontrees)
{
    f.logs.TraceInfo("avant");
    f.kit.suiviTraces().demarrer();
    f.logs.TraceInfo("Début de la connexion");
    f.logs.TraceInfo("Send =====> : OPWS_Login");
    f.logs.TraceInfo("---------- Message ---------------- 0001000003abc");
    f.logs.TraceInfo("Receive <===== : OPWS_Ack");
    f.logs.TraceInfo(" Evenement application (0) : 25|fiche 42|");
    f.kit.suiviTraces().lire();
    EXPECT_EQ(textes(traces().lignes(KitTraces::TraceInfoVYL)), QStringList{"Début de la connexion"});
    EXPECT_EQ(textes(traces().lignes(KitTraces::TraceVYLInfo)),
              (QStringList{"Send =====> : OPWS_Login", "---------- Message ---------------- 0001000003abc",
                           "Receive <===== : OPWS_Ack", " Evenement application (0) : 25|fiche 42|"}));
    f.kit.suiviTraces().lire();
    EXPECT_EQ(traces().lignes(KitTraces::TraceInfoVYL).size(), 1);
}

TEST_F(Traces, UneLigneInacheveeAttendSaFin)
{
    f.kit.suiviTraces().demarrer();
    QFile log(f.logs.traceLogPath());
    ASSERT_TRUE(log.open(QIODevice::Append));
    log.write("01/02/2024  10:00:00  moit");
    log.flush();
    f.kit.suiviTraces().lire();
    EXPECT_TRUE(traces().lignes(KitTraces::TraceInfoVYL).isEmpty());
    log.write("i\xe9\r\n");
    log.close();
    f.kit.suiviTraces().lire();
    EXPECT_EQ(textes(traces().lignes(KitTraces::TraceInfoVYL)), QStringList{"moitié"});
}

TEST_F(Traces, UnJournalRedemarreEstRelu)
{
    f.logs.TraceInfo(QString(200, 'x'));
    f.kit.suiviTraces().demarrer();
    QFile::remove(f.logs.traceLogPath());
    f.logs.TraceInfo("suite");
    f.kit.suiviTraces().lire();
    EXPECT_EQ(textes(traces().lignes(KitTraces::TraceInfoVYL)), QStringList{"suite"});
}

TEST_F(Traces, LeJournalSuitLIdentifiantDeLAgent)
{
    f.kit.suiviTraces().demarrer();
    ASSERT_TRUE(f.identity.setNameBv("2001"));
    f.logs.TraceInfo("ancien contenu");
    f.kit.suiviTraces().lire(); // first sight of the agent's log: from its end
    f.logs.TraceInfo("après la connexion");
    f.kit.suiviTraces().lire();
    EXPECT_EQ(textes(traces().lignes(KitTraces::TraceInfoVYL)), QStringList{"après la connexion"});
}

TEST_F(Traces, LeMinuteurRegardeLeJournal)
{
    f.durations.kitTracePoll = 10;
    appinterface::LogTail suivi([this] { return f.logs.traceLogPath(); }, f.durations);
    QSignalSpy lignes(&suivi, &appinterface::LogTail::lignesAjoutees);
    suivi.demarrer();
    f.logs.TraceInfo("vu");
    ASSERT_TRUE(lignes.wait(2000));
    EXPECT_EQ(textes(lignes.at(0).at(0).toStringList()), QStringList{"vu"});
}

TEST_F(Traces, EffacerVideLesDeuxListes)
{
    QSignalSpy effacees(&traces(), &KitTraces::effacee);
    traces().ajouter(KitTraces::TraceInfoVYL, "a");
    traces().ajouter(KitTraces::TraceVYLInfo, "b");
    traces().effacer();
    EXPECT_TRUE(traces().lignes(KitTraces::TraceInfoVYL).isEmpty());
    EXPECT_TRUE(traces().lignes(KitTraces::TraceVYLInfo).isEmpty());
    EXPECT_EQ(effacees.count(), 2);
}

TEST_F(Traces, ChaqueListeGardeSesDernieresLignes)
{
    for (qsizetype i = 0; i < KitTraces::kLignesMax + 5; ++i)
        traces().ajouter(KitTraces::TraceVYLInfo, QString::number(i));
    const QStringList& l = traces().lignes(KitTraces::TraceVYLInfo);
    EXPECT_EQ(l.size(), KitTraces::kLignesMax);
    EXPECT_EQ(l.first(), "5");
}

} // namespace
