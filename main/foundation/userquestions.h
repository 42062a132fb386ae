#pragma once
// Questions and messages that logic puts to the user. The application answers with real
// message boxes (windows/messageboxes.h), tests with scripted answers. Texts are shown as
// plain text, never as rich text.
#include <QString>

namespace dalvora::foundation {

class UserQuestions {
public:
    virtual ~UserQuestions() = default;

    // MessageErreur: modal, critical-stop icon, a single OK button.
    virtual void errorMessage(const QString& text, const QString& title) = 0;
    // A modal message with no icon and a single OK button.
    virtual void message(const QString& text, const QString& title) = 0;
    // A modal message with the information icon and a single OK button.
    virtual void information(const QString& text, const QString& title) { message(text, title); }
    // A modal warning with the exclamation icon and a single OK button.
    virtual void warning(const QString& text, const QString& title) { message(text, title); }
    // A modal question with the question icon and Yes and No buttons; true for Yes.
    virtual bool yesNoQuestion(const QString& text, const QString& title) = 0;
    // The same question under the critical-stop icon, for a step the user must weigh.
    virtual bool criticalQuestion(const QString& text, const QString& title) { return yesNoQuestion(text, title); }
};

} // namespace dalvora::foundation
