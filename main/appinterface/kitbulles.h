#pragma once
// The tooltips of the kit's phones, one dictionary text per line state.
namespace dalvora::foundation { class Texts; }

namespace dalvora::appinterface {

class KitVue;

class KitBulles {
public:
    KitBulles(KitVue& vue, const foundation::Texts& texts) : m_vue(vue), m_texts(texts) {}

    void libre(int telephone);      // idle
    void occupe(int telephone);     // engaged
    void sonne(int telephone);      // ringing
    void conference(int telephone); // in a conference
    void entreEux(int telephone);   // phones 1 and 3 talk to each other

private:
    KitVue& m_vue;
    const foundation::Texts& m_texts;
};

} // namespace dalvora::appinterface
