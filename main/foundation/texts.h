#pragma once
// The numbered user-interface texts (ReadString$) and the language switch.
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

namespace dalvora::foundation {

class Logs;
class Settings;
class Dictionary;

// A text number in a table. Code names texts only as ReadString(<number>) or
// TextId(<number>) with a literal number, so that the dictionary test finds them all.
struct TextId {
    constexpr explicit TextId(int n) : id(n) {}
    int id;
};

// Texts of the foundation that windows of later issues show.
namespace textids {
inline constexpr TextId kMainCaption = TextId(100); // the main window's caption, boxes' title

// The language switch, in the order of its table.
struct Recaption {
    const char* window;
    const char* element;
    TextId text;
};
inline constexpr Recaption kLanguageSwitch[] = {
    {"ConnectFRM", "Mnu_Choixlanquage", TextId(1)},
    {"ConnectFRM", "MnuConfiguration", TextId(1400)},
    {"ConnectFRM", "MnuQuitter", TextId(1401)},
    {"ConnectFRM", "MnuStat", TextId(1402)},
    {"ConnectFRM", "MnuConnexion", TextId(1403)},
    {"ConnectFRM", "MnuPostTraitement", TextId(1404)},
    {"ConnectFRM", "MnuPauseCafé", TextId(1405)},
    {"ConnectFRM", "MnuDisponible", TextId(1406)},
    {"ConnectFRM", "MnuDeconnexion", TextId(1407)},
    {"ConnectFRM", "MnuSupervision", TextId(704)},
    {"ConnectFRM", "NidAgent", TextId(1423)},
    {"MessageFrm", "MnuMessage", TextId(1410)},
    {"MessageFrm", "MnuAccueil", TextId(1411)},
    {"MessageFrm", "MnuConfiguration", TextId(1412)},
    {"MessageFrm", "NidMessage", TextId(1420)},
    {"AppelForm", "MnuRépertoire", TextId(200)},
    {"AppelForm", "MnuRedirection", TextId(215)},
    {"AppelForm", "MnuFiltrage", TextId(216)},
    {"AppelForm", "MnuRenvoi", TextId(217)},
    {"AppelForm", "MnuDndOn", TextId(218)},
    {"AppelForm", "MnuDndOff", TextId(219)},
    {"AppelForm", "MnuJournal", TextId(669)},
    {"AppelForm", "NidAppel", TextId(1055)},
};
// Tooltips of the status bar's state icons ImgEtat(0) to ImgEtat(3).
inline constexpr TextId kStateIconTips[] = {TextId(1405), TextId(1404), TextId(1439), TextId(1406)};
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
    const Dictionary& dictionary() const { return *m_dictionary; }

    // Tooltip form of a text: cut to 63 characters, as the tray's 64-character tip field.
    static QString tipText(const QString& text) { return text.left(63); }

Q_SIGNALS:
    void languageChanged();

private:
    void load(const QString& languageText);

    Logs& m_logs;
    Settings& m_settings;
    std::unique_ptr<Dictionary> m_dictionary;
    bool m_loaded = false;
    int m_language = 1;
    // The texts found since the dictionary was loaded, by number (a missing one is looked
    // up, and logged, at every read).
    mutable QHash<int, QString> m_found;
};

} // namespace dalvora::foundation
