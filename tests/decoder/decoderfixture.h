/*
 * Feeds the decoder one message body at a time and lets a test compare what came out of it.
 * receive() runs the decoder, which updates the call table, window and tray and calls the fakes;
 * their lines join one shared log, so the order across subsystems can be checked. Identification
 * requests take a longer path, from the display through the sender to the recording socket, which
 * keeps the bytes and logs them. Settings and the fakes' public flags must be set before the event
 * that reads them. The fakes hold references to the fixture's log or table, so the order of its
 * members matters.
 */
#pragma once
// The CSTA decoder over a real call table and a real server sender, with every other
// subsystem replaced by fakes that write what they are asked, in order, to one log.
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/cstadecoder.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/serversend.h"
#include "platform/cp1252.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/manualclock.h"

#include <functional>
#include <utility>

#include <QHash>
#include <QStringList>
#include <map>

namespace dalvora::test {

using Log = QStringList;

// State captions by text number. The tests expect them with a space on either side, so 419 begins
// an item as " AppelDe 0102030405".
inline std::map<int, QString> decoderTexts()
{
    return {{415, QStringLiteral("EnCours")}, {416, QStringLiteral("Sonne")},   {417, QStringLiteral("Com")},
            {418, QStringLiteral("Appel")},   {419, QStringLiteral("AppelDe")}, {420, QStringLiteral("File")},
            {421, QStringLiteral("Garde")},   {422, QStringLiteral("Musique")}, {423, QStringLiteral("Conf")},
            {1301, QStringLiteral("Messagerie")}};
}

// Frames as they would leave on the link, Windows-1252 bytes.
class RecordingSocket final : public foundation::SocketHolder, public foundation::FrameSink {
public:
    explicit RecordingSocket(Log& log) : m_log(log) {}
    // Holder and sink are one object, and this const method has to return a non-const pointer,
    // hence the cast.
    foundation::FrameSink* ObjSocket() const override { return const_cast<RecordingSocket*>(this); }
    quint64 connectionNumber() const override { return 1; }
    void SendSocket(int opcode, const QString& text) override
    {
        // Converted first, because the length in the header counts bytes. Opcode 9998 with "05|77"
        // becomes 9998, 000005 and 05|77. The padding never shortens, so a longer opcode would
        // widen the header.
        const QByteArray payload = platform::toCp1252(text);
        const QByteArray frame = QByteArray::number(opcode).rightJustified(4, '0') +
                                 QByteArray::number(payload.size()).rightJustified(6, '0') + payload;
        frames << frame;
        // Latin-1 turns each byte into one character, so the log line is as long as the frame;
        // exact bytes are to be compared in frames.
        m_log << QStringLiteral("frame ") + QString::fromLatin1(frame);
    }
    QList<QByteArray> frames;

private:
    Log& m_log;
};

// Logs each application event as its number and its fields, each closed by a bar, so an empty
// field still shows as "||".
class FakeApplications final : public cti::ApplicationEvents {
public:
    explicit FakeApplications(Log& log) : m_log(log) {}
    void EnvoyerAppelTelephonique(const QString& a, const QString& b) override { put({QStringLiteral("1"), a, b}); }
    void EnvoyerResultatAppel(const QString& n, qint32 r) override { put({QStringLiteral("4"), n, QString::number(r)}); }
    // The second argument is left out of the line, so a test cannot check it here.
    void EnvoyerJournalAppelant(const QString& a, const QString&) override { put({QStringLiteral("5"), a}); }
    void EnvoyerCommunicationTelephonique(const QString& a, const QString& b) override { put({QStringLiteral("6"), a, b}); }
    void EnvoyerFinCommunicationTelephonique(const QString& a, const QString& b) override { put({QStringLiteral("8"), a, b}); }
    void EnvoyerEvtCsta(const QString& c, const QString& r, const QString& a, const QString& b) override
    {
        references << r; // kept as given, its characters shared, as a receiver may keep it
        put({QStringLiteral("9"), c, r, a, b});
    }
    // The data is logged as given, without the closing bar that put() adds.
    void EnvoyerEvtScriptACD(const QString& data) override { m_log << QStringLiteral("evt 28|") + data; }
    void EnvoyerEvtCallACD(const QString& r, const QString& n, const QString& t) override { put({QStringLiteral("29"), r, n, t}); }
    // An unlisted reference gives nullopt, which differs from a listed one with an empty text.
    std::optional<QString> simulatedLineCallText(qint32 refCom) const override
    {
        if (simulatedLines.contains(refCom))
            return simulatedLines.value(refCom);
        return std::nullopt;
    }
    QHash<qint32, QString> simulatedLines;
    QStringList references; // of the application events 9, in order

private:
    // For example, event 6 with a number and a line gives "evt 6|0102030405|2001|".
    void put(const QStringList& fields) { m_log << QStringLiteral("evt ") + fields.join(u'|') + u'|'; }
    Log& m_log;
};

class FakeJournal final : public cti::CallJournal {
public:
    explicit FakeJournal(Log& log) : m_log(log) {}
    void AjouterComHisto(const QString& t, qint32 r, const QString& n, const QString& x, qint32 e) override
    {
        // Empty texts keep their place, so a call without a name shows two spaces before the
        // state.
        m_log << QStringLiteral("histo %1 %2 %3 %4 %5").arg(t).arg(r).arg(n, x).arg(e);
    }
    void ChangeHistoCom(qint32 a, qint32 b) override { m_log << QStringLiteral("histo change %1 %2").arg(a).arg(b); }
    // Also reached by the table's historyCloseRequested signal, which the fixture connects to it.
    void FinHistorique(qint32 r, qint32 e) override { m_log << QStringLiteral("histo fin %1 %2").arg(r).arg(e); }

private:
    Log& m_log;
};

class FakeFiltering final : public cti::CallFiltering {
public:
    explicit FakeFiltering(Log& log) : m_log(log) {}
    void FiltrerAppelEntrant(qint32 index, bool idleSlot) override
    {
        // The flag is logged as a word: libre for an idle slot, occupe otherwise.
        m_log << QStringLiteral("filtre %1 %2").arg(index).arg(idleSlot ? u"libre" : u"occupe");
    }

private:
    Log& m_log;
};

class FakeCrm final : public cti::CrmLink {
public:
    explicit FakeCrm(Log& log) : m_log(log) {}
    qint16 AppliInformatique() const override { return appli; }
    void OuvrirClientOutLookTel(const QString& n, const QString& t, qint32 i, bool c) override
    {
        // The bool is written as 1 or 0.
        m_log << QStringLiteral("crm fiche %1 %2 %3 %4").arg(n, t).arg(i).arg(c);
    }
    // The number is passed by reference so that an implementation may change it; this one leaves
    // it alone. A number missing from names gives a null string.
    QString RechercheNomContact(QString& numberValue, qint32) override
    {
        m_log << QStringLiteral("crm nom ") + numberValue;
        return names.value(numberValue);
    }
    void Fiche_AssetManager(const QString& code) override { m_log << QStringLiteral("crm asset ") + code; }
    qint16 appli = 0;
    QHash<QString, QString> names;

private:
    Log& m_log;
};

// The number display kept to what the decoder relies on: state caption then name or number;
// a full display of an unnamed caller asks the server to identify it.
class FakeDisplay final : public cti::CorrespondentDisplay {
public:
    FakeDisplay(cti::TabCom& calls, foundation::ServerSend& sender) : m_calls(calls), m_sender(sender) {}
    void NormaliserNumero(qint32 index) override
    {
        // A reference into the table, so the record itself is corrected: nine characters such as
        // 102030405 become 0102030405, and other lengths stay as they are.
        QString& n = m_calls[index].Numero;
        if (n.size() == 9)
            n.prepend(u'0');
    }
    QString AfficherNumero(qint32 index, bool mode) override
    {
        const cti::ComRecord& r = m_calls[index];
        // Only a full display of a caller without a name sends the request; once Texte is filled,
        // redrawing asks nothing more.
        if (mode && r.Texte.isEmpty())
            m_sender.EnvoyerInfoServeur(QStringLiteral("%1|%2|%3|%4|").arg(r.RefCom).arg(r.Numero, r.CodeClient,
                                                                                         r.NumeroAppele));
        return r.LibelleEtat + (r.Texte.isEmpty() ? r.Numero : r.Texte);
    }
    // The brackets here and the F below mark the result, so an expected text tells which display
    // method the decoder used.
    QString LibelleNumero(const QString& numberValue) override { return QStringLiteral("<") + numberValue + u'>'; }
    QString FormaterAffichageTel(const QString& numberValue) const override { return QStringLiteral("F") + numberValue; }

private:
    cti::TabCom& m_calls;
    foundation::ServerSend& m_sender;
};

// Stands for the telephone windows. It needs the table as well as the log, because showing the
// popup changes the table.
class FakeWindows final : public cti::CallWindows {
public:
    FakeWindows(Log& log, cti::TabCom& calls) : m_log(log), m_calls(calls) {}
    // duringAnswer stands for the events that the auto-answer's wait lets run.
    void DecrocherCom(qint32) override
    {
        // The function is taken out before it runs, so events it sends can reach this method again
        // without repeating it.
        if (const auto run = std::exchange(duringAnswer, nullptr))
            run();
    }
    std::function<void()> duringAnswer;
    void AffichageCallWindows(qint32 index, const QString& content) override
    {
        // Records in the table which call the popup shows. UnloadFrmCall below does not reset it.
        m_calls.setAffichageCom(index);
        m_log << QStringLiteral("win popup %1 %2").arg(index).arg(content);
    }
    void JouerSonAppelEntrant() override { m_log << QStringLiteral("win sonnerie"); }
    void UnloadFrmCall() override { m_log << QStringLiteral("win popup ferme"); }
    // Refreshes and button updates are counted, not logged, so tests that compare the whole log
    // need not list them.
    void Affichage_ecran_telephonique() override { ++refreshes; }
    void AffecterBoutonsCom() override { ++buttons; }
    int refreshes = 0;
    int buttons = 0;

private:
    Log& m_log;
    cti::TabCom& m_calls;
};

// Feature windows reduced to public flags that a test raises to make a card or queue window appear
// open.
class FakeFeatures final : public cti::CallFeatureWindows {
public:
    explicit FakeFeatures(Log& log) : m_log(log) {}
    bool Flag_RappelEnCours() const override { return callBack; }
    bool Flag_FicheWebCall() const override { return webCall; }
    void nameCallBackCard(const QString& nameText, bool finish) override
    {
        // The wait ends only when finish is set; a name given without it leaves the card open for
        // another.
        callBack = callBack && !finish;
        m_log << QStringLiteral("rappel ") + nameText;
    }
    void nameWebCallCard(const QString& nameText, bool finish) override
    {
        webCall = webCall && !finish;
        m_log << QStringLiteral("webcall ") + nameText;
    }
    bool Flag_AttenteACD() const override { return attenteAcd; }
    void IdentificationAttAll(const QString& t) override { m_log << QStringLiteral("files ") + t; }
    void IdentificationAtt(qint32 acd, const QString& t) override { m_log << QStringLiteral("file %1 %2").arg(acd).arg(t); }
    void IdentificationApplication(qint32 r, const QString& n) override { m_log << QStringLiteral("attente %1 %2").arg(r).arg(n); }
    std::shared_ptr<cti::QualificationWindow> openQualification(bool in, const QString& tel, const QString& nameText,
                                                                  qint32 idx) override
    {
        m_log << QStringLiteral("qualif %1 %2 %3 %4").arg(in ? u"IN" : u"OUT").arg(tel, nameText).arg(idx);
        // Callers get no window object, only the log line.
        return nullptr;
    }
    bool Flag_AppelAutomate() const override { return false; }
    void offerDiallerCardCommand() override {}
    void newDirectoryCard(const QString& n) override { m_log << QStringLiteral("annuaire ") + n; }
    void SignalerAppelJournal(const QString& t, const QString& n) override
    {
        m_log << QStringLiteral("perdu %1 %2").arg(t, n);
    }
    // The directory finds nobody, so no name can come from it.
    QString FindInDirectory(const QString&) const override { return {}; }
    void copyToClipboard(const QString& t) override { m_log << QStringLiteral("clipboard ") + t; }
    bool callBack = false;
    bool webCall = false;
    bool attenteAcd = false;

private:
    Log& m_log;
};

// Voice mail state that a test presets through mode, message and appelPoste; playing a message is
// only logged and does not clear it.
class FakeVoiceMail final : public cti::VoiceMailPeers {
public:
    explicit FakeVoiceMail(Log& log) : m_log(log) {}
    bool appelPosteOpen() const override { return appelPoste; }
    void closeAppelPoste() override { appelPoste = false; }
    bool greetingDialogOpen() const override { return false; }
    void enableGreetingCommands() override {}
    QString ModeSessionBV() const override { return mode; }
    QString MessageEnCours() const override { return message; }
    void clearMessageEnCours() override { message.clear(); }
    QString voiceMailClientMessage() const override { return {}; }
    void JouerMessage(const QString& a, const QString& b, const QString& c, qint32 d) override
    {
        m_log << QStringLiteral("joue %1 %2 %3 %4").arg(a, b, c).arg(d);
    }
    void setFlag_SessionBV(qint32 v) override { sessionBV = v; }
    bool appelPoste = false;
    QString mode;
    QString message;
    // Starts at a value the tests do not expect, so that a 0 written by the decoder differs from
    // no write at all.
    qint32 sessionBV = -5;

private:
    Log& m_log;
};

// The switchable rights start off and a test turns on those it needs; the directory is always
// visible.
class FakeRights final : public cti::AgentRights {
public:
    bool Flag_Enr() const override { return enr; }
    bool NbQualifIN() const override { return qualifIn; }
    bool NbQualifOUT() const override { return qualifOut; }
    bool Flag_AnnuaireVisible() const override { return true; }
    bool Flag_ProtocoleTexte() const override { return content; }
    void clearLigneEcoute() override { ligneEcoute.clear(); }
    bool enr = false, qualifIn = false, qualifOut = false, content = false;
    // Not empty at first, so clearing it can be observed.
    QString ligneEcoute = QStringLiteral("L1");
};

// Owns everything one scenario needs. Tests build a new one for each case, which gives an empty
// table, log and window.
class DecoderFixture {
public:
    DecoderFixture()
    {
        // No wait before the voice mail call-back, so tests are not held up.
        durations.voiceMailCallBackWait = 0;
        // The table reports by signals, and the fixture passes them on to the journal, the list
        // and the log. Sender and receiver live in one thread, so the slots run inside the
        // emitting call and their lines fall in order among the others.
        QObject::connect(&calls, &cti::TabCom::historyCloseRequested, &calls,
                         [this](qint32 r, qint32 e) { journal.FinHistorique(r, e); });
        QObject::connect(&calls, &cti::TabCom::communicationListClearRequested, &window.ListView1(),
                         &cti::CommunicationList::clear);
        QObject::connect(&calls, &cti::TabCom::simulatedLineCallEnded, &calls,
                         [this](qint32 r) { log << QStringLiteral("simulated-line RESNOK %1").arg(r); });
    }

