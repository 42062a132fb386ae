/*
 * Collects the codes in growing tables, where a group is found by a linear search and gets its
 * record at its first code.
 */
#include "qualificationcodes.h"

namespace dalvora::session {

void QualificationCodes::reset()
{
    m_acd.assign(1, QualifRecord{});
    m_out.reset();
    m_nbOut = false;
    m_in.reset();
    m_nbIn = false;
}

int QualificationCodes::indexOf(qint32 numAcd) const
{
    // Starting at 1 keeps group number 0 from matching the default NumACD of element 0, and leaves
    // 0 free to mean "not found".
    for (std::size_t i = 1; i < m_acd.size(); ++i) {
        if (m_acd[i].NumACD == numAcd)
            return int(i);
    }
    return 0;
}

void QualificationCodes::addAcd(qint32 numAcd, qint32 code, const QString& text)
{
    int index = indexOf(numAcd);
    if (index == 0) {
        QualifRecord record;
        record.NumACD = numAcd;
        m_acd.push_back(record);
        index = int(m_acd.size()) - 1;
    }
    // Taken after the push_back above, which may move the records and leave an earlier reference
    // dangling.
    QualifRecord& record = m_acd[std::size_t(index)];
    record.num_qualif.push_back(code);
    record.text_qualif.append(text);
}

void QualificationCodes::addIn(qint32 code, const QString& text)
{
    m_nbIn = true;
    m_in.add(code, text);
}

void QualificationCodes::addOut(qint32 code, const QString& text)
{
    m_nbOut = true;
    m_out.add(code, text);
}

} // namespace dalvora::session
