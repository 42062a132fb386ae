#pragma once
// The program's questions and messages in a test: each is recorded as its title, the
// separator and its text, in order, with the icon its box shows, and every yes/no question
// gets `answer`.
#include "foundation/userquestions.h"

#include <QChar>
#include <QStringList>

namespace dalvora::test {

class ScriptedQuestions final : public foundation::UserQuestions {
public:
    explicit ScriptedQuestions(QChar separator = u'/', bool reply = false)
        : answer(reply), m_separator(separator)
    {
    }
    void errorMessage(const platform::WaitSite&, const QString& text, const QString& title) override { record(text, title, "critical"); }
    void message(const platform::WaitSite&, const QString& text, const QString& title) override { record(text, title, "none"); }
    void information(const platform::WaitSite&, const QString& text, const QString& title) override { record(text, title, "information"); }
    void warning(const platform::WaitSite&, const QString& text, const QString& title) override { record(text, title, "exclamation"); }
    bool yesNoQuestion(const platform::WaitSite&, const QString& text, const QString& title) override
    {
        record(text, title, "question");
        return answer;
    }
    bool criticalQuestion(const platform::WaitSite&, const QString& text, const QString& title) override
    {
        record(text, title, "critical");
        return answer;
    }

    bool answer;
    QStringList asked;
    QStringList icons; // one for each of asked

private:
    void record(const QString& text, const QString& title, const char* icon)
    {
        asked << title + m_separator + text;
        icons << QString::fromLatin1(icon);
    }

    QChar m_separator;
};

} // namespace dalvora::test
