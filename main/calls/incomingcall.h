#pragma once
// The incoming-call pop-up's logic (FrmCall): who calls, which buttons it offers, what they
// send, its strip layout, and its position and text size in the per-user file.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::cti {
class TabCom;
class Pabx;
} // namespace dalvora::cti

namespace dalvora::calls {

class CallContext;
class CallSoftphone;
class SubscriberTable;

// The strip of five pieces and four buttons, in twips.
struct PopupLayout {
    enum Button { Answer, Redirect, VoiceMail, Secretary };
    int height = 0;
    int width = 0;
    std::array<QRect, 5> pieces;     // AffCall_1 .. AffCall_5
    std::array<QRect, 4> buttonList; // Cde_Repondre, Cde_rediriger, Cde_Messagerie, Cde_Secretaire
    QRect labelTel;
};

// The layout rule: label is the caller line's size, pieceWidths the design widths of the five
// pieces (only those of 1, 3 and 5 count), shown which optional buttons are shown.
PopupLayout layOutPopup(QSize label, const std::array<int, 5>& pieceWidths,
                          const std::array<bool, 4>& shown);

class IncomingCallPopup : public QObject {
    Q_OBJECT
public:
    static constexpr double kDefaultFontSize = 14.25;
    static constexpr int kMinFontSize = 7;
    static constexpr int kMaxFontSize = 20;

    struct Peers {
        foundation::ServerSender& sender;
        cti::TabCom& calls;
        const cti::Pabx& pabx;
        const CallContext& context;
        CallSoftphone* softphone;              // nullptr while there is no softphone
        const SubscriberTable* subscriberList; // nullptr while no subscriber list exists
    };

    IncomingCallPopup(const foundation::Settings& settings, const foundation::Texts& texts,
                      foundation::UserQuestions& questions, Peers peers, QObject* parent = nullptr);

    // AffichageCallWindows: shows the pop-up for the call of record index.
    void AffichageCallWindows(qint32 index);
    // Unload: the call's display flag cleared, position and text size saved.
    void Unload();

    void Cde_Repondre_Click();
    void Cde_rediriger_Click();
    void Cde_Messagerie_Click();
    void Cde_Secretaire_Click();
    // LabelTel double-click: smaller with the left button, larger with the others.
    void LabelTel_DblClick(bool leftButton);

    bool loaded() const { return m_loaded; }
    // The call link: the record index of the call shown (the Tag of Cde_Repondre).
    qint32 index() const { return m_index; }
    const QString& LabelTel() const { return m_labelTel; }
    bool visible(PopupLayout::Button toolButton) const { return m_visible[toolButton]; }
    std::array<bool, 4> visibleFlags() const { return m_visible; }
    double fontSize() const { return m_fontSize; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    // The window moved (twips).
    void setPosition(int left, int top);
    // Where it opens while no place was ever kept (twips): one that covers no other window.
    void setDefaultPlace(QPoint place) { m_defaultPlace = place; }

Q_SIGNALS:
    // Caption, buttons, font size or position changed: the window lays itself out again.
    void changed();
    void unloaded();
    // The redirect window is to open below the pop-up for the call of that record.
    void redirectionRequested(qint32 index);

private:
    void load();
    QString stationName(const QString& numeroAppele) const;

    const foundation::Settings& m_settings;
    const foundation::Texts& m_texts;
    foundation::UserQuestions& m_questions;
    Peers m_peers;
    bool m_loaded = false;
    qint32 m_index = 0;
    QString m_labelTel;
    std::array<bool, 4> m_visible{true, false, false, false};
    double m_fontSize = kDefaultFontSize;
    int m_left = 0;
    int m_top = 0;
    QPoint m_defaultPlace;
};

} // namespace dalvora::calls
