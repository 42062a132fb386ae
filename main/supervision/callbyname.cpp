/*
 * Runs a list of colleagues with their states and the actions on one of them, and keeps the layout
 * of its window in the settings. Rows added by addRow() start a timer, which sends one state
 * request for the whole list; the answers come back through SetStateAgentToCall() and update one
 * row at a time. A right press stores the mailbox that the menu items use afterwards, so it has to
 * come first. Calls go through the AgentCall, whose done() is passed on as finished(). load()
 * reads the layout and unload() saves the window's size.
 */
#include "supervision/callbyname.h"

#include "supervision/supervisionpeers.h"
#include "supervision/supervisionsettings.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace dalvora::supervision {

namespace {

namespace op = common::opcode;
namespace key = callbyname;

// The agent's own states in which no colleague's call is picked up.
bool busyForPick(qint32 state) { return state == 5 || state == 6 || state == 9 || state == 10; }

// Leading number, rounded half to even: "18.5" is 18, "7,9" is 7.
int leadingRounded(const QString& text) { return int(std::nearbyint(platform::val(text))); }

} // namespace

// Keeps six significant digits and no trailing zeros: 120.0 gives 120 and 1234.5678 gives 1234.57.
QString widthText(double width) { return QString::number(width, 'g', 6); }

// The reason replaces the text for p_info alone: with the reason Formation the text is Formation,
// and without one it is Pause informatique. An unknown or empty word falls through to Busy.
StateLook stateLook(const QString& word, const QString& reason)
{
    if (word == QLatin1String("logout"))
        return {StatePicture::Logout, QStringLiteral("Non Connecté")};
    if (word == QLatin1String("cnx"))
        return {StatePicture::Connected, QStringLiteral("Connecté")};
    if (word == QLatin1String("dispo"))
        return {StatePicture::Available, QStringLiteral("Disponible")};
    if (word == QLatin1String("com"))
        return {StatePicture::Communication, QStringLiteral("Communication")};
    if (word == QLatin1String("wrapup"))
        return {StatePicture::WrapUp, QStringLiteral("Post_traitement")};
    if (word == QLatin1String("p_perso"))
        return {StatePicture::PersonalPause, QStringLiteral("Pause personnelle")};
    if (word == QLatin1String("p_info"))
        return {StatePicture::AdministrativePause, reason.isEmpty() ? QStringLiteral("Pause informatique") : reason};
    return {StatePicture::Busy, QStringLiteral("Occupé")};
}

CallByName::CallByName(const SupervisionServices& services, QObject* parent)
    : QObject(parent), m_s(services),
      m_call(services, AgentCall::TransferBar::With, QStringLiteral(" Appel collègue en cours, ignoré : "))
{
    connect(&m_call, &AgentCall::done, this, &CallByName::finished);
    // Single shot, so one series of added rows leads to one request.
    m_stateTimer.setSingleShot(true);
    connect(&m_stateTimer, &QTimer::timeout, this, &CallByName::requestStates);
}

QString CallByName::read(const QString& k) const { return m_s.settings.LireParam(key::kSection, k); }
void CallByName::write(const QString& k, const QString& value) const { m_s.settings.EcrireParam(key::kSection, k, value); }

