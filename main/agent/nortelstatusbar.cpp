/*
 * Turns reported line states into two icons, and clicks into commands. SetImpEtat passes each
 * known state to setLit, which writes the mark that ImgEtat_Click later reads, so a click asks for
 * the opposite of the last reported state. toggle() has to create the bar first.
 */
#include "nortelstatusbar.h"

#include "common/linestatus.h"
#include "common/opcodes.h"
#include "foundation/serversend.h"
#include "foundation/texts.h"

namespace dalvora::agent {

namespace nortel = common::nortel;

NortelStatusBar::NortelStatusBar(const foundation::Texts& texts, foundation::ServerSender& sender,
                                 const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_texts(texts), m_sender(sender), m_layout(settings, nortelPlan())
{
}

void NortelStatusBar::Load()
{
    // The tooltips keep the language of the load.
    m_icons[kNotReady].tip = m_texts.ReadString(textids::kMeeting);
    m_icons[kLogOn].tip = m_texts.ReadString(textids::kReady);
    // The array has four slots so that the icon numbers serve as indexes; only 1 and 3 are used.
    // Their marks are still empty, so a click before any report sends kCdeSetNotReady or
    // kCdeLogOn.
    for (const int i : {kNotReady, kLogOn}) {
        m_icons[size_t(i)].image = StateImage::Off;
        Q_EMIT iconChanged(i);
    }
    m_layout.Load();
}

void NortelStatusBar::setLit(int index, bool lit)
{
    StateIcon& e = m_icons[size_t(index)];
    e.image = lit ? StateImage::Lit : StateImage::Off;
    // The click handler decides by this mark, not by the image, so the two must change together.
    e.tag = lit ? QStringLiteral("1") : QString();
    e.borderStyle = lit ? 1 : 0;
    Q_EMIT iconChanged(index);
}

void NortelStatusBar::SetImpEtat(qint32 state)
{
    if (!m_exists)
        return;
    switch (state) {
    case nortel::kLogOn:
    case nortel::kReady:
        setLit(kNotReady, false);
        setLit(kLogOn, true);
        break;
    case nortel::kLogOff:
        setLit(kNotReady, false);
        setLit(kLogOn, false);
        break;
    // Not ready still means logged on, so both icons are lit: a click on 1 then sends
    // kCdeSetReady, a click on 3 kCdeLogOff.
    case nortel::kNotReady:
        setLit(kNotReady, true);
        setLit(kLogOn, true);
        break;
    default: break;
    }
}

void NortelStatusBar::ImgEtat_Click(int index)
{
    if (m_layout.dragFlag() || (index != kNotReady && index != kLogOn))
        return;
    const bool lit = m_icons[size_t(index)].tag == QLatin1String("1");
    const QString& commandText = index == kNotReady ? (lit ? nortel::kCdeSetReady : nortel::kCdeSetNotReady)
                                                 : (lit ? nortel::kCdeLogOff : nortel::kCdeLogOn);
    m_sender.EnvoyerServeur(common::opcode::CDE_CSTA, commandText);
}

void NortelStatusBar::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Q_EMIT visibilityChanged(visible);
}

void NortelStatusBar::toggle()
{
    if (!m_exists) {
        // Set before Load(), whose signals may lead a receiver to ask exists().
        m_exists = true;
        Load();
        setVisible(true);
        Q_EMIT raiseRequested();
    } else if (m_visible) {
        setVisible(false);
    } else {
        m_layout.restorePosition();
        setVisible(true);
        Q_EMIT raiseRequested();
    }
}

} // namespace dalvora::agent
