/*
 * Looks up ACD records by a linear scan, from id to name or number and from name back to id,
 * answering with an empty string when nothing matches.
 */
#include "acdtable.h"

namespace dalvora::foundation {

// The pointer leads into m_records, so it must not be kept across add or clear.
const ACDRecord* AcdTable::findById(qint16 id) const
{
    for (const ACDRecord& r : m_records) {
        if (r.NumACD == id)
            return &r;
    }
    return nullptr;
}

QString AcdTable::NomAcdParId(qint16 id) const
{
    const ACDRecord* r = findById(id);
    return r ? r->NomACD : QString();
}

QString AcdTable::IdAcdParNom(const QString& nameText) const
{
    for (const ACDRecord& r : m_records) {
        if (r.NomACD == nameText)
            return QString::number(r.NumACD);
    }
    return {};
}

QString AcdTable::NumeroAcdParId(qint16 id) const
{
    const ACDRecord* r = findById(id);
    return r ? QString::number(r->NumeroACD) : QString();
}

} // namespace dalvora::foundation
