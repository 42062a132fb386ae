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

struct EnregistrementDDE;

class TraceInterface final : public InterfaceTrace, public TraceSockets {
public:
    static constexpr qint64 kCapEntree = 1'000'000;
    static constexpr qint64 kCapSortie = 2'000'000;
    static constexpr qsizetype kListePleine = 251;

    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::AgentIdentity& identity;
        const EnregistrementDDE& dde;
        // An outside application is configured or an application client is connected.
        std::function<bool()> lienAppli;
    };

    explicit TraceInterface(Services services) : m_s(std::move(services)) {}

    // The kit's lists, once the kit exists.
    void setKit(KitTraces* kit) { m_kit = kit; }
    // In demonstration mode the Nortel commands 22 to 26 are answered as the PBX would: their
    // application event, and the new state on the Nortel status bar.
    void setReponsesNortel(cti::NortelApplicationEvents* events, cti::NortelStateDisplay* barre)
    {
        m_evenementsNortel = events;
        m_barreNortel = barre;
    }
    QString cheminFichier() const;

    void TraceKitEntree(const QString& ligne);
    void TraceKitSortie(const QString& ligne) override;
    void TracerCdeAppli(const QString& commande, qint32 source) override;
    void TracerEvtAppli(const QString& evenement, qint32 niveau) override;
    void TracerConnexionAppli(bool connecte) override;
    void TraceSocketEntree(const QString& ligne) override;
    void TraceSocketSortie(const QString& ligne) override;

private:
    bool active(const QString& cle) const;
    bool kitActif() const;
    bool traceActive() const;
    void ecrire(const QString& marque, const QString& ligne, qint64 cap);
    void viderSiPleine(KitTraces::Liste liste);
    QString texte(int id) const;
    void evenementCsta(QString& reste);
    void repondreNortel(int code);

    Services m_s;
    KitTraces* m_kit = nullptr;
    cti::NortelApplicationEvents* m_evenementsNortel = nullptr;
    cti::NortelStateDisplay* m_barreNortel = nullptr;
};

} // namespace dalvora::appinterface
