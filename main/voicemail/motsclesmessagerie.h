#pragma once
// The voice-mail keywords of the text generation: the message counts and folder listings
// ("vm_…"), the subscriber lists ("zor_abonne", "zor_virtual") and the mailbox settings of
// "config_vyl". traiter() is the entry point a keyword dispatcher calls with the keyword
// already taken off; as a dispatcher of its own it takes the keyword itself.
#include "messagesboite.h"

namespace dalvora::voicemail {

class MotsClesMessagerie final : public link::TextMessageDispatcher {
public:
    struct Services {
        MessagesBoite::Services boite;
        IndicateurMessages& indicateur;
    };
    explicit MotsClesMessagerie(Services s) : m_s(s) {}

    // False when the keyword is none of these; champs holds the fields after the keyword
    // and is consumed.
    bool traiter(const QString& motCle, QString& champs);
    void MessageForVYL(QString& StrData) override;

    // Longest message id kept; a longer one is no id of a real mailbox.
    static constexpr qsizetype kMaxIdMessage = 64;

    // The date and time field of a folder entry as date "yyyy-mm-dd" and time "hh:mm:ss";
    // a field that is no date comes back unchanged in both.
    static std::pair<QString, QString> dateHeure(const QString& champ);

private:
    void nbMessages(QString& champs);
    void messageDossier(QString& champs);
    void abonnes(QString& champs);
    void abonnesVirtuels(QString& champs);
    void configuration(QString& champs);
    qsizetype compteAnnonce(const QString& champ, const QString& motCle) const;

    Services m_s;
};

} // namespace dalvora::voicemail
