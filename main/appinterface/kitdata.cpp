#include "kitdata.h"

namespace dalvora::appinterface {

KitLigneRecord& KitData::ligne(int index)
{
    if (index < 1 || index > kNbLignes) {
        m_horsTable = KitLigneRecord();
        return m_horsTable;
    }
    return m_lignes[index];
}

const KitLigneRecord& KitData::ligne(int index) const
{
    static const KitLigneRecord kVide;
    return index < 1 || index > kNbLignes ? kVide : m_lignes[index];
}

void KitData::initialiserLignes()
{
    for (int i = 1; i <= kNbLignes; ++i) {
        m_lignes[i].Actif = 1;
        m_lignes[i].Etat = etatkit::kLibre;
    }
}

qint32 KitData::NouvelleRefComKit()
{
    ++m_refComKit;
    if (m_refComKit > kRefComMax)
        m_refComKit = 1;
    return m_refComKit;
}

int KitData::LigneKitParRefCom(qint64 ref) const
{
    for (int i = 1; i <= kNbLignes; ++i)
        if (m_lignes[i].RefCom == ref)
            return i;
    return 0;
}

int KitData::LigneKitParNumero(const QString& numero) const
{
    for (int i = 1; i <= kNbLignes; ++i)
        if (m_lignes[i].Numero == numero)
            return i;
    return 0;
}

QString KitData::NumeroLigneKit(int index) const
{
    switch (index) {
    case 1:
    case 2:
        return m_lignes[index].Numero;
    case 3:
        return kPosteCollegue;
    default:
        return {};
    }
}

} // namespace dalvora::appinterface
