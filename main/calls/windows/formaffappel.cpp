/*
 * Builds a small notice once, sizes and places it, and then reuses it: showFor changes the text
 * and brings it up, OK hides it. Nothing moves it after construction.
 */
#include "formaffappel.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace dalvora::calls {

namespace {
constexpr int kBottomMargin = 500; // twips
} // namespace

FormaffAppel::FormaffAppel(const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_label(new QLabel(this)), m_ok(new QPushButton(texts.ReadString(textids::kOK), this))
{
    setObjectName(QStringLiteral("FormaffAppel"));
    foundation::showWithoutFocus(*this);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#FormaffAppel { background: #ffffe1; border: 1px solid #808080; }"
                                 " QLabel { color: black; padding: 6px; font-weight: bold; }"));
    m_label->setObjectName(QStringLiteral("LabAffAppel"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    // Hiding rather than destroying keeps the window ready for the next showFor.
    connect(m_ok, &QPushButton::clicked, this, &QWidget::hide);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 6, 1);
    layout->setSpacing(4);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_ok);
    // The size must be set first, since placeAtBottomRight works from width and height.
    resize(360, 40);
    placeAtBottomRight();
}

void FormaffAppel::placeAtBottomRight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The full screen area, not the part left free by a taskbar, so the margin counts from the
    // physical bottom edge.
    const QRect s = screen->geometry();
    // A twip is 1/1440 inch: at 96 dpi the 500 come to about 33 pixels, which puts the 40 pixel
    // window's top near 1007 on a screen 1080 high.
    const int margin = platform::twipsToPixels(kBottomMargin, screen->logicalDotsPerInchY());
    move(s.right() + 1 - width(), s.bottom() + 1 - height() - margin);
}

void FormaffAppel::showFor(const QString& text)
{
    m_label->setText(text);
    show();
    raise();
}

} // namespace dalvora::calls