void CallByName::load()
{
    const auto whole = [this](const QString& k, int& value) {
        // A value that cannot be read as a whole number leaves the field as it was.
        if (const std::optional<qint32> n = platform::toInt32(read(k)))
            value = *n;
    };
    whole(key::kSize, m_layout.size);
    // A size of 0 means that no font is saved: size 8 and row height 11 are used and written back
    // for the next load().
    if (m_layout.size != 0) {
        whole(key::kHRow, m_layout.HRow);
    } else {
        m_layout.size = 8;
        m_layout.HRow = 11;
        write(key::kSize, QStringLiteral("8"));
        write(key::kHRow, QStringLiteral("11"));
    }
    m_layout.col[0] = leadingRounded(read(key::kColPrefix + QLatin1Char('1')));
    // The first column decides for the whole group. If it rounds to 0, as 0.4 does, the other
    // saved widths and the window size are not read, and the design values replace and overwrite
    // them all.
    if (m_layout.col[0] != 0) {
        for (int k = 2; k <= 4; ++k)
            m_layout.col[std::size_t(k - 1)] = leadingRounded(read(key::kColPrefix + QString::number(k)));
        m_layout.Width = leadingRounded(read(key::kWidth));
        m_layout.Height = leadingRounded(read(key::kHeight));
        whole(key::kHideColState, m_layout.HideColState);
    } else {
        for (int k = 1; k <= 4; ++k) {
            const int w = int(std::nearbyint(kDesignColumns[std::size_t(k - 1)]));
            m_layout.col[std::size_t(k - 1)] = w;
            write(key::kColPrefix + QString::number(k), QString::number(w));
        }
        m_layout.Width = kDesignWidth;
        m_layout.Height = kDesignHeight;
        m_layout.HideColState = 1;
        write(key::kWidth, QString::number(m_layout.Width));
        write(key::kHeight, QString::number(m_layout.Height));
        write(key::kHideColState, QStringLiteral("1"));
    }
    Q_EMIT layoutChanged();
}

void CallByName::clearRows()
{
    m_rows.clear();
    Q_EMIT rowsChanged();
}

void CallByName::addRow(const QString& name, const QString& mailbox)
{
    ColleagueRow row;
    row.name = name;
    row.mailbox = mailbox;
    m_rows.push_back(row);
    // Each new row restarts the wait, so the request leaves once the rows have stopped coming and
    // carries them all.
    m_stateTimer.start(m_s.durations.colleagueStateRequest);
    Q_EMIT rowsChanged();
}

void CallByName::sendSocket(int opcode, const QString& text) const
{
    if (foundation::FrameSink* sink = m_s.socket.ObjSocket())
        sink->SendSocket(opcode, text);
}

void CallByName::requestStates()
{
    // Stops a wait still running when the request is made directly, which would otherwise send it
    // a second time.
    m_stateTimer.stop();
    common::FieldString message;
    message.add(QStringLiteral("ask_state_vyls")).add(m_s.context.NAMEBV());
    for (const ColleagueRow& r : m_rows)
        message.add(r.mailbox);
    sendSocket(op::CDE_TEXTE, message.text());
}

void CallByName::SetStateAgentToCall(const QString& value)
{
    QString fields = value;
    // The three fields are taken from the front of the same string, so the order of these calls is
    // the order of the message: mailbox, state word, reason.
    const QString mailbox = common::ExtraireChamp(fields);
    const QString word = common::ExtraireChamp(fields);
    const QString reason = common::ExtraireChamp(fields);
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&](const ColleagueRow& r) { return r.mailbox == mailbox; });
    // A state for a colleague no longer in the list is ignored. If two rows share a mailbox, only
    // the first is updated.
    if (it == m_rows.end())
        return;
    const StateLook look = stateLook(word, reason);
    it->stateWord = word;
    it->picture = look.picture;
    it->stateText = look.text;
    it->note = reason;
    // Rows are numbered from 1 outside the class: the first element is announced as row 1.
    Q_EMIT rowChanged(int(it - m_rows.begin()) + 1);
}

// Calls the first colleague of the list, or does nothing when the list is empty.
void CallByName::CallAgent() { DblClick(1, 1); }

void CallByName::DblClick(int, int row)
{
    if (row < 1 || row > rowCount())
        return;
    // The mailbox is what identifies the colleague to the call; the displayed name is not used.
    m_call.call(m_rows.at(row - 1).mailbox);
}

void CallByName::escape() { Q_EMIT numberClearRequested(); }

void CallByName::MnuCall_Click() { m_call.call(m_mailboxToCall); }

