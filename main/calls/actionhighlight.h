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
    static constexpr int kAucun = -1;

    using QObject::QObject;

    // Num_Btn: the button to highlight (0..3), or kAucun.
    void Aff_Btn(int Num_Btn);
    // The highlighted button, kAucun when none.
    int surligne() const { return m_surligne; }
    bool BoutonsEteints() const { return m_eteints; }

Q_SIGNALS:
    // The buttons' pictures were given again.
    void imagesChanged();

private:
    bool m_eteints = false;
    int m_surligne = kAucun;
};

} // namespace dalvora::calls
