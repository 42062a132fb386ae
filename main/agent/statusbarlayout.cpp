#include "statusbarlayout.h"

#include "agent/statusbarsettings.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

namespace dalvora::agent {

const PlanBarre& planStandard()
{
    static const PlanBarre plan = [] {
        PlanBarre p;
        p.design = {2610, 630, {QPoint(0, 15), QPoint(660, 15), QPoint(1330, 15), QPoint(1995, 15)},
                    {QPoint(30, 450), QPoint(690, 450), QPoint(1350, 450), QPoint(2010, 450)}, QPoint(1380, 90)};
        p.ligne = {2700, 730, {QPoint(30, 15), QPoint(665, 15), QPoint(1330, 15), QPoint(1995, 15)},
                   {QPoint(30, 450), QPoint(690, 450), QPoint(1350, 450), QPoint(2010, 450)}, QPoint(1380, 90)};
        // In a column the counters sit under their icons, the first one a little lower.
        p.colonne = {730, 2700, {QPoint(15, 30), QPoint(15, 665), QPoint(15, 1330), QPoint(15, 1995)},
                     {QPoint(30, 470), QPoint(30, 1085), QPoint(30, 1750), QPoint(30, 2415)}, QPoint(50, 1390)};
        return p;
    }();
    return plan;
}

const PlanBarre& planNortel()
{
    static const PlanBarre plan = [] {
        PlanBarre p;
        p.design = {1230, 645, {QPoint(), QPoint(0, 15), QPoint(), QPoint(600, 15)}, {}, QPoint()};
        p.ligne = {1400, 750, {QPoint(), QPoint(15, 15), QPoint(), QPoint(665, 15)}, {}, QPoint()};
        p.colonne = {750, 1400, {QPoint(), QPoint(15, 15), QPoint(), QPoint(15, 665)}, {}, QPoint()};
        return p;
    }();
    return plan;
}

StatusBarLayout::StatusBarLayout(const foundation::Settings& settings, const PlanBarre& plan, QObject* parent)
    : QObject(parent), m_settings(settings), m_plan(plan)
{
    Load();
}

void StatusBarLayout::setEcran(int width, int height)
{
    m_ecranLargeur = width;
    m_ecranHauteur = height;
}

void StatusBarLayout::appliquer(Disposition disposition, const Agencement& agencement)
{
    m_disposition = disposition;
    m_width = agencement.width;
    m_height = agencement.height;
    m_icones = agencement.icones;
    m_compteurs = agencement.compteurs;
    m_decompte = agencement.decompte;
}

void StatusBarLayout::Load()
{
    appliquer(Disposition::Design, m_plan.design);
    m_left = 0;
    m_top = 0;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::WindowsHorizontal()
{
    appliquer(Disposition::Ligne, m_plan.ligne);
    if (m_left > m_ecranLargeur - m_width)
        m_left = m_ecranLargeur - m_width;
    Q_EMIT geometryChanged();
}

void StatusBarLayout::WindowsVertical()
{
    appliquer(Disposition::Colonne, m_plan.colonne);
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
