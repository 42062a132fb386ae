#include "kitdata.h"

namespace dalvora::appinterface {

KitLigneRecord& KitData::line(int index)
{
    if (index < 1 || index > kLineCount) {
        // Blanked on every such call, so nothing written through an earlier reference is read
        // back.
        m_outsideTable = KitLigneRecord();
        return m_outsideTable;
    }
    return m_phoneLines[index];
}

const KitLigneRecord& KitData::line(int index) const
{
    static const KitLigneRecord kEmpty;
    return index < 1 || index > kLineCount ? kEmpty : m_phoneLines[index];
}

// Leaves RefCom and Numero as they are.
void KitData::initialiseLines()
{
    for (int i = 1; i <= kLineCount; ++i) {
        m_phoneLines[i].Actif = 1;
        m_phoneLines[i].Etat = kitstate::kIdle;
    }
}

qint32 KitData::NouvelleRefComKit()
{
    ++m_refComKit;
    // After 9998 comes 1, not 0, because 0 marks a line without a call.
    if (m_refComKit > kRefComMax)
        m_refComKit = 1;
    return m_refComKit;
}

int KitData::LigneKitParRefCom(qint64 ref) const
{
    for (int i = 1; i <= kLineCount; ++i)
        if (m_phoneLines[i].RefCom == ref)
            return i;
    return 0;
}

int KitData::kitLineByNumber(const QString& number) const
{
    for (int i = 1; i <= kLineCount; ++i)
        if (m_phoneLines[i].Numero == number)
            return i;
    return 0;
}

QString KitData::NumeroLigneKit(int index) const
{
    switch (index) {
    case 1:
    case 2:
        return m_phoneLines[index].Numero;
    case 3:
        return kColleagueStation;
    default:
        return {};
    }
}

} // namespace dalvora::appinterface
