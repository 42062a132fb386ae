#pragma once
// The call tray icon and its menu (AppelForm): a left click opens the dial pad over the
// communication window, a right click the menu of the call features, once the line's state
// made it available.
#include "cti/menumodel.h"

#include <QObject>
#include <vector>

namespace dalvora::foundation {
class Logs;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::cti { class CommunicationWindow; }

namespace dalvora::calls {

class CallDatabaseWindows;

namespace callmenu {
inline const QString kMnuConfigAppel = QStringLiteral("MnuConfigAppel");
inline const QString kMnuRepertoire = QStringLiteral("MnuRépertoire");
inline const QString kMnuJournal = QStringLiteral("MnuJournal");
inline const QString kMnuFiltrage = QStringLiteral("MnuFiltrage");
inline const QString kMnuRedirection = QStringLiteral("MnuRedirection");
} // namespace callmenu

// The entries of MnuConfigAppel, in order, with their visibility at start.
std::vector<cti::MenuEntry> callMenuEntries();

class CallTray : public QObject {
    Q_OBJECT
public:
    // What the icon's clicks read of the link and the profile.
    struct State {
        bool demo = false;             // Demo "Oui" in the station file
        bool connection = false;       // Flag_InitConnexion or Flag_ConnexionOK
        bool textProtocol = false;     // Flag_ProtocoleTexte
        bool busDirectory = false;     // Flag_HideAnnuaire: the directory may be shown
        bool hideTel = false;          // Flag_HideTel
    };
    class Source {
    public:
        virtual ~Source() = default;
        virtual State snapshot() const = 0;
    };

    CallTray(cti::MenuModel& menu, const Source& source, cti::CommunicationWindow& communication,
             CallDatabaseWindows& database, const foundation::Texts& texts, const foundation::Logs& logs,
             QObject* parent = nullptr);

    // Load, by the connection set-up: the captions and the directory entry; the icon, unless
    // the profile hides the telephone functions. A loaded one stays.
    void Load();
    // At the link's close, the log-off and the quit: the icon goes.
    void Unload();
    // On the Nortel PBX the call notification keeps no icon of its own; the window stays loaded.
    void removeIcon();
    bool loaded() const { return m_loaded; }
    bool iconVisible() const { return m_icon; }
    const QString& tip() const { return m_tip; }
    const cti::MenuModel& menu() const { return m_menu; }
    // 513 and 517.
    void leftButton();
    void rightButtonReleased();
    void MenuClick(const QString& name);

Q_SIGNALS:
    void iconChanged(bool visible);
    // The dial pad is to open over the communication window.
    void keypadRequested();
    void popupRequested();
    // An entry of the call features (forwarding, presets, do-not-disturb).
    void featureRequested(const QString& name);

private:
    void captionEntries();
    // A language switch: a loaded icon's menu entries and tooltip take the new texts.
    void applyLanguage();

    cti::MenuModel& m_menu;
    const Source& m_source;
    cti::CommunicationWindow& m_communication;
    CallDatabaseWindows& m_database;
    const foundation::Texts& m_texts;
    const foundation::Logs& m_logs;
    QString m_tip;
    bool m_loaded = false;
    bool m_icon = false;
};

} // namespace dalvora::calls
