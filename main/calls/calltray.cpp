/*
 * Builds the call menu's entries and runs the tray icon's life. Load() takes a snapshot of the
 * line's state, sets the directory entry, the captions and the tooltip, then signals whether the
 * icon shows. Menu choices and clicks end in a database window, in loading the communication
 * window or in a signal. Being loaded and showing an icon are two flags, so a loaded tray without
 * an icon still answers a left click.
 */
#include "calls/calltray.h"

#include "calls/calldatabasewindows.h"
#include "cti/communicationwindow.h"
#include "foundation/logs.h"
#include "foundation/texts.h"

namespace dalvora::calls {

namespace {

using namespace callmenu;
const QString kMnuAnnuleRenvoiMatra = QStringLiteral("MnuAnnuleRenvoiMatra");
constexpr int kMatraForwardingCount = 9;

} // namespace

std::vector<cti::MenuEntry> callMenuEntries()
{
    std::vector<cti::MenuEntry> e{
        {kMnuConfigAppel, {}, false, QStringLiteral("Configuration du poste"), false, true},
        {kMnuRepertoire, kMnuConfigAppel, false, {}, true, true},
        {kMnuJournal, kMnuConfigAppel, false, {}, true, true},
        {QStringLiteral("mnuSep2"), kMnuConfigAppel, true, {}, true, true},
        {QStringLiteral("MnuRedirection"), kMnuConfigAppel, false, {}, false, true},
        {kMnuFiltrage, kMnuConfigAppel, false, {}, false, true},
        {QStringLiteral("mnuSep0"), kMnuConfigAppel, true, {}, true, true},
        {QStringLiteral("MnuRenvoi"), kMnuConfigAppel, false, {}, false, true},
        {QStringLiteral("MnuAnnulerRenvoi"), kMnuConfigAppel, false, {}, false, true},
        {kMnuAnnuleRenvoiMatra, kMnuConfigAppel, false, QStringLiteral("Annuler RenvoiMatra"), false, true}};
    // Yields MnuRenvMatra(1) to MnuRenvMatra(9) under MnuAnnuleRenvoiMatra, each captioned with a
    // lone dot.
    for (int k = 1; k <= kMatraForwardingCount; ++k)
        e.push_back({QStringLiteral("MnuRenvMatra(%1)").arg(k), kMnuAnnuleRenvoiMatra, false, QStringLiteral("."), false, true});
    e.push_back({QStringLiteral("MnuVide"), kMnuConfigAppel, false, {}, true, true});
    e.push_back({QStringLiteral("mnuSep1"), kMnuConfigAppel, true, {}, true, true});
    e.push_back({QStringLiteral("MnuDndOn"), kMnuConfigAppel, false, {}, false, true});
    e.push_back({QStringLiteral("MnuDndOff"), kMnuConfigAppel, false, {}, false, true});
    return e;
}

CallTray::CallTray(cti::MenuModel& menu, const Source& source, cti::CommunicationWindow& communication,
                   CallDatabaseWindows& database, const foundation::Texts& texts, const foundation::Logs& logs,
                   QObject* parent)
    : QObject(parent), m_menu(menu), m_source(source), m_communication(communication), m_database(database),
      m_texts(texts), m_logs(logs)
{
    connect(&texts, &foundation::Texts::languageChanged, this, &CallTray::applyLanguage);
}

void CallTray::captionEntries()
{
    const struct {
        const char* name;
        int text;
    } captions[] = {{"MnuRépertoire", textids::kDirectory}, {"MnuRedirection", textids::kRedirection}, {"MnuFiltrage", textids::kCallFiltering}, {"MnuRenvoi", textids::kCallForwarding},
                    {"MnuDndOn", textids::kDoNotDisturbOn},      {"MnuDndOff", textids::kDoNotDisturbOff},      {"MnuJournal", textids::kCallHistory}};
    // These names must equal those of callMenuEntries() exactly. MnuRépertoire has an accented
    // letter, two bytes in a UTF-8 literal, so reading it as Latin-1 would give a name that
    // matches no entry.
    for (const auto& c : captions)
        m_menu.setCaption(QString::fromUtf8(c.name), m_texts.ReadString(c.text));
}

void CallTray::applyLanguage()
{
    if (!m_loaded)
        return;
    captionEntries();
    m_tip = m_texts.ReadString(textids::kCallTrayCaption);
    // The visibility is unchanged; the signal is repeated so that a listener can read the new
    // tip().
    Q_EMIT iconChanged(m_icon);
}

void CallTray::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const State e = m_source.snapshot();
    // The entry goes only when the text protocol is on and busDirectory is off. It is decided once
    // per load: a later change of state needs Unload() and Load().
    m_menu.setVisible(kMnuRepertoire, !e.textProtocol || e.busDirectory);
    captionEntries();
    m_tip = m_texts.ReadString(textids::kCallTrayCaption);
    m_icon = !e.hideTel;
    Q_EMIT iconChanged(m_icon);
}

void CallTray::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_icon = false;
    Q_EMIT iconChanged(false);
}

// m_loaded stays true, so a later Load() returns at its guard and does not bring the icon back;
// Unload() has to come first.
void CallTray::removeIcon()
{
    if (!m_icon)
        return;
    m_icon = false;
    Q_EMIT iconChanged(false);
}

void CallTray::leftButton()
{
    if (!m_loaded)
        return;
    const State e = m_source.snapshot();
    // A demo station opens the dial pad without a link.
    if (!e.demo && !e.connection)
        return;
    // The window is loaded before the signal because the dial pad opens over it.
    if (!m_communication.exists()) {
        m_logs.TraceInfo(QStringLiteral(" Charger la fenetre de communication 2"));
        m_communication.load();
    }
    Q_EMIT keypadRequested();
}

void CallTray::rightButtonReleased()
{
    if (m_menu.entry(kMnuConfigAppel).visible)
        Q_EMIT popupRequested();
}

// Whatever is not one of the three database windows leaves by its name, so for MnuRenvMatra(3) the
// receiver gets the index inside the text.
void CallTray::MenuClick(const QString& name)
{
    if (name == kMnuRepertoire)
        m_database.FormAnnuaireVYL();
    else if (name == kMnuJournal)
        m_database.FormHistorique();
    else if (name == kMnuFiltrage)
        m_database.FormFiltrage();
    else
        Q_EMIT featureRequested(name);
}

} // namespace dalvora::calls
