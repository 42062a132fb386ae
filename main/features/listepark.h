#pragma once
// FormListePark's logic: the parked calls the server listed ("Liste_Park"), one row each, and
// the park id box whose call the agent takes back. With nothing parked the window shrinks to
// the box alone, for a park id the agent knows. It sits on the dial pad's top edge.
#include "features/parkcard.h"

#include <vector>

namespace dalvora::features {

class ListePark : public ParkCard {
    Q_OBJECT
public:
    static constexpr QSize kSize{4620, 2145};
    static constexpr int kShortHeight = 1000;
    // Rows beyond this many are not shown, whatever count the server gives.
    static constexpr int kMaxRows = 1000;

    struct Row {
        qint32 parkId = 0;
        QString content; // the spaced caller number, then a blank and the client name
    };

    explicit ListePark(const ParkServices& services);

    // n | then n groups park id | caller | client name |: a fresh list, placed on the dial pad.
    // Rows are read while the message holds them; a row whose park id is not one is left out.
    void Listerlespark(QString message);

    const std::vector<Row>& rows() const { return m_rows; }
    const QString& titleText() const { return m_titleText; }
    // The short layout: no grid, the box alone.
    bool shortForm() const { return m_short; }
    const QString& CodeParkTxt() const { return m_code; }
    void setCodeParkTxt(const QString& text) { m_code = text; }

    // Takes back the call of the box when it holds a park id; nothing otherwise.
    void CdeUnpark_Click();
    // Enter in the box.
    void CodeParkTxt_Enter() { CdeUnpark_Click(); }
    // Rows from 0.
    void ListeCallParck_Click(int row);
    void ListeCallParck_DblClick(int row);
    // The right button over a row: true when the popup is to show (over a row).
    bool rowMenuPress(int row);
    // "Reprise de parcage" of the popup.
    void Mnu_Park_Click();
    void Img_Close_Click() { unload(); }

    // The park is over: its row goes, and the window with the last row. True when it was listed.
    bool parkEnd(qint32 parkId);

private:
    void reset() override;

    std::vector<Row> m_rows;
    QString m_titleText;
    bool m_short = false;
    QString m_code;
    qint32 m_codeParkMenu = 0;
};

} // namespace dalvora::features
