#pragma once
// Qt's own texts in the dictionary's language: the standard buttons of the boxes, the month
// and day names of the date pickers and calendars. At each load of the dictionary Qt's
// translation of that language is installed and the default locale set to it, and the
// windows that exist take them at once.
#include <QObject>
#include <QTranslator>

namespace dalvora::foundation {

class Texts;

class QtTranslation : public QObject {
    Q_OBJECT
public:
    explicit QtTranslation(const Texts& texts, QObject* parent = nullptr);

private:
    void apply();

    const Texts& m_texts;
    QTranslator m_translator;
};

} // namespace dalvora::foundation
