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

    QLabel* lab_form() const { return (ensureBuilt(), m_titleText); }
    QTableWidget* ListeCallParck() const { return (ensureBuilt(), m_grid); }
    QLabel* Lab_CodePark() const { return (ensureBuilt(), m_labCode); }
    QLineEdit* CodeParkTxt() const { return (ensureBuilt(), m_code); }
    QToolButton* CdeUnpark() const { return (ensureBuilt(), m_unpark); }
    QToolButton* Img_Close() const { return (ensureBuilt(), m_close); }
    QMenu* Mnu_Park0() const { return (ensureBuilt(), m_menu); }

protected:
    void buildCard() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshEntry();
    void fill();

    ListePark& m_logic;
    QLabel* m_titleText = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_labCode = nullptr;
    QLineEdit* m_code = nullptr;
    QToolButton* m_unpark = nullptr;
    QToolButton* m_close = nullptr;
    QMenu* m_menu;
};

} // namespace dalvora::features
