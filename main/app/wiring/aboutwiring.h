/*
 * Holds the about box's logic, its window and references to the windows that a return to the
 * default display moves. A call to open() shows the window, whose actions run in the logic; the
 * logic then calls back into the owner to move the others. What Services and Windows refer to must
 * outlive the owner, which keeps references and no copies.
 */
#pragma once
// The about box: created on first use, shown without being modal, and the windows its
// default display moves.
#include "foundation/aboutbox.h"
#include "foundation/customersheet.h"

#include "foundation/windows/frmabout.h"

#include <QPointer>

class QWidget;

namespace dalvora::agent { class StatusBar; }
namespace dalvora::cti { class CommunicationWindow; }
namespace dalvora::history { class HistoryWindows; }
namespace dalvora::features { class QualificationPickers; }
namespace dalvora::supervision { class SupervisionWindows; }

namespace dalvora::app {

// The inheritance is private, so outside code cannot use the owner as a DefaultDisplayWindows; its
// own logic member gets that access from the constructor.
class AboutBoxOwner final : private foundation::DefaultDisplayWindows {
public:
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
    };
    struct Windows {
        agent::StatusBar& statusBar;
        cti::CommunicationWindow& communication;
        QWidget& communicationView; // FrmCommunication as drawn
        const QWidget& dialPad;     // ObjTelephone
        supervision::SupervisionWindows& supervision;
        history::HistoryWindows& database; // FormAnnuaireVYL, when open
        features::QualificationPickers& qualification;
    };

    AboutBoxOwner(Services services, Windows windows);
    ~AboutBoxOwner() override;

    // The configuration dialog's about button.
    void open();
    // Null until the first open().
    foundation::FrmAbout* window() const { return m_window; }
    foundation::AboutBox& logic() { return m_logic; }

private:
    void statusBarToTopLeft() override;
    void resetCommunicationWindow() override;
    void qualificationToScreenCentre() override;
    void supervisionToTopLeft() override;
    void directoryToTopLeft() override;

    Services m_s;
    Windows m_w;
    foundation::SystemLauncher m_launcher;
    // Declared after m_launcher, which its constructor takes by reference.
    foundation::AboutBox m_logic;
    QPointer<foundation::FrmAbout> m_window;
};

} // namespace dalvora::app
