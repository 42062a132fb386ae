#pragma once
// The studio session's state that the mailbox window writes and the studio reads when the
// server calls the agent's set: what the call is for, whether it is open, what to play and
// for whom to record.
#include <QString>

namespace dalvora::voicemail {

// The values of ModeSessionBV: who asked for the call.
inline const QString kModeMessage = QStringLiteral("Message"); // the mailbox window
inline const QString kModeGreeting = QStringLiteral("Accueil"); // the greeting window
inline const QString kModeSmtp = QStringLiteral("Smtp");       // the mail client

struct SessionBV {
    QString ModeSessionBV;   // "Message", "Accueil", "Smtp" or empty
    qint32 Flag_SessionBV = 0; // the call is open when not 0
    QString MessageEnCours;  // id|second column|third column|position|
    QString NumeroRappelBV;  // recipient of a redirect or a new message
    QString IdMessageSmtp;

    bool isOpen() const { return Flag_SessionBV != 0; }
    void closeWindow()
    {
        Flag_SessionBV = 0;
        ModeSessionBV.clear();
    }
};

} // namespace dalvora::voicemail
