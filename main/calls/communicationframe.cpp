/*
 * Works out the communication window's geometry and keeps its state, handing back rectangles and
 * signals rather than moving widgets. layOutCommunication() turns a client size into the place of
 * each control, and Form_Load() turns the kept settings into an opening rectangle and font. The
 * kWinCom settings link the methods across sessions: BtnMax_Click(), applyWindowState() and
 * QueryUnload() write what the next Form_Load() reads.
 */
#include "calls/communicationframe.h"

#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QStringList>
#include <cmath>

namespace dalvora::calls {

namespace {

using namespace frame;
using foundation::sections::kWinCom;

// Design geometry of the controls, in pixels.
constexpr std::array<QRect, kPieceCount> kSkinDesign{
    QRect(0, 2, 19, 30),  QRect(16, 1, 377, 30), QRect(397, 4, 17, 30),
    QRect(0, 36, 19, 12), QRect(18, 35, 377, 13), QRect(393, 39, 17, 12),
    QRect(1, 48, 19, 55), QRect(20, 48, 377, 55), QRect(397, 49, 17, 55)};
constexpr int kButton = 12;
constexpr std::array<int, kActionCount> kActionsLeft{20, 92, 164, 233};
constexpr std::array<int, kActionCount> kCaptionsLeft{24, 100, 171, 241};
constexpr QSize kAction{69, 18};
constexpr QSize kCaption{62, 14}; // wide enough for the shipped captions, passing their button by a pixel at most
constexpr std::array<int, kToolCount> kToolLefts{308, 333, 358, 382, 408, 433};
constexpr int kTool = 24;
constexpr QString::size_type kVersionParts = 3;
const QString kSupervisorHelpVersion = QStringLiteral("7.03.01");

// Halves go away from zero, so 8.5 gives 9 where a plain cast would give 8.
int rounded(const QString& text)
{
    return int(std::lround(platform::val(text)));
}

} // namespace

bool versionAfter(const QString& version, const QString& reference)
{
    const QStringList a = version.trimmed().split(QLatin1Char('.'));
    const QStringList b = reference.split(QLatin1Char('.'));
    // Parts are compared as numbers and a missing one counts as 0. "7.3" against "7.03.01" ties on
    // 7 and 3, then 0 is below 1, so it is not after. Equal versions are not after each other
    // either.
    for (qsizetype i = 0; i < std::max({a.size(), b.size(), kVersionParts}); ++i) {
        const qint64 x = i < a.size() ? platform::valInteger(a[i]) : 0;
        const qint64 y = i < b.size() ? platform::valInteger(b[i]) : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

QPoint placeKeypad(const QRect& initWindow, QSize keypad, QSize screenSize)
{
    // The sum is written out because QRect::bottom() is one less than top plus height. All three
    // arguments must share one unit.
    QPoint p(initWindow.left(), initWindow.top() + initWindow.height());
    if (p.y() + keypad.height() > screenSize.height()) {
        // On a screen 1000 high, a window at 700 with height 150 and a pad of 300 would end at
        // 1150, so the pad goes to 400, above the window.
        if (initWindow.top() - keypad.height() > 0)
            p.setY(initWindow.top() - keypad.height());
        else
            p = QPoint(screenSize.width() / 2, screenSize.height() / 2);
    }
    return p;
}

CommunicationLayout layOutCommunication(QSize client, int timeWidth, const ToolRules& rules)
{
    const int W = client.width();
    const int H = client.height();
    CommunicationLayout l;
    auto& p = l.pieces;
    // The design rectangles supply the fixed thickness of the pictures. Corners are placed first,
    // because the sides and the centre are then stretched between them.
    p = kSkinDesign;
    p[LeftTop].moveTo(2, 2);
    p[LeftDown].moveTo(2, H - (p[LeftDown].height() + 2));
    p[LeftMid] = QRect(2, p[LeftTop].top() + p[LeftTop].height(), p[LeftMid].width(), 0);
    // For a client height of 127, LeftTop ends at 32 and LeftDown starts at 113, which leaves 81.
    // Under 46 the result would be negative.
    p[LeftMid].setHeight(p[LeftDown].top() - p[LeftMid].top());
    p[RightTop].moveTo(W - (p[RightTop].width() + 2), 2);
    p[RightDown].moveTo(p[RightTop].left(), H - (p[RightDown].height() + 2));
    p[RightMid] = QRect(p[RightTop].left(), p[LeftMid].top(), p[RightMid].width(), p[RightDown].top() - p[LeftMid].top());
    p[MidTop] = QRect(p[LeftTop].left() + p[LeftTop].width(), 2, 0, p[MidTop].height());
    // For a client width of 413, MidTop runs from 21 to RightTop's left at 394, so it is 373 wide.
    p[MidTop].setWidth(p[RightTop].left() - p[MidTop].left());
    p[MidDown] = QRect(p[MidTop].left(), H - (p[MidDown].height() + 2), p[MidTop].width(), p[MidDown].height());
    p[MidMid] = QRect(p[MidTop].left(), p[MidTop].top() + p[MidTop].height(), p[MidTop].width(), 0);
    p[MidMid].setHeight(p[MidDown].top() - p[MidMid].top());

    l.btnClose = QRect(W - 30, 6, kButton, kButton);
    l.btnMax = QRect(l.btnClose.left() - (kButton + 2), 6, kButton, kButton);
    l.btnMin = QRect(l.btnMax.left() - (kButton + 2), 6, kButton, kButton);

    const int actionTop = H - (kAction.height() + 5);
    for (int i = 0; i < kActionCount; ++i) {
        l.actions[std::size_t(i)] = QRect(QPoint(kActionsLeft[std::size_t(i)], actionTop), kAction);
        l.captions[std::size_t(i)] = QRect(QPoint(kCaptionsLeft[std::size_t(i)], actionTop + 2), kCaption);
    }
    // MidDown ends 2 above the client's bottom, so this comes to the height less 42.
    l.lineMax = p[MidDown].top() + p[MidDown].height() - 40;

    const int rowLeft = 34;
    // With a width of 413 and times 40 wide, rows are 394 - 94 = 300 wide and end at 334, clear of
    // the times that start at 353.
    const int rowWidth = p[RightMid].left() - (rowLeft + timeWidth + 20);
    const int timeLeft = W - (timeWidth + 20);
    int top = 28;
    // All ten rows get a place whatever the height, 19 apart: 28, 47 and so on to 199.
    for (int i = 0; i < kRowCount; ++i) {
        l.rows[std::size_t(i)] = QRect(rowLeft, top, rowWidth, kRowHeight);
        l.times[std::size_t(i)] = QPoint(timeLeft, top);
        top += kRowHeight + 3;
    }

    const int toolTop = actionTop - 3;
    for (int i = 0; i < kToolCount; ++i)
        l.tools[std::size_t(i)] = QRect(kToolLefts[std::size_t(i)], toolTop, kTool, kTool);
    // A tool's left is fixed, so a narrow window hides it instead of moving it. The recorder ends
    // at 358 + 24 = 382 and the limit is the width less 19, so it needs a width of 401.
    const auto fits = [&](ToolKind o) {
        const QRect& r = l.tools[std::size_t(o)];
        return r.left() + r.width() <= p[RightDown].left();
    };
    // An entry left unset is not the same as false: unset keeps the button's present visibility,
    // false hides it.
    if (rules.vorka)
        l.toolVisible[CopyCodeClient] = fits(CopyCodeClient);
    if (rules.enr)
        l.toolVisible[Recorder] = fits(Recorder);
    else if (rules.textProtocol)
        l.listClick = true;
    else
        l.toolVisible[Recorder] = false;
    l.toolVisible[Copy] = fits(Copy);
    if (rules.cardTransferTag)
        l.toolVisible[CardTransfer] = fits(CardTransfer);
    return l;
}

CommunicationFrame::CommunicationFrame(const foundation::Settings& settings, const CommunicationProfile& profile,
                                       cti::TrayCallWindow& systray, cti::TabCom& calls,
                                       const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_settings(settings), m_profile(profile), m_systray(systray), m_calls(calls)
{
    m_timerResize.setInterval(durations.resizeFeedback);
    // Each pointer move near an edge restarts the countdown, so this runs once such moves have
    // ceased for one interval. The timer repeats, but later ticks find the state already reset and
    // signal nothing.
    connect(&m_timerResize, &QTimer::timeout, this, [this] {
        setBackground(false);
        m_resizeState = 0;
    });
}

CommunicationFrame::LoadResult CommunicationFrame::Form_Load(QSize screenSize)
{
    LoadResult c;
    c.supervisorHelp = versionAfter(m_profile.VersionZOR(), kSupervisorHelpVersion);
    const auto corner = [&](QSize boxSize) {
        return QPoint(screenSize.width() - (boxSize.width() + kCornerMargin), screenSize.height() - (boxSize.height() + kCornerMargin));
    };
    const int size = rounded(m_settings.LireParam(kWinCom, foundation::keys::kSize));
    // A size of 0 is taken as nothing kept: the other stored values are not read, and the default
    // is written so that the next start takes the other branch.
    if (size == 0) {
        m_settings.EcrireParam(kWinCom, foundation::keys::kSize, QString::number(kFontSize));
        m_fontSize = kFontSize;
        c.geometry = QRect(corner(kDesignSize), QSize(kMinWidth, kMinHeight));
    } else {
        m_fontSize = size < 4 || size > 20 ? kFontSize : size;
        const int left = rounded(m_settings.LireParam(kWinCom, foundation::keys::kLeft));
        const int top = rounded(m_settings.LireParam(kWinCom, foundation::keys::kTop));
        // One bad coordinate drops both, so a window is not placed with half of an old position.
        const bool rejected = top > screenSize.height() || top < 1 || left < 1 || left > screenSize.width();
        const QPoint position = rejected ? corner(kDesignSize) : QPoint(left, top);
        const int width = rounded(m_settings.LireParam(kWinCom, foundation::keys::kWidth));
        const double height = platform::val(m_settings.LireParam(kWinCom, foundation::keys::kHeight));
        const QSize boxSize = width < 1 || height <= 0 ? kDefaultSize : QSize(width, int(std::lround(height)));
        c.geometry = QRect(position, boxSize);
    }
    // Applies to kept and default sizes alike: kDefaultSize, 6120 x 1700, opens as 6200 x 1700.
    c.geometry.setSize(atLeastMinimumSize(c.geometry.size()));
    c.fontSize = m_fontSize;
    c.copyCodeClient = m_profile.Flag_Vorka();
    c.recorder = !m_profile.Flag_ProtocoleTexte() && m_profile.Flag_Enr();
    return c;
}

QSize CommunicationFrame::atLeastMinimumSize(QSize boxSize)
{
    return QSize(std::max(boxSize.width(), kMinWidth), std::max(boxSize.height(), kMinHeight));
}

ToolRules CommunicationFrame::ruleSet(bool cardTransferTag) const
{
    // The values follow the member order of ToolRules. All four are bool, so a swap would still
    // compile.
    return {m_profile.Flag_Vorka(), m_profile.Flag_Enr(), m_profile.Flag_ProtocoleTexte(), cardTransferTag};
}

void CommunicationFrame::applyWindowState(bool minimised, QSize boxSize)
{
    if (minimised) {
        // Returns before the writes below, so the size of a minimised window does not replace the
        // one to restore.
        if (!m_systray.isSet())
            m_systray.load();
        return;
    }
    m_settings.EcrireParam(kWinCom, foundation::keys::kHeight, QString::number(boxSize.height()));
    m_settings.EcrireParam(kWinCom, foundation::keys::kWidth, QString::number(boxSize.width()));
    if (m_systray.isSet())
        m_systray.unload();
}

QSize CommunicationFrame::BtnMax_Click()
{
    // The toggle starts as not enlarged whatever size was kept, so the first click after
    // construction enlarges.
    m_enlarged = !m_enlarged;
    m_fontSize = m_enlarged ? kEnlargedFontSize : kFontSize;
    m_settings.EcrireParam(kWinCom, foundation::keys::kSize, QString::number(m_fontSize));
    Q_EMIT fontSizeChanged(m_fontSize);
    return m_enlarged ? kEnlargedSize : QSize(kMinWidth, kMinHeight);
}

void CommunicationFrame::QueryUnload(bool normal, QPoint position)
{
    // The call table is emptied in every window state; only the position depends on the normal
    // one.
    m_calls.InitTableCom();
    if (!normal)
        return;
    m_settings.EcrireParam(kWinCom, foundation::keys::kLeft, QString::number(position.x()));
    m_settings.EcrireParam(kWinCom, foundation::keys::kTop, QString::number(position.y()));
}

void CommunicationFrame::hoverBorder(frame::Piece piece, QPoint pos)
{
    if (piece != MidMid) {
        // The limits are twips, the pointer's place within the picture pixels.
        const int x = platform::pixelsToTwips(pos.x(), platform::kDpiReference);
        const int y = platform::pixelsToTwips(pos.y(), platform::kDpiReference);
        bool far = false;
        // Right-hand pictures meet the window's inside at their left edge, so a small x is the far
        // side there, while on left-hand ones it is a large x. At 96 dpi a pixel is 15 twips, so
        // the 200 limit is passed from pixel 14, at 210.
        switch (piece) {
        case LeftTop: far = x >= 200 && y >= 200; break;
        case LeftMid:
        case LeftDown: far = x >= 200; break;
        case MidTop: far = y >= 200; break;
        case MidDown: far = y <= 600; break;
        case RightTop:
        case RightMid: far = x <= 50; break;
        case RightDown: far = y <= 600 && x <= 50; break;
        default: break;
        }
        if (far) {
            setBackground(false);
            m_timerResize.stop();
            m_resizeState = 0;
        } else {
            ++m_resizeState;
            // Two moves near the edge are not enough; the third without a reset in between turns
            // the background grey.
            if (m_resizeState >= 3)
                setBackground(true);
            m_timerResize.start();
        }
    }
}

void CommunicationFrame::setBackground(bool grey)
{
    // Moves and timer ticks ask for the same state repeatedly, so a signal goes out only on a real
    // change.
    if (m_greyBackground == grey)
        return;
    m_greyBackground = grey;
    Q_EMIT backgroundChanged(grey);
}

} // namespace dalvora::calls
