#pragma once
// INI files with the semantics of the Windows profile-string calls: sections and keys
// match without regard to case, values come back without surrounding blanks, lines end in
// CR LF or LF, anything missing reads as empty. There is no cache: every call reads or
// writes the file. A write replaces only its own line (a new key goes at the end of its
// section, a new section at the end of the file) and is atomic.
#include <QString>
#include <QStringList>

namespace dalvora::platform {

struct ProfileRead {
    QString value;      // empty when the file, the section or the key is missing
    bool found = false; // the key exists
    int badLine = 0;    // first line (1-based) that is neither a section, a key=value, a
                        // comment nor blank; 0 when the file is clean
    bool unreadable = false; // the file exists but could not be read
};

class ProfileStore {
public:
    static ProfileRead read(const QString& file, const QString& section, const QString& key);

    // Creates the file and the section when needed (not the folder). Returns false, and
    // leaves the file as it was, when the file cannot be read or replaced.
    static bool write(const QString& file, const QString& section, const QString& key,
                      const QString& value);

    // Removes the section's header and lines; false when it is missing or the file cannot
    // be replaced.
    static bool removeSection(const QString& file, const QString& section);

    // Names of the sections in file order (used by shipped-data checks and the registry).
    static QStringList sections(const QString& file);
};

} // namespace dalvora::platform
