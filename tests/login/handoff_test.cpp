/*
 * Drives the hand-off poll through the request file and checks what reaches the recording fakes,
 * the trace log and the file itself. A test puts a request in the file, runs ticks by calling
 * poll() directly, and reads the Action value back, where "X" stands for idle. The fixture is
 * rebuilt for each test, and inside the loops for each value, so no request or recorded call
 * carries over. Some tests go around the usual writer, to produce links, loose permissions, a held
 * lock or a request that arrives in the middle of a tick.
 */
#include "tests/login/handofffixture.h"

#include "foundation/handoffpoll.h"
#include "common/dialhandoff.h"
#include "foundation/mainwindow.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <future>
#include <thread>

using namespace dalvora;
using test::HandOffFixture;

TEST(HandOff, StartWritesIdleIntoAPrivateFile)
{
    HandOffFixture f;
    // With an interval of one minute no timer tick falls inside the test, so the file examined is
    // the one start() left.
    f.poll.start(60'000);
    EXPECT_EQ(f.action(), QStringLiteral("X"));
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(f.file) & others, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(f.file).testFlag(QFileDevice::WriteOwner));
}

TEST(HandOff, DialRequestIsDialledOnceAndReset)
{
    HandOffFixture f;
    f.provide("0123456789");
    f.poll.poll();
    EXPECT_EQ(f.dialler.dialled, QStringList{QStringLiteral("0123456789")});
    EXPECT_EQ(f.action(), QStringLiteral("X"));
    // The second tick reads the file the first one reset. A size still at 1 shows that the request
    // was used up.
    f.poll.poll();
    EXPECT_EQ(f.dialler.dialled.size(), 1);
}

