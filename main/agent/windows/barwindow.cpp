#include "barwindow.h"

#include "agent/windows/statusbarpictures.h"
#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace dalvora::agent {

QString tipTexte(const QString& text)
{
    return text.isEmpty() ? text
                          : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped()
                                + QStringLiteral("</p>");
}

Qt::CursorShape formePointeur(Pointeur p)
{
    switch (p) {
    case Pointeur::TailleTout: return Qt::SizeAllCursor;
    case Pointeur::Icone: return Qt::PointingHandCursor;
    case Pointeur::Defaut: break;
    }
    return Qt::ArrowCursor;
}

QLabel* creerIconeEtat(QWidget* bar, int index, QObject* filter)
{
    auto* icone = new QLabel(bar);
    icone->setObjectName(QStringLiteral("ImgEtat%1").arg(index));
    icone->setAlignment(Qt::AlignCenter);
    icone->setMouseTracking(true);
    icone->installEventFilter(filter);
    return icone;
}

void appliquerIconeEtat(QLabel* label, const QString& appPath, int index, const IconeEtat& e)
{
    const int taille = qMax(1, label->width() - 2);
    label->setPixmap(imageEtat(appPath, index, e.image, taille));
    label->setFrameStyle(e.borderStyle == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
    label->setToolTip(tipTexte(e.tip));
    label->setProperty("Tag", e.tag);
}

void appliquerGeometrieBarre(QWidget* bar, const StatusBarLayout& l)
{
    const double dpi = bar->logicalDpiX();
    bar->setFixedSize(platform::twipsVersPixels(l.width(), dpi), platform::twipsVersPixels(l.height(), dpi));
    bar->move(platform::twipsVersPixels(l.left(), dpi), platform::twipsVersPixels(l.top(), dpi));
}

void placerIconeEtat(QLabel* label, const StatusBarLayout& l, int index)
{
    const double dpi = label->logicalDpiX();
    const int taille = platform::twipsVersPixels(StatusBarLayout::kIconeTaille, dpi);
    label->setGeometry(QRect(platform::twipsVersPixels(l.icone(index), dpi), QSize(taille, taille)));
}

void noterEcranBarre(QWidget* bar, StatusBarLayout& l)
{
    if (const QScreen* s = bar->screen()) {
        const QSize ecran = platform::pixelsVersTwips(s->geometry().size(), bar->logicalDpiX());
        l.setEcran(ecran.width(), ecran.height());
    }
}

ActionSouris sourisSurIcone(QWidget& bar, QWidget& control, QEvent* event, StatusBarLayout& l, int icone)
{
    auto* souris = dynamic_cast<QMouseEvent*>(event);
    if (!souris)
        return {};
    if (souris->button() == Qt::RightButton)
        return {true, event->type() == QEvent::MouseButtonRelease, false};
    const QPoint twips = platform::pixelsVersTwips(souris->position(), bar.logicalDpiX());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Taken here, so that the release comes back to this control.
        if (icone >= 0)
            l.pressIcone(twips);
        return {true, false, false};
    case QEvent::MouseMove:
        if (icone >= 0)
            l.moveIcone(icone);
        return {};
    case QEvent::MouseButtonRelease: {
        const bool dessus = control.rect().contains(souris->position().toPoint());
        if (icone >= 0) {
            noterEcranBarre(&bar, l);
            l.releaseIcone(icone, twips);
        }
        // The click comes after the release, over the control that was pressed.
        return {true, false, dessus};
    }
    default: return {};
    }
}

void fondPresse(QWidget& bar, QMouseEvent* event, StatusBarLayout& l)
{
    if (event->button() == Qt::LeftButton)
        l.pressFond(platform::pixelsVersTwips(event->position(), bar.logicalDpiX()));
}

bool fondRelache(QWidget& bar, QMouseEvent* event, StatusBarLayout& l)
{
    if (event->button() == Qt::RightButton)
        return true;
    if (event->button() == Qt::LeftButton)
        l.releaseFond(platform::pixelsVersTwips(event->position(), bar.logicalDpiX()));
    return false;
}

} // namespace dalvora::agent
