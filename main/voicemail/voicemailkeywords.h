#pragma once
// The voice-mail keywords of the text generation: the message counts and folder listings
// ("vm_…"), the subscriber lists ("zor_abonne", "zor_virtual") and the mailbox settings of
// "config_vyl", whose feature rights are the link's), as one family of the keyword dispatcher.
#include "mailboxmessages.h"
#include "session/keyworddispatcher.h"

namespace dalvora::voicemail {

class VoiceMailKeywords final : public session::KeywordFamily {
public:
    struct Services {
        MailboxMessages::Services mailboxNumber;
        MessageIndicator& indicator;
    };
    explicit VoiceMailKeywords(Services s) : m_s(s) {}

    QStringList keywords() const override;
    // fieldList holds the fields after the keyword and is consumed.
    void handle(const QString& keyword, QString& fieldList) override;

    // Longest message id kept; a longer one is no id of a real mailbox.
    static constexpr qsizetype kMaxIdMessage = 64;

    // The date and time field of a folder entry as date "yyyy-mm-dd" and time "hh:mm:ss";
    // a field that is no date comes back unchanged in both.
    static std::pair<QString, QString> splitDateTime(const QString& fieldText);

private:
    void nbMessages(QString& fieldList);
    void folderMessage(QString& fieldList);
    void subscriberList(QString& fieldList);
    void virtualSubscribers(QString& fieldList);
    void configuration(QString& fieldList);
    qsizetype announcedCount(const QString& fieldText, const QString& keyword) const;

    Services m_s;
};

} // namespace dalvora::voicemail