    // One opcode-9999 body, as text.
    void receive(const QString& body)
    {
        // A copy, because the decoder takes its text by non-const reference; the caller's string
        // stays as it was.
        QString data = body;
        decoder.DecoderActionCTI(data);
    }
    void param(const QString& key, const QString& value)
    {
        // May be called between events as well; later events then see the new value.
        f.settings.EcrireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), key, value);
    }
    // The log lines that start with prefix, in order.
    QStringList only(const QString& prefix) const
    {
        // Plain prefix match: "histo" selects every journal line, "histo IN" only the incoming
        // ones.
        QStringList out;
        for (const QString& l : log)
            if (l.startsWith(prefix))
                out << l;
        return out;
    }
    // Gives 0 when no call has this reference. Check it before using com() or itemText(), which
    // look up the record or item without a test of their own.
    qint32 index(qint32 ref) const { return calls.ChercherComParRefCom(ref); }
    const cti::ComRecord& com(qint32 ref) const { return calls[index(ref)]; }
    QString itemText(qint32 ref) const
    {
        const auto& list = window.ListView1();
        // The item is found by its tag, the record index as text, so the call must still be in the
        // table.
        return list.item(list.findTag(QString::number(index(ref)))).text;
    }

    // Members are built in this order and destroyed in reverse. The log comes first because the
    // fakes keep references to it, the clock and durations precede the table that is given them,
    // and the decoder comes last because it refers to all the others.
    Log log;
    FoundationFixture f{decoderTexts()};
    ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    cti::CommunicationWindow window;
    cti::TrayCallWindow tray;
    cti::Pabx pabx;
    cti::CallAnnouncements announcements;
    RecordingSocket socket{log};
    // Real frames: the sender writes to the recording socket, so what it builds is checked down to
    // the bytes.
    foundation::ServerSend sender{f.settings, socket, nullptr};
    FakeApplications applications{log};
    FakeJournal journal{log};
    FakeFiltering filtering{log};
    FakeCrm crm{log};
    FakeDisplay display{calls, sender};
    FakeWindows windows{log, calls};
    FakeFeatures features{log};
    FakeVoiceMail voiceMail{log};
    FakeRights rights;
    // The services are passed by position, so a new one must be inserted here at the same place as
    // in DecoderServices.
    cti::CstaDecoder decoder{cti::DecoderServices{calls, window, tray, f.logs, f.settings, f.texts, sender, socket,
                                                  durations, clock, pabx, announcements, applications, journal, filtering,
                                                  crm, nullptr, display, windows, features, voiceMail, rights}};
};

} // namespace dalvora::test
