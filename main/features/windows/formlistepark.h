#pragma once
// FormListePark: the parked calls in a grid, the park id box and its take-back button, the
// grid's popup "Reprise de parcage" and the close picture.
#include "features/windows/parkcardwindow.h"

class QLineEdit;
class QMenu;
class QTableWidget;

namespace dalvora::features {

class ListePark;

class FormListePark : public ParkCardWindow {
    Q_OBJECT
public:
    explicit FormListePark(ListePark& logic);
    ~FormListePark() override;

    QLabel* lab_form() const { return m_titleText; }
    QTableWidget* ListeCallParck() const { return m_grid; }
    QLabel* Lab_CodePark() const { return m_labCode; }
    QLineEdit* CodeParkTxt() const { return m_code; }
    QToolButton* CdeUnpark() const { return m_unpark; }
    QToolButton* Img_Close() const { return m_close; }
    QMenu* Mnu_Park0() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshEntry();

    ListePark& m_logic;
    QLabel* m_titleText;
    QTableWidget* m_grid;
    QLabel* m_labCode;
    QLineEdit* m_code;
    QToolButton* m_unpark;
    QToolButton* m_close;
    QMenu* m_menu;
};

} // namespace dalvora::features
