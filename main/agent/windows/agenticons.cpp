/*
 * Paints the tray pictures with vector shapes, so no image files are needed. drawing() maps an
 * icon to a shape, a colour and an optional letter; iconImage() paints the shape first and the
 * letter over it, and agentIcon() collects that picture at three sizes. Letters and line widths
 * scale with the requested size, so one description serves them all.
 */
#include "agenticons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dalvora::agent {

namespace {

enum class Shape { Disc, EmptySquare, FilledSquare };

struct Drawing {
    Shape shape;
    QColor color;
    QString letter; // drawn in the middle; empty for none
};

Drawing drawing(AgentIcon icon)
{
    // One colour for six icons: the letter tells M, T and C apart, and the empty or filled square
    // tells the IcoReserved icons from the others.
    const QColor teal(0, 128, 128);
    const QColor dialler(200, 160, 0);
    switch (icon) {
    case AgentIcon::IconeAgentACDStop: return {Shape::Disc, QColor(128, 128, 128), QStringLiteral("-")};
    case AgentIcon::FeuVertIco: return {Shape::Disc, QColor(0, 170, 0), {}};
    case AgentIcon::FeuOrangeIco: return {Shape::Disc, QColor(255, 140, 0), {}};
    case AgentIcon::FeuRougeIco: return {Shape::Disc, QColor(210, 0, 0), {}};
    case AgentIcon::FeuSonnerie: return {Shape::Disc, QColor(255, 140, 0), QStringLiteral("!")};
    case AgentIcon::FeuVoix: return {Shape::Disc, QColor(0, 170, 0), QStringLiteral("V")};
    case AgentIcon::FeuBleuIco: return {Shape::Disc, QColor(0, 80, 220), {}};
    case AgentIcon::FeuPauseCafe: return {Shape::Disc, QColor(120, 70, 20), QStringLiteral("P")};
    case AgentIcon::FeuPauseAdministrative: return {Shape::Disc, QColor(130, 0, 160), QStringLiteral("R")};
    case AgentIcon::IcoReservedMail: return {Shape::EmptySquare, teal, QStringLiteral("M")};
    case AgentIcon::IcoReservedTache: return {Shape::EmptySquare, teal, QStringLiteral("T")};
    case AgentIcon::IcoReservedTchat: return {Shape::EmptySquare, teal, QStringLiteral("C")};
    case AgentIcon::IcoMail: return {Shape::FilledSquare, teal, QStringLiteral("M")};
    case AgentIcon::IcoTache: return {Shape::FilledSquare, teal, QStringLiteral("T")};
    case AgentIcon::IcoTchat: return {Shape::FilledSquare, teal, QStringLiteral("C")};
    case AgentIcon::Ico1Automate: return {Shape::Disc, dialler, QStringLiteral("1")};
    case AgentIcon::Ico2Automate: return {Shape::Disc, dialler, QStringLiteral("2")};
    case AgentIcon::Ico3Automate: return {Shape::Disc, dialler, QStringLiteral("3")};
    }
    // An icon value without a case above still gets a visible picture: a black disc with no
    // letter.
    return {Shape::Disc, Qt::black, {}};
}

// A simple glyph for each letter, so that the icons do not depend on the fonts installed.
void drawLetter(QPainter& p, const QString& letter, int size)
{
    // Glyphs are laid out on a grid of 8 by 8 units. At size 32 a unit is 4 pixels, so '-' runs
    // from (8, 16) to (24, 16).
    const qreal u = size / 8.0;
    QPainterPath path;
    // An empty text gives the null character, which has no case below, so nothing is drawn.
    const QChar c = letter.isEmpty() ? QChar() : letter.at(0);
    switch (c.unicode()) {
    case '-': path.moveTo(2 * u, 4 * u); path.lineTo(6 * u, 4 * u); break;
    case '!': path.moveTo(4 * u, 2 * u); path.lineTo(4 * u, 4.5 * u); path.moveTo(4 * u, 5.5 * u); path.lineTo(4 * u, 6 * u); break;
    case 'V': path.moveTo(2.5 * u, 2.5 * u); path.lineTo(4 * u, 5.5 * u); path.lineTo(5.5 * u, 2.5 * u); break;
    case 'P': path.moveTo(3 * u, 6 * u); path.lineTo(3 * u, 2 * u); path.lineTo(5 * u, 2 * u); path.lineTo(5 * u, 4 * u); path.lineTo(3 * u, 4 * u); break;
    case 'R': path.moveTo(3 * u, 6 * u); path.lineTo(3 * u, 2 * u); path.lineTo(5 * u, 2 * u); path.lineTo(5 * u, 4 * u); path.lineTo(3 * u, 4 * u); path.lineTo(5 * u, 6 * u); break;
    case 'M': path.moveTo(2.5 * u, 6 * u); path.lineTo(2.5 * u, 2 * u); path.lineTo(4 * u, 4 * u); path.lineTo(5.5 * u, 2 * u); path.lineTo(5.5 * u, 6 * u); break;
    case 'T': path.moveTo(2.5 * u, 2 * u); path.lineTo(5.5 * u, 2 * u); path.moveTo(4 * u, 2 * u); path.lineTo(4 * u, 6 * u); break;
    case 'C': path.moveTo(5.5 * u, 2 * u); path.lineTo(2.5 * u, 2 * u); path.lineTo(2.5 * u, 6 * u); path.lineTo(5.5 * u, 6 * u); break;
    case '1': path.moveTo(3 * u, 3 * u); path.lineTo(4 * u, 2 * u); path.lineTo(4 * u, 6 * u); break;
    case '2': path.moveTo(2.5 * u, 2 * u); path.lineTo(5.5 * u, 2 * u); path.lineTo(5.5 * u, 4 * u); path.lineTo(2.5 * u, 4 * u); path.lineTo(2.5 * u, 6 * u); path.lineTo(5.5 * u, 6 * u); break;
    case '3': path.moveTo(2.5 * u, 2 * u); path.lineTo(5.5 * u, 2 * u); path.lineTo(5.5 * u, 6 * u); path.lineTo(2.5 * u, 6 * u); path.moveTo(3 * u, 4 * u); path.lineTo(5.5 * u, 4 * u); break;
    default: return;
    }
    // The path is stroked with the caller's pen; the caller must have cleared the brush, or Qt
    // would fill open outlines such as 'C'.
    p.drawPath(path);
}

} // namespace

