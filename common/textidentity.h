#pragma once
// Telling a text apart from one kept earlier by where its characters are, without a look at
// them: for caches asked again and again with the same constants.
#include <QString>

namespace dalvora::common {

// Two texts that share their characters in memory are equal. The callers' constants are
// such texts, and so is any copy a cache keeps of what it was asked: the copy holds the
// characters, which can then neither move nor change nor make room for another text.
inline bool sameStorage(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

// Equal texts, told at once when they share their characters: mostly the caller asks again
// with the very text it gave before.
inline bool sameText(const QString& a, const QString& b)
{
    return sameStorage(a, b) || a == b;
}

} // namespace dalvora::common
