#pragma once
// The campaign preview card FormFicheAutoAcd, its reschedule window FormRelanceAutoAcd and
// the dialler's notice window FormInfo. The current campaign call lives in the dialler card
// of the foundation (IdAutomate1 to IdAutomate6); these objects hold what the windows show
// and act on the agent's clicks. The windows observe them.
#include <QDate>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

namespace dalvora::foundation {
class CallBackFile;
class DialerCard;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::session { class ConnectionWindowSender; }

namespace dalvora::features {

class WallClock;

class CampaignCard : public QObject {
    Q_OBJECT
public:
    // The boxes of the reschedule window, in the order the OK button checks them.
    enum class Field { None, Calendar, Heuredeb, MinuteDeb, HeureFin, MinuteFin };

    struct Services {
        foundation::DialerCard& card;
        session::ConnectionWindowSender& window;
        const foundation::CallBackFile& file;
        const foundation::Texts& texts;
        const WallClock& clock;
    };

    // More rows than this on one card is bad input, not a size to grow to: neither a count
    // of the server nor preview after preview goes beyond it.
    static constexpr int kMaxRows = 1000;

    explicit CampaignCard(Services services, QObject* parent = nullptr);

    // Opcode 515, mode 1: a card of those rows; Accept only for the type "Preview".
    void showComplete(const QString& type, const std::vector<std::pair<QString, QString>>& rows);
    // Opcode 515, mode 0: the number added as one more row, Accept offered.
    void showPreview();
    // The call established: Reschedule offered.
    void offerReschedule();

    void CdeAccepterAppel_Click();
    void CdeAbortAppel_Click();
    void CdeRelanceAppel_Click();
    // The close box: the card hides once the call was accepted; it is never unloaded.
    void close();

    QString caption() const { return m_caption; }
    const std::vector<std::pair<QString, QString>>& rows() const { return m_rows; }
    bool acceptEnabled() const { return m_accept; }
    bool rescheduleEnabled() const { return m_reschedule; }
    bool isVisible() const { return m_visible; }

    // The reschedule window.
    void setCalendar(const QDate& day);
    void setField(Field fieldText, const QString& text);
    QString fieldText(Field fieldText) const;
    const QDate& Calendar() const { return m_day; }
    // CdeOk: the first failing check moves the focus (or the calendar back to today) and
    // stops; a valid range sends 614 and appends the call-back line.
    void CdeOk_Click();
    void CdeAnnuler_Click();
    // The close box: hidden, the card shown again, the calendar back to today.
    void closeReschedule();
    bool rescheduleVisible() const { return m_rescheduleVisible; }

    // A box holding one or two digits and at most max; anything else, a sign or a blank
    // included, is refused.
    static bool fieldValid(const QString& text, int max);
    // Hours and minutes of two boxes, each with at least two digits: "07:05".
    static QString hour(const QString& hours, const QString& minutes);

Q_SIGNALS:
    void changed();
    void rescheduleChanged();
    void focusRequested(features::CampaignCard::Field fieldText);

private:
    void showCard();

    Services m_s;
    QString m_caption;
    std::vector<std::pair<QString, QString>> m_rows;
    bool m_accept = false;
    bool m_reschedule = false;
    bool m_visible = false;
    QDate m_day;
    QString m_startHour = QStringLiteral("17");
    QString m_startMinute = QStringLiteral("00");
    QString m_endHour = QStringLiteral("19");
    QString m_endMinute = QStringLiteral("00");
    bool m_rescheduleVisible = false;
};

// FormInfo: a notice with one text, shown on top without activation; its OK unloads it.
class InfoNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void display(const QString& text);
    void CdeOk_Click();
    const QString& InfoCommentaire() const { return m_text; }
    bool isVisible() const { return m_visible; }

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    bool m_visible = false;
};

} // namespace dalvora::features
