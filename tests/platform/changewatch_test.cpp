// The change watch: an outside change is told at the very next question, or once the event
// loop has run when it delivers the reports, once.
#include "platform/changewatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace dalvora::platform;

namespace {

struct Change {
    const char* what;
    std::function<void(const QDir&)> make;
};

void writeFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(path);
    ASSERT_TRUE(f.open(mode));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

// A settings file in a folder of its own, its content watched.
class ChangeWatchTold : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeFile(path, "[a]\r\nb=1\r\n");
        ASSERT_TRUE(watch.watch(QFile::encodeName(path), ChangeWatch::Events::Content));
    }

    QTemporaryDir dir;
    const QDir folder{dir.path()};
    const QString path = folder.filePath(QStringLiteral("watched.ini"));
    ChangeWatch watch;
};

TEST_P(ChangeWatchTold, AtTheNextQuestionAndOnlyOnce)
{
    EXPECT_FALSE(watch.changed()) << "nothing happened yet";

    GetParam().make(folder);
    EXPECT_TRUE(watch.changed()) << GetParam().what;
    EXPECT_FALSE(watch.changed()) << GetParam().what << ": told twice";
    const quint64 reports = watch.reports();
    EXPECT_EQ(watch.reports(), reports);
}

INSTANTIATE_TEST_SUITE_P(Table, ChangeWatchTold, ::testing::Values(
    Change{"appended", [](const QDir& d) { writeFile(d.filePath(QStringLiteral("watched.ini")), "c=2\r\n", QIODevice::Append); }},
    Change{"rewritten to the same size", [](const QDir& d) { writeFile(d.filePath(QStringLiteral("watched.ini")), "[a]\r\nb=2\r\n"); }},
    Change{"removed", [](const QDir& d) { ASSERT_TRUE(QFile::remove(d.filePath(QStringLiteral("watched.ini")))); }},
    Change{"replaced by a rename", [](const QDir& d) {
        writeFile(d.filePath(QStringLiteral("new.ini")), "[a]\r\nb=3\r\n");
        ASSERT_TRUE(QFile::remove(d.filePath(QStringLiteral("watched.ini"))));
        ASSERT_TRUE(QFile::rename(d.filePath(QStringLiteral("new.ini")), d.filePath(QStringLiteral("watched.ini"))));
    }},
    Change{"another file created beside it", [](const QDir& d) { writeFile(d.filePath(QStringLiteral("other.ini")), "x"); }},
    Change{"more files created beside it than one read of the reports takes", [](const QDir& d) {
        for (int i = 0; i < 100; ++i)
            writeFile(d.filePath(QStringLiteral("appel-perdu-%1-copie-de-sauvegarde-du-poste.ini").arg(i)), "x");
    }}));

// Under a hold the kernel is asked once per span: a change made meanwhile is told once,
// within the hold when the span has passed (a slow machine), else at the first question
// after it.
TEST(ChangeWatch, AChangeMadeUnderAHoldIsToldOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("watched.ini"));
    writeFile(path, "[a]\r\n");
    ChangeWatch watch;
    ASSERT_TRUE(watch.watch(QFile::encodeName(path), ChangeWatch::Events::Content));
    bool toldInHold = false;
    {
        const ChangeWatch::Hold held = watch.hold();
        EXPECT_FALSE(watch.changed());
        writeFile(path, "b=1\r\n", QIODevice::Append);
        toldInHold = watch.changed();
    }
    EXPECT_NE(watch.changed(), toldInHold);
    EXPECT_FALSE(watch.changed());
}

namespace {

// Runs the loop until it has nothing more to hand on: what the kernel queued so far has been
// delivered.
void runLoop()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Delivered on the event loop: a question asks the kernel nothing, so a change is told once
// the loop has run, and once; a change the program made itself by other means is told at
// once after askAgain().
TEST_P(ChangeWatchTold, OnceTheLoopHasRunAndOnlyOnce)
{
    watch.deliverOnEventLoop();
    watch.changed(); // what was queued before the delivery began
    runLoop();
    EXPECT_FALSE(watch.changed()) << "nothing happened yet";

    GetParam().make(folder);
    EXPECT_FALSE(watch.changed()) << GetParam().what << ": the loop has not run, the kernel was asked";
    runLoop();
    EXPECT_TRUE(watch.changed()) << GetParam().what;
    EXPECT_FALSE(watch.changed()) << GetParam().what << ": told twice";

    // The program's own copy put beside it, then asked for at once.
    writeFile(folder.filePath(QStringLiteral("copy.ini")), "[a]\r\n");
    watch.askAgain();
    EXPECT_TRUE(watch.changed()) << GetParam().what << ": asked again";
    runLoop();
    EXPECT_FALSE(watch.changed()) << GetParam().what << ": told again after the loop";
}

// A file the program keeps open and appends to reports none of its own lines, so that they
// wake nothing; another writer's append shows once it closes the file.
TEST(ChangeWatch, OwnLinesToAFileKeptOpenReportNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("trace.log"));
    QFile own(path);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    ChangeWatch watch;
    ASSERT_TRUE(watch.watch(QFile::encodeName(path), ChangeWatch::Events::Identity));
    watch.deliverOnEventLoop();
    watch.changed();
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(own.write("01/02/2024  10:00:00  une ligne\r\n"), 33);
    runLoop();
    EXPECT_FALSE(watch.changed());

    writeFile(path, "x", QIODevice::Append);
    runLoop();
    EXPECT_TRUE(watch.changed());
}
