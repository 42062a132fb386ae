#pragma once
// The numbered user-interface texts (ReadString$) and the language switch.
#include <QObject>
#include <QString>
#include <memory>

namespace dalvora::foundation {

class Logs;
class Settings;
class Dictionary;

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

    // Stores the language in the active settings file, reloads the dictionary and tells
    // the windows that exist to take their texts again.
    void SetLangueVYL(int language);

    bool isLoaded() const;
    int language() const { return m_language; }

Q_SIGNALS:
    void languageChanged();

private:
    void load(int language);

    Logs& m_logs;
    Settings& m_settings;
    std::unique_ptr<Dictionary> m_dictionary;
    bool m_loaded = false;
    int m_language = 1;
};

} // namespace dalvora::foundation
