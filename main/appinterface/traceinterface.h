#pragma once
// The interface trace: the traffic of the application interface in words, in the file
// "Interface Informatique_<NAMEBV>.doc" of the program folder and in the kit's two lists.
// Its switches (Demo, KitShow, TraceCTI) are read afresh at every line.
#include "appinterface/interfacetrace.h"
#include "appinterface/kittraces.h"
#include "cti/linestatusports.h"

#include <QString>
#include <functional>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::appinterface {

struct DdeRegistration;

class TraceInterface final : public InterfaceTrace, public TraceSockets {
public:
    static constexpr qint64 kInputCap = 1'000'000;
    static constexpr qint64 kOutputCap = 2'000'000;
    static constexpr qsizetype kListFull = 251;

    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::AgentIdentity& identity;
        const DdeRegistration& dde;
        // An outside application is configured or an application client is connected.
        std::function<bool()> appLink;
    };

    explicit TraceInterface(Services services) : m_s(std::move(services)) {}

    // The kit's lists, once the kit exists.
    void setKit(KitTraces* kit) { m_kit = kit; }
    // In demonstration mode the Nortel commands 22 to 26 are answered as the PBX would: their
    // application event, and the new state on the Nortel status bar.
    void setNortelReplies(cti::NortelApplicationEvents* events, cti::NortelStateDisplay* bar)
    {
        m_nortelEvents = events;
        m_nortelBar = bar;
    }
    QString filePath() const;

    void TraceKitEntree(const QString& line);
    void TraceKitSortie(const QString& line) override;
    void TracerCdeAppli(const QString& commandText, qint32 source) override;
    void TracerEvtAppli(const QString& event, qint32 level) override;
    void TracerConnexionAppli(bool onConnected) override;
    void TraceSocketEntree(const QString& line) override;
    void TraceSocketSortie(const QString& line) override;

private:
    bool isOn(const QString& key) const;
    bool kitOn() const;
    bool traceOn() const;
    void write(const QString& mark, const QString& line, qint64 cap);
    void emptyIfFull(KitTraces::List list);
    QString text(int id) const;
    void cstaEvent(QString& rest);
    void answerNortel(int code);

    Services m_s;
    KitTraces* m_kit = nullptr;
    cti::NortelApplicationEvents* m_nortelEvents = nullptr;
    cti::NortelStateDisplay* m_nortelBar = nullptr;
};

} // namespace dalvora::appinterface
