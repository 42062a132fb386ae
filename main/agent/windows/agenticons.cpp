#include "agenticons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dalvora::agent {

namespace {

enum class Forme { Disque, CarreVide, CarrePlein };

struct Dessin {
    Forme forme;
    QColor couleur;
    QString lettre; // drawn in the middle; empty for none
};

Dessin dessin(AgentIcon icon)
{
    const QColor teal(0, 128, 128);
    const QColor automate(200, 160, 0);
    switch (icon) {
    case AgentIcon::IconeAgentACDStop: return {Forme::Disque, QColor(128, 128, 128), QStringLiteral("-")};
    case AgentIcon::FeuVertIco: return {Forme::Disque, QColor(0, 170, 0), {}};
    case AgentIcon::FeuOrangeIco: return {Forme::Disque, QColor(255, 140, 0), {}};
    case AgentIcon::FeuRougeIco: return {Forme::Disque, QColor(210, 0, 0), {}};
    case AgentIcon::FeuSonnerie: return {Forme::Disque, QColor(255, 140, 0), QStringLiteral("!")};
    case AgentIcon::FeuVoix: return {Forme::Disque, QColor(0, 170, 0), QStringLiteral("V")};
    case AgentIcon::FeuBleuIco: return {Forme::Disque, QColor(0, 80, 220), {}};
    case AgentIcon::FeuPauseCafe: return {Forme::Disque, QColor(120, 70, 20), QStringLiteral("P")};
    case AgentIcon::FeuPauseAdministrative: return {Forme::Disque, QColor(130, 0, 160), QStringLiteral("R")};
    case AgentIcon::IcoReservedMail: return {Forme::CarreVide, teal, QStringLiteral("M")};
    case AgentIcon::IcoReservedTache: return {Forme::CarreVide, teal, QStringLiteral("T")};
    case AgentIcon::IcoReservedTchat: return {Forme::CarreVide, teal, QStringLiteral("C")};
    case AgentIcon::IcoMail: return {Forme::CarrePlein, teal, QStringLiteral("M")};
    case AgentIcon::IcoTache: return {Forme::CarrePlein, teal, QStringLiteral("T")};
    case AgentIcon::IcoTchat: return {Forme::CarrePlein, teal, QStringLiteral("C")};
    case AgentIcon::Ico1Automate: return {Forme::Disque, automate, QStringLiteral("1")};
    case AgentIcon::Ico2Automate: return {Forme::Disque, automate, QStringLiteral("2")};
    case AgentIcon::Ico3Automate: return {Forme::Disque, automate, QStringLiteral("3")};
    }
    return {Forme::Disque, Qt::black, {}};
}

// A simple glyph for each letter, so that the icons do not depend on the fonts installed.
void tracerLettre(QPainter& p, const QString& lettre, int size)
{
    const qreal u = size / 8.0;
    QPainterPath path;
    const QChar c = lettre.isEmpty() ? QChar() : lettre.at(0);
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
    p.drawPath(path);
}

} // namespace

QImage imageIcone(AgentIcon icon, int size)
{
    const Dessin d = dessin(icon);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre(1, 1, size - 2, size - 2);
    QColor trait = Qt::white;
    switch (d.forme) {
    case Forme::Disque:
        p.setPen(QPen(d.couleur.darker(150), 1));
        p.setBrush(d.couleur);
        p.drawEllipse(cadre);
        break;
    case Forme::CarrePlein:
        p.setPen(QPen(d.couleur.darker(150), 1));
        p.setBrush(d.couleur);
        p.drawRoundedRect(cadre, size / 6.0, size / 6.0);
        break;
    case Forme::CarreVide:
        p.setPen(QPen(d.couleur, size / 10.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(cadre.adjusted(1, 1, -1, -1), size / 6.0, size / 6.0);
        trait = d.couleur;
        break;
    }
    p.setPen(QPen(trait, size / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    tracerLettre(p, d.lettre, size);
    return image;
}

QIcon iconeAgent(AgentIcon icon)
{
    QIcon out;
    for (const int size : {16, 22, 32})
        out.addPixmap(QPixmap::fromImage(imageIcone(icon, size)));
    return out;
}

} // namespace dalvora::agent
