#include "supervision/windows/boardcolourdialog.h"

#include "platform/clock.h"

#include <QColorDialog>

namespace dalvora::supervision {

std::optional<quint32> BoardColourDialog::chooseColour(const QString& title, quint32 initial)
{
    const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    const QColor chosen = platform::runNested(platform::NestedWaits::Kind::Arrivals, [&] { return QColorDialog::getColor(start, nullptr, title); });
    if (!chosen.isValid())
        return std::nullopt;
    return quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
}

} // namespace dalvora::supervision
