/*
 * Keeps a small bar of four state icons, four counters and a countdown in step with the StatusBar
 * logic. The logic's signals lead to the apply methods, which read the present value back from the
 * logic, so the window holds labels but no copy of the state. Geometry comes first among them: the
 * counters are fitted to the width of their labels, so placing the labels ends by applying icons,
 * counters and countdown again. In the other direction, the event filter turns a mouse event on a
 * label into an icon number, and iconClicked hands a number to the logic.
 */
#include "formlogvyl.h"

#include "agent/statusbar.h"
#include "agent/windows/barwindow.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace dalvora::agent {

namespace {

QFont counterFont(bool bold)
{
    // A point is 20 twips, so 8.25 points are 165 twips: the text grows with the screen's
    // resolution as the labels placed in twips do. The style hint lets Qt pick another serif font
    // if the name finds none.
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// A counter past the hour is wider than its label at the font's own width: the text is
// narrowed to the label rather than cut.
void showFitted(QLabel* label, const QString& text, bool bold)
{
    // Starts from a fresh font at each call, so the narrowing done for a long text does not stay
    // on a shorter one that follows.
    QFont font = counterFont(bold);
    const int room = label->contentsRect().width();
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > room) {
        // With 40 pixels of room and 50 needed, the first guess is 80 percent. Real glyph widths
        // need not follow the percentage exactly, so the loop takes off one percent at a time
        // until the text fits or 50 is reached. A guess already at 50 or less is used as it is,
        // and the floor of 1 keeps a label without width from asking for a stretch of 0.
        int stretch = std::max(1, 100 * room / needed);
        font.setStretch(stretch);
        while (stretch > 50 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setStretch(--stretch);
    }
    label->setFont(font);
    label->setText(text);
}

} // namespace

FormLogVYL::FormLogVYL(StatusBar& logic, QString appPath, QWidget* parent)
    : BarWindow(logic.layout(), std::move(appPath), parent), m_logic(logic)
{
    setObjectName(QStringLiteral("FormLogVYL"));
    for (int i = 0; i < 4; ++i) {
        m_icons[size_t(i)] = createStateIcon(this, i, this);
        QLabel* counter = new QLabel(this);
        counter->setObjectName(QStringLiteral("Cpt_Img%1").arg(i));
        counter->setTextFormat(Qt::PlainText);
        counter->setAlignment(Qt::AlignCenter);
        // The counter hands its events to this window, so that a click on it can count for its
        // icon.
        counter->installEventFilter(this);
        m_counters[size_t(i)] = counter;
    }
    m_countdown = new QLabel(this);
    m_countdown->setObjectName(QStringLiteral("Cpt_TpsWrapUp"));
    m_countdown->setTextFormat(Qt::PlainText);
    m_countdown->setAlignment(Qt::AlignCenter);
    m_countdown->setStyleSheet(QStringLiteral("color: #FF0000;"));
    m_countdown->installEventFilter(this);
    m_countdown->raise();

    StatusBarIcons& icons = m_logic.icons();
    connect(&icons, &StatusBarIcons::iconChanged, this, &FormLogVYL::applyIcon);
    connect(&m_logic.counters(), &CounterTimers::counterChanged, this, &FormLogVYL::applyCounter);
    connect(&m_logic.counters(), &CounterTimers::countdownChanged, this, &FormLogVYL::applyCountdown);
    connect(&m_logic.layout(), &StatusBarLayout::geometryChanged, this, &FormLogVYL::applyGeometry);
    connect(&m_logic.layout(), &StatusBarLayout::pointerChanged, this, &FormLogVYL::applyPointers);
    connect(&m_logic, &StatusBar::visibilityChanged, this, &FormLogVYL::applyVisibility);
    connect(&m_logic, &StatusBar::raiseRequested, this, &FormLogVYL::bringToFront);

    // Signals report later changes only, so the present state is applied once by hand. The screen
    // is recorded before the layout's positions are read; icons and counters need no call of their
    // own, as applyGeometry sets them.
    recordScreen();
    applyGeometry();
    applyPointers();
    applyVisibility(m_logic.isVisible());
}

void FormLogVYL::recordScreen()
{
    recordBarScreen(this, m_logic.layout());
}

void FormLogVYL::applyGeometry()
{
    const StatusBarLayout& l = m_logic.layout();
    const double dpi = logicalDpiX();
    // The window takes its place before its labels do, because place() cuts each rectangle to the
    // window's current size.
    applyBarGeometry(this, l);
    const QSize counter = platform::twipsToPixels(
        QSize(StatusBarLayout::kCounterWidth, StatusBarLayout::kCounterHeight), dpi);
    // The counters under the icons would reach past the bar's bottom edge: they end at it.
    const auto place = [&](QPoint twips) { return QRect(platform::twipsToPixels(twips, dpi), counter) & rect(); };
    for (int i = 0; i < 4; ++i) {
        placeStateIcon(m_icons[size_t(i)], l, i);
        m_counters[size_t(i)]->setGeometry(place(l.counter(i)));
        applyIcon(i);
        applyCounter(i);
    }
    m_countdown->setGeometry(place(l.countdown()));
    applyCountdown();
}

void FormLogVYL::applyIcon(int index)
{
    // An index outside 0 to 3 throws from at(), a negative one too, as it becomes a huge size_t.
    applyStateIcon(m_icons.at(size_t(index)), appPath(), index, m_logic.icons().icon(index));
}

void FormLogVYL::applyCounter(int index)
{
    showFitted(m_counters.at(size_t(index)), m_logic.counters().Cpt_Img(index), false);
}

void FormLogVYL::applyCountdown()
{
    showFitted(m_countdown, m_logic.counters().Cpt_TpsWrapUp(), true);
    m_countdown->setVisible(m_logic.counters().Cpt_TpsWrapUpVisible());
}

void FormLogVYL::applyPointers()
{
    const StatusBarLayout& l = m_logic.layout();
    // The counters and the countdown set no pointer of their own, so they show the window's.
    setCursor(pointerShape(l.windowPointer()));
    for (int i = 0; i < 4; ++i)
        m_icons[size_t(i)]->setCursor(pointerShape(l.iconPointer(i)));
}

void FormLogVYL::applyVisibility(bool visible)
{
    if (visible) {
        recordScreen();
        show();
    } else {
        hide();
    }
}

bool FormLogVYL::eventFilter(QObject* watched, QEvent* event)
{
    // Two numbers are kept because only the picture itself counts as an icon, while its counter
    // merely shares its click. An event on counter 2 gives icon -1 and clicked 2; one on picture 2
    // gives 2 and 2.
    int icon = -1;
    int clicked = -1; // the icon that a click on this control stands for
    for (int i = 0; i < 4; ++i) {
        if (watched == m_icons[size_t(i)])
            icon = clicked = i;
        else if (watched == m_counters[size_t(i)])
            clicked = i;
    }
    if (watched == m_countdown)
        clicked = StatusBarIcons::kWrapUp;
    if (clicked < 0)
        return QWidget::eventFilter(watched, event);

    return iconMouse(watched, event, icon, clicked);
}

void FormLogVYL::iconClicked(int index)
{
    m_logic.ImgEtat_Click(index);
}

} // namespace dalvora::agent
