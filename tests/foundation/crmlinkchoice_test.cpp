// The CRM link of the configuration dialog: the list from the stored kind, the card options
// each kind allows at opening and on a choice, the template editor with its defaults, and
// what OK does to the link for each kind.
#include "tests/foundation/configfixture.h"

#include "foundation/settings.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using foundation::CrmLinkChoice;
using test::ConfigFixture;

namespace {
using test::kVyl;

// The saves made through the dialog, by the template editor and by OK, are read back from this
// agent file.
const QString kAgentFilePath = QStringLiteral("file/101.txt");

// IN, OUT, RING, internal.
using Enabled = std::array<bool, 4>;

// Gathers the four flags into one array so that a single comparison covers a whole row; the
// positions must keep the order of crm.options.
Enabled enabled(const CrmLinkChoice& crm)
{
    return {crm.options[0].enabled, crm.options[1].enabled, crm.options[2].enabled, crm.options[3].enabled};
}

TEST(CrmLinkChoice, TheStoredKindChoosesTheEntryAndTheCardOptionsAtOpeningAndOnAChoice)
{
    const Enabled all{true, true, true, true}, none{false, false, false, false}, three{true, true, true, false};
    // The options allowed at opening can differ from those allowed when the same entry is chosen.
    // Kind 4 opens with three options and allows all four once chosen; an unknown 9 opens on entry
    // 0 with all four, and choosing entry 0 then disables them all.
    const struct {
        const char* stored;
        bool odbc;
        int selected;
        Enabled opening;
        Enabled chosen;
        bool details;
    } cases[] = {
        {"0", false, 0, none, none, false},     {"1", false, 1, all, all, false},
        {"2", false, 2, all, all, false},       {"2", true, 2, none, none, false},
        {"3", false, 3, all, all, false},       {"4", false, 4, three, all, false},
        {"5", false, 5, three, three, true},    {"6", false, 6, three, three, true},
        {"7", false, 7, three, three, true},    {"9", false, 0, all, none, false},
        {"", false, 0, none, none, false},      {"abc", false, 0, none, none, false},
    };
    for (const auto& t : cases) {
        // A fresh fixture for each row keeps the settings and recorded calls of one kind out of
        // the next.
        ConfigFixture f;
        f.logIn("[SOFTWARE\\Velmor\\VYL]\r\nAppliInformatique=" + QByteArray(t.stored) + "\r\n");
        // The ODBC entry is what separates the two rows of kind 2: without it all four options are
        // allowed, with it none.
        if (t.odbc)
            f.stack.folder.write(QStringLiteral("file/Client.ini"), "[GOLDMINE]\r\nODBC=Oui\r\n");
        // This has to stay a reference to the dialog's own object, because the checks after the
        // click below read the new state through it.
        CrmLinkChoice& crm = f.open().crm;
        const QString what = QStringLiteral("kind %1%2").arg(t.stored, t.odbc ? " ODBC" : "");
        EXPECT_EQ(crm.selected, t.selected) << qPrintable(what);
        EXPECT_EQ(enabled(crm), t.opening) << qPrintable(what);
        EXPECT_EQ(crm.detailsVisible, t.details) << qPrintable(what);
        EXPECT_FALSE(crm.editorVisible);
        // The first call carries the stored value as a number, not the selected entry: "abc" and
        // the empty value give 0, while 9 is still announced as 9 although the list falls back to
        // entry 0.
        EXPECT_EQ(f.peers.calls.first(),
                  QStringLiteral("AppliInformatique %1").arg(QString::number(QString(t.stored).toInt())))
            << qPrintable(what);
        // Chooses the entry that is already selected, so a change in the options comes from the
        // act of choosing and not from another kind.
        f.dialog->ListeInterfaceInfo_Click(t.selected);
        EXPECT_EQ(enabled(crm), t.chosen) << qPrintable(what);
        EXPECT_EQ(crm.detailsTag, t.details ? QString(t.stored) : QString()) << qPrintable(what);
    }
}

TEST(CrmLinkChoice, TheOptionsAreTickedFromTheirSettings)
{
    ConfigFixture f;
    // Each option has its own key: FicheOutlook for IN, FicheOutlookOUT, FicheOutlookRING, and
    // FicheOutlookInt for internal. The lowercase "oui" is deliberate, as the comparison is
    // case-sensitive.
    f.logIn("[SOFTWARE\\Velmor\\VYL]\r\nAppliInformatique=1\r\nFicheOutlook=Oui\r\nFicheOutlookOUT=Non\r\n"
            "FicheOutlookRING=oui\r\nFicheOutlookInt=Oui\r\n");
    const CrmLinkChoice& crm = f.open().crm;
    EXPECT_TRUE(crm.options[CrmLinkChoice::kCardIn].ticked);
    EXPECT_FALSE(crm.options[CrmLinkChoice::kCardOut].ticked);
    EXPECT_FALSE(crm.options[CrmLinkChoice::kCardRing].ticked) << "only \"Oui\" ticks";
    EXPECT_TRUE(crm.options[CrmLinkChoice::kCardInternal].ticked);
}

TEST(CrmLinkChoice, TheEditorShowsTheStoredTemplateOrTheDefaultOfItsKind)
{
    // A non-zero defaultText is the number of the dictionary text expected in the editor; 0 means
    // the stored template is expected. Kinds 5 and 7 share the key APPLI_URL but have different
    // defaults, 718 and 726.
    const struct {
        int kind;
        const char* stored;
        const char* key;
        int defaultText;
    } cases[] = {
        {5, "", "APPLI_URL", 718},
        {7, "", "APPLI_URL", 726},
        {6, "", "APPLI_CMDE", 719},
        {5, "  http://crm/%1  ", "APPLI_URL", 0},
        {6, "crm --tel %1", "APPLI_CMDE", 0},
    };
    for (const auto& t : cases) {
        ConfigFixture f;
        f.logIn("[SOFTWARE\\Velmor\\VYL]\r\nAPPLI_CodeClient=Oui\r\n" + QByteArray(t.key) + "=" + t.stored + "\r\n");
        foundation::ConfigVYL& d = f.open();
        // No kind is stored in this test, so the entry must be chosen before the details are
        // opened for the editor to know which template to show.
        d.ListeInterfaceInfo_Click(t.kind);
        d.CdeDetails_Click();
        EXPECT_TRUE(d.crm.editorVisible);
        EXPECT_TRUE(d.crm.CheckCodeClientForFiche);
        EXPECT_EQ(d.crm.TxtdetailUrl, t.defaultText ? f.text(t.defaultText) : QString(t.stored).trimmed()) << t.kind;
    }
}

TEST(CrmLinkChoice, AKeptTemplateIsStoredAtOnceAsTypedEvenWhenTheDialogIsCancelled)
{
    // A null typed text means the default put in the editor is kept unchanged, which shows that
    // accepting a default writes it to the file too.
    const struct {
        int kind;
        const char* key;
        const char* typed;
    } cases[] = {
        {7, "APPLI_URL", nullptr},
        {5, "APPLI_URL", " http://crm/?a=%1&b=%1 "},
        {6, "APPLI_CMDE", "crm-card --no-number"},
    };
    for (const auto& t : cases) {
        ConfigFixture f;
        f.logIn("[CONNEXION]\r\nNAMEBV=101\r\n");
        foundation::ConfigVYL& d = f.open();
        d.ListeInterfaceInfo_Click(t.kind);
        d.CdeDetails_Click();
        // The expected text is taken before the save, so the same check serves for a default and
        // for a typed template.
        const QString typed = t.typed ? QString::fromUtf8(t.typed) : d.crm.TxtdetailUrl;
        d.crm.TxtdetailUrl = typed;
        d.crm.CheckCodeClientForFiche = false;
        d.CdeValiderUrl_Click();
        EXPECT_FALSE(d.crm.editorVisible);
        d.CdeAnnuler_Click();
        EXPECT_TRUE(f.stack.folder.read(kAgentFilePath).contains(QByteArray(t.key) + "=" + typed.toUtf8() + "\r\n"))
            << qPrintable(typed);
        EXPECT_EQ(f.file(kAgentFilePath, kVyl, QStringLiteral("APPLI_CodeClient")), "Non");
        EXPECT_EQ(f.file(kAgentFilePath, kVyl, QStringLiteral("AppliInformatique")), "") << "the kind waits for OK";
    }
}

TEST(CrmLinkChoice, ChoosingAnotherKindDropsTheOpenEditorWithoutSaving)
{
    ConfigFixture f;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\n");
    foundation::ConfigVYL& d = f.open();
    d.ListeInterfaceInfo_Click(5);
    d.CdeDetails_Click();
    d.crm.TxtdetailUrl = QStringLiteral("http://perdu/%1");
    // Kind 1 has no details, so the editor and the details button must both go, and the text typed
    // for kind 5 must not reach the file.
    d.ListeInterfaceInfo_Click(1);
    EXPECT_FALSE(d.crm.editorVisible);
    EXPECT_FALSE(d.crm.detailsVisible);
    EXPECT_FALSE(f.stack.folder.read(kAgentFilePath).contains("perdu"));
}

TEST(CrmLinkChoice, OkPreparesOrClosesTheLinkByKindAndStoresTheOptions)
{
    // Kind 1 only prepares its link, kinds 2 and 3 also close the Outlook contacts, and kind 6
    // does neither. FicheOutlook starts as "Oui" in every row, yet it is stored as "Non" whenever
    // the resulting kind is 0.
    const struct {
        const char* stored;
        int chosen;
        QStringList calls;
        const char* storedKind;
        const char* in;
    } cases[] = {
        {"1", 0, {"AppliInformatique 0", "CloseContactsOutLook"}, "0", "Non"},
        {"0", 1, {"AppliInformatique 1", "InitAppliInformatique"}, "1", "Oui"},
        {"0", 2, {"AppliInformatique 2", "InitAppliInformatique", "CloseContactsOutLook"}, "2", "Oui"},
        {"0", 3, {"AppliInformatique 3", "InitAppliInformatique", "CloseContactsOutLook"}, "3", "Oui"},
        {"0", 6, {"AppliInformatique 6"}, "6", "Oui"},
        // A kind the list does not know is stored as none, and the Outlook link closes.
        {"9", -1, {"AppliInformatique 0", "CloseContactsOutLook"}, "0", "Non"},
    };
    for (const auto& t : cases) {
        ConfigFixture f;
        f.logIn("[TELEPHONE]\r\nTel=201\r\n[SOFTWARE\\Velmor\\VYL]\r\nAppliInformatique=" + QByteArray(t.stored)
                + "\r\nFicheOutlook=Oui\r\n");
        foundation::ConfigVYL& d = f.open();
        // A chosen value of -1 leaves the list as it opened, which tests OK on a stored kind
        // without any choice by the user.
        if (t.chosen >= 0)
            d.ListeInterfaceInfo_Click(t.chosen);
        // Opening and choosing may already have recorded calls; clearing here leaves only those
        // made by OK.
        f.peers.calls.clear();
        ASSERT_TRUE(d.CdeOk_Click());
        // The first call made by OK is left out of the comparison; the remaining ones must match
        // in number and in order.
        EXPECT_EQ(f.peers.calls.mid(1), t.calls) << t.stored << " to " << t.chosen;
        EXPECT_EQ(f.file(kAgentFilePath, kVyl, QStringLiteral("AppliInformatique")), t.storedKind);
        EXPECT_EQ(f.file(kAgentFilePath, kVyl, QStringLiteral("FicheOutlook")), t.in);
    }
}

} // namespace
