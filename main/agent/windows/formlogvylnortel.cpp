#include "formlogvylnortel.h"

#include "agent/nortelstatusbar.h"
#include "agent/windows/barwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

namespace dalvora::agent {

FormLogVYLNORTEL::FormLogVYLNORTEL(NortelStatusBar& logic, QString appPath, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                          | Qt::WindowDoesNotAcceptFocus),
      m_logic(logic), m_appPath(std::move(appPath))
{
    setObjectName(QStringLiteral("FormLogVYLNORTEL"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_nonPret = creerIconeEtat(this, NortelStatusBar::kNotReady, this);
    m_connecte = creerIconeEtat(this, NortelStatusBar::kLogOn, this);

    connect(&m_logic, &NortelStatusBar::iconChanged, this, &FormLogVYLNORTEL::appliquerIcone);
    connect(&m_logic.layout(), &StatusBarLayout::geometryChanged, this, &FormLogVYLNORTEL::appliquerGeometrie);
    connect(&m_logic.layout(), &StatusBarLayout::pointerChanged, this, &FormLogVYLNORTEL::appliquerPointeurs);
    connect(&m_logic, &NortelStatusBar::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            hide();
    });
    connect(&m_logic, &NortelStatusBar::raiseRequested, this, &FormLogVYLNORTEL::mettreAuPremierPlan);
    appliquerGeometrie();
    appliquerPointeurs();
}

QLabel* FormLogVYLNORTEL::ImgEtat(int index) const
{
    return index == NortelStatusBar::kNotReady ? m_nonPret : index == NortelStatusBar::kLogOn ? m_connecte : nullptr;
}

void FormLogVYLNORTEL::appliquerGeometrie()
{
    const StatusBarLayout& l = m_logic.layout();
    appliquerGeometrieBarre(this, l);
    for (const int i : {NortelStatusBar::kNotReady, NortelStatusBar::kLogOn}) {
        placerIconeEtat(ImgEtat(i), l, i);
        appliquerIcone(i);
    }
}

void FormLogVYLNORTEL::appliquerIcone(int index)
{
    if (QLabel* label = ImgEtat(index))
        appliquerIconeEtat(label, m_appPath, index, m_logic.icone(index));
}

void FormLogVYLNORTEL::appliquerPointeurs()
{
    const StatusBarLayout& l = m_logic.layout();
    setCursor(formePointeur(l.pointeurFenetre()));
    for (const int i : {NortelStatusBar::kNotReady, NortelStatusBar::kLogOn})
        ImgEtat(i)->setCursor(formePointeur(l.pointeurIcone(i)));
}

void FormLogVYLNORTEL::mettreAuPremierPlan()
{
    noterEcranBarre(this, m_logic.layout());
    appliquerGeometrie();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

bool FormLogVYLNORTEL::eventFilter(QObject* watched, QEvent* event)
{
    const int icone = watched == m_nonPret ? NortelStatusBar::kNotReady
                      : watched == m_connecte ? NortelStatusBar::kLogOn
                                              : -1;
    if (icone < 0)
        return QWidget::eventFilter(watched, event);
    const ActionSouris a = sourisSurIcone(*this, *static_cast<QWidget*>(watched), event, m_logic.layout(), icone);
    if (a.menu)
        Q_EMIT menuRequested();
    if (a.clic)
        m_logic.ImgEtat_Click(icone);
    return a.consomme;
}

void FormLogVYLNORTEL::mousePressEvent(QMouseEvent* event)
{
    fondPresse(*this, event, m_logic.layout());
}

void FormLogVYLNORTEL::mouseReleaseEvent(QMouseEvent* event)
{
    if (fondRelache(*this, event, m_logic.layout()))
        Q_EMIT menuRequested();
}

// The bar lives as long as the program; only the tray hides it.
void FormLogVYLNORTEL::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace dalvora::agent
