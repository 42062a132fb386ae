#include "formlogvyl.h"

#include "agent/statusbar.h"
#include "agent/windows/statusbarpictures.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace dalvora::agent {

namespace {

// Tooltips may hold a server's text (the pause reason): never read as rich text.
QString tipTexte(const QString& text)
{
    return text.isEmpty() ? text
                          : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped()
                                + QStringLiteral("</p>");
}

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
        QLabel* icone = new QLabel(this);
        icone->setObjectName(QStringLiteral("ImgEtat%1").arg(i));
        icone->setAlignment(Qt::AlignCenter);
        icone->setMouseTracking(true);
        icone->installEventFilter(this);
        m_icones[size_t(i)] = icone;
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

QPoint FormLogVYL::enTwips(QPointF pixels) const
{
    return platform::pixelsVersTwips(pixels, logicalDpiX());
}

void FormLogVYL::noterEcran()
{
    if (const QScreen* s = screen()) {
        const double dpi = logicalDpiX();
        const QSize ecran = platform::pixelsVersTwips(s->geometry().size(), dpi);
        m_logic.layout().setEcran(ecran.width(), ecran.height());
    }
}

void FormLogVYL::appliquerGeometrie()
{
    const StatusBarLayout& l = m_logic.layout();
    const double dpi = logicalDpiX();
    setFixedSize(platform::twipsVersPixels(l.width(), dpi), platform::twipsVersPixels(l.height(), dpi));
    move(platform::twipsVersPixels(l.left(), dpi), platform::twipsVersPixels(l.top(), dpi));
    const int icone = platform::twipsVersPixels(StatusBarLayout::kIconeTaille, dpi);
    const QSize compteur = platform::twipsVersPixels(
        QSize(StatusBarLayout::kCompteurLargeur, StatusBarLayout::kCompteurHauteur), dpi);
    for (int i = 0; i < 4; ++i) {
        m_icones[size_t(i)]->setGeometry(QRect(platform::twipsVersPixels(l.icone(i), dpi), QSize(icone, icone)));
        m_compteurs[size_t(i)]->setGeometry(
            QRect(platform::twipsVersPixels(l.compteur(i), dpi), compteur));
        appliquerIcone(i);
    }
    m_decompte->setGeometry(QRect(platform::twipsVersPixels(l.decompte(), dpi),
                                  compteur));
}

void FormLogVYL::appliquerIcone(int index)
{
    const IconeEtat& e = m_logic.icons().icone(index);
    QLabel* label = m_icones.at(size_t(index));
    const int taille = qMax(1, label->width() - 2);
    label->setPixmap(imageEtat(m_appPath, index, e.image, taille));
    label->setFrameStyle(e.borderStyle == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
    label->setToolTip(tipTexte(e.tip));
    label->setProperty("Tag", e.tag);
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
    auto forme = [](Pointeur p) {
        switch (p) {
        case Pointeur::TailleTout: return Qt::SizeAllCursor;
        case Pointeur::Icone: return Qt::PointingHandCursor;
        case Pointeur::Defaut: break;
        }
        return Qt::ArrowCursor;
    };
    const StatusBarLayout& l = m_logic.layout();
    setCursor(forme(l.pointeurFenetre()));
    for (int i = 0; i < 4; ++i)
        m_icones[size_t(i)]->setCursor(forme(l.pointeurIcone(i)));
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

    auto* souris = dynamic_cast<QMouseEvent*>(event);
    if (souris && souris->button() == Qt::RightButton) {
        if (event->type() == QEvent::MouseButtonRelease)
            Q_EMIT menuRequested();
        return true;
    }
    StatusBarLayout& l = m_logic.layout();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Taken here, so that the release comes back to this control.
        if (icone >= 0)
            l.pressIcone(enTwips(souris->position()));
        return true;
    case QEvent::MouseMove:
        if (icone >= 0)
            l.moveIcone(icone);
        return false;
    case QEvent::MouseButtonRelease: {
        const bool dessus = static_cast<QWidget*>(watched)->rect().contains(souris->position().toPoint());
        if (icone >= 0) {
            noterEcran();
            l.releaseIcone(icone, enTwips(souris->position()));
        }
        // The click comes after the release, over the control that was pressed.
        if (dessus)
            m_logic.ImgEtat_Click(clic);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void FormLogVYL::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_logic.layout().pressFond(enTwips(event->position()));
}

void FormLogVYL::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        Q_EMIT menuRequested();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_logic.layout().releaseFond(enTwips(event->position()));
}

// The bar lives as long as the program; only the tray hides it.
void FormLogVYL::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace dalvora::agent
