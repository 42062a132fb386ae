#pragma once
// The nested loops of the program's source (common/, platform/, main/): each declares its kind
// through platform's waits. A nested loop is an exec() of a modal window, a menu, a drag or a
// local QEventLoop (any exec() but a database query's and the application's own loop), or a
// static dialog of Qt (QColorDialog::getColor, QMessageBox::question and their kind). It is
// declared when it runs inside a platform::runNested(...) call, or in a block that holds a
// platform::NestedWaits::Scope declared before it.
#include "includerules.h"

namespace dalvora::test::nestedloops {

// Each undeclared nested loop as "path:line: text of the line", in the order of the tree.
QStringList undeclared(const includerules::Tree& tree);

// Each breach of the naming of waits, as "path:line: what": a wait's place named outside the
// registry of waits (main/foundation/waits.h), and in the registry a constant whose text is
// not its name, a name given twice, or a name that no wait of the program gives.
QStringList unnamed(const includerules::Tree& tree);

} // namespace dalvora::test::nestedloops
