/*
 * Keeps the CRM choice in step between the stored settings, the dialog's public state and the
 * running integration. Opening reads the kind and the ticks; choosing another entry then changes
 * that public state alone, until OK stores it and calls the link. The URL and command templates
 * take another path: their editor reads and writes the settings directly, so a validated template
 * stays even if OK never follows. The details of a kind must be shown before its template is
 * edited, because the tag set there picks both the settings key and the example text.
 */
#include "foundation/crmlinkchoice.h"

#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

namespace dalvora::foundation {

namespace {

using sections::kVyl;

// Same order as the Card enum, since loading and storing pair options[i] with kOptionKeys[i];
// reordering one without the other would swap the agent's ticks.
const std::array<QString, 4> kOptionKeys = {keys::kFicheOutlook, keys::kFicheOutlookOut,
                                            keys::kFicheOutlookRing, keys::kFicheOutlookInt};

QString yesNo(bool on) { return on ? values::kOui : values::kNon; }

} // namespace

CrmLinkChoice::CrmLinkChoice(const Settings& settings, const Texts& texts, CrmLinkControl& link)
    : m_settings(settings), m_texts(texts), m_link(link)
{
}

QString CrmLinkChoice::entryText(int position) const
{
    switch (position) {
    case kNone: return m_texts.ReadString(textids::kNone);
    case kOutlook: return m_texts.ReadString(textids::kOutlookContacts);
    case kGoldMine: return m_texts.ReadString(textids::kGoldMine);
    case kServiceCenter: return m_texts.ReadString(textids::kServiceCenter);
    case kMaximizer: return m_texts.ReadString(textids::kMaximizer);
    case kUrl: return m_texts.ReadString(textids::kWebApplicationAddress);
    case kCommand: return m_texts.ReadString(textids::kProgramCommandLine);
    case kUrlSecondForm: return m_texts.ReadString(textids::kWebApplicationAddressSecondForm);
    default: return {};
    }
}

void CrmLinkChoice::load()
{
    const qint32 stored = qint32(platform::valInteger(m_settings.LireParam(kVyl, keys::kAppliInformatique)));
    m_link.setAppliInformatique(stored);
    // A stored kind outside 0 to 7, say 9, still goes to the link unchanged, while the list shows
    // entry 0 and the options keep the enabled state they had.
    selected = stored >= 0 && stored < kKinds ? stored : 0;
    detailsVisible = false;
    editorVisible = false;
    if (stored >= 0 && stored < kKinds) {
        enableFor(stored, Moment::Opening);
        showDetailsFor(stored);
    }
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i].ticked = m_settings.LireParam(kVyl, kOptionKeys[i]) == values::kOui;
}

void CrmLinkChoice::ListeInterfaceInfo_Click(int position)
{
    if (position < 0 || position >= kKinds)
        return;
    selected = position;
    editorVisible = false;
    enableFor(position, Moment::Choice);
    // Cleared first because showDetailsFor can turn the button on but not off: going from kind 5
    // to kind 1 would otherwise leave it visible.
    detailsVisible = false;
    showDetailsFor(position);
}

void CrmLinkChoice::enableFor(qint32 kind, Moment moment)
{
    bool three = true; // IN, OUT and RING
    bool internal = true;
    switch (kind) {
    case kNone:
        three = internal = false;
        break;
    case kGoldMine:
        // One ini value decides all four options here: "Oui" disables them together, any other
        // value enables them.
        three = internal = m_settings.LireClientIni(sections::kGoldmine, keys::kOdbc) != values::kOui;
        break;
    case kMaximizer:
        internal = moment == Moment::Choice;
        break;
    case kUrl:
    case kCommand:
    case kUrlSecondForm:
        internal = false;
        break;
    default:
        break;
    }
    options[kCardIn].enabled = options[kCardOut].enabled = options[kCardRing].enabled = three;
    options[kCardInternal].enabled = internal;
}

void CrmLinkChoice::showDetailsFor(qint32 kind)
{
    if (kind != kUrl && kind != kCommand && kind != kUrlSecondForm)
        return;
    detailsVisible = true;
    detailsTag = QString::number(kind);
}

QString CrmLinkChoice::templateKey() const
{
    // Kinds 5 and 7 share one stored template, so validating a text for one replaces the other's;
    // kind 6 has its own key.
    return detailsTag == QLatin1String("5") || detailsTag == QLatin1String("7") ? keys::kAppliUrl : keys::kAppliCmde;
}

void CrmLinkChoice::CdeDetails_Click()
{
    editorVisible = true;
    CheckCodeClientForFiche = m_settings.LireParam(kVyl, keys::kAppliCodeClient) == values::kOui;
    TxtdetailUrl = m_settings.LireParam(kVyl, templateKey()).trimmed();
    // A stored template is shown as it is. The examples below merely fill the edit field and reach
    // the settings if the agent validates them.
    if (!TxtdetailUrl.isEmpty())
        return;
    if (detailsTag == QLatin1String("5"))
        TxtdetailUrl = m_texts.ReadString(textids::kWebCardTemplateExample);
    else if (detailsTag == QLatin1String("7"))
        TxtdetailUrl = m_texts.ReadString(textids::kWebCallTemplateExample);
    else
        TxtdetailUrl = m_texts.ReadString(textids::kCommandCardTemplateExample);
}

void CrmLinkChoice::CdeValiderUrl_Click()
{
    m_settings.EcrireParam(kVyl, templateKey(), TxtdetailUrl);
    m_settings.EcrireParam(kVyl, keys::kAppliCodeClient, yesNo(CheckCodeClientForFiche));
    editorVisible = false;
}

void CrmLinkChoice::applyAtOk()
{
    const qint32 kind = selected;
    m_link.setAppliInformatique(kind);
    m_settings.EcrireParam(kVyl, keys::kAppliInformatique, QString::number(kind));
    switch (kind) {
    case kNone:
        m_link.CloseContactsOutLook();
        // Unticked before the loop below, so that choosing no application stores "Non" for all
        // four options.
        for (Option& o : options)
            o.ticked = false;
        break;
    case kOutlook:
        m_link.InitAppliInformatique();
        break;
    case kGoldMine:
    case kServiceCenter:
        m_link.InitAppliInformatique();
        m_link.CloseContactsOutLook();
        break;
    default:
        break;
    }
    for (std::size_t i = 0; i < options.size(); ++i)
        m_settings.EcrireParam(kVyl, kOptionKeys[i], yesNo(options[i].ticked));
}

} // namespace dalvora::foundation
