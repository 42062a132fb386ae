#pragma once
// The server's park keywords and the three park cards they drive: "OkPark" fills the park
// window, the offer and its answers fill the notice, "Liste_Park" rebuilds the list, and
// "End_Park" closes what belongs to that park only. Each card is shown on top without the focus.
#include "features/infopark.h"
#include "features/listepark.h"
#include "features/parcage.h"
#include "session/keyworddispatcher.h"

namespace dalvora::features {

class ParkKeywords final : public session::KeywordFamily {
public:
    explicit ParkKeywords(const ParkServices& services);

    QStringList keywords() const override;
    void handle(const QString& keyword, QString& fields) override;

    Parcage& parkForm() { return m_parkForm; }
    InfoPark& infoPark() { return m_infoPark; }
    ListePark& parkList() { return m_parkList; }

private:
    void parkEnd(const QString& park);

    const foundation::Logs& m_logs;
    Parcage m_parkForm;
    InfoPark m_infoPark;
    ListePark m_parkList;
};

} // namespace dalvora::features
