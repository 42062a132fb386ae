#include "statusbarlayout.h"

#include "agent/statusbarsettings.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::agent {

namespace {

constexpr int kRangee = 2700; // the long side of the row and column layouts
constexpr int kEpaisseur = 730;

} // namespace

StatusBarLayout::StatusBarLayout(const foundation::Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
    Load();
}

void StatusBarLayout::setEcran(int width, int height)
{
    m_ecranLargeur = width;
    m_ecranHauteur = height;
}

void StatusBarLayout::Load()
{
    m_disposition = Disposition::Design;
    m_width = 2610;
    m_height = 630;
    m_icones = {QPoint(0, 15), QPoint(660, 15), QPoint(1330, 15), QPoint(1995, 15)};
    m_compteurs = {QPoint(30, 450), QPoint(690, 450), QPoint(1350, 450), QPoint(2010, 450)};
    m_decompte = QPoint(1380, 90);
    m_left = 0;
    m_top = 0;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::WindowsHorizontal()
{
    m_disposition = Disposition::Ligne;
    m_width = kRangee;
    m_height = kEpaisseur;
    m_icones = {QPoint(30, 15), QPoint(665, 15), QPoint(1330, 15), QPoint(1995, 15)};
    m_compteurs = {QPoint(30, 450), QPoint(690, 450), QPoint(1350, 450), QPoint(2010, 450)};
    m_decompte = QPoint(1380, 90);
    if (m_left > m_ecranLargeur - m_width)
        m_left = m_ecranLargeur - m_width;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::WindowsVertical()
{
    m_disposition = Disposition::Colonne;
    m_width = kEpaisseur;
    m_height = kRangee;
    m_icones = {QPoint(15, 30), QPoint(15, 665), QPoint(15, 1330), QPoint(15, 1995)};
    m_compteurs[0] = QPoint(30, m_icones[0].y() + 440);
    for (size_t i = 1; i < 4; ++i)
        m_compteurs[i] = QPoint(30, m_icones[i].y() + 420);
    m_decompte = QPoint(50, m_icones[2].y() + 60);
    Q_EMIT geometryChanged();
}

void StatusBarLayout::moveTo(int left, int top)
{
    m_left = left;
    m_top = top;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::deplacerDe(QPoint position)
{
    moveTo(m_left + position.x() - m_press.x(), m_top + position.y() - m_press.y());
}

void StatusBarLayout::pressFond(QPoint position)
{
    m_drag = true;
    m_press = position;
    m_pointeurFenetre = Pointeur::TailleTout;
    Q_EMIT pointerChanged();
}

void StatusBarLayout::releaseFond(QPoint position)
{
    if (m_drag)
        deplacerDe(position);
    m_drag = false;
    m_pointeurFenetre = Pointeur::Defaut;
    Q_EMIT pointerChanged();
    sauverPosition();
}

void StatusBarLayout::pressIcone(QPoint position)
{
    m_drag = true;
    m_press = position;
}

void StatusBarLayout::moveIcone(int index)
{
    if (!m_drag || m_pointeursIcones.at(size_t(index)) == Pointeur::TailleTout)
        return;
    m_pointeursIcones[size_t(index)] = Pointeur::TailleTout;
    Q_EMIT pointerChanged();
}

void StatusBarLayout::releaseIcone(int index, QPoint position)
{
    if (m_drag)
        deplacerDe(position);
    m_drag = false;
    m_pointeursIcones.at(size_t(index)) = Pointeur::Icone;
    Q_EMIT pointerChanged();
    docker();
    sauverPosition();
}

// Each test works on the size and position that the one before left.
void StatusBarLayout::docker()
{
    if (m_left < m_width) {
        WindowsVertical();
        moveTo(0, m_top);
    }
    if (m_top < m_height) {
        WindowsHorizontal();
        moveTo(m_left, 0);
    }
    if (m_left > m_ecranLargeur - m_width) {
        WindowsVertical();
        moveTo(m_ecranLargeur - m_width, m_top);
    }
    if (m_top > m_ecranHauteur - m_height) {
        WindowsHorizontal();
        moveTo(m_left, m_ecranHauteur - m_height);
    }
}

void StatusBarLayout::sauverPosition() const
{
    m_settings.EcrireParam(sections::kLog, keys::kLeft, QString::number(double(float(m_left))));
    m_settings.EcrireParam(sections::kLog, keys::kTop, QString::number(double(float(m_top))));
}

void StatusBarLayout::restaurerPosition()
{
    qint64 left = platform::valInteger(m_settings.LireParam(sections::kLog, keys::kLeft));
    qint64 top = platform::valInteger(m_settings.LireParam(sections::kLog, keys::kTop));
    if (left < 0 || left > m_ecranLargeur)
        left = 0;
    if (top < 0 || top > m_ecranHauteur)
        top = 0;
    moveTo(int(left), int(top));
}

} // namespace dalvora::agent
