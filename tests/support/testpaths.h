#pragma once
// Folders of the build that the tests read; the shared test main sets them.
#include <QString>

namespace dalvora::test {

inline QString sourceDir() { return qEnvironmentVariable("DALVORA_SOURCE_DIR"); }
inline QString binDir() { return qEnvironmentVariable("DALVORA_BIN_DIR"); }
inline QString shareDir() { return qEnvironmentVariable("DALVORA_SHARE"); }

} // namespace dalvora::test