QImage iconImage(AgentIcon icon, int size)
{
    const Drawing d = drawing(icon);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side, so the outline is not cut off at the image edge: size
    // 32 gives a 30 by 30 box.
    const QRectF frameBox(1, 1, size - 2, size - 2);
    QColor stroke = Qt::white;
    switch (d.shape) {
    case Shape::Disc:
        p.setPen(QPen(d.color.darker(150), 1));
        p.setBrush(d.color);
        p.drawEllipse(frameBox);
        break;
    case Shape::FilledSquare:
        p.setPen(QPen(d.color.darker(150), 1));
        p.setBrush(d.color);
        p.drawRoundedRect(frameBox, size / 6.0, size / 6.0);
        break;
    case Shape::EmptySquare:
        p.setPen(QPen(d.color, size / 10.0));
        p.setBrush(Qt::white);
        // The wide pen needs the extra pixel of inset: at size 32 it is 3.2 wide and reaches 1.6
        // outside the box, so from 2 it ends at 0.4, still inside the image.
        p.drawRoundedRect(frameBox.adjusted(1, 1, -1, -1), size / 6.0, size / 6.0);
        // A white letter would vanish on the white inside.
        stroke = d.color;
        break;
    }
    p.setPen(QPen(stroke, size / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    drawLetter(p, d.letter, size);
    return image;
}

QIcon agentIcon(AgentIcon icon)
{
    QIcon out;
    // Each size is painted on its own, so Qt need not scale one picture down for a small tray.
    for (const int size : {16, 22, 32})
        out.addPixmap(QPixmap::fromImage(iconImage(icon, size)));
    return out;
}

} // namespace dalvora::agent
