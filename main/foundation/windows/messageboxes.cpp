#include "messageboxes.h"

#include "platform/clock.h"

#include <QMessageBox>

namespace dalvora::foundation {
namespace {

// Once the program's end is asked no box opens: Qt would close it at once, unanswered.
int run(QMessageBox::Icon icon, const QString& text, const QString& title,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault, QWidget* parent)
{
    if (platform::ProgramEnd::asked())
        return QMessageBox::NoButton;
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(byDefault);
    box.setWindowModality(Qt::ApplicationModal);
    // The agent answers while the link goes on, whatever wait the asking handler is in.
    return platform::runNested(platform::NestedWaits::Kind::Arrivals, [&] { return box.exec(); });
}

} // namespace

void MessageErreur(const QString& text, const QString& title, QWidget* parent)
{
    run(QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok, parent);
}

void MessageBoxes::errorMessage(const QString& text, const QString& title)
{
    MessageErreur(text, title, m_parent);
}

void MessageBoxes::message(const QString& text, const QString& title)
{
    run(QMessageBox::NoIcon, text, title, QMessageBox::Ok, QMessageBox::Ok, m_parent);
}

void MessageBoxes::information(const QString& text, const QString& title)
{
    run(QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok, m_parent);
}

void MessageBoxes::warning(const QString& text, const QString& title)
{
    run(QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok, m_parent);
}

bool MessageBoxes::yesNoQuestion(const QString& text, const QString& title)
{
    return run(QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes, m_parent)
           == QMessageBox::Yes;
}

bool MessageBoxes::criticalQuestion(const QString& text, const QString& title)
{
    return run(QMessageBox::Critical, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, m_parent)
           == QMessageBox::Yes;
}

} // namespace dalvora::foundation
