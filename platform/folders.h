#pragma once
// Where the program keeps its files.
#include <QString>

namespace dalvora::platform {

// The program folder (AppPath): $DALVORA_HOME, else $XDG_DATA_HOME/dalvora (or
// ~/.local/share/dalvora). No trailing separator. Not created here.
QString programFolder();

// The Windows folder of the dial hand-off file: $DALVORA_RUNTIME_DIR, else
// $XDG_RUNTIME_DIR/dalvora (or a per-user folder under the temporary folder), created 0700.
QString windowsFolder();

// Files shipped with the program (dictionary, sounds): $DALVORA_SHARE, else
// <folder of the executable>/../share/dalvora.
QString shippedDataFolder();

// A Windows-style relative path ("\file\gestion.txt") joined to a base folder.
QString joinWindowsPath(const QString& base, const QString& windowsRelative);

// The short host name cut to 20 characters (the computer name of the Windows API).
QString computerName();

} // namespace dalvora::platform
