#pragma once
#include "common/pbxmodels.h"
// AffecterBoutonsCom: the four action buttons CdeAction(0..3) of the communications window
// with their captions LabAction(0..3), chosen by the selected call's state, the other calls,
// the PBX model and the agent's rights; and beside them the call the answer button takes
// (LabRefComAnswer), the customer-card button (TransfertFicheData) and the recording
// button (Cde_Enregistreur). The window draws what this model holds and, on a click, acts
// on the selected call by the button's code.
#include <QObject>
#include <QString>
#include <array>
#include <climits>

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::cti {

class CommunicationList;
class CommunicationWindow;
class Pabx;
class TabCom;

// What the buttons read of the agent's profile and the link (the link owns them).
class ButtonRights {
public:
    virtual ~ButtonRights() = default;
    virtual bool Flag_ProtocoleTexte() const = 0;
    virtual bool Flag_Enr() const = 0;
    virtual bool Flag_FctPark() const = 0;
    virtual bool Flag_Redirection() const = 0;
    // The secretary's extension; may be empty or blanks.
    virtual QString Poste_Secretaire() const = 0;
};

struct ActionButton {
    bool visible = false; // CdeAction(n) and LabAction(n)
    QString code;         // Tag: the two-digit action code
    QString tooltip;      // ToolTipText
    QString caption;      // LabAction(n).Caption
};

class ActionButtons : public QObject {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 4;

    struct Peers {
        const CommunicationList& list;
        CommunicationWindow& window; // its recording button
        const TabCom& calls;
        const Pabx& pabx;
        const ButtonRights& rights;
        const foundation::Settings& settings;
        const foundation::Texts& texts;
    };

    explicit ActionButtons(Peers peers, QObject* parent = nullptr);

    void AffecterBoutonsCom();
    // The park button ("30") joins the buttons of a call in communication that got its SIP
    // channel: in the first hidden button, or in place of the hang-up button ("05"), which
    // then moves to the first hidden button after it; nothing when buttons 1 to 3 are all
    // shown. False when the park button was already there.
    bool placeParkButton();

    // CdeAction(n), 0..3; a blank button out of range.
    const ActionButton& CdeAction(int n) const;
    // The button that holds exactly that code; -1 when none.
    int buttonOfCode(const QString& code) const;
    // The record index of the call the answer button takes, "0" when none.
    const QString& LabRefComAnswer() const { return m_refComAnswer; }
    bool cardTransferVisible() const { return m_transferVisible; }
    // The record index of the colleague's call the card goes to, "0" when none.
    const QString& cardTransferTag() const { return m_transferTag; }

    // The window's layout, in twips: TransfertFicheData's Left and Width, and the Left of
    // the lower right border right_down. Until the window gives it, the button fits.
    void setTransferCardGeometry(int left, int width, int rightDownLeft);

    // One button's code with the dictionary numbers of its tooltip and caption.
    struct Action;

Q_SIGNALS:
    void changed();

private:
    void place(const Action& action);
    void applyMenu(int n, const Action& action);
    void placeHeldButtons();
    void ficheTransfert(qint32 communication, qint32 inProgress);

    Peers m_peers;
    std::array<ActionButton, kButtonCount> m_buttons;
    int m_position = 0;
    QString m_refComAnswer = QStringLiteral("0");
    bool m_transferVisible = false;
    QString m_transferTag = QStringLiteral("0");
    int m_transferLeft = 0;
    int m_transferWidth = 0;
    int m_rightDownLeft = INT_MAX;
    ActionButton m_blank;
};

} // namespace dalvora::cti
