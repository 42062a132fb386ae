#pragma once
// What the two status bar windows share: their icon labels, the pictures and marks an icon
// shows, the pointer shapes of a drag, the twips of a bar's geometry, and tooltips that
// never read outside text as rich text.
#include "agent/statusbaricons.h"
#include "agent/statusbarlayout.h"

#include <QString>

class QEvent;
class QLabel;
class QMouseEvent;
class QWidget;

namespace dalvora::agent {

QString tipTexte(const QString& text);
Qt::CursorShape formePointeur(Pointeur p);
// A state icon ImgEtat(index) of the bar, whose mouse the filter watches.
QLabel* creerIconeEtat(QWidget* bar, int index, QObject* filter);
// The picture, the border, the tooltip and the Tag of the icon.
void appliquerIconeEtat(QLabel* label, const QString& appPath, int index, const IconeEtat& e);
// The bar's size and place, and the icon's place, from its layout.
void appliquerGeometrieBarre(QWidget* bar, const StatusBarLayout& l);
void placerIconeEtat(QLabel* label, const StatusBarLayout& l, int index);
// The screen that holds the bar, in twips, for the docking tests.
void noterEcranBarre(QWidget* bar, StatusBarLayout& l);

// What a mouse event on a bar's control asks of the bar: a right button's release the agent
// menu, a left release over the control its click; consomme when the bar keeps the event.
struct ActionSouris {
    bool consomme = false;
    bool menu = false;
    bool clic = false;
};
// On the control of icon `icone` (-1: a control that only clicks for an icon): a press starts
// the drag, a move shows the drag pointer, a release moves the bar and docks it.
ActionSouris sourisSurIcone(QWidget& bar, QWidget& control, QEvent* event, StatusBarLayout& l, int icone);
// On the bar's background: a press starts the drag, a release moves the bar and saves its
// place; true when the release asks for the menu.
void fondPresse(QWidget& bar, QMouseEvent* event, StatusBarLayout& l);
bool fondRelache(QWidget& bar, QMouseEvent* event, StatusBarLayout& l);

} // namespace dalvora::agent
