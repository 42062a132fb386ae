/*
 * Draws the control's small fixed panel and holds the component that does the work. The
 * constructor sets the component up for the control build, adds a picture and a caption, and
 * relays the component's events as the widget's own. Nothing is registered with the program until
 * the host calls StartMode.
 */
#include "controlvyl.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace dalvora::component {

namespace {

// The panel's layout in pixels at 96 dpi (15 twips a pixel).
constexpr QSize kSize(127, 64);
constexpr QRect kImage(74, 2, 32, 32);
// The caption ends at 5 + 68 = 73, just short of the picture at 74.
constexpr QRect kCaptionRect(5, 7, 68, 18);

QPixmap image()
{
    QPixmap p(kImage.size());
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 64, 64), 2));
    painter.drawEllipse(QRect(3, 3, 26, 26));
    painter.drawText(QRect(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("V"));
    return p;
}

} // namespace

ControlVYL::ControlVYL(bool safe, ModuleVYL& module, ApiVYLFactory& factory, DurationsVYL durations, QWidget* parent)
    : QWidget(parent), m_component(BuildVYL{Host::Control, safe}, module, factory, durations)
{
    setObjectName(QStringLiteral("ControlVYL"));
    setFixedSize(kSize);
    // Without this, a child widget would not paint the Window colour set below.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(background);

    auto* picture = new QLabel(this);
    picture->setGeometry(kImage);
    picture->setPixmap(image());
    auto* caption = new QLabel(QStringLiteral("Velmor VYL"), this);
    caption->setGeometry(kCaptionRect);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::Box);
    // The panel's classic 8.25 pt: the caption stands whole inside its designed box.
    QFont font = caption->font();
    font.setPointSizeF(8.25);
    caption->setFont(font);

    connect(&m_component, &ComponentVYL::evenement, this, &ControlVYL::evenement);
}

} // namespace dalvora::component
