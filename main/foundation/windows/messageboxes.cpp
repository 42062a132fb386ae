/*
 * Shows message boxes that block the whole application until answered. The public functions differ
 * in icon and buttons and share one function, which waits through runBox under the caller's wait
 * site.
 */
#include "messageboxes.h"

#include "foundation/windows/windowwaits.h"
#include "platform/clock.h"

#include <QMessageBox>

namespace dalvora::foundation {
namespace {

// Once the program's end is asked no box opens: Qt would close it at once, unanswered.
int run(const platform::WaitSite& site, QMessageBox::Icon icon, const QString& text, const QString& title,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault, QWidget* parent)
{
    if (platform::ProgramEnd::asked())
        return QMessageBox::NoButton;
    QMessageBox box(icon, title, text, buttons, parent);
    // A message may carry text from elsewhere; the plain format shows tags as typed instead of
    // rendering them.
    box.setTextFormat(Qt::PlainText);
    // Enter presses this button, so it has to be among the buttons given.
    box.setDefaultButton(byDefault);
    box.setWindowModality(Qt::ApplicationModal);
    return runBox(site, box);
}

} // namespace

// Serves callers that have a parent window but no MessageBoxes object. The result is dropped, as
// OK is the only answer.
void MessageErreur(const platform::WaitSite& site, const QString& text, const QString& title, QWidget* parent)
{
    run(site, QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok, parent);
}

void MessageBoxes::errorMessage(const platform::WaitSite& site, const QString& text, const QString& title)
{
    MessageErreur(site, text, title, m_parent);
}

void MessageBoxes::message(const platform::WaitSite& site, const QString& text, const QString& title)
{
    run(site, QMessageBox::NoIcon, text, title, QMessageBox::Ok, QMessageBox::Ok, m_parent);
}

void MessageBoxes::information(const platform::WaitSite& site, const QString& text, const QString& title)
{
    run(site, QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok, m_parent);
}

void MessageBoxes::warning(const platform::WaitSite& site, const QString& text, const QString& title)
{
    run(site, QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok, m_parent);
}

// Anything other than Yes gives false, including the NoButton that comes back without a box once
// the program's end is asked. A caller cannot tell that case from a No.
bool MessageBoxes::yesNoQuestion(const platform::WaitSite& site, const QString& text, const QString& title)
{
    return run(site, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes, m_parent)
           == QMessageBox::Yes;
}

// Yes stays the default here despite the critical icon, so Enter agrees.
bool MessageBoxes::criticalQuestion(const platform::WaitSite& site, const QString& text, const QString& title)
{
    return run(site, QMessageBox::Critical, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, m_parent)
           == QMessageBox::Yes;
}

} // namespace dalvora::foundation
