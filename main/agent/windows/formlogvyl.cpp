#include "formlogvyl.h"

#include "agent/statusbar.h"
#include "agent/windows/barwindow.h"
#include "platform/twips.h"

#include <QLabel>
#include <QScreen>

namespace dalvora::agent {

namespace {

QFont counterFont(bool bold)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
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
        counter->setFont(counterFont(false));
        counter->installEventFilter(this);
        m_counters[size_t(i)] = counter;
    }
    m_countdown = new QLabel(this);
    m_countdown->setObjectName(QStringLiteral("Cpt_TpsWrapUp"));
    m_countdown->setTextFormat(Qt::PlainText);
    m_countdown->setAlignment(Qt::AlignCenter);
    m_countdown->setFont(counterFont(true));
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

    recordScreen();
    applyGeometry();
    for (int i = 0; i < 4; ++i) {
        applyIcon(i);
        applyCounter(i);
    }
    applyCountdown();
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
    applyBarGeometry(this, l);
    const QSize counter = platform::twipsToPixels(
        QSize(StatusBarLayout::kCounterWidth, StatusBarLayout::kCounterHeight), dpi);
    for (int i = 0; i < 4; ++i) {
        placeStateIcon(m_icons[size_t(i)], l, i);
        m_counters[size_t(i)]->setGeometry(
            QRect(platform::twipsToPixels(l.counter(i), dpi), counter));
        applyIcon(i);
    }
    m_countdown->setGeometry(QRect(platform::twipsToPixels(l.countdown(), dpi),
                                  counter));
}

void FormLogVYL::applyIcon(int index)
{
    applyStateIcon(m_icons.at(size_t(index)), appPath(), index, m_logic.icons().icon(index));
}

void FormLogVYL::applyCounter(int index)
{
    m_counters.at(size_t(index))->setText(m_logic.counters().Cpt_Img(index));
}

void FormLogVYL::applyCountdown()
{
    m_countdown->setText(m_logic.counters().Cpt_TpsWrapUp());
    m_countdown->setVisible(m_logic.counters().Cpt_TpsWrapUpVisible());
}

void FormLogVYL::applyPointers()
{
    const StatusBarLayout& l = m_logic.layout();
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
