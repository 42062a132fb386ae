#pragma once
// The CRM link of the configuration dialog: which outside application pops up a caller card
// (none, Outlook contacts, GoldMine, ServiceCenter, Maximizer, or a URL or command template),
// which card options each kind allows, and the small editor of the URL and command templates.
// The templates are stored as typed; the screen-pop splits a command template into program
// and arguments before it substitutes anything, so no template ever reaches a shell.
#include "foundation/checkstate.h"

#include <QString>
#include <array>

namespace dalvora::foundation {

class Settings;
class Texts;

// What the dialog asks of the CRM integrations.
class CrmLinkControl {
public:
    virtual ~CrmLinkControl() = default;
    // The program value AppliInformatique, which the screen-pop reads.
    virtual void setAppliInformatique(qint32 kind) = 0;
    virtual void InitAppliInformatique() = 0;
    virtual void CloseContactsOutLook() = 0;
};

class CrmLinkChoice {
public:
    enum Kind : qint32 {
        kNone = 0,
        kOutlook = 1,
        kGoldMine = 2,
        kServiceCenter = 3,
        kMaximizer = 4,
        kUrl = 5,
        kCommand = 6,
        kUrlSecondForm = 7,
    };
    static constexpr int kKinds = 8;
    // The card options, in the order of their settings.
    enum Card { kCardIn, kCardOut, kCardRing, kCardInternal };
    using Option = CheckState;

    CrmLinkChoice(const Settings& settings, const Texts& texts, CrmLinkControl& link);

    // The texts of the list's entries, in the order of their kinds.
    QString entryText(int position) const;

    // Opening: the program value and the list from the stored kind, the options enabled by it
    // and ticked from their settings, the editor hidden.
    void load();
    // The agent chose the entry at that position: the editor goes without saving.
    void ListeInterfaceInfo_Click(int position);
    // CdeDétails: the editor opens on the stored template of the button's kind.
    void CdeDetails_Click();
    // CdeValiderUrl: the template and the customer-code choice are written at once.
    void CdeValiderUrl_Click();
    void CdeAnnulerUrl_Click() { editorVisible = false; }
    // OK while logged in with the same mailbox: the kind is stored and the link prepared or
    // closed, then the card options are stored.
    void applyAtOk();

    int selected = 0;            // ListeInterfaceInfo: position, which is the kind
    bool detailsVisible = false; // CdeDétails
    QString detailsTag;          // its kind, "5", "6" or "7"
    bool editorVisible = false;  // TxtdetailUrl and its three controls
    QString TxtdetailUrl;
    bool CheckCodeClientForFiche = false;
    std::array<Option, 4> options; // IN, OUT, RING, internal

private:
    enum class Moment { Opening, Choice };
    void enableFor(qint32 kind, Moment moment);
    void showDetailsFor(qint32 kind);
    QString templateKey() const;

    const Settings& m_settings;
    const Texts& m_texts;
    CrmLinkControl& m_link;
};

} // namespace dalvora::foundation
