#pragma once
// Aff_Btn: the communication window's action buttons under the pointer. The button the
// pointer is over gets the highlighted picture, the others the plain one; a move over the
// window's frame puts every button back to plain, loading the pictures only once however often
// the frame is crossed.
#include <QObject>

namespace dalvora::calls {

class ActionHighlight : public QObject {
    Q_OBJECT
public:
    static constexpr int kNone = -1;

    using QObject::QObject;

    // Num_Btn: the button to highlight (0..3), or kNone.
    void Aff_Btn(int Num_Btn);
    // The highlighted button, kNone when none.
    int highlighted() const { return m_highlighted; }
    bool BoutonsEteints() const { return m_unlit; }

Q_SIGNALS:
    // The buttons' pictures were given again.
    void imagesChanged();

private:
    bool m_unlit = false;
    int m_highlighted = kNone;
};

} // namespace dalvora::calls
