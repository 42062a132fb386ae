/*
 * Routes the server's park keywords to the cards, which the object owns. A card is displayed after
 * it has taken its fields, and the end of a park goes to the list and to whichever of the other
 * two cards holds that id.
 */
#include "features/parkkeywords.h"

#include "common/fields.h"
#include "common/parkmessages.h"
#include "foundation/logs.h"

namespace dalvora::features {

namespace parkwords = common::parkwords;

ParkKeywords::ParkKeywords(const ParkServices& services)
    : m_logs(services.logs), m_parkForm(services), m_infoPark(services), m_parkList(services)
{
}

QStringList ParkKeywords::keywords() const
{
    // A keyword added here without its own branch in handle() ends up in the notice.
    return {parkwords::kOkPark, parkwords::kOfferPark, parkwords::kAccept, parkwords::kRefusal,
            parkwords::kAnswerPark,  parkwords::kList, parkwords::kEnd};
}

void ParkKeywords::handle(const QString& keyword, QString& fields)
{
    if (keyword == parkwords::kOkPark) {
        if (m_parkForm.CallPark(fields))
            m_parkForm.display();
    } else if (keyword == parkwords::kList) {
        m_parkList.Listerlespark(fields);
        m_parkList.display();
    } else if (keyword == parkwords::kEnd) {
        parkEnd(common::ExtraireChamp(fields));
    } else {
        // The kind is set before Info reads the fields. If Info refuses them the former kind is
        // put back, so a notice already open keeps the kind it had.
        const QString before = m_infoPark.GenreInfo();
        m_infoPark.TypeInfo(keyword);
        if (m_infoPark.Info(fields))
            m_infoPark.display();
        else
            m_infoPark.TypeInfo(before);
    }
}

void ParkKeywords::parkEnd(const QString& park)
{
    const std::optional<qint32> id = common::ParkMessage::readParkId(park);
    if (!id) {
        m_logs.TraceInfo(QStringLiteral(" End_Park : numero de parcage invalide ") + park);
        return;
    }
    // The list is told in every case, while the two cards close just when they are loaded with
    // this id.
    m_parkList.parkEnd(*id);
    if (m_infoPark.loaded() && m_infoPark.IdPark() == *id)
        m_infoPark.unload();
    if (m_parkForm.loaded() && m_parkForm.IdPark() == *id)
        m_parkForm.unload();
}

} // namespace dalvora::features
