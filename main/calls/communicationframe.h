#pragma once
// The communication window's frame (FormAppelSortantCsta): where it opens and at what size,
// the placing of every control from the window's size, the enlarge toggle, minimising into
// the tray call icon, the light-grey border shown while the pointer lingers near an edge, and
// what its closing keeps. Sizes and positions of the window are twips, controls pixels.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

namespace dalvora::foundation {
class Settings;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::cti {
class TabCom;
class TrayCallWindow;
} // namespace dalvora::cti

namespace dalvora::calls {

// What the frame reads of the agent's profile and of the server.
class CommunicationProfile {
public:
    virtual ~CommunicationProfile() = default;
    virtual bool Flag_Vorka() const = 0;
    virtual bool Flag_Enr() const = 0;
    virtual bool Flag_ProtocoleTexte() const = 0;
    virtual QString VersionZOR() const = 0;
};

// A dotted version after "7.03.01", part by part as numbers: "10.00.00" is after it.
bool versionAfter(const QString& version, const QString& reference);

namespace frame {
// The nine skin pictures, then the title buttons.
enum Piece { LeftTop, MidTop, RightTop, LeftMid, MidMid, RightMid, LeftDown, MidDown, RightDown, kPieceCount };
// The tool buttons, in the order of their design lefts.
enum ToolKind { Keypad, Copy, Recorder, SupervisorHelp, CardTransfer, CopyCodeClient, kToolCount };
inline constexpr int kRowCount = 10;
inline constexpr int kActionCount = 4;
inline constexpr int kRowHeight = 16;
} // namespace frame

// The rules of the tool buttons' visibility that the relayout applies.
struct ToolRules {
    bool vorka = false;
    bool enr = false;
    bool textProtocol = false;
    bool cardTransferTag = false; // TransfertFicheData's Tag names a call
};

struct CommunicationLayout {
    std::array<QRect, frame::kPieceCount> pieces;
    QRect btnMin, btnMax, btnClose;
    std::array<QRect, frame::kActionCount> actions;  // CdeAction(0..3)
    std::array<QRect, frame::kActionCount> captions; // LabAction(0..3)
    int lineMax = 0;                             // y of LineMax
    std::array<QRect, frame::kRowCount> rows;      // CallRef(1..10)
    std::array<QPoint, frame::kRowCount> times;    // TimeCallRef(1..10), top-left
    std::array<QRect, frame::kToolCount> tools;
    // The fit rule's verdict, for the buttons it applies to; others keep their visibility.
    std::array<std::optional<bool>, frame::kToolCount> toolVisible;
    // Cde_Enregistreur without Flag_Enr on the keyword protocol: the list's click runs instead.
    bool listClick = false;
};

// CdeNuméroteur: the dial pad's place for the window's rectangle: just below it, or above it
// when it would pass the screen's bottom, or from the screen's middle when neither fits.
QPoint placeKeypad(const QRect& initWindow, QSize keypad, QSize screenSize);

// The relayout for a client area of that size (pixels); timeWidth is TimeCallRef(1)'s width.
CommunicationLayout layOutCommunication(QSize client, int timeWidth, const ToolRules& rules);

class CommunicationFrame : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinHeight = 1600; // twips
    static constexpr int kMinWidth = 6200;
    static constexpr QSize kDesignSize{8055, 1905};
    static constexpr QSize kDefaultSize{6120, 1700};
    static constexpr QSize kEnlargedSize{7000, 2000};
    static constexpr int kCornerMargin = 500;
    static constexpr int kFontSize = 8;
    static constexpr int kEnlargedFontSize = 10;

    CommunicationFrame(const foundation::Settings& settings, const CommunicationProfile& profile,
                       cti::TrayCallWindow& systray, cti::TabCom& calls, const foundation::Durations& durations,
                       QObject* parent = nullptr);

    struct LoadResult {
        QRect geometry; // twips
        int fontSize = kFontSize;
        bool supervisorHelp = false;
        bool copyCodeClient = false;
        bool recorder = false;
    };
    // Form_Load for a screen of that size (twips).
    LoadResult Form_Load(QSize screenSize);
    // The size the window may have: no less than 6200 x 1600 twips.
    static QSize atLeastMinimumSize(QSize boxSize);

    // End of a relayout: minimised, the window hides behind the tray call icon; otherwise its
    // size is kept and the icon goes.
    void applyWindowState(bool minimised, QSize boxSize);
    // BtnMax: the new size (twips); the rows' font follows.
    QSize BtnMax_Click();
    bool FenetreAgrandie() const { return m_enlarged; }
    int fontSize() const { return m_fontSize; }

    // QueryUnload: the call table is emptied; the position is kept in the normal state.
    void QueryUnload(bool normal, QPoint position);

    // A pointer move over a skin picture at that position within it, in pixels.
    void hoverBorder(frame::Piece piece, QPoint pos);
    bool greyBackground() const { return m_greyBackground; }
    int EtatRedimension() const { return m_resizeState; }

    ToolRules ruleSet(bool cardTransferTag) const;

Q_SIGNALS:
    void fontSizeChanged(int size);
    // The background is light grey (visible and pressable) or red (see-through).
    void backgroundChanged(bool grey);

private:
    void setBackground(bool grey);

    const foundation::Settings& m_settings;
    const CommunicationProfile& m_profile;
    cti::TrayCallWindow& m_systray;
    cti::TabCom& m_calls;
    bool m_enlarged = false;
    int m_fontSize = kFontSize;
    int m_resizeState = 0;
    bool m_greyBackground = false;
    QTimer m_timerResize;
};

} // namespace dalvora::calls
