/*
 * Holds the end of an automatic call's card, the head of its campaign messages and the writing of
 * its call-back lines. The call-back file reads IdAutomate3 from the card object at the moment of
 * writing, so a line can still be added after the card has closed.
 */
#include "dialercard.h"

#include "logs.h"
#include "settings.h"
#include "common/fields.h"
#include "platform/cp1252.h"

#include <QFile>

namespace dalvora::foundation {

void DialerCard::FermerFicheAutoAcd()
{
    IdAutomate2.clear();
    if (!Flag_AppelAutomate)
        return;
    // Reset before the signal: a directly connected slot that calls this method again finds the
    // flag down and returns, so the closing is announced once.
    Flag_AppelAutomate = false;
    Q_EMIT ficheAutoAcdClosed();
}

QString DialerCard::header() const
{
    return common::FieldString().add(IdAutomate6).add(IdAutomate2).add(IdAutomate1).add(IdAutomate5).text();
}

CallBackFile::CallBackFile(const Settings& settings, const Logs& logs, const DialerCard& card)
    : m_settings(settings), m_logs(logs), m_card(card)
{
}

QString CallBackFile::cleanField(QString field)
{
    for (QChar& c : field) {
        // Each separator becomes one blank, so the length stays the same: "a;b" gives "a b".
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return field;
}

void CallBackFile::AjouterRelance(const QString& a0, const QString& a1, const QString& a2,
                                  const QString& a3) const
{
    const QString path = m_settings.LireClientIni(sections::kClient, keys::kFileAutoRelance).trimmed();
    if (path.isEmpty())
        return;
    QString line;
    for (const QString& field : {m_card.IdAutomate3, a0, a1, a2, a3})
        line += cleanField(field) + QLatin1Char(';');
    line += QStringLiteral("\r\n");
    QFile file(path);
    // Opened without text mode, which on Windows would turn the explicit CR LF into CR CR LF.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
        || file.write(platform::toCp1252(line)) < 0) {
        m_logs.LogErreur(QStringLiteral("AjouterRelance"), file.errorString());
    }
}

} // namespace dalvora::foundation
