#pragma once
// The program's questions and messages in a test: each is recorded as its title, the
// separator and its text, in order, and every yes/no question gets `answer`.
#include "foundation/userquestions.h"

#include <QChar>
#include <QStringList>

namespace dalvora::test {

class ScriptedQuestions final : public foundation::UserQuestions {
public:
    explicit ScriptedQuestions(QChar separator = u'/', bool answer = false)
        : answer(answer), m_separator(separator)
    {
    }
    void errorMessage(const QString& text, const QString& title) override { record(text, title); }
    void message(const QString& text, const QString& title) override { record(text, title); }
    bool yesNoQuestion(const QString& text, const QString& title) override
    {
        record(text, title);
        return answer;
    }

    bool answer;
    QStringList asked;

private:
    void record(const QString& text, const QString& title) { asked << title + m_separator + text; }

    QChar m_separator;
};

} // namespace dalvora::test
