#include "texts.h"

#include "dictionary.h"
#include "logs.h"
#include "platform/numbers.h"
#include "settings.h"
#include "textorder.h"

namespace dalvora::foundation {

Texts::Texts(Logs& logs, Settings& settings, QObject* parent)
    : QObject(parent), m_logs(logs), m_settings(settings), m_dictionary(std::make_unique<Dictionary>()),
      m_order(std::make_unique<TextOrder>())
{
}

Texts::~Texts() = default;

bool Texts::isLoaded() const
{
    return m_loaded;
}

void Texts::load(const QString& languageText)
{
    m_dictionary->unload();
    m_found.clear();
    m_dictionary->setFirstFile(m_settings.AppPath() + QStringLiteral("/VYL.lg"));
    m_dictionary->setSecondFile(m_settings.AppPath() + QStringLiteral("/language.txt"));
    m_dictionary->setLanguage(languageText);
    m_dictionary->load();
    // The dictionary counts as set even when its load failed: every text
    // then shows as its key. The failure itself is logged once per load.
    m_loaded = true;
    m_language = m_dictionary->language();
    m_order->setLocale(locale());
    const QStringList& problems = m_dictionary->problems();
    if (!problems.isEmpty()) {
        QString description = problems.first();
        if (problems.size() > 1)
            description += QStringLiteral(" (et ") + QString::number(problems.size() - 1)
                           + QStringLiteral(" autre(s))");
        m_logs.LogErreur(QStringLiteral("Chargement dictionnaire"), description);
    }
    Q_EMIT loaded();
}

void Texts::loadAtStart()
{
    qint64 index = platform::valInteger(m_settings.LireParam(sections::kVyl, keys::kLangue));
    if (index == 0)
        index = 1;
    load(QString::number(index));
}

QString Texts::ReadString(int id) const
{
    if (!m_loaded) {
        m_logs.LogErreur(QStringLiteral("ReadString$"), QStringLiteral("Dictionnaire non Chargé "));
        return QString();
    }
    if (const auto known = m_found.constFind(id); known != m_found.constEnd())
        return *known;
    const QString key = QLatin1Char('#') + QString::number(id);
    const QString answer = m_dictionary->lookup(key);
    if (answer.trimmed() == key)
        m_logs.LogErreur(QStringLiteral("ReadString$:") + QString::number(id), QStringLiteral(" "));
    else
        m_found.insert(id, answer);
    return answer;
}

QLocale Texts::locale() const
{
    switch (m_language) {
    case 2: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 3: return QLocale(QLocale::German, QLocale::Germany);
    case 4: return QLocale(QLocale::Catalan, QLocale::Spain);
    case 5: return QLocale(QLocale::Spanish, QLocale::Spain);
    default: return QLocale(QLocale::French, QLocale::France);
    }
}

void Texts::SetLangueVYL(int language)
{
    m_settings.EcrireParam(sections::kVyl, keys::kLangue, QString::number(language));
    // The 0-to-1 default of the start is not applied here; the dictionary falls back to
    // language 1 for an index it does not know, and says so in the error log.
    load(QString::number(language));
    // Windows that exist take their texts again (main window caption: text 100, the tray
    // menus and tooltips, the status bar's icons; the keypad is reopened and an open
    // communications window closed by their owners). No window is created by the switch.
    Q_EMIT languageChanged();
}

} // namespace dalvora::foundation
