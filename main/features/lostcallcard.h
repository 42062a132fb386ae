#pragma once
// The lost-call call-back card FormFicheRappelCallLost and its scheduling menu: the server
// pushes a caller it lost from a queue (517); the agent takes the call-back (617), cancels it
// (618) or reschedules it (619), to a fixed delay or to a typed date and time. One card at a
// time; the window observes this object. Sizes and tops are twips.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

namespace dalvora::foundation {
class AgentIdentity;
class Texts;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::session { class ConnectionWindowSender; }
namespace dalvora::cti { class TabCom; }

namespace dalvora::features {

class CardEvents;
class CardLookups;
class WallClock;

// The entries of the scheduling menu Mnu_relance, top to bottom, separators left out.
enum class CallBackDelay { Mn15, Mn30, Mn45, H1, H2, H3, H4, TomorrowMorning, Other };

// The call-back time of a fixed entry chosen at that moment; none for "Autres".
std::optional<QDateTime> callBackTime(CallBackDelay choice, const QDateTime& now);
// The entry's fixed caption.
QString callBackDelayLabel(CallBackDelay choice);

// The digits of a number in pairs from the left, each pair followed by one blank.
QString spaceDigits(const QString& numberValue);

// The scratch record of the call table that both call-back cards keep their caller in, with
// the name lookups and the events that follow a new number.
struct CallerLookup {
    CardLookups& lookups;
    CardEvents& events;
    cti::TabCom& calls;

    // Record 0 cleared and given the number and reference; its Texte from the contact source;
    // event 3 and the CRM told. Returns the contact source's name.
    QString identifier(qint32 reference, const QString& numberValue);
    // The copy button: the number on the clipboard, and event 30 with the associated data,
    // or event 12 when there is none.
    void copyNumber(const QString& numberValue, const QString& associatedData);
};

// One second off a card's presentation countdown: text `content`, the seconds left and text
// 518; empty once nothing is left.
QString countDownPresentation(int& countdown, const foundation::Texts& texts, int content);

// A date and time as the server writes them ("dd/mm/yyyy hh:mm:ss", or without seconds);
// invalid when it is neither.
QDateTime readServerDate(const QString& text);

class LostCallCard : public QObject {
    Q_OBJECT
public:
    static constexpr int kCompactHeight = 2700;
    static constexpr int kCommentHeight = 4320;

    struct Services {
        session::ConnectionWindowSender& window;
        CardEvents& events;
        CardLookups& lookups;
        cti::TabCom& calls;
        const foundation::AgentIdentity& identity;
        const foundation::Texts& texts;
        const WallClock& clock;
        const foundation::Durations& durations;
    };

    LostCallCard(Services services, QObject* parent = nullptr);

    // Opcode 517: the card loaded when it is not, or made ready for a new request.
    // hideCancel: Flag_HideCancelRappel of the profile.
    void open(bool hideCancel);
    bool isOpen() const { return m_open; }
    // Closes the card (518, its buttons); nothing is sent.
    void close();

    void setProperty_Id(const QString& value);
    void setProperty_CodeSvi(const QString& value);
    void setProperty_Numtel(const QString& value);
    void setProperty_NameAcd(const QString& value);
    void setProperty_TycallLost(bool value);
    void setProperty_TpsPresentationCallLost(const QString& value);
    void setProperty_DateCall(const QString& value);
    void setProperty_Comments(const QString& value);
    void setProperty_AssociateData(const QString& value);
    void setProperty_NameClient(const QString& value);
    // Property_CallFiche and 519: the take action.
    void CdeOk_Click();
    void CdeAnnuler_Click();
    // CdeRelance: the menu is to pop up at the button's right edge.
    void CdeRelance_Click();
    void chooseCallBackDelay(CallBackDelay choice);
    void setDateNewCallLost(const QDate& date);
    void setTimeNewCallLost(const QTime& time);
    void CdeRelanceOk_Click();
    void CdeCopy_Click();
    // The agent's edit of the number box.
    void setNumTelCallLostTxt(const QString& text);

    // Flag_RappelEnCours: the card waits for its caller's name.
    bool Flag_RappelEnCours() const { return m_pendingName; }
    // The call decoder's name: shown, and the card waits no more.
    void nameFromDecoder(const QString& nameText);

    // What the window shows.
    QString lab_form() const { return m_texts.title; }
    const QString& NumTelCallLostTxt() const { return m_numTel; }
    const QString& NameLab() const { return m_name; }
    bool nameVisible() const { return m_nameVisible; }
    const QString& AcdCallLostTxt() const { return m_acd; }
    const QString& DateCall() const { return m_date; }
    const QString& Edit_Comments() const { return m_comment; }
    bool commentVisible() const { return m_commentVisible; }
    const QString& Lab_Presentation() const { return m_presentation; }
    bool presentationVisible() const { return m_presentationVisible; }
    bool okVisible() const { return m_okVisible; }
    bool cancelVisible() const { return m_cancelVisible; }
    bool rescheduleVisible() const { return !m_dateEntry; }
    bool dateEntry() const { return m_dateEntry; }
    const QDate& DateNewCallLost() const { return m_newDate; }
    const QTime& TimeNewCallLost() const { return m_timeNew; }
    int frameHeight() const { return m_height; }
    int buttonsTop() const { return m_buttonsTop; }
    int topPickers() const { return m_buttonsTop + 30; }
    bool isTaken() const { return m_taken; }
    const QString& idText() const { return m_id; }
    int countdown() const { return m_countdown; }
    bool countdownRunning() const { return m_timer.isActive(); }

    // The tooltips and captions of the load.
    struct CardTexts {
        QString title, ok, reschedule, rescheduleOk, cancel, copy, when, who, group, action, comment;
    };
    const CardTexts& texts() const { return m_texts; }

    // The date display: text 740 (today) or 741 (yesterday) or "dddd dd mmmm" and text 743,
    // then "hh" "h" "mm".
    static QString dateText(const QDateTime& callInfo, const QDate& today, const foundation::Texts& texts);

Q_SIGNALS:
    void changed();
    // Shown on top without activation.
    void showRequested();
    void closeRequested();
    void menuRequested();

private:
    void tick();
    void sendReschedule(const QDateTime& t);
    void publishCallBack(const QString& code, qint32 action, const QString& date);

    Services m_s;
    CardTexts m_texts;
    QTimer m_timer;
    bool m_open = false;
    QString m_id;
    QString m_codeSvi;
    QString m_number;
    QString m_numTel;
    QString m_name;
    bool m_nameVisible = false;
    QString m_nameAcd;
    QString m_acd;
    bool m_kind = false;
    int m_countdown = 0;
    QString m_date;
    QString m_comment;
    bool m_commentVisible = false;
    QString m_associated;
    QString m_presentation;
    bool m_presentationVisible = true;
    bool m_okVisible = true;
    bool m_cancelVisible = true;
    bool m_dateEntry = false;
    QDate m_newDate;
    QTime m_timeNew;
    int m_height = kCompactHeight;
    int m_buttonsTop = 2040;
    bool m_taken = false;
    bool m_pendingName = false;
};

} // namespace dalvora::features
