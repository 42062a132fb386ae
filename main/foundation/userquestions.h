#pragma once
// Questions and messages that logic puts to the user. The application answers with real
// message boxes (windows/messageboxes.h), tests with scripted answers. Texts are shown as
// plain text, never as rich text. Each is a wait of its caller's, named by site: the handler
// that asks looks again at what it holds once the answer comes (link/link.h).
#include "platform/clock.h"

#include <QString>

namespace dalvora::foundation {

class UserQuestions {
public:
    virtual ~UserQuestions() = default;

    // MessageErreur: modal, critical-stop icon, a single OK button.
    virtual void errorMessage(const platform::WaitSite& site, const QString& text, const QString& title) = 0;
    // A modal message with no icon and a single OK button.
    virtual void message(const platform::WaitSite& site, const QString& text, const QString& title) = 0;
    // A modal message with the information icon and a single OK button.
    virtual void information(const platform::WaitSite& site, const QString& text, const QString& title) { message(site, text, title); }
    // A modal warning with the exclamation icon and a single OK button.
    virtual void warning(const platform::WaitSite& site, const QString& text, const QString& title) { message(site, text, title); }
    // A modal question with the question icon and Yes and No buttons; true for Yes.
    virtual bool yesNoQuestion(const platform::WaitSite& site, const QString& text, const QString& title) = 0;
    // The same question under the critical-stop icon, for a step the user must weigh.
    virtual bool criticalQuestion(const platform::WaitSite& site, const QString& text, const QString& title) { return yesNoQuestion(site, text, title); }
};

} // namespace dalvora::foundation
