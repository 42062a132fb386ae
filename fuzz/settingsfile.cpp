// The settings file reader: any file reads without harm, every section and key it lists
// can be read, and a value written into it reads back as written while the other keys keep
// their values.
#include "fuzz/fuzzsupport.h"
#include "platform/cp1252.h"
#include "platform/profilestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace dalvora;

namespace {

// One folder, one file and two stores for the run: the input file is put in place by a
// rename, as another program would replace it, and each store is told to look at the disk
// again, so that every input is read afresh without a store being built per input.
struct Files {
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/dalvora-fuzz-profile-XXXXXX")};
    QString file = folder.filePath(QStringLiteral("gestion.txt"));
    QString next = folder.filePath(QStringLiteral("gestion.new"));
    QByteArray fileNative = QFile::encodeName(file);
    QByteArray nextNative = QFile::encodeName(next);
    platform::ProfileStore store;
    platform::ProfileStore fresh;
};

Files& files()
{
    static Files f;
    return f;
}

// What a read gives back of a written value: blanks at the ends are not kept, unless the
// value holds control characters or looks escaped after its blanks (it is then stored
// escaped, blanks and all).
QString readBack(const QString& value)
{
    const QString front = value.sliced(std::find_if(value.begin(), value.end(), [](QChar c) {
                                           return c != u' ' && c != u'\t';
                                       }) - value.begin());
    const bool escaped = front.startsWith(QStringLiteral("esc1:"))
                         || std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    if (escaped)
        return value;
    qsizetype s = 0, e = value.size();
    while (s < e && (value[s] == u' ' || value[s] == u'\t'))
        ++s;
    while (e > s && (value[e - 1] == u' ' || value[e - 1] == u'\t'))
        --e;
    return value.mid(s, e - s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The last line is the value to write; the rest is the file.
    QByteArrayView input = fuzz::bytes(data, size);
    const qsizetype lf = input.lastIndexOf('\n');
    const QString value = platform::fromCp1252(lf < 0 ? QByteArrayView() : input.sliced(lf + 1));
    const QByteArrayView contents = lf < 0 ? input : input.first(lf + 1);
    Files& f = files();
    {
        const int out = ::open(f.nextNative.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || ::write(out, contents.data(), std::size_t(contents.size())) != contents.size())
            fuzz::broken("cannot write the input file");
        ::close(out);
    }
    if (std::rename(f.nextNative.constData(), f.fileNative.constData()) != 0)
        fuzz::broken("cannot put the input file in place");
    // One input is one event of the program: each store asks the kernel about its files
    // once, as under the hold the program keeps per event.
    const platform::ChangeWatch::Hold held = f.store.hold();
    const platform::ChangeWatch::Hold heldFresh = f.fresh.hold();
    platform::ProfileStore& store = f.store;
    store.lookAgain();
    const QString& file = f.file;
    const QStringList sections = store.sections(file);
    const QString probe = QStringLiteral("FuzzKey");
    QList<platform::ProfileRead> before;
    for (const QString& s : sections)
        before << store.read(file, s, QStringLiteral("NAMESERVEUR"));

    const QString section = sections.isEmpty() ? QStringLiteral("CONNEXION") : sections.front();
    if (!store.write(file, section, probe, value))
        return 0;
    if (store.read(file, section, probe).value != readBack(value))
        fuzz::broken("a written value reads back otherwise");
    platform::ProfileStore& fresh = f.fresh;
    fresh.lookAgain();
    if (fresh.read(file, section, probe).value != readBack(value))
        fuzz::broken("a written value reads back otherwise from the file");
    for (qsizetype i = 0; i < sections.size(); ++i)
        if (fresh.read(file, sections[i], QStringLiteral("NAMESERVEUR")).value != before[i].value)
            fuzz::broken("a write changed another key");
    return 0;
}
