#include "kittraces.h"

namespace dalvora::appinterface {

void KitTraces::ajouter(Liste liste, const QString& ligne)
{
    QStringList& l = liste == TraceInfoVYL ? m_haut : m_bas;
    l << ligne;
    if (l.size() > kLignesMax)
        l.removeFirst();
    Q_EMIT ligneAjoutee(liste, ligne);
}

void KitTraces::effacer()
{
    vider(TraceInfoVYL);
    vider(TraceVYLInfo);
}

void KitTraces::vider(Liste liste)
{
    (liste == TraceInfoVYL ? m_haut : m_bas).clear();
    Q_EMIT effacee(liste);
}

KitTraceFeed::KitTraceFeed(KitTraces& traces, QObject* parent) : QObject(parent), m_traces(traces) {}

bool KitTraceFeed::estSortie(const QString& ligne)
{
    // "dd/mm/yyyy  hh:mm:ss  " starts every log line.
    static constexpr qsizetype kTampon = 22;
    // The events sent to the applications, and the link's message trace (TraceMsgOPWS and
    // its lost, long and partial frames).
    static const QString kDebuts[] = {
        QStringLiteral(" Evenement application "),
        QStringLiteral("Send =====> : "),
        QStringLiteral("Receive <===== : "),
        QStringLiteral("---------- Message ---------------- "),
        QStringLiteral(" ---------- Message ---------------- "),
        QStringLiteral("Non connecté - perdu =====> : "),
        QStringLiteral(" début trame : "),
    };
    const QStringView texte = QStringView(ligne).mid(qMin(kTampon, ligne.size()));
    for (const QString& debut : kDebuts)
        if (texte.startsWith(debut))
            return true;
    return false;
}

void KitTraceFeed::ajouterLignes(const QStringList& lignes)
{
    for (const QString& ligne : lignes)
        m_traces.ajouter(estSortie(ligne) ? KitTraces::TraceVYLInfo : KitTraces::TraceInfoVYL, ligne);
}

} // namespace dalvora::appinterface
