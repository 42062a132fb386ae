#include "formlogvyl.h"

#include "agent/statusbar.h"
#include "agent/windows/barwindow.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace dalvora::agent {

namespace {

QFont policeCompteur(bool gras)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(8.25);
    font.setBold(gras);
    return font;
}

} // namespace

FormLogVYL::FormLogVYL(StatusBar& logic, QString appPath, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                          | Qt::WindowDoesNotAcceptFocus),
      m_logic(logic), m_appPath(std::move(appPath))
{
    setObjectName(QStringLiteral("FormLogVYL"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (int i = 0; i < 4; ++i) {
        m_icones[size_t(i)] = creerIconeEtat(this, i, this);
        QLabel* compteur = new QLabel(this);
        compteur->setObjectName(QStringLiteral("Cpt_Img%1").arg(i));
        compteur->setTextFormat(Qt::PlainText);
        compteur->setAlignment(Qt::AlignCenter);
        compteur->setFont(policeCompteur(false));
        compteur->installEventFilter(this);
        m_compteurs[size_t(i)] = compteur;
    }
    m_decompte = new QLabel(this);
    m_decompte->setObjectName(QStringLiteral("Cpt_TpsWrapUp"));
    m_decompte->setTextFormat(Qt::PlainText);
    m_decompte->setAlignment(Qt::AlignCenter);
    m_decompte->setFont(policeCompteur(true));
    m_decompte->setStyleSheet(QStringLiteral("color: #FF0000;"));
    m_decompte->installEventFilter(this);
    m_decompte->raise();

    StatusBarIcons& icons = m_logic.icons();
    connect(&icons, &StatusBarIcons::iconChanged, this, &FormLogVYL::appliquerIcone);
    connect(&m_logic.counters(), &CounterTimers::counterChanged, this, &FormLogVYL::appliquerCompteur);
    connect(&m_logic.counters(), &CounterTimers::countdownChanged, this, &FormLogVYL::appliquerDecompte);
    connect(&m_logic.layout(), &StatusBarLayout::geometryChanged, this, &FormLogVYL::appliquerGeometrie);
    connect(&m_logic.layout(), &StatusBarLayout::pointerChanged, this, &FormLogVYL::appliquerPointeurs);
    connect(&m_logic, &StatusBar::visibilityChanged, this, &FormLogVYL::appliquerVisibilite);
    connect(&m_logic, &StatusBar::raiseRequested, this, &FormLogVYL::mettreAuPremierPlan);

    noterEcran();
    appliquerGeometrie();
    for (int i = 0; i < 4; ++i) {
        appliquerIcone(i);
        appliquerCompteur(i);
    }
    appliquerDecompte();
    appliquerPointeurs();
    appliquerVisibilite(m_logic.isVisible());
}

void FormLogVYL::noterEcran()
{
    noterEcranBarre(this, m_logic.layout());
}

void FormLogVYL::appliquerGeometrie()
{
    const StatusBarLayout& l = m_logic.layout();
    const double dpi = logicalDpiX();
    appliquerGeometrieBarre(this, l);
    const QSize compteur = platform::twipsVersPixels(
        QSize(StatusBarLayout::kCompteurLargeur, StatusBarLayout::kCompteurHauteur), dpi);
    for (int i = 0; i < 4; ++i) {
        placerIconeEtat(m_icones[size_t(i)], l, i);
        m_compteurs[size_t(i)]->setGeometry(
            QRect(platform::twipsVersPixels(l.compteur(i), dpi), compteur));
        appliquerIcone(i);
    }
    m_decompte->setGeometry(QRect(platform::twipsVersPixels(l.decompte(), dpi),
                                  compteur));
}

void FormLogVYL::appliquerIcone(int index)
{
    appliquerIconeEtat(m_icones.at(size_t(index)), m_appPath, index, m_logic.icons().icone(index));
}

void FormLogVYL::appliquerCompteur(int index)
{
    m_compteurs.at(size_t(index))->setText(m_logic.counters().Cpt_Img(index));
}

void FormLogVYL::appliquerDecompte()
{
    m_decompte->setText(m_logic.counters().Cpt_TpsWrapUp());
    m_decompte->setVisible(m_logic.counters().Cpt_TpsWrapUpVisible());
}

void FormLogVYL::appliquerPointeurs()
{
    const StatusBarLayout& l = m_logic.layout();
    setCursor(formePointeur(l.pointeurFenetre()));
    for (int i = 0; i < 4; ++i)
        m_icones[size_t(i)]->setCursor(formePointeur(l.pointeurIcone(i)));
}

void FormLogVYL::appliquerVisibilite(bool visible)
{
    if (visible) {
        noterEcran();
        show();
    } else {
        hide();
    }
}

void FormLogVYL::mettreAuPremierPlan()
{
    noterEcran();
    appliquerGeometrie();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

bool FormLogVYL::eventFilter(QObject* watched, QEvent* event)
{
    int icone = -1;
    int clic = -1; // the icon that a click on this control stands for
    for (int i = 0; i < 4; ++i) {
        if (watched == m_icones[size_t(i)])
            icone = clic = i;
        else if (watched == m_compteurs[size_t(i)])
            clic = i;
    }
    if (watched == m_decompte)
        clic = StatusBarIcons::kWrapUp;
    if (clic < 0)
        return QWidget::eventFilter(watched, event);

    const ActionSouris a = sourisSurIcone(*this, *static_cast<QWidget*>(watched), event, m_logic.layout(), icone);
    if (a.menu)
        Q_EMIT menuRequested();
    if (a.clic)
        m_logic.ImgEtat_Click(clic);
    return a.consomme;
}

void FormLogVYL::mousePressEvent(QMouseEvent* event)
{
    fondPresse(*this, event, m_logic.layout());
}

void FormLogVYL::mouseReleaseEvent(QMouseEvent* event)
{
    if (fondRelache(*this, event, m_logic.layout()))
        Q_EMIT menuRequested();
}

// The bar lives as long as the program; only the tray hides it.
void FormLogVYL::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace dalvora::agent
