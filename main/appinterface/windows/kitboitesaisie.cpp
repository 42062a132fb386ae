/*
 * Asks for one line of text in a modal Qt dialog and tells a cancel (nullopt) from an empty
 * answer.
 */
#include "kitboitesaisie.h"

#include <QInputDialog>

namespace dalvora::appinterface {

std::optional<QString> KitBoiteSaisie::demanderTexte(const QString& invite, const QString& titre)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(m_parent, titre, invite, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return texte;
}

} // namespace dalvora::appinterface
