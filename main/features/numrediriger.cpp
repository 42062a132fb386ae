/*
 * Lets the agent pick a number to which a waiting call is deflected, or edit the stored presets.
 * Both opening methods load the lists once, then set the tag that decides the mode: the
 * configuration word, or the call's record index as text. List and preset clicks only fill the
 * number box; the command is sent by the OK action, after it has checked the call again. Closing
 * forgets the call but keeps the loaded data.
 */
#include "features/numrediriger.h"
#include "foundation/waits.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "features/featuresettings.h"
#include "features/forwardingpeers.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/numbers.h"

#include <algorithm>

namespace dalvora::features {

namespace {

constexpr auto kDeflect = u"09";

// The preset number goes before the key, so the five presets share one section without clashing.
QString presetKey(int n, const QString& key) { return QString::number(n) + key; }

} // namespace

NumRediriger::NumRediriger(foundation::Settings& settings, const foundation::Logs& logs,
                           foundation::ServerSender& sender, const cti::TabCom& calls,
                           const ForwardingSubscriberList& subscribers, foundation::UserQuestions& questions,
                           const foundation::Texts& texts, QObject* parent)
    : QObject(parent), m_settings(settings), m_logs(logs), m_sender(sender), m_calls(calls), m_subscribers(subscribers),
      m_questions(questions), m_texts(texts)
{
}

void NumRediriger::load()
{
    if (m_loadedData)
        return;
    // Presets and list entries are read at the first opening and kept; later openings reuse them,
    // and savePreset() keeps the presets current.
    m_loadedData = true;
    for (int n = 1; n <= kPresetCount; ++n) {
        // Presets are numbered from 1 in the settings and the signal, but from 0 in the array.
        Preset& p = m_presets[std::size_t(n - 1)];
        p.label = m_settings.LireParam(sections::kPreredirect, presetKey(n, foundation::keys::kComments));
        p.numberValue = m_settings.LireParam(sections::kPreredirect, presetKey(n, keys::kNumtelRedirect));
    }
    const qsizetype count = m_subscribers.NbAbonnes();
    for (qsizetype i = 0; i < count; ++i) {
        const ForwardingSubscriber a = m_subscribers.subscriber(i);
        m_list.push_back({a.NomAbo + u' ' + a.PrenomAbo + QStringLiteral(" ( ") + a.NumeroBV + u')', a.NumeroBV});
    }
}

void NumRediriger::openConfiguration()
{
    load();
    m_tag = kConfig;
    m_refCom = 0;
    m_visible = true;
    Q_EMIT changed();
}

void NumRediriger::openForCall(qint32 index)
{
    load();
    m_tag = QString::number(index);
    // The reference is remembered beside the index because a record can be reused for another
    // call. An index outside 1 to NbComMax() gives 0 and does not touch the table.
    m_refCom = index >= 1 && index <= m_calls.NbComMax() ? m_calls[index].RefCom : 0;
    m_visible = true;
    Q_EMIT changed();
}

void NumRediriger::hidePicker()
{
    // Nothing is emitted when the window is already hidden.
    if (m_visible)
        close();
}

void NumRediriger::setTxtRedirection(const QString& text)
{
    // Unchanged text emits nothing, so a window that writes its box back on changed() does not
    // start a loop.
    if (text == m_redirectionText)
        return;
    m_redirectionText = text;
    Q_EMIT changed();
}

void NumRediriger::ListeBv_DblClick(int item)
{
    if (item < 0 || item >= int(m_list.size()))
        return;
    // The mailbox number is the fallback. The subscribers are searched again by that number for
    // the extension, and the first match wins; if the subscriber has since gone, the mailbox
    // number is used.
    const QString numberValue = m_list[std::size_t(item)].numberValue;
    QString content = numberValue;
    const qsizetype count = m_subscribers.NbAbonnes();
    for (qsizetype i = 0; i < count; ++i) {
        const ForwardingSubscriber a = m_subscribers.subscriber(i);
        if (a.NumeroBV == numberValue) {
            content = a.PosteAbo;
            break;
        }
    }
    setTxtRedirection(content);
}

void NumRediriger::preset_Click(int n)
{
    if (n < 1 || n > kPresetCount)
        return;
    // The same click opens the editor in configuration mode and fills the number box otherwise; no
    // call is deflected yet.
    if (m_tag == kConfig)
        Q_EMIT presetEditRequested(n);
    else
        setTxtRedirection(m_presets[std::size_t(n - 1)].numberValue);
}

void NumRediriger::savePreset(int n, const QString& label, const QString& numberValue)
{
    if (n < 1 || n > kPresetCount)
        return;
    m_settings.EcrireParam(sections::kPreredirect, presetKey(n, foundation::keys::kComments), label);
    m_settings.EcrireParam(sections::kPreredirect, presetKey(n, keys::kNumtelRedirect), numberValue);
    // The copy in memory must be updated too, since load() does not read the settings a second
    // time.
    m_presets[std::size_t(n - 1)] = {label, numberValue};
    Q_EMIT changed();
}

bool NumRediriger::isRedirectionNumber(const QString& text)
{
    bool hasDigit = false;
    for (const QChar c : text) {
        // isDigit() also accepts digits of other scripts, hence the ASCII limit. "+12 34,5#"
        // passes; "12a" fails at the letter, and "*#" or an empty text fails for want of a digit.
        if (c.isDigit() && c.unicode() < 0x80)
            hasDigit = true;
        else if (c != u' ' && c != u'+' && c != u'*' && c != u'#' && c != u',')
            return false;
    }
    return hasDigit;
}

void NumRediriger::CdeOk_Click()
{
    if (m_tag != kConfig) {
        const qint32 i = qint32(platform::valInteger(m_tag));
        // The index is checked again before the table is read. With no usable index or only blanks
        // typed, OK just closes the window.
        if (i > 0 && i <= m_calls.NbComMax() && !m_redirectionText.trimmed().isEmpty()) {
            const cti::ComRecord& call = m_calls[i];
            const bool waiting = call.Etat == cti::etat::kSonnerie || call.Etat == cti::etat::kQueue;
            // The call may have been answered or ended while the window was open, and its record
            // taken by another call. State and reference must both still match; otherwise nothing
            // is sent and the window closes.
            if (waiting && call.RefCom == m_refCom) {
                if (isRedirectionNumber(m_redirectionText))
                    m_sender.EnvoyerServeur(common::opcode::CDE_CSTA, common::FieldString()
                                                                              .add(kDeflect)
                                                                              .add(call.RefCom)
                                                                              .add(call.DeviceCom)
                                                                              .add(m_redirectionText)
                                                                              .text());
                else {
                    // The refused text is passed through clean() before it is logged.
                    m_logs.TraceInfo(QStringLiteral(" Redirection refusée, numéro invalide : ")
                                     + common::FieldString::clean(m_redirectionText));
                    // "The destination must be a number", under the window's own title.
                    m_questions.message(waits::kRedirectNotANumber, m_texts.ReadString(textids::kDestinationMustBeNumber), m_texts.ReadString(textids::kRedirection));
                    // Returning before close() keeps the tag, the reference and the typed text, so
                    // the agent can correct the number and press OK again for the same call.
                    return;
                }
            }
        }
    }
    close();
}

void NumRediriger::CdeAnnuler_Click() { close(); }

void NumRediriger::close()
{
    // The typed number, presets and list survive; only the link to the call or to the
    // configuration mode is dropped.
    m_tag.clear();
    m_refCom = 0;
    m_visible = false;
    Q_EMIT changed();
}

} // namespace dalvora::features
