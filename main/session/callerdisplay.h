#pragma once
// AffichageIndicationAppel: a small always-on-top notice naming the calling party and the
// called subscriber, for outside callers of the dispatcher's automation class. Shown only
// when the agent's AffAppel setting reads "Oui"; an open notice is reused.
#include <QString>
#include <optional>

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::session {

// TabAbonnes as the notice names the called party.
class SubscriberDisplayNames {
public:
    virtual ~SubscriberDisplayNames() = default;
    // NomAbonne, a blank and PrenomAbonne of the first subscriber whose BoiteAbonne is the
    // mailbox; nothing when none is.
    virtual std::optional<QString> displayName(const QString& mailboxNumber) const = 0;
};

// The notice window FormaffAppel (ObjAffAppel).
class CallerNotice {
public:
    virtual ~CallerNotice() = default;
    // Creates the window when there is none, puts it on top without moving, sizing or
    // activating it, and shows the text in its label LabAffAppel.
    virtual void showFor(const QString& text) = 0;
};

class CallerDisplayRequest {
public:
    CallerDisplayRequest(const foundation::Settings& settings, const foundation::Texts& texts,
                         const SubscriberDisplayNames& subscribers, CallerNotice& notice)
        : m_settings(settings), m_texts(texts), m_subscribers(subscribers), m_notice(notice)
    {
    }

    void AffichageIndicationAppel(const QString& Appelant, const QString& called);

private:
    // The notice's text; empty when there is none to show.
    QString content(const QString& Appelant, const QString& called) const;

    const foundation::Settings& m_settings;
    const foundation::Texts& m_texts;
    const SubscriberDisplayNames& m_subscribers;
    CallerNotice& m_notice;
};

} // namespace dalvora::session