// A tick that finds the file idle leaves it as it is: the poll runs all day, and a rewrite at
// every tick would replace and sync the file for nothing.
TEST(HandOff, AnIdleFileIsLeftAsItIsAtEveryTick)
{
    HandOffFixture f;
    f.poll.start(60'000);
    // A file replaced by a rename takes the inode of the new file even when the bytes are the
    // same, so this notices a rewrite that the content would hide. Zero means that stat failed,
    // which the assertion below rules out as a starting value.
    const auto inode = [&f] {
        struct stat st {};
        return ::stat(QFile::encodeName(f.file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t idle = inode();
    ASSERT_NE(idle, ino_t(0));
    for (int tick = 0; tick < 3; ++tick)
        f.poll.poll();
    EXPECT_EQ(inode(), idle);
    // Leaving the idle file alone must not make the poll miss the request that finally comes.
    f.provide("0123456789");
    f.poll.poll();
    EXPECT_EQ(f.dialler.dialled, QStringList{QStringLiteral("0123456789")});
    EXPECT_EQ(f.action(), QStringLiteral("X"));
}

TEST(HandOff, ValuesOutsideTheProviderAlphabetAreTracedAndDropped)
{
    // Lower-case "break" and "x" are refused: the command and the idle mark count in capitals
    // only. The long run of digits fails by its length, as its characters are all accepted
    // elsewhere.
    const char* forged[] = {"0123;touch x", "break", "x", "+33123", "12 34",
                            "012345678901234567890123456789012345678901234567890", "$(id)"};
    for (const char* value : forged) {
        HandOffFixture f;
        f.provide(value);
        f.poll.poll();
        EXPECT_TRUE(f.dialler.dialled.isEmpty()) << value;
        EXPECT_TRUE(f.sender.sent.empty()) << value;
        EXPECT_EQ(f.action(), QStringLiteral("X")) << value;
        // Comparing the whole list also proves that a refusal is traced once, with the value as
        // received.
        EXPECT_EQ(f.trace(), QStringList{QStringLiteral(" TimerTAPI : demande refusée : ") + QString::fromLatin1(value)});
    }
    HandOffFixture ok;
    ok.provide("*31#0612");
    ok.poll.poll();
    EXPECT_EQ(ok.dialler.dialled, QStringList{QStringLiteral("*31#0612")});
}

TEST(HandOff, BreakHangsUpTheActiveCall)
{
    HandOffFixture f;
    f.provide("BREAK ");
    f.poll.poll();
    EXPECT_TRUE(f.sender.sent.empty()) << "no call: nothing sent";

    // The two numbers go different ways: 1234 ends up in the text for the server, 7 is the line
    // given to the softphone.
    f.calls.active = foundation::ActiveCall{1234, 7};
    f.provide("BREAK");
    f.poll.poll();
    ASSERT_EQ(f.sender.sent.size(), 1u);
    EXPECT_EQ(f.sender.sent[0], std::make_pair(9998, QStringLiteral("05|1234")));

    // With the softphone on, the hang-up goes to it instead: the server count stays at 1 from the
    // step before.
    f.softphone.on = true;
    f.provide("BREAK");
    f.poll.poll();
    EXPECT_EQ(f.sender.sent.size(), 1u);
    EXPECT_EQ(f.softphone.cleared, std::vector<qint32>{7});
    EXPECT_EQ(f.action(), QStringLiteral("X"));
}

TEST(HandOff, MissingFileIsCreatedIdle)
{
    HandOffFixture f;
    f.poll.poll();
    EXPECT_TRUE(QFile::exists(f.file));
    EXPECT_EQ(f.action(), QStringLiteral("X"));
    EXPECT_TRUE(f.dialler.dialled.isEmpty());
}

TEST(HandOff, ARequestWrittenDuringTheTickIsKeptForTheNext)
{
    HandOffFixture f;
    f.provide("0611");
    // The provider writes its next request while the first is being dialled.
    struct Rewriting final : public foundation::Dialler {
        void ComposerNumero(const QString& numberValue) override
        {
            dialled << numberValue;
            // Only the first number triggers a new request, so the second tick can end with an
            // idle file.
            if (numberValue == QLatin1String("0611"))
                fixture->provide("0622");
        }
        HandOffFixture* fixture = nullptr;
        QStringList dialled;
    } rewriting;
    rewriting.fixture = &f;
    // The fixture's own poll is bound to its own dialler, so a second poll on the same file is
    // built around the rewriting one.
    foundation::HandOffPoll poll{f.file, f.settings, f.logs, {f.sender, f.calls, rewriting, nullptr}};
    poll.poll();
    // A tick that wrote "X" after dialling would wipe out 0622, so the reset has to come before
    // the dialler is called.
    EXPECT_EQ(f.action(), QStringLiteral("0622"));
    poll.poll();
    EXPECT_EQ(rewriting.dialled, (QStringList{QStringLiteral("0611"), QStringLiteral("0622")}));
    EXPECT_EQ(f.action(), QStringLiteral("X"));
}

TEST(HandOff, TimerPollsAtItsInterval)
{
    HandOffFixture f;
    f.poll.start(20);
    f.provide("0633");
    // qWaitFor runs the event loop, without which the timer could not fire. The 5000 ms are an
    // upper limit, not a delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.dialler.dialled.isEmpty(); }, 5000));
    EXPECT_EQ(f.dialler.dialled, QStringList{QStringLiteral("0633")});
}

TEST(HandOff, AFileOthersCouldHaveWrittenIsReplacedUnread)
{
    const QFile::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        const char* what;
        QFile::Permissions permissions;
        bool link;
    } cases[] = {
        {"group-writable", own | QFileDevice::WriteGroup, false},
        {"world-writable", own | QFileDevice::WriteOther, false},
        {"a link to a file of the user", own, true},
    };
    for (const auto& c : cases) {
        HandOffFixture f;
        // For the link case the request sits in a regular file with owner-only rights, so the link
        // itself is the one reason left to refuse it.
        const QString target = c.link ? f.folder.filePath(QStringLiteral("elsewhere.dat")) : f.file;
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[DIALER]\r\nAction= 0612\r\n");
        out.close();
        // Set explicitly, because the rights of a newly created file depend on the umask of the
        // process.
        ASSERT_TRUE(QFile::setPermissions(target, c.permissions));
        if (c.link) {
            ASSERT_TRUE(QFile::link(target, f.file));
        }
        f.poll.poll();
        EXPECT_TRUE(f.dialler.dialled.isEmpty()) << c.what;
        EXPECT_EQ(f.trace(), QStringList{QStringLiteral(" TimerTAPI : fichier refusé : ") + f.file}) << c.what;
        EXPECT_FALSE(QFileInfo(f.file).isSymLink()) << c.what;
        EXPECT_EQ(f.action(), QStringLiteral("X")) << c.what;
        // The replacement must not inherit the loose rights. The User bits are let through because
        // Qt reports the rights of the current user beside those of the owner.
        EXPECT_EQ(QFile::permissions(f.file) & ~(own | QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFile::Permissions()) << c.what;
        f.poll.poll();
        EXPECT_TRUE(f.dialler.dialled.isEmpty()) << c.what;
    }
}

TEST(HandOff, TheProviderAndThePollShareOneFile)
{
    HandOffFixture f;
    // mkpath() leaves the folder with rights that depend on the umask, while writeRequest() needs
    // a folder closed to others.
    ASSERT_TRUE(QFile::setPermissions(f.runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(handoff::writeRequest(QFile::encodeName(f.file).toStdString(), "0612"));
    f.poll.poll();
    EXPECT_EQ(f.dialler.dialled, QStringList{QStringLiteral("0612")});
    // A folder others may enter is no place for a request.
    ASSERT_TRUE(QFile::setPermissions(f.runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    EXPECT_FALSE(handoff::writeRequest(QFile::encodeName(f.file).toStdString(), "0699"));
    f.poll.poll();
    EXPECT_EQ(f.dialler.dialled.size(), 1);
}

TEST(HandOff, APollWaitsForTheRequestBeingWritten)
{
    HandOffFixture f;
    // The file starts idle, so a poll that did not wait for the lock would find "X" and dial
    // nothing.
    f.provide("X");
    std::promise<void> locked;
    // A provider slow to write: it holds the lock while the poll comes round.
    std::thread writer([&] {
        const handoff::Lock lock(QFile::encodeName(f.file).toStdString());
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        f.provide("0644");
    });
    // The poll may start only once the writer holds the lock. Otherwise it could win the race and
    // pass over the idle file.
    locked.get_future().wait();
    f.poll.poll();
    writer.join();
    EXPECT_EQ(f.dialler.dialled, QStringList{QStringLiteral("0644")});
    EXPECT_EQ(f.action(), QStringLiteral("X"));
}
