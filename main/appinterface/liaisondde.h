#pragma once
// FrmDDE: the program as a DDE source on the topic LiaisonCSTA, where a business application
// executes application commands, and the label LabDDE, which pushes every event to the
// registered partner and which the CRM links share for their own conversations.
#include "platform/dde.h"

#include <QString>

namespace dalvora::foundation { class Texts; }

namespace dalvora::appinterface {

class DecodeurCdeAppli;
class InterfaceTrace;
struct EnregistrementDDE;

class LiaisonDDE final : public platform::DdeTopicHandler {
public:
    // An application command is a few hundred characters at most: anything far longer is
    // refused whole rather than decoded.
    static constexpr qsizetype kCommandeMax = 8192;

    struct Services {
        DecodeurCdeAppli& decodeur;
        const EnregistrementDDE& dde;
        InterfaceTrace& trace;
        const foundation::Texts& texts;
        // ChampDDE: the partner's item for pokes; blank sends events as executes.
        QString ChampDDE;
    };

    LiaisonDDE(Services services, const QDBusConnection& bus, int delaiMs);

    // LabDDE, shared with the CRM links.
    platform::DdeLink& LabDDE() { return m_lab; }
    bool sourceEnService() const { return m_source.enService(); }
    const QString& erreurSource() const { return m_source.erreur(); }

    // EnvoyerDDE: one event to the partner over a conversation of its own.
    void EnvoyerDDE(const QString& message, qint32 niveau);
    // LinkError: a DDE error on the source, traced.
    void LinkError(int numero);

    bool execute(const QString& command) override;
    std::optional<QString> request(const QString&) override { return std::nullopt; }
    bool poke(const QString& item, const QString& data) override;

private:
    void tracerErreur(const QString& texte);

    Services m_s;
    platform::DdeLink m_lab;
    platform::DdeServer m_source;
};

} // namespace dalvora::appinterface
