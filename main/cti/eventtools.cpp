#include "eventtools.h"

#include "common/textidentity.h"
#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::cti {

const QString& EventTools::label(int textId)
{
    const QString text = s.texts.ReadString(textId);
    Caption& c = m_captions[textId];
    if (c.caption.isNull() || !common::sameStorage(c.text, text)) {
        c.caption = QLatin1Char(' ') + text + QLatin1Char(' ');
        c.text = text;
    }
    return c.caption;
}

const QString& EventTools::tag(qint32 index)
{
    const auto at = std::size_t(index);
    if (at >= m_tags.size())
        m_tags.resize(at + 1);
    if (m_tags[at].isNull())
        m_tags[at] = platform::decimal(index);
    return m_tags[at];
}

int EventTools::item(qint32 index) const
{
    if (index <= 0)
        return 0;
    // Every event looks its item up several times: by the record's tag once made, else by
    // the index written without a text to allocate.
    const CommunicationList& list = s.communication.ListView1();
    if (const auto at = std::size_t(index); at < m_tags.size() && !m_tags[at].isNull())
        return list.findTag(m_tags[at]);
    char16_t digits[20];
    return list.findTag(platform::writeDecimal(index, digits));
}

void EventTools::setItemText(qint32 index, const QString& text)
{
    s.communication.ListView1().setText(item(index), text);
}

void EventTools::selectItem(qint32 index) { s.communication.ListView1().select(item(index)); }

void EventTools::removeItem(qint32 index) { s.communication.ListView1().remove(item(index)); }

void EventTools::evtCsta(const QString& code, qint32 refCom, const QString& party, const QString& called)
{
    // The events of a call come in a row: its reference is written once for them all, over
    // the previous call's characters unless a receiver kept them.
    if (m_reference.text.isNull() || m_reference.refCom != refCom) {
        char16_t digits[20];
        const QStringView text = platform::writeDecimal(refCom, digits);
        m_reference.text.resize(text.size());
        std::copy(text.begin(), text.end(), m_reference.text.data());
        m_reference.refCom = refCom;
    }
    s.applications.EnvoyerEvtCsta(code, m_reference.text, party, called);
}

void EventTools::addHistoryEntry(const QString& type, qint32 index)
{
    const ComRecord& r = s.calls[index];
    s.journal.AjouterComHisto(type, r.RefCom, r.Numero, r.Texte, r.Etat);
}

bool EventTools::zoiperActif() const { return s.softphone && s.softphone->ZoiperActif(); }

QString EventTools::param(const QString& key) const
{
    return s.settings.LireParam(foundation::sections::kVyl, key);
}

bool EventTools::paramSaysYes(const QString& key) const { return param(key) == foundation::values::kOui; }

qsizetype EventTools::phoneLength() const
{
    return s.settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel).size();
}

void EventTools::showRecorderButton(qint32 index)
{
    if (s.calls[index].IdEnregistrement != 0)
        s.communication.setRecordingButtonVisible(s.rights.Flag_Enr());
}

bool EventTools::answer(Decoding& d)
{
    s.windows.DecrocherCom(d.index);
    // The answer runs nothing else while it waits; the call is looked up again all the same,
    // as after any step that another part of the program carries out.
    d.index = s.calls.ChercherComParRefCom(d.refCom);
    return d.index != 0;
}

void EventTools::trace(const QString& text) const { s.logs.TraceInfo(text); }

void EventTools::trace(std::initializer_list<QStringView> text) const { s.logs.TraceInfo(text); }

} // namespace dalvora::cti
