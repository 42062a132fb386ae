#pragma once
// What the forwarding and redirection windows read of other subsystems: the subscriber list
// (voice mail), the agent's profile (link), and the cancel entries of the menus (call windows).
#include <QString>

namespace dalvora::features {

// One subscriber of the server's list TabAbonnes.
struct ForwardingSubscriber {
    QString NomAbo;
    QString PrenomAbo;
    QString NumeroBV;  // mailbox number, kept as text: "0123" is not "123"
    QString PosteAbo;  // the subscriber's extension
    bool MasqueAbo = false; // hidden from the lists that offer destinations
};

class ForwardingSubscriberList {
public:
    virtual ~ForwardingSubscriberList() = default;
    // 0 until the first list arrives.
    virtual qsizetype NbAbonnes() const = 0;
    // index from 0 to NbAbonnes() - 1, in the server's order.
    virtual ForwardingSubscriber subscriber(qsizetype index) const = 0;
};

// The log-in profile as the forwarding dialogs read it.
class ForwardingAccount {
public:
    virtual ~ForwardingAccount() = default;
    virtual bool Flag_Renvoi() const = 0;      // forwarding allowed
    virtual bool Flag_Supervision() const = 0; // voice mail refused to a supervisor
    virtual QString NumeroMessagerie() const = 0;
};

// The cancel entries of the call menu and the dial pad, which the extension forwarding
// dialog offers once the program forwards calls itself.
class ForwardingCancelEntries {
public:
    virtual ~ForwardingCancelEntries() = default;
    // MnuAnnulerRenvoi and ImgCancelRenvoi shown with that caption, MnuRenvoi hidden.
    virtual void showForwardingCancel(const QString& content) = 0;
};

} // namespace dalvora::features
