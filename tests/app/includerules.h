#pragma once
// The include rules of the source tree. Each code folder (common/, platform/, each
// main/<subsystem>/, component/, component/control/, tsp/, tsp/host/, sample/) has a public
// header named after it, and windows/windows.h for its windows; a file includes from another
// folder only the headers these list, and only from a folder it is built on: common/ and
// platform/ come first, then the folder it is nested in, then what the folder's CMake call
// links (the DEPS of dalvora_subsystem, or target_link_libraries), followed through. Logic
// outside windows/ includes no window. Tests, benchmarks and fuzz targets are not checked.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace dalvora::test::includerules {

// Path inside the tree ("main/agent/agentmenu.h", "main/agent/CMakeLists.txt") -> its text.
using Tree = QMap<QString, QByteArray>;

// The sources and CMake files of the code folders under sourceDir.
Tree read(const QString& sourceDir);

// Each breach of the rules as "path:line: what", in the order of the tree; nothing when the
// tree keeps them.
QStringList breaches(const Tree& tree);

} // namespace dalvora::test::includerules