bool CallByName::rightPress(int row, int col)
{
    if (row < 1 || col < 1 || row > rowCount())
        return false;
    const ColleagueRow& r = m_rows.at(row - 1);
    // Kept by value, so the menu items still reach the same colleague if the rows change while the
    // menu is open.
    m_mailboxToCall = r.mailbox;
    SupervisionContext& c = m_s.context;
    // A colleague who is dispo has no call to pick up, so no query is sent. Otherwise
    // m_pickVisible keeps its last value until evtRingForPick() answers.
    if (!c.Flag_FctPick() || busyForPick(c.AgentACD()) || r.stateWord == QLatin1String("dispo")) {
        m_pickVisible = false;
    } else {
        sendSocket(op::CDE_TEXTE, common::FieldString()
                                      .add(QStringLiteral("request_ringforpick"))
                                      .add(m_mailboxToCall)
                                      .add(QStringLiteral("callbyname"))
                                      .text());
    }
    m_callVisible = true;
    const bool loggedOut = r.stateWord == QLatin1String("logout");
    const qint32 inCall = m_s.calls.ChercherComEnCours();
    // Parking needs a call in communication with an IdAppel and a colleague who is not logged out.
    // The index is tested before the table is read, since 0 means no call.
    m_parkVisible = c.Flag_FctPark() && inCall != 0 && !m_s.calls[inCall].IdAppel.isEmpty() && !loggedOut;
    m_chatVisible = c.Flag_FctChat() && !loggedOut;
    Q_EMIT menuItemsChanged();
    return true;
}

void CallByName::evtRingForPick(const QString& answer)
{
    // An answer other than T hides the item. The menu is announced again because the answer
    // arrives after rightPress() has returned.
    m_pickVisible = answer == QLatin1String("T");
    Q_EMIT menuItemsChanged();
}

void CallByName::MnuPick_Click()
{
    sendSocket(op::CDE_MOTCLE,
               common::FieldString().add(QStringLiteral("Picking")).add(m_s.context.NAMEBV()).add(m_mailboxToCall).text());
    m_s.actions.ArmerAutoAnswer();
    Q_EMIT finished();
}

void CallByName::MnuParcage_Click()
{
    const qint32 i = m_s.calls.ChercherComEnCours();
    // With the call gone since the menu opened, nothing is sent and finished() is not emitted.
    if (i == 0)
        return;
    sendSocket(op::CDE_MOTCLE, common::ParkMessage::parkFor(m_s.context.NAMEBV(), m_s.calls[i].IdAppel,
                                                                  m_s.calls[i].Texte, m_mailboxToCall));
    Q_EMIT finished();
}

void CallByName::MnuChat_Click() { m_s.actions.OuvrirChatVyl(m_mailboxToCall, true); }

void CallByName::setFont(int size, int rowHeight)
{
    // The new font applies to the layout in memory; nothing is written to the settings here.
    m_layout.size = size;
    m_layout.HRow = rowHeight;
    Q_EMIT layoutChanged();
}

void CallByName::setStateColumnHidden(bool hidden)
{
    m_layout.HideColState = hidden ? 1 : 0;
    Q_EMIT layoutChanged();
}

void CallByName::setCurrentSize(int width, int height)
{
    // Emits no layoutChanged(), so a window can report its own size without being laid out again;
    // resizeTo() is the variant that announces it.
    m_layout.Width = width;
    m_layout.Height = height;
}

void CallByName::resizeTo(int width, int height)
{
    setCurrentSize(width, height);
    Q_EMIT layoutChanged();
}

void CallByName::columnResized(int k, double width)
{
    if (k < 1 || k > 4)
        return;
    // Column 3 goes to col[2] but is saved under the key ending in 3. The width is written at once
    // with its fraction, and load() rounds it: 120.5 comes back as 120.
    m_layout.col[std::size_t(k - 1)] = width;
    write(key::kColPrefix + QString::number(k), widthText(width));
}

void CallByName::unload()
{
    // No state request may leave after the unloading. The size saved is the last one given to
    // setCurrentSize() or resizeTo(), or else the one load() set; column widths were already
    // written as they changed.
    m_stateTimer.stop();
    write(key::kWidth, QString::number(m_layout.Width));
    write(key::kHeight, QString::number(m_layout.Height));
}

} // namespace dalvora::supervision
