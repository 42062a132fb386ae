#include "common/parkmessages.h"

#include "common/fields.h"

#include <limits>

namespace dalvora::common {

QString MessageParcage::parquer(QStringView nameBv, QStringView cle)
{
    return FieldString().add(u"parcage").add(nameBv).add(cle).text();
}

QString MessageParcage::parquerPour(QStringView nameBv, QStringView cle, QStringView texte, QStringView collegue)
{
    return FieldString().add(u"parcage").add(nameBv).add(cle).add(texte).add(collegue).text();
}

QString MessageParcage::reprendre(QStringView nameBv, qint32 parkId)
{
    return FieldString().add(u"UnPark").add(nameBv).add(parkId).text();
}

QString MessageParcage::demanderListe(QStringView nameBv)
{
    return FieldString().add(u"Request_Park").add(nameBv).text();
}

QString MessageParcage::relayer(QStringView collegue, QStringView genre, QStringView nameBv, const NoticeParcage& n)
{
    return FieldString()
        .add(collegue)
        .add(genre)
        .add(nameBv)
        .add(n.parkId)
        .add(n.client)
        .add(n.appelant)
        .add(n.commentaire)
        .text();
}

QString MessageParcage::rediriger(QStringView nameBv, QStringView cle, qint32 arborescence, qint32 refCom)
{
    return FieldString().add(u"Redirect").add(nameBv).add(cle).add(arborescence).add(refCom).text();
}

std::optional<qint32> MessageParcage::lireParkId(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(value);
}

} // namespace dalvora::common
