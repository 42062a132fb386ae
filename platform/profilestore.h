#pragma once
// INI files with the semantics of the Windows profile-string calls: sections and keys
// match without regard to case, values come back without surrounding blanks, lines end in
// CR LF or LF, anything missing reads as empty. A write replaces only its own line (a new
// key goes at the end of its section, a new section at the end of the file) and is atomic;
// a write that would leave the file's bytes as they are leaves the file alone.
// Each file is parsed once and kept in memory. The kernel watches the files read (and their
// folders): while it reports nothing, a read costs no look at the disk; after any report, or
// where no watch can be had, a read looks at the file's size, modification time and inode,
// so a file changed by another program is read afresh.
// A value that holds control characters is written escaped behind "esc1:" (\xHH for
// backslashes, control characters and the blanks at its ends), so that it reads back as
// written.
#include "platform/changewatch.h"

#include <QString>
#include <QStringList>
#include <memory>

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
    // watch, when given, is shared with other owners of files (see ChangeWatch::reports),
    // so that one question to the kernel covers them all; else the store has its own.
    explicit ProfileStore(ChangeWatch* watch = nullptr);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // The answer stays valid until the next call of the store.
    const ProfileRead& read(const QString& file, const QString& section, const QString& key) const;

    // Creates the file and the section when needed (not the folder). Returns false, and
    // leaves the file as it was, when the file cannot be read or replaced.
    bool write(const QString& file, const QString& section, const QString& key,
               const QString& value) const;

    // Removes the section's header and lines; false when it is missing or the file cannot
    // be replaced.
    bool removeSection(const QString& file, const QString& section) const;

    // Names of the sections in file order (used by shipped-data checks and the registry).
    QStringList sections(const QString& file) const;

    // How many times a file was read from disk (for tests of the cache).
    qint64 diskReads() const;

    // For the span of one event: the files are checked against the disk at most once per
    // ChangeWatch::kHeldAskNs (see there).
    ChangeWatch::Hold hold() const;
    // A file was written by other means than this store (a copy put in its place): the next
    // read looks at the disk again, even under a hold.
    void lookAgain() const;

private:
    struct Cache;
    std::unique_ptr<Cache> m_cache; // what the files held when last read; not the store's state
};

} // namespace dalvora::platform
