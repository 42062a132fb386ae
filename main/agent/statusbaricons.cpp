/*
 * Keeps what the four icons show, and sends iconChanged after each write so that an observer can
 * redraw. SetImpEtat maps a state to one icon or none, clears the old marks, changes the pictures
 * where needed and marks the new icon. Two timers flip the borders of the pause and meeting icons
 * until a state change or another request stops them. Once a state has been shown at most one tag
 * is "1", and the click handling relies on that.
 */
#include "statusbaricons.h"

#include "agent/connectfrm.h"
#include "foundation/durations.h"
#include "foundation/texts.h"

namespace dalvora::agent {

StatusBarIcons::StatusBarIcons(const foundation::Texts& texts, const foundation::Durations& durations,
                               QObject* parent)
    : QObject(parent), m_texts(texts)
{
    // The blink timers start stopped: no request is pending when the bar is created.
    for (int i = 0; i < 2; ++i) {
        m_timerImg[size_t(i)].setInterval(durations.statusBarBlink);
        connect(&m_timerImg[size_t(i)], &QTimer::timeout, this, [this, i] { TimerImg_Timer(i); });
    }
}

int StatusBarIcons::iconForState(qint32 state)
{
    switch (state) {
    case etat::kIndisponible:
    case etat::kDeconnecte: return -1;
    case etat::kTraitInformatique: return kWrapUp;
    case etat::kNotReady: return kPause;
    case etat::kNotWorkReady: return kMeetingIcon;
    // A call, kCommunication, lands here too, so the ready icon stays lit during it.
    default: return kReady;
    }
}

int StatusBarIcons::activeIcon() const
{
    for (int i = 0; i < kCount; ++i)
        if (m_icons[size_t(i)].tag == QLatin1String("1"))
            return i;
    return -1;
}

void StatusBarIcons::applyTooltips()
{
    setTip(kPause, m_texts.ReadString(textids::kPause));
    setTip(kMeetingIcon, m_texts.ReadString(textids::kMeeting));
    setTip(kWrapUp, m_texts.ReadString(textids::kWrapUp));
    setTip(kReady, m_texts.ReadString(textids::kReady));
}

// An index outside 0 to 3 makes at() throw; -1 becomes a huge size_t and is caught the same way.
void StatusBarIcons::setTip(int index, const QString& tip)
{
    m_icons.at(size_t(index)).tip = tip;
    Q_EMIT iconChanged(index);
}

void StatusBarIcons::setImage(int index, StateImage image)
{
    m_icons.at(size_t(index)).image = image;
    Q_EMIT iconChanged(index);
}

void StatusBarIcons::setBorderStyle(int index, int style)
{
    m_icons.at(size_t(index)).borderStyle = style;
    Q_EMIT iconChanged(index);
}

bool StatusBarIcons::blinkActive(int index) const
{
    return index >= 0 && index < 2 && m_timerImg[size_t(index)].isActive();
}

// Stopping leaves the border as the last tick left it, so a caller that wants it gone must clear
// it as well.
void StatusBarIcons::setBlink(int index, bool on)
{
    if (index < 0 || index >= 2)
        return;
    QTimer& timer = m_timerImg[size_t(index)];
    // A running timer is left alone, because start() would begin its interval again and delay the
    // next flip.
    if (on && !timer.isActive())
        timer.start();
    else if (!on)
        timer.stop();
}

void StatusBarIcons::TimerImg_Timer(int index)
{
    // Timer and icon share their index: 0 is kPause and 1 is kMeetingIcon.
    setBorderStyle(index, icon(index).borderStyle == 0 ? 1 : 0);
}

// Touches neither pictures nor timers; callers follow it with images and lightUp as the state
// needs.
void StatusBarIcons::clearMarks()
{
    for (int i = 0; i < kCount; ++i) {
        m_icons[size_t(i)].tag.clear();
        m_icons[size_t(i)].borderStyle = 0;
        Q_EMIT iconChanged(i);
    }
}

void StatusBarIcons::lightUp(int index)
{
    m_icons.at(size_t(index)).tag = QStringLiteral("1");
    m_icons.at(size_t(index)).borderStyle = 1;
    Q_EMIT iconChanged(index);
}

// Every icon's off picture, but the lit one's for lit (-1: none).
void StatusBarIcons::images(int lit)
{
    for (int i = 0; i < kCount; ++i)
        setImage(i, i == lit ? StateImage::Lit : StateImage::Off);
}

void StatusBarIcons::showOnLoad(qint32 state)
{
    clearMarks();
    const int lit = iconForState(state);
    images(lit);
    if (lit >= 0)
        lightUp(lit);
    m_shownState = state;
}

void StatusBarIcons::SetImpEtat(qint32 state)
{
    // This also clears the border of a blinking icon. Where the wrap-up case leaves its timer
    // running, the next tick draws the border again.
    clearMarks();
    const int lit = iconForState(state);
    switch (lit) {
    case -1:
        setBlink(0, false);
        setBlink(1, false);
        images(-1);
        break;
    case kWrapUp:
        // A pause asked for during the call keeps blinking through the wrap-up.
        images(kWrapUp);
        lightUp(kWrapUp);
        break;
    case kPause:
    case kMeetingIcon:
        setBlink(0, false);
        setBlink(1, false);
        images(lit);
        lightUp(lit);
        break;
    default:
        setBlink(0, false);
        setBlink(1, false);
        // Within the ready group only the marks are set again: the pictures stay.
        if (iconForState(m_shownState) != kReady)
            images(kReady);
        lightUp(kReady);
        break;
    }
    // Stored last, because the ready case compares with the previous state: coming from a pause it
    // redraws the pictures, coming from a call it does not.
    m_shownState = state;
}

} // namespace dalvora::agent
