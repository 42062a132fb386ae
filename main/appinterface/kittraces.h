#pragma once
// The two trace lists of the kit window: the upper list TraceInfoVYL and the lower list
// TraceVYLInfo. Each keeps its most recent lines.
#include <QObject>
#include <QStringList>

namespace dalvora::appinterface {

class KitTraces : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kLignesMax = 2000;

    enum Liste { TraceInfoVYL, TraceVYLInfo };

    using QObject::QObject;

    void ajouter(Liste liste, const QString& ligne);
    const QStringList& lignes(Liste liste) const { return liste == TraceInfoVYL ? m_haut : m_bas; }
    // Cdedeltrace: empties the upper list, then the lower one.
    void effacer();
    // Empties one list.
    void vider(Liste liste);

Q_SIGNALS:
    void ligneAjoutee(dalvora::appinterface::KitTraces::Liste liste, const QString& ligne);
    void effacee(dalvora::appinterface::KitTraces::Liste liste);

private:
    QStringList m_haut;
    QStringList m_bas;
};

// What the program traces today, spread over the two lists: the events it sends to the
// business applications and the CTI link's message trace in the lower list, the other lines
// of the trace log (TraceInfo) in the upper one.
class KitTraceFeed : public QObject {
    Q_OBJECT
public:
    KitTraceFeed(KitTraces& traces, QObject* parent = nullptr);

    // Slot for LogTail::lignesAjoutees of the trace log.
    void ajouterLignes(const QStringList& lignes);
    // A line of the lower list: its text after the stamp starts as the event trace or the
    // message trace writes them.
    static bool estSortie(const QString& ligne);

private:
    KitTraces& m_traces;
};

} // namespace dalvora::appinterface
