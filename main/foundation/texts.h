#pragma once
// The numbered user-interface texts (ReadString$) and the language switch.
#include "textids.h"

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

namespace dalvora::foundation {

class Logs;
class Settings;
class Dictionary;
class TextOrder;

// A text number in a table.
struct TextId {
    constexpr explicit TextId(int n) : id(n) {}
    int id;
};

// The named texts (textids.h) and the foundation's tables of them.
namespace textids {
using namespace dalvora::textids;

// The language switch, in the order of its table.
struct Recaption {
    const char* window;
    const char* element;
    TextId text;
};
inline constexpr Recaption kLanguageSwitch[] = {
    {"ConnectFRM", "Mnu_Choixlanquage", TextId(textids::kLanguageMenu)},
    {"ConnectFRM", "MnuConfiguration", TextId(textids::kSettings)},
    {"ConnectFRM", "MnuQuitter", TextId(textids::kQuit)},
    {"ConnectFRM", "MnuStat", TextId(textids::kStatistics)},
    {"ConnectFRM", "MnuConnexion", TextId(textids::kConnect)},
    {"ConnectFRM", "MnuPostTraitement", TextId(textids::kMeeting)},
    {"ConnectFRM", "MnuPauseCafé", TextId(textids::kPause)},
    {"ConnectFRM", "MnuDisponible", TextId(textids::kReady)},
    {"ConnectFRM", "MnuDeconnexion", TextId(textids::kLogOff)},
    {"ConnectFRM", "MnuSupervision", TextId(textids::kSupervision)},
    {"ConnectFRM", "NidAgent", TextId(textids::kDalvoraAgent)},
    {"MessageFrm", "MnuMessage", TextId(textids::kVoiceMessages)},
    {"MessageFrm", "MnuAccueil", TextId(textids::kGreeting)},
    {"MessageFrm", "MnuConfiguration", TextId(textids::kMailboxSettings)},
    {"MessageFrm", "NidMessage", TextId(textids::kDalvoraVoiceMail)},
    {"AppelForm", "MnuRépertoire", TextId(textids::kDirectory)},
    {"AppelForm", "MnuRedirection", TextId(textids::kRedirection)},
    {"AppelForm", "MnuFiltrage", TextId(textids::kCallFiltering)},
    {"AppelForm", "MnuRenvoi", TextId(textids::kCallForwarding)},
    {"AppelForm", "MnuDndOn", TextId(textids::kDoNotDisturbOn)},
    {"AppelForm", "MnuDndOff", TextId(textids::kDoNotDisturbOff)},
    {"AppelForm", "MnuJournal", TextId(textids::kCallHistory)},
    {"AppelForm", "NidAppel", TextId(textids::kDalvoraCalls)},
};
// Tooltips of the status bar's state icons ImgEtat(0) to ImgEtat(3).
inline constexpr TextId kStateIconTips[] = {TextId(textids::kPause), TextId(textids::kMeeting), TextId(textids::kWrapUp), TextId(textids::kReady)};
} // namespace textids

class Texts : public QObject {
    Q_OBJECT
public:
    Texts(Logs& logs, Settings& settings, QObject* parent = nullptr);
    ~Texts() override;

    // Loads the dictionary files of the program folder for the language of the setting
    // Langue (empty or 0: 1). A step of the main window's load.
    void loadAtStart();

    // The text of number id; "#id" (and an error-log line) when it is missing, an empty
    // text (and an error-log line) before the dictionary is loaded.
    QString ReadString(int id) const;
    QString ReadString(TextId id) const { return ReadString(id.id); }

    // Stores the language in the active settings file, reloads the dictionary and tells
    // the windows that exist to take their texts again.
    void SetLangueVYL(int language);

    bool isLoaded() const;
    int language() const { return m_language; }
    // The locale of the dictionary's language, for the day and month names of dates shown
    // among its texts: French, English, German, Catalan, Spanish.
    QLocale locale() const;
    // The order of names in that language; the same object for the program's life, set
    // again at each load.
    const TextOrder& order() const { return *m_order; }
    const Dictionary& dictionary() const { return *m_dictionary; }

    // Tooltip form of a text: cut to 63 characters, as the tray's 64-character tip field.
    static QString tipText(const QString& text) { return text.left(63); }

Q_SIGNALS:
    void languageChanged();
    // The dictionary was loaded, at the start or by a switch: language() and locale() hold.
    void loaded();

private:
    void load(const QString& languageText);

    Logs& m_logs;
    Settings& m_settings;
    std::unique_ptr<Dictionary> m_dictionary;
    bool m_loaded = false;
    int m_language = 1;
    std::unique_ptr<TextOrder> m_order;
    // The texts found since the dictionary was loaded, by number (a missing one is looked
    // up, and logged, at every read).
    mutable QHash<int, QString> m_found;
};

} // namespace dalvora::foundation
