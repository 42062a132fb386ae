#pragma once
// The tooltips of the kit's phones, one dictionary text per line state.
namespace dalvora::foundation { class Texts; }

namespace dalvora::appinterface {

class KitView;

class KitBubbles {
public:
    KitBubbles(KitView& view, const foundation::Texts& texts) : m_view(view), m_texts(texts) {}

    void idle(int telephone);      // idle
    void isTaken(int telephone);     // engaged
    void ringing(int telephone);      // ringing
    void conference(int telephone); // in a conference
    void betweenThem(int telephone);   // phones 1 and 3 talk to each other

private:
    KitView& m_view;
    const foundation::Texts& m_texts;
};

} // namespace dalvora::appinterface
