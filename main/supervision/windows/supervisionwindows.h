#pragma once
// The board's window as long as the owner's board lives: made when a board is loaded, shown
// at every opening, gone with the board (through the board's boxes, which close first).
#include <QObject>
#include <QPointer>

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class BoardBoxes;
class BoardSession;
class SupervisionActions;
class SupervisionOwner;
class SupVylWindow;

class SupervisionWindows : public QObject {
    Q_OBJECT
public:
    SupervisionWindows(SupervisionOwner& owner, const foundation::Texts& texts, SupervisionActions& actions,
                       BoardBoxes& boxes, QObject* parent = nullptr);
    ~SupervisionWindows() override;

    SupVylWindow* SupVyl() const;

private:
    SupervisionOwner* m_owner;
    const foundation::Texts& m_texts;
    SupervisionActions& m_actions;
    BoardBoxes& m_boxes;
    QPointer<SupVylWindow> m_window;
};

} // namespace dalvora::supervision
