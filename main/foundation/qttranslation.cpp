#include "foundation/qttranslation.h"

#include "foundation/texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace dalvora::foundation {

QtTranslation::QtTranslation(const Texts& texts, QObject* parent) : QObject(parent), m_texts(texts)
{
    connect(&m_texts, &Texts::loaded, this, &QtTranslation::apply);
}

void QtTranslation::apply()
{
    const QLocale locale = m_texts.locale();
    QLocale::setDefault(locale);
    QCoreApplication::removeTranslator(&m_translator);
    // English is Qt's own: no translation file, none installed.
    if (m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_translator);
    // The windows that keep the locale they were made with take the new one.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

} // namespace dalvora::foundation
