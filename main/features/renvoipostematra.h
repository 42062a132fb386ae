#pragma once
// FrmRenvoiPosteMatra's logic: the forwarding dialog of PBX model 104 (and of the dial pad's
// forwarding button on 109). The nine kinds of the PBX are a time (immediate, on busy, on no
// answer) times a call type (all, external, internal); every OK sends one command and the
// window stays open.
#include "features/forwardingform.h"
#include "features/renvoiposte.h"

#include <QObject>

namespace dalvora::features {

class RenvoiPosteMatra : public QObject {
    Q_OBJECT
public:
    enum class Temps { Immediat, Occupation, NonReponse };
    enum class TypeAppel { Tous, Externes, Internes };

    static constexpr int kLargeur = 5320;
    static constexpr int kHauteurMin = 7100;

    explicit RenvoiPosteMatra(ForwardingServices services, QObject* parent = nullptr);

    // FrameRenvoiMatraTypeAppel shown; on PBX 109 it is hidden and the type stays "all".
    bool typeAppelVisible() const;

    Temps temps() const { return m_temps; }
    void setTemps(Temps temps);
    TypeAppel typeAppel() const { return m_type; }
    void setTypeAppel(TypeAppel type);
    ForwardingForm& form() { return m_form; }

    // The kind the current choice sends: 1 to 9, row by time, column by call type.
    int kind() const;
    // CdeOk: one forwarding command of that kind, or a refusal with a message.
    void CdeOk_Click();

Q_SIGNALS:
    void changed();

private:
    ForwardingServices m_s;
    ForwardingForm m_form;
    Temps m_temps = Temps::Immediat;
    TypeAppel m_type = TypeAppel::Tous;
};

} // namespace dalvora::features
