#pragma once
// The qualification codes of the ACD session: per ACD group (TabQualifACD) and for
// incoming and outgoing calls (TabQualifIN_*, TabQualifOUT_*). Every table keeps its
// element 0 unused; the server adds one code per message. The qualification windows and the call decoder read them.
#include <QString>
#include <QStringList>
#include <vector>

namespace dalvora::session {

struct QualifRecord {
    qint32 NumACD = 0;
    std::vector<qint32> num_qualif{0}; // element 0 unused
    QStringList text_qualif{QString()};
};

// The codes of one kind of call, in two parallel tables.
struct QualifList {
    std::vector<qint32> Num;
    QStringList Texte;

    void reset()
    {
        Num.assign(1, 0);
        Texte = QStringList{QString()};
    }
    void add(qint32 code, const QString& text)
    {
        Num.push_back(code);
        Texte.append(text);
    }
};

class QualificationCodes {
public:
    // The session start: every table back to its unused element 0, no code for incoming or
    // outgoing calls.
    void reset();

    // One code of group numAcd: the group's record is created after the others when it is
    // the group's first code.
    void addAcd(qint32 numAcd, qint32 code, const QString& text);
    void addIn(qint32 code, const QString& text);
    void addOut(qint32 code, const QString& text);

    // The index (from 1) of the first record of the group, 0 when it has none.
    int indexOf(qint32 numAcd) const;

    const std::vector<QualifRecord>& TabQualifACD() const { return m_acd; }
    const QualifList& TabQualifIN() const { return m_in; }
    const QualifList& TabQualifOUT() const { return m_out; }
    bool NbQualifIN() const { return m_nbIn; }
    bool NbQualifOUT() const { return m_nbOut; }

private:
    // Element 0 alone from the start-up, so that codes arriving before the first session
    // start land from element 1, where the pickers read them.
    std::vector<QualifRecord> m_acd{QualifRecord{}};
    QualifList m_in{{0}, {QString()}};
    QualifList m_out{{0}, {QString()}};
    bool m_nbIn = false;
    bool m_nbOut = false;
};

} // namespace dalvora::session
