// The include rules of the source tree: the tree keeps them, and the check names the file and
// line of each kind of breach in a small tree of the same shape.
#include "includerules.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

using namespace dalvora::test;

namespace {

// The breaches one a line, as a failure prints them.
std::string lines(const QStringList& breaches) { return breaches.join(u'\n').toStdString(); }

// Runs the check on the real sources, so a forbidden include anywhere in the code folders fails
// here, with each breach printed on its own line.
TEST(IncludeRules, TheSourceTreeKeepsThem)
{
    const includerules::Tree tree = includerules::read(sourceDir());
    // An empty tree has no breaches, so a wrong source folder would let this test pass. These two
    // paths show that CMake files are read as well as sources, and that the reading goes down into
    // subfolders such as main/app/wiring.
    ASSERT_TRUE(tree.contains(QStringLiteral("main/agent/CMakeLists.txt")));
    ASSERT_TRUE(tree.contains(QStringLiteral("main/app/wiring/agentwiring.cpp")));
    const QStringList found = includerules::breaches(tree);
    EXPECT_TRUE(found.isEmpty()) << lines(found);
}

// The README's layout names each folder with its public header.
TEST(IncludeRules, TheReadmeNamesEachPublicHeader)
{
    // Compares the README with a list written out here, not with the folders found in the tree: a
    // new folder has to be added to both, as this test does not notice one that is absent from the
    // list.
    QFile readme(sourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const includerules::Tree tree = includerules::read(sourceDir());
    for (const char* header : {"common/common.h", "platform/platform.h", "main/foundation/foundation.h", "main/link/link.h",
                               "main/session/session.h", "main/cti/cti.h", "main/agent/agent.h", "main/calls/calls.h",
                               "main/history/history.h", "main/queues/queues.h", "main/supervision/supervision.h",
                               "main/features/features.h", "main/voicemail/voicemail.h",
                               "main/appinterface/appinterface.h", "main/integrations/integrations.h", "main/app/app.h",
                               "component/component.h", "component/control/control.h", "tsp/tsp.h", "tsp/host/host.h",
                               "sample/sample.h"}) {
        const QString path = QString::fromLatin1(header);
        // Guards the list itself: a header that was renamed or moved fails here, even if the
        // README still names it.
        EXPECT_TRUE(tree.contains(path)) << header;
        // For main/cti/cti.h the text looked for is "- `main/cti/` (`cti.h`) ". The blank at the
        // end belongs to it, so the folder's description has to follow on the same line.
        const QString line = QStringLiteral("- `%1/` (`%2`) ").arg(path.section(u'/', 0, -2), path.section(u'/', -1));
        EXPECT_TRUE(text.contains(line)) << qPrintable(line);
    }
}

// A small tree: foundation on platform and common, cti on foundation, calls on cti; each
// folder with its public header, foundation with a listed window.
includerules::Tree smallTree()
{
    // The tree keeps the rules as it stands, so a breach found in a test comes from what that test
    // changed. Some entries are there to be misused: common/opcodes.h, foundation/settings.h and
    // windowhelpers.h exist, but no public header lists them. The CMake file of cti has a comment
    // and a call over two lines, to try the reading of both. calls reaches foundation in two ways,
    // through cti and through WINDOW_DEPS. tsp has no CMake file, so tsp/host may include from it
    // by nesting alone.
    return {
        {QStringLiteral("common/common.h"), "#pragma once\n#include \"common/fields.h\"\n"},
        {QStringLiteral("common/fields.h"), "#pragma once\n"},
        {QStringLiteral("common/opcodes.h"), "#pragma once\n"},
        {QStringLiteral("main/foundation/CMakeLists.txt"),
         "dalvora_subsystem(foundation DEPS dalvora_platform dalvora_common Qt6::Gui)\n"},
        {QStringLiteral("main/foundation/foundation.h"), "#pragma once\n// Logs.\n#include \"foundation/logs.h\"\n"},
        {QStringLiteral("main/foundation/logs.h"), "#pragma once\n#include <QString>\n"},
        {QStringLiteral("main/foundation/settings.h"), "#pragma once\n"},
        {QStringLiteral("main/foundation/windows/windows.h"),
         "#pragma once\n#include \"foundation/windows/messageboxes.h\"\n"},
        {QStringLiteral("main/foundation/windows/messageboxes.h"), "#pragma once\n"},
        {QStringLiteral("main/foundation/windows/windowhelpers.h"), "#pragma once\n"},
        {QStringLiteral("main/cti/CMakeLists.txt"),
         "# The call table.\ndalvora_subsystem(cti DEPS dalvora_foundation\n                  dalvora_common)\n"},
        {QStringLiteral("main/cti/cti.h"), "#pragma once\n#include \"cti/tabcom.h\"\n"},
        {QStringLiteral("main/cti/tabcom.h"), "#pragma once\n"},
        {QStringLiteral("main/calls/CMakeLists.txt"),
         "dalvora_subsystem(calls DEPS dalvora_cti WINDOW_DEPS dalvora_foundation_windows)\n"},
        {QStringLiteral("main/calls/calls.h"), "#pragma once\n"},
        {QStringLiteral("main/calls/windows/windows.h"), "#pragma once\n"},
        {QStringLiteral("tsp/tsp.h"), "#pragma once\n#include \"tsp/tapitypes.h\"\n"},
        {QStringLiteral("tsp/tapitypes.h"), "#pragma once\n"},
        {QStringLiteral("tsp/host/host.h"), "#pragma once\n"},
        {QStringLiteral("tsp/host/telephonyhost.h"), "#pragma once\n"},
    };
}

// One file put into the small tree, with what the check must then say about the whole tree.
struct Case {
    // May be the path of a file the small tree already has, which is then replaced, as with
    // main/cti/cti.h.
    const char* path;
    const char* text;
    // The complete list in the order reported; an empty one means that the file must pass.
    QStringList breaches;
};

// Covers both sides of each rule: includes that must pass, so that the check is not too strict,
// and includes that must be named with the right line.
TEST(IncludeRules, EachBreachIsNamedWithItsFileAndLine)
{
    const Case cases[] = {
        // Listed headers of a folder it is built on, its own headers, system and generated files.
        {"main/calls/dialler.cpp",
         "#include \"dialler.h\"\n#include \"calls/calls.h\"\n#include \"cti/tabcom.h\"\n#include \"foundation/logs.h\"\n"
         "#include \"common/fields.h\"\n#include <QTimer>\n#include \"dialler.moc\"\n",
         {}},
        {"main/calls/windows/frmcall.cpp",
         "#include \"foundation/windows/messageboxes.h\"\n#include \"foundation/windows/windows.h\"\n", {}},
        {"main/cti/pabx.cpp", "#include \"foundation/foundation.h\"\n#include \"tabcom.h\"\n", {}},
        {"tsp/host/telephonyhost.cpp", "#include \"tsp/host/telephonyhost.h\"\n#include \"tsp/tapitypes.h\"\n", {}},
        // A header the public header does not list: the logic's, a window's.
        {"main/cti/pabx.cpp", "#include \"tabcom.h\"\n#include \"foundation/settings.h\"\n",
         {QStringLiteral("main/cti/pabx.cpp:2: includes foundation/settings.h, which main/foundation/foundation.h does not list")}},
        {"main/calls/windows/frmcall.cpp", "\n\n#include \"foundation/windows/windowhelpers.h\"\n",
         {QStringLiteral("main/calls/windows/frmcall.cpp:3: includes foundation/windows/windowhelpers.h, which "
                         "main/foundation/windows/windows.h does not list")}},
        {"main/foundation/startup.cpp", "#include \"common/opcodes.h\"\n",
         {QStringLiteral("main/foundation/startup.cpp:1: includes common/opcodes.h, which common/common.h does not list")}},
        // Backwards: from a folder built on this one, even through its public header.
        {"main/foundation/logs.cpp", "#include \"logs.h\"\n#include \"cti/cti.h\"\n",
         {QStringLiteral("main/foundation/logs.cpp:2: main/foundation is not built on main/cti, but includes cti/cti.h")}},
        {"main/cti/pabx.h", "#pragma once\n#include \"calls/calls.h\"\n",
         {QStringLiteral("main/cti/pabx.h:2: main/cti is not built on main/calls, but includes calls/calls.h")}},
        {"tsp/provider.cpp", "#include \"common/fields.h\"\n#include \"tsp/host/telephonyhost.h\"\n",
         {QStringLiteral("tsp/provider.cpp:2: tsp is not built on tsp/host, but includes tsp/host/telephonyhost.h")}},
        {"common/pbxcommands.h", "#include \"foundation/logs.h\"\n",
         {QStringLiteral("common/pbxcommands.h:1: common is not built on main/foundation, but includes foundation/logs.h")}},
        // Logic that includes a window, even one of its own folder.
        {"main/foundation/startup.cpp", "#include \"foundation/windows/windowhelpers.h\"\n",
         {QStringLiteral("main/foundation/startup.cpp:1: includes the window foundation/windows/windowhelpers.h outside windows/")}},
        {"main/calls/dialler.cpp", "#include \"foundation/windows/messageboxes.h\"\n",
         {QStringLiteral("main/calls/dialler.cpp:1: includes the window foundation/windows/messageboxes.h outside windows/")}},
        // A public header that lists another folder's header, or a window among the logic.
        {"main/cti/cti.h", "#pragma once\n#include \"cti/tabcom.h\"\n#include \"foundation/logs.h\"\n",
         {QStringLiteral("main/cti/cti.h:3: lists foundation/logs.h, which is not one of the headers it stands for")}},
        {"main/foundation/foundation.h", "#pragma once\n#include \"foundation/windows/messageboxes.h\"\n",
         {QStringLiteral("main/foundation/foundation.h:2: lists foundation/windows/messageboxes.h, which is not one of the "
                         "headers it stands for"),
          QStringLiteral("main/foundation/foundation.h:2: includes the window foundation/windows/messageboxes.h outside "
                         "windows/")}},
        // The tests include what they test.
        {"tests/cti/pabx_test.cpp", "#include \"foundation/settings.h\"\n#include \"calls/calls.h\"\n", {}},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case, so that no file of one case is left over in the next.
        includerules::Tree tree = smallTree();
        tree.insert(QString::fromLatin1(c.path), c.text);
        // Joined into one text, the lists are compared in number, order and wording at once, and a
        // failure prints them readably.
        EXPECT_EQ(lines(includerules::breaches(tree)), lines(c.breaches)) << c.path << "\n" << c.text;
    }
}

// Covers both kinds of public header. Each is owed only while there are files it could stand for:
// the folder's own header for any file in the folder, windows/windows.h for files under windows/.
TEST(IncludeRules, AFolderWithoutItsPublicHeaderIsNamed)
{
    includerules::Tree tree = smallTree();
    // The folder is still there with its other files, so the header is reported as missing and not
    // passed over as it is for a folder that the tree does not have.
    tree.remove(QStringLiteral("main/calls/calls.h"));
    tree.insert(QStringLiteral("main/calls/dialler.h"), "#pragma once\n");
    // messageboxes.h and windowhelpers.h stay behind, so foundation still has windows and still
    // owes the header that lists them.
    tree.remove(QStringLiteral("main/foundation/windows/windows.h"));
    // calls comes before foundation because the subsystems are collected in the order of their
    // paths.
    EXPECT_EQ(lines(includerules::breaches(tree)),
              lines({QStringLiteral("main/calls/calls.h: missing: the public header of main/calls/"),
                           QStringLiteral("main/foundation/windows/windows.h: missing: the public header of main/foundation/")}));
}

// A folder that its CMake call stops linking, directly or through another folder, loses the
// right to include from it.
TEST(IncludeRules, TheOrderFollowsTheLinksOfTheCMakeCalls)
{
    // The includes of dialler.cpp stay the same throughout; only the CMake calls change. Each call
    // of breaches() reads the links anew from the tree as it is then.
    includerules::Tree tree = smallTree();
    tree.insert(QStringLiteral("main/calls/dialler.cpp"), "#include \"cti/tabcom.h\"\n#include \"foundation/logs.h\"\n");
    // Without WINDOW_DEPS, calls has lost its direct way to foundation. What remains is calls to
    // cti to foundation, and that is enough for both includes.
    tree.insert(QStringLiteral("main/calls/CMakeLists.txt"), "dalvora_subsystem(calls DEPS dalvora_cti)\n");
    EXPECT_EQ(lines(includerules::breaches(tree)), "");
    tree.insert(QStringLiteral("main/cti/CMakeLists.txt"), "dalvora_subsystem(cti DEPS dalvora_common)\n");
    EXPECT_EQ(lines(includerules::breaches(tree)),
              lines({QStringLiteral("main/calls/dialler.cpp:2: main/calls is not built on main/foundation, but includes "
                                          "foundation/logs.h")}));
    tree.insert(QStringLiteral("main/calls/CMakeLists.txt"), "dalvora_subsystem(calls DEPS dalvora_foundation)\n");
    EXPECT_EQ(lines(includerules::breaches(tree)),
              lines({QStringLiteral("main/calls/dialler.cpp:1: main/calls is not built on main/cti, but includes "
                                          "cti/tabcom.h")}));
}

} // namespace
