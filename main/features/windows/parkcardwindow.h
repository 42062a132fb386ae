#pragma once
// The borderless card of a park window: its title bar picture stretched along the top, a drag
// from the bar, the title and the places the card names, shown on top without the focus where
// its logic says, and gone when its logic unloads it. Controls are placed in twips.
#include "foundation/windows/builtwhenshown.h"

#include <QRect>
#include <QWidget>

class QLabel;
class QToolButton;

namespace dalvora::features {

class ParkCard;

// The cards build their widgets when first shown or asked for: the title bar, then the card's
// own (buildCard()).
class ParkCardWindow : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    // Twips at the reference resolution, the unit of the cards' layouts.
    static int px(int twips);
    static QRect px(const QRect& twips);

protected:
    ParkCardWindow(ParkCard& card, const char* name);

    void build() final;
    virtual void buildCard() = 0;
    // The stretched title bar img_Barre, at the top-left corner.
    QLabel* bar() const { return (ensureBuilt(), m_titleBar); }
    QLabel* label(const char* name, const QRect& twips, const QString& text = {});
    QToolButton* button(const char* name, const QRect& twips, const QString& picture);
    // A press there moves the window.
    void dragFrom(QWidget* source);
    // A press on the card's own background moves it too.
    void dragFromBackground() { m_background = true; }
    // The card's size and place after its logic changed; hidden when it is unloaded.
    void follow();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showCard();
    void placeBar();

    ParkCard& m_card;
    QLabel* m_titleBar = nullptr;
    bool m_placement = false; // the move is the logic's own
    bool m_background = false;
};

} // namespace dalvora::features
