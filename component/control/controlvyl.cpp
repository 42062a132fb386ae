#include "controlvyl.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace dalvora::component {

namespace {

// The panel's layout in pixels at 96 dpi (15 twips a pixel).
constexpr QSize kTaille(127, 64);
constexpr QRect kImage(74, 2, 32, 32);
constexpr QRect kLibelle(5, 7, 68, 18);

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

ControlVYL::ControlVYL(bool sure, ModuleVYL& module, FabriqueApiVYL& fabrique, DureesVYL durees, QWidget* parent)
    : QWidget(parent), m_composant(BuildVYL{Hote::Controle, sure}, module, fabrique, durees)
{
    setObjectName(QStringLiteral("ControlVYL"));
    setFixedSize(kTaille);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(fond);

    auto* picture = new QLabel(this);
    picture->setGeometry(kImage);
    picture->setPixmap(image());
    auto* libelle = new QLabel(QStringLiteral("Velmor VYL"), this);
    libelle->setGeometry(kLibelle);
    libelle->setAlignment(Qt::AlignCenter);
    libelle->setFrameShape(QFrame::Box);

    connect(&m_composant, &ComposantVYL::evenement, this, &ControlVYL::evenement);
}

} // namespace dalvora::component
