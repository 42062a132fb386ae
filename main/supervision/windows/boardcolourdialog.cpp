/*
 * Runs a modal box or a drag in a nested wait and holds back the deletion of windows that unload
 * meanwhile. unload() marks the outcome as dropped and ends the wait. run() or drag() then
 * resumes, clears its pointer and calls boardStayed(), which releases the held windows and tells
 * whether the result still counts.
 */
#include "supervision/windows/boardcolourdialog.h"
#include "foundation/waits.h"

#include "foundation/logs.h"
#include "platform/clock.h"

#include <QColorDialog>
#include <QDrag>
#include <utility>

namespace dalvora::supervision {

bool BoardBoxes::run(QDialog& box)
{
    m_running = &box;
    m_dropped = false;
    // The agent answers while the link goes on.
    const bool accepted = platform::runNested(waits::kBoardColourDialog, platform::NestedWaits::Kind::Arrivals, [&] { return box.exec(); })
                          == QDialog::Accepted;
    m_running = nullptr;
    // boardStayed() has to come first: after a refused box, the other order would skip it, leaving
    // the hidden windows undeleted and m_dropped set for the next box.
    return boardStayed() && accepted;
}

std::optional<Qt::DropAction> BoardBoxes::drag(const platform::WaitSite& site, QDrag& drag, Qt::DropActions actions)
{
    m_dragging = &drag;
    m_dropped = false;
    // The stream goes on while the supervisor drags.
    const Qt::DropAction done =
        platform::runNested(site, platform::NestedWaits::Kind::Arrivals, [&] { return drag.exec(actions); });
    m_dragging = nullptr;
    if (!boardStayed())
        return std::nullopt;
    return done;
}

bool BoardBoxes::boardStayed()
{
    // Posted from inside the handler that started the box or the drag: deleted once it has
    // returned.
    for (const QPointer<QWidget>& window : std::exchange(m_leaving, {}))
        if (window)
            window->deleteLater();
    return !std::exchange(m_dropped, false);
}

void BoardBoxes::unload(QWidget* window)
{
    if (!window)
        return;
    if (!m_running && !m_dragging) {
        delete window;
        return;
    }
    // Several windows can unload during one wait: the first call ends it, the later ones only join
    // m_leaving.
    if (!m_dropped) {
        m_dropped = true;
        if (m_running) {
            m_logs.TraceInfo(QStringLiteral(" Tableau de supervision ferme, boite fermee : ") + m_running->windowTitle());
            m_running->reject();
        } else {
            m_logs.TraceInfo(QStringLiteral(" Tableau de supervision ferme, glisser annule"));
            QDrag::cancel();
        }
    }
    window->hide();
    m_leaving.append(window);
}

std::optional<quint32> BoardColourDialog::chooseColour(const QString& title, quint32 initial)
{
    // The low byte is red: 0xE4BC98 starts the picker at red 0x98, green 0xBC, blue 0xE4.
    QColorDialog dialog(QColor(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF)));
    dialog.setWindowTitle(title);
    if (!m_boxes.run(dialog))
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
}

} // namespace dalvora::supervision
