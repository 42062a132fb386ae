#pragma once
// MajBoite: the agent's voice-mail data for the whole run, the subscriber list TabAbonnes,
// the message list TabMessages and the mailbox settings ConfigBV, with the procedures that
// sort, complete and search the message list. The server's messages change them through
// the dispatch handlers; the windows read them and follow the signals.
#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace dalvora::voicemail {

struct MessageRecord {
    QString IdMessage;       // key of every command on the message
    QString EtatMessage;     // "1" new, "2" heard, "3" archived
    QString DateMessage;
    QString HeureMessage;
    QString NumeroAppelant;
    QString LibelleAppelant; // the caller's subscriber name, "  " when none
    QString RefMessage;      // reference for the mail client
    QString InfoMessage;
    QString DossierMessage;  // "Inbox" or "Old" (text generation)
};

struct AbonneRecord {
    QString NomAbo;
    QString PrenomAbo;
    QString NomCompletAbo;
    QString NumeroBV;        // the subscriber's mailbox, the key
    QString PosteAbo;        // the number at which the subscriber is called
    QString MailAbo;
    bool MasqueAbo = false;  // never listed to the agent
};

// One row of the mailbox window's two lists (AfficherMessages).
struct MessageRow {
    int listing = 0;        // 0 current messages, 1 archived
    int icon = 1;           // 1 new, 2 heard, 3 archived
    QString column2;        // date and time
    QString column3;        // caller's number, " .  ", caller's name
    int tag = 0;             // position of the record
};

class MajBoite : public QObject {
    Q_OBJECT
public:
    static constexpr int kConfigFields = 101;
    // Far above any mailbox or site: a server count beyond them is not a size to grow to.
    static constexpr qsizetype kMaxMessages = 9999;
    static constexpr qsizetype kMaxSubscribers = 9999;

    using QObject::QObject;

    // Positions 1 to NbMessages(), as the lists' tags and the commands name them.
    qsizetype NbMessages() const { return m_messages.size(); }
    const MessageRecord& message(qsizetype position) const { return m_messages.at(position - 1); }
    MessageRecord& message(qsizetype position) { return m_messages[position - 1]; }
    void replaceMessages(QVector<MessageRecord> messages);
    // False when the list is full.
    bool addMessage(const MessageRecord& record);
    void clearTabMessages() { m_messages.clear(); }

    qint16 NbNouveauxMessages() const { return m_newMessageCount; }
    void setNbNouveauxMessages(qint16 n) { m_newMessageCount = n; }

    // Positions 1 to NbAbonnes().
    qsizetype NbAbonnes() const { return m_subscribers.size(); }
    const AbonneRecord& subscriberAt(qsizetype position) const { return m_subscribers.at(position - 1); }
    AbonneRecord& subscriberAt(qsizetype position) { return m_subscribers[position - 1]; }
    void replaceSubscribers(QVector<AbonneRecord> subscriberList);
    void addSubscribers(const QVector<AbonneRecord>& subscriberList);

    bool DateListeACD() const { return m_dateListeACD; }
    void setDateListeACD(bool received);
    bool Flag_MasquageAbonnes() const { return m_hiding; }
    void setFlag_MasquageAbonnes() { m_hiding = true; }

    // Field 0 to 100; empty when not set.
    const QString& ConfigBV(int field) const { return m_config.at(size_t(field)); }
    // False (nothing stored) for a field outside 0 to 100.
    bool setConfigBV(int field, const QString& value);

    // Ascending by state in the exchange order (records of one state do not keep their
    // arrival order).
    void TrierMessages();
    void AssocierAbonnesMessages();
    // The first record whose id reads as that number; false, nothing moved, when none.
    bool SupprimerMessage(qint32 id);
    // Position of the first record whose id reads as that number; 0 when none.
    qsizetype ChercherMessage(qint32 id) const;
    qsizetype ChercherMessageRef(const QString& reference) const;
    // Mailbox of the first subscriber with that mail address; empty when none.
    QString NomAbonne(const QString& mail) const;
    // Position of the first record whose id is that text; 0 when none.
    qsizetype ChercherMessageByText(const QString& id) const;
    // Position of that same message: its folder and id (the text generation numbers its
    // messages within a folder), and its date, time and caller, since a server may give a
    // freed id, or a renumbered one, to another message; 0 when none.
    qsizetype findMessage(const MessageRecord& message) const;

    // A field of the binary messages that the format always fills with digits.
    static bool digitsOnly(QStringView text);

    // The rows of both lists, in position order; records of another state get none.
    QVector<MessageRow> rows() const;
    static std::optional<MessageRow> rowFor(const MessageRecord& record, int position);

Q_SIGNALS:
    // InitListeMessages then AfficherMessages.
    void listsToRebuild();
    // ViderMessages: the rows go, the columns stay.
    void listsToEmpty();
    // AfficherDossierMessages(position), text generation.
    void rowToAdd(int position);
    void subscribersChanged();
    void dateListeACDChanged(bool received);

private:
    QVector<MessageRecord> m_messages;
    qint16 m_newMessageCount = 0;
    QVector<AbonneRecord> m_subscribers;
    bool m_dateListeACD = false;
    bool m_hiding = false;
    std::array<QString, kConfigFields> m_config;
};

} // namespace dalvora::voicemail
