#pragma once
// What every CSTA event handler works with: the decoder's services, the working values of
// one decoding, and the small steps that the handlers share.
#include "common/fields.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace dalvora::platform { class Clock; }
namespace dalvora::foundation {
class Logs;
class Settings;
class Texts;
class ServerSender;
class SocketHolder;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {

class Pabx;
class CommunicationWindow;
class TrayCallWindow;
struct CallAnnouncements;

struct DecoderServices {
    TabCom& calls;
    CommunicationWindow& communication; // FrmCommunication
    TrayCallWindow& tray;               // ObjSystrayCall
    const foundation::Logs& logs;
    const foundation::Settings& settings;
    const foundation::Texts& texts;
    foundation::ServerSender& sender;
    const foundation::SocketHolder& socket; // ObjSocket, for the one message sent to it directly
    const foundation::Durations& durations;
    const platform::Clock& clock;
    const Pabx& pabx;
    CallAnnouncements& announcements;
    ApplicationEvents& applications;
    CallJournal& journal;
    CallFiltering& filtering;
    CrmLink& crm;
    CstaSoftphone* softphone; // nullptr while there is no softphone
    CorrespondentDisplay& display;
    CallWindows& windows;
    CallFeatureWindows& features;
    VoiceMailPeers& voiceMail;
    AgentRights& rights;
};

// The working values of one decoding. The fields are views into the caller's body, which
// outlives the decoding and is not changed meanwhile (a wait for the server inside a handler
// decodes other events from bodies of their own).
struct Decoding {
    explicit Decoding(const QString& body) : fields(body) {}
    explicit Decoding(QString&&) = delete;
    // reference may view resolvedReference: a copy would view the original's text.
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    common::FieldReader fields; // the fields not read yet
    QStringView device;
    int codeNumber = -1;       // the event's code, exactly two digits; -1 for any other text
    QStringView reference;     // field 3 as read, or the reference that "ConmTrf" stands for
    QString resolvedReference;  // the text of that reference once resolved
    qint32 refCom = 0;  // the numeric call reference
    qint32 index = 0;   // the call's record
    bool trayMode = false;
};

// Whether text is only blanks, as its trimmed() copy would be empty: told without the copy.
inline bool blank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// How a handler's decoding goes on.
enum class Next {
    CommonEnd, // the decoder's common end
    Refresh,   // only the refresh of the communications list
    Stop,      // nothing more
};

class EventTools {
public:
    explicit EventTools(DecoderServices services) : s(services) {}

    DecoderServices s;
    // RefComConsultation: the reference of a call kept for a consultation or a transfer.
    qint32 RefComConsultation = 0;

    ComRecord& record(qint32 index) { return s.calls[index]; }
    // " <text> " for text textId: the state captions of the communications list. Each is
    // built once per text, as every event of a call sets one; a text read afresh (another
    // language) has its caption built again.
    const QString& label(int textId);

    // The Tag of record index's item: the index in decimal, made once per record, as every
    // call the record holds gets the same one.
    const QString& tag(qint32 index);
    // The call's item in the communications list, by its Tag; 0 when it has none.
    int item(qint32 index) const;
    void setItemText(qint32 index, const QString& text);
    void selectItem(qint32 index);
    void removeItem(qint32 index);

    // Application event 9 with the call's reference.
    void evtCsta(const QString& code, qint32 refCom, const QString& party, const QString& called = {});
    // AjouterComHisto with the record's reference, number, text and state.
    void addHistoryEntry(const QString& type, qint32 index);

    bool zoiperActif() const;
    QString param(const QString& key) const; // SOFTWARE\Velmor\VYL
    bool paramSaysYes(const QString& key) const;
    // The length of the agent's extension (TELEPHONE / Tel).
    qsizetype phoneLength() const;
    // Cde_Enregistreur follows the recording right when the call has a recording.
    void showRecorderButton(qint32 index);
    // DecrocherCom on the call of d, then its record found again by its reference: false
    // when the call went away during the answer's wait.
    bool answer(Decoding& d);
    void trace(const QString& text) const;
    // A line from its pieces (see foundation::Logs::TraceInfo).
    void trace(std::initializer_list<QStringView> text) const;

private:
    struct Caption {
        QString text; // kept so that its characters cannot be another text's meanwhile
        QString caption;
    };
    QHash<int, Caption> m_captions;
    struct Reference {
        qint32 refCom = 0;
        QString text;
    };
    Reference m_reference; // the last reference given to the applications, in decimal
    std::vector<QString> m_tags; // by record index; null until made
};

} // namespace dalvora::cti
