/*
 * Asks for one line of text in a Qt dialog run inside a nested wait; a cancel gives nullopt, an
 * accepted empty entry an empty string.
 */
#include "kitinputbox.h"
#include "foundation/waits.h"

#include "platform/clock.h"

#include <QInputDialog>

namespace dalvora::appinterface {

std::optional<QString> KitInputBox::askText(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString text = platform::runNested(waits::kKitInputBox, platform::NestedWaits::Kind::Arrivals, [&] {
        return QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    });
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace dalvora::appinterface
