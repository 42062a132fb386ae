#pragma once
// The program's message boxes: the user-question interface of the logic answered with
// QMessageBox, texts always as plain text.
#include "foundation/userquestions.h"

class QWidget;

namespace dalvora::foundation {

// MessageErreur: modal, critical-stop icon, a single OK button.
void MessageErreur(const platform::WaitSite& site, const QString& text, const QString& title, QWidget* parent = nullptr);

class MessageBoxes final : public UserQuestions {
public:
    explicit MessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}

    void errorMessage(const platform::WaitSite& site, const QString& text, const QString& title) override;
    void message(const platform::WaitSite& site, const QString& text, const QString& title) override;
    void information(const platform::WaitSite& site, const QString& text, const QString& title) override;
    void warning(const platform::WaitSite& site, const QString& text, const QString& title) override;
    bool yesNoQuestion(const platform::WaitSite& site, const QString& text, const QString& title) override;
    bool criticalQuestion(const platform::WaitSite& site, const QString& text, const QString& title) override;

private:
    QWidget* m_parent;
};

} // namespace dalvora::foundation
