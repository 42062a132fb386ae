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
    m_haut.clear();
    Q_EMIT effacee(TraceInfoVYL);
    m_bas.clear();
    Q_EMIT effacee(TraceVYLInfo);
}

KitTraceFeed::KitTraceFeed(KitTraces& traces, QObject* parent) : QObject(parent), m_traces(traces) {}

bool KitTraceFeed::estEvenementAppli(const QString& ligne)
{
    // "dd/mm/yyyy  hh:mm:ss  " starts every log line.
    static constexpr qsizetype kTampon = 22;
    static const QString kDebut = QStringLiteral(" Evenement application ");
    return QStringView(ligne).mid(qMin(kTampon, ligne.size())).startsWith(kDebut);
}

void KitTraceFeed::ajouterLignes(const QStringList& lignes)
{
    for (const QString& ligne : lignes)
        m_traces.ajouter(estEvenementAppli(ligne) ? KitTraces::TraceVYLInfo : KitTraces::TraceInfoVYL, ligne);
}

} // namespace dalvora::appinterface
