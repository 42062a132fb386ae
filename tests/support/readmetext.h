#pragma once
// The README's own examples, read from the source tree, so that a test runs them as written.
#include <QString>
#include <QStringList>

namespace dalvora::test {

// The inline code (between backquotes) that starts with beginning; empty when there is none.
QString readmeCode(const QString& beginning);
// The indented code block whose first line starts with firstLine (a list item's too), its
// lines without the block's indentation; empty when there is none.
QStringList readmeBlock(const QString& firstLine);

} // namespace dalvora::test
