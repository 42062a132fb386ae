#include "supervision/windows/boardcolourdialog.h"
#include "foundation/waits.h"

#include "foundation/logs.h"
#include "platform/clock.h"

#include <QColorDialog>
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
    // Posted from inside the handler that opened the box: deleted once it has returned.
    for (const QPointer<QWidget>& window : std::exchange(m_leaving, {}))
        if (window)
            window->deleteLater();
    return accepted && !std::exchange(m_dropped, false);
}

void BoardBoxes::unload(QWidget* window)
{
    if (!window)
        return;
    if (!m_running) {
        delete window;
        return;
    }
    if (!m_dropped) {
        m_dropped = true;
        m_logs.TraceInfo(QStringLiteral(" Tableau de supervision ferme, boite fermee : ") + m_running->windowTitle());
        m_running->reject();
    }
    window->hide();
    m_leaving.append(window);
}

std::optional<quint32> BoardColourDialog::chooseColour(const QString& title, quint32 initial)
{
    QColorDialog dialog(QColor(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF)));
    dialog.setWindowTitle(title);
    if (!m_boxes.run(dialog))
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
}

} // namespace dalvora::supervision
