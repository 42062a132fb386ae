#pragma once
// FrmDDE: the program as a DDE source on the topic LiaisonCSTA, where a business application
// executes application commands, and the label LabDDE, which pushes every event to the
// registered partner and which the CRM links share for their own conversations.
#include "platform/dde.h"

#include <QString>

namespace dalvora::foundation { class Texts; }

namespace dalvora::appinterface {

class ApplicationCommandDecoder;
class InterfaceTrace;
struct DdeRegistration;

class ApplicationDdeLink final : public platform::DdeTopicHandler {
public:
    // An application command is a few hundred characters at most: anything far longer is
    // refused whole rather than decoded.
    static constexpr qsizetype kCommandMax = 8192;

    struct Services {
        ApplicationCommandDecoder& decoder;
        const DdeRegistration& dde;
        InterfaceTrace& trace;
        const foundation::Texts& texts;
        // ChampDDE: the partner's item for pokes; blank sends events as executes.
        QString ChampDDE;
    };

    ApplicationDdeLink(Services services, const QDBusConnection& bus, int delayMs);

    // LabDDE, shared with the CRM links.
    platform::DdeLink& LabDDE() { return m_lab; }
    bool sourceInService() const { return m_source.inService(); }
    const QString& sourceError() const { return m_source.error(); }

    // EnvoyerDDE: one event to the partner over a conversation of its own; the program does
    // not wait for the partner.
    void EnvoyerDDE(const QString& message, qint32 level);
    // LinkError: a DDE error on the source, traced.
    void LinkError(int number);

    bool execute(const QString& command) override;
    std::optional<QString> request(const QString&) override { return std::nullopt; }
    bool poke(const QString& item, const QString& data) override;

private:
    void traceError(const QString& text);

    Services m_s;
    platform::DdeLink m_lab;
    platform::DdePusher m_pusher;
    platform::DdeServer m_source;
};

} // namespace dalvora::appinterface
