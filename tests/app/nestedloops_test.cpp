// Every nested loop of the program declares its kind through platform's waits: the source tree
// keeps the rule, and the check names the file and line of each undeclared loop in a small tree.
#include "nestedloops.h"
#include "tests/support/testpaths.h"
#include "tests/support/waitregistry.h"

#include <gtest/gtest.h>

using namespace dalvora::test;

namespace {

TEST(NestedLoops, TheSourceTreeDeclaresEachKind)
{
    const includerules::Tree tree = includerules::read(sourceDir());
    // A tree read empty or from the wrong folder would yield no findings and pass, so two files
    // that belong to it are asked for first.
    ASSERT_TRUE(tree.contains(QStringLiteral("main/foundation/windows/messageboxes.cpp")));
    ASSERT_TRUE(tree.contains(QStringLiteral("main/voicemail/choixbv.cpp")));
    const QStringList found = nestedloops::undeclared(tree);
    // The whole list goes into the failure message, so one run names each undeclared loop found.
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(NestedLoops, EachWaitOfTheSourceTreeHasANameOfTheRegistry)
{
    const includerules::Tree tree = includerules::read(sourceDir());
    // Without this file the registry would be looked up as empty text, and the checks on its
    // constants would have nothing to compare.
    ASSERT_TRUE(tree.contains(QStringLiteral("main/foundation/waits.h")));
    const QStringList found = nestedloops::unnamed(tree);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

struct LoopCase {
    const char* name;
    const char* path;
    const char* code;
    const char* found; // the breach's "path:line: text", or empty when the loop is declared
};

// The scope cases turn on brace depth counted from the scope to the loop. In
// ScopeOfABlockAlreadyClosed the closing brace takes it from 0 to -1, so the scope has ended and
// the loop is reported; in AfterAScopeInTheSameBlock the brace of the if raises it to 1 and the
// scope still holds. The two quote cases guard the blanking of literals: if the quote in 1'000
// opened a character literal, the loop after it would be blanked and missed.
const LoopCase kLoopCases[] = {
    {"BareDialogExec", "main/x/windows/a.cpp", "void f(QDialog& d)\n{\n    d.exec();\n}\n",
     "main/x/windows/a.cpp:3: d.exec();"},
    {"OwnExecOfAModalWindow", "main/x/windows/a.cpp", "void W::ask()\n{\n    exec();\n}\n",
     "main/x/windows/a.cpp:3: exec();"},
    {"LocalEventLoop", "main/x/a.cpp", "void f()\n{\n    QEventLoop awaiting;\n    awaiting.exec();\n}\n",
     "main/x/a.cpp:4: awaiting.exec();"},
    {"MenuOfAnExpression", "main/x/windows/a.cpp", "void f()\n{\n    m_tray.menu()->exec(QCursor::pos());\n}\n",
     "main/x/windows/a.cpp:3: m_tray.menu()->exec(QCursor::pos());"},
    {"QualifiedExec", "main/x/windows/a.cpp", "void f()\n{\n    QMenu::exec(actions, pos);\n}\n",
     "main/x/windows/a.cpp:3: QMenu::exec(actions, pos);"},
    {"StaticColourDialog", "main/x/windows/a.cpp", "QColor f()\n{\n    return QColorDialog::getColor(start);\n}\n",
     "main/x/windows/a.cpp:3: return QColorDialog::getColor(start);"},
    {"StaticQuestion", "platform/a.cpp", "void f()\n{\n    QMessageBox::question(nullptr, t, q);\n}\n",
     "platform/a.cpp:3: QMessageBox::question(nullptr, t, q);"},
    {"ScopeOfABlockAlreadyClosed", "main/x/a.cpp",
     "void f()\n{\n    {\n        const NestedWaits::Scope w(kind);\n    }\n    loop.exec();\n}\n",
     "main/x/a.cpp:6: loop.exec();"},
    {"InsideRunNested", "main/x/windows/a.cpp",
     "void f()\n{\n    platform::runNested(Kind::Arrivals,\n                        [&] { return d.exec(); });\n}\n", ""},
    {"AfterAScopeInTheSameBlock", "platform/a.cpp",
     "void f()\n{\n    const NestedWaits::Scope wait(kind);\n    if (x) {\n        loop.exec();\n    }\n}\n", ""},
    {"DatabaseQuery", "main/x/a.cpp", "void f()\n{\n    QSqlQuery q(db);\n    q.exec();\n}\n", ""},
    {"DatabaseQueryDeclaredInTheHeader", "main/x/a.cpp", "void A::f()\n{\n    m_query->exec();\n}\n", ""},
    {"TheApplicationsOwnLoop", "main/app/main.cpp",
     "QCoreApplication& m_application;\nint run() { return m_application.exec(); }\n", ""},
    {"CommentsAndTexts", "main/x/a.cpp", "// d.exec() here\nconst char* t = \"exec()\"; /* loop.exec(); */\n", ""},
    {"AfterAPrefixedCharacter", "main/x/a.cpp", "QString f() { return a + u'|' + b; }\nvoid g()\n{\n    loop.exec();\n}\n",
     "main/x/a.cpp:4: loop.exec();"},
    {"AfterADigitSeparator", "main/x/a.cpp", "int f() { return 1'000; }\nvoid g()\n{\n    loop.exec();\n}\n",
     "main/x/a.cpp:4: loop.exec();"},
    {"OutsideTheProgram", "component/a.cpp", "void f()\n{\n    loop.exec();\n}\n", ""},
};

class NestedLoopCase : public ::testing::TestWithParam<LoopCase> {};

TEST_P(NestedLoopCase, IsFoundWhereUndeclared)
{
    const LoopCase& c = GetParam();
    // The header stands beside main/x/a.cpp, so for the cases at that path m_query counts as a
    // query; DatabaseQueryDeclaredInTheHeader depends on it. It holds no exec() of its own and so
    // adds no finding.
    const includerules::Tree tree{{QString::fromLatin1(c.path), QByteArray(c.code)},
                                  {QStringLiteral("main/x/a.h"), "std::unique_ptr<QSqlQuery> m_query;\n"}};
    // An empty text stands for an empty list. The lists are compared whole, so a second,
    // unexpected finding fails the case too.
    const QStringList expected = *c.found ? QStringList{QString::fromLatin1(c.found)} : QStringList{};
    EXPECT_EQ(nestedloops::undeclared(tree), expected);
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Loops, NestedLoopCase, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& i) { return std::string(i.param.name); });

struct NamingCase {
    const char* name;
    const char* path;
    const char* code;
    const char* found; // the breach's "path:line: what", or empty
};

constexpr char kRegistry[] = "inline constexpr WaitSite kQuitPause{\"QuitPause\"};\n";

// Each row not about an unused name still mentions waits::kQuitPause, or the registry's constant
// would be reported as a second breach. ASiteHandedOn passes because a reference parameter makes
// no WaitSite, and g() gives the name. In ANameNoWaitGives the only name gathered is Other, so
// QuitPause is left without a wait.
const NamingCase kNamingCases[] = {
    {"ARegistryName", "main/x/a.cpp", "void f()\n{\n    platform::pumpEvents(waits::kQuitPause, 0);\n}\n", ""},
    {"ANameMadeInPlace", "main/x/a.cpp",
     "void f()\n{\n    platform::pumpEvents(waits::kQuitPause, 0);\n    platform::pumpEvents(platform::WaitSite{\"Here\"}, 0);\n}\n",
     "main/x/a.cpp:4: a wait named outside the registry: platform::pumpEvents(platform::WaitSite{\"Here\"}, 0);"},
    {"ASiteObjectOfItsOwn", "platform/a.cpp",
     "void f()\n{\n    pumpEvents(waits::kQuitPause, 0);\n    const WaitSite here{\"Here\"};\n    pumpEvents(here, 0);\n}\n",
     "platform/a.cpp:4: a wait named outside the registry: const WaitSite here{\"Here\"};"},
    {"ASiteHandedOn", "main/x/a.cpp",
     "void f(const platform::WaitSite& site)\n{\n    platform::runNested(site, Kind::Arrivals, [] {});\n}\nvoid g() { f(waits::kQuitPause); }\n", ""},
    {"ANameNoWaitGives", "main/x/a.cpp", "void f()\n{\n    platform::pumpEvents(waits::kOther, 0);\n}\n",
     "main/foundation/waits.h:1: no wait of the program is named QuitPause"},
};

class WaitNamingCase : public ::testing::TestWithParam<NamingCase> {};

TEST_P(WaitNamingCase, IsFoundWhereAWaitIsUnnamed)
{
    const NamingCase& c = GetParam();
    const includerules::Tree tree{{QString::fromLatin1(c.path), QByteArray(c.code)},
                                  {QStringLiteral("main/foundation/waits.h"), QByteArray(kRegistry)}};
    const QStringList expected = *c.found ? QStringList{QString::fromLatin1(c.found)} : QStringList{};
    EXPECT_EQ(nestedloops::unnamed(tree), expected);
}

INSTANTIATE_TEST_SUITE_P(Names, WaitNamingCase, ::testing::ValuesIn(kNamingCases),
                         [](const ::testing::TestParamInfo<NamingCase>& i) { return std::string(i.param.name); });

TEST(WaitRegistry, EachEntryCarriesItsNameAndTheReasonNoOneReachesIt)
{
    // The second entry's constant and text differ on purpose: this shows that both are read from
    // the source, neither derived from the other, which the naming check needs to compare them.
    const QList<waitregistry::Declared> found = waitregistry::declared(
        "// a comment\ninline constexpr WaitSite kQuitPause{\"QuitPause\"};\n"
        "inline constexpr WaitSite kOld{\"Older\", \"the start's box: shown before any link\"};\n");
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("QuitPause"));
    EXPECT_EQ(found[0].line, 2);
    // An entry with no second text has an empty reason.
    EXPECT_TRUE(found[0].unreached.isEmpty());
    // The constant is given without its leading k, the form in which the naming check gathers
    // names from waits::k uses.
    EXPECT_EQ(found[1].constant, QStringLiteral("Old"));
    EXPECT_EQ(found[1].name, QStringLiteral("Older"));
    EXPECT_EQ(found[1].unreached, QStringLiteral("the start's box: shown before any link"));
}

} // namespace
