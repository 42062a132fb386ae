/*
 * Opens the database windows on request, at most one of each held here, and brings an open one to
 * the front instead of creating another. The QPointer members turn null when a window is
 * destroyed, which is how the next request knows to build a new one. The windows work on the logic
 * objects passed in by reference, so those must outlive this object. Closing leads to destruction
 * by one of two ways: the delete-on-close attribute, or a signal connected to deleteLater.
 */
#include "historywindows.h"
#include "foundation/waits.h"

#include "formannuairevyl.h"
#include "formdelhistorique.h"
#include "formfiltrage.h"
#include "formhistorique.h"

#include "foundation/windows/windowwaits.h"

#include <QLineEdit>

namespace dalvora::history {

HistoryWindows::HistoryWindows(Logic logic, const foundation::Texts& texts, foundation::UserQuestions& questions,
                               QObject* parent)
    : QObject(parent), m_logic(logic), m_texts(texts), m_questions(questions)
{
}

HistoryWindows::~HistoryWindows()
{
    // The windows go before the logic they show, not at a later deferred deletion.
    closeAll();
    // Deleting directly also cancels a deferred deletion that closeAll has just queued. A window
    // already gone reads as null, and deleting null does nothing.
    delete m_directoryWindow.data();
    delete m_filteringWindow.data();
    delete m_historyWindow.data();
    delete m_purge.data();
    delete m_notice.data();
}

FormAnnuaireVYL* HistoryWindows::busDirectory() const { return m_directoryWindow; }
FormFiltrage* HistoryWindows::filteringWindow() const { return m_filteringWindow; }
FormHistorique* HistoryWindows::history() const { return m_historyWindow; }
FormDelHistorique* HistoryWindows::purge() const { return m_purge; }
FormInfoHisto* HistoryWindows::notice() const { return m_notice; }

// A window that is already open may lie behind others, hence the raise and the activation after
// show.
template <typename W>
void HistoryWindows::show(W* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void HistoryWindows::openDirectory()
{
    if (!m_directoryWindow) {
        m_directoryWindow = new FormAnnuaireVYL(m_logic.directory, m_texts, m_questions);
        m_directoryWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    show(m_directoryWindow.data());
}

// Opening first guarantees that the window exists. The number is set after the add handler has
// run, so that nothing the handler puts in the field replaces it.
void HistoryWindows::newDirectoryCard(const QString& numberValue)
{
    openDirectory();
    m_directoryWindow->CdeToolBar_Ajouter_Click();
    m_directoryWindow->TxtTel1()->setText(numberValue);
}

void HistoryWindows::openFiltering()
{
    if (!m_filteringWindow) {
        m_filteringWindow = new FormFiltrage(m_logic.filter, m_texts, m_questions);
        m_filteringWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    show(m_filteringWindow.data());
}

// The history window is given m_dialPad when it is created, so setDialPadPlace has to be called
// before; a later change reaches the next history window.
void HistoryWindows::openHistory()
{
    if (!m_historyWindow) {
        const auto purge = [this](QWidget& parent) {
            // Not on this stack: a child goes with its window, should that go first.
            const QPointer<FormDelHistorique> dialog = new FormDelHistorique(m_logic.purge, m_texts, m_questions, &parent);
            foundation::runBox(waits::kHistoryPurgeDialog, *dialog);
            // The dialog is null here if its parent window was destroyed while the box was
            // running.
            delete dialog.data();
        };
        m_historyWindow = new FormHistorique(m_logic.history, m_texts, *this, purge, m_dialPad);
        // Once its handler that waits has returned, not inside it.
        connect(m_historyWindow, &FormHistorique::closed, m_historyWindow, &QObject::deleteLater);
    }
    show(m_historyWindow.data());
}

// This dialog has no parent and does not block, unlike the one that the history window runs
// through its purge function. finished covers both accepting and rejecting it.
void HistoryWindows::openPurge()
{
    if (!m_purge) {
        m_purge = new FormDelHistorique(m_logic.purge, m_texts, m_questions);
        connect(m_purge, &QDialog::finished, m_purge, &QObject::deleteLater);
    }
    show(m_purge.data());
}

void HistoryWindows::warnLargeHistory()
{
    if (!m_notice) {
        m_notice = new FormInfoHisto(m_texts);
        connect(m_notice, &QDialog::finished, m_notice, &QObject::deleteLater);
        // Going on from the notice leads to the purge dialog; the notice itself is destroyed on
        // its own finished signal.
        connect(m_notice, &FormInfoHisto::proceed, this, &HistoryWindows::openPurge);
    }
    show(m_notice.data());
}

// The notice is ended through its own shutDown and the others through close, so that their close
// handlers run. A modal purge dialog is not in the list: it is a child of the history window and
// ends with it.
void HistoryWindows::closeAll()
{
    if (m_notice)
        m_notice->shutDown();
    for (QWidget* w : std::initializer_list<QWidget*>{m_directoryWindow, m_filteringWindow, m_historyWindow, m_purge})
        if (w)
            w->close();
}

} // namespace dalvora::history
