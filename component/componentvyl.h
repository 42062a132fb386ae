#pragma once
// component/: the client component that a business application loads to drive the running
// program over the session bus, in Qt Core and D-Bus only. A host uses VYLInterface or the
// control of control/ (both a ComponentVYL), the ModuleVYL its objects share, an
// ApiVYLFactory (ApiVYLBusFactory reaches the program), the DISPID tables of vylbuild.h and
// the field numbers of fieldnumbers.h; each deliverable library exports C entry points
// (control/deliverable.cpp).
// Decoding and the bus calls stay inside.
//
// ComponentVYL registers with the running program, keeps the link, turns each method into one
// command text and raises the program's events, never in the middle of the host's own code
// (heldevents.h). Both hosts share it; the build tells them apart.
#include "apivyl.h"
#include "common/fields.h"
#include "modulevyl.h"
#include "objectsafety.h"
#include "vylbuild.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <memory>

namespace dalvora::component {

struct DurationsVYL {
    int syncIntervalMs = 5000; // the control build's link check
};

class ComponentVYL : public QObject {
    Q_OBJECT
public:
    ComponentVYL(BuildVYL build, ModuleVYL& module, ApiVYLFactory& factory, DurationsVYL durations = {},
                 QObject* parent = nullptr);
    ~ComponentVYL() override;

    const BuildVYL& build() const { return m_build; }
    // The scripting-safety interface: none in the plain builds.
    const ObjectSafety* queryObjectSafety() const { return m_build.safe ? &m_safety : nullptr; }

    // Late-bound call by DISPID, as hosts bind the members; an unknown DISPID or a member the
    // build lacks gives an invalid QVariant.
    QVariant invoke(qint32 dispid, const QVariantList& args);

    // The members of the default interface.
    Q_INVOKABLE qint16 AppelUnClient(const QString& NumeroTelSortant);
    Q_INVOKABLE void SendIdentificationVYL(qint32 RefApp, const QString& Nom, const QString& Prenom,
                                           const QString& Societe);
    Q_INVOKABLE void ReceptionMsg(const QString& msg);
    Q_INVOKABLE void StartMode(qint16 Mode);
    Q_INVOKABLE void Quit();
    Q_INVOKABLE bool FctCstaMakeCall(const QString& Number);
    Q_INVOKABLE bool FctCstaConsultCall(const QString& Number);
    Q_INVOKABLE bool FctCstaReconnectCall(qint32 HoldRefCom);
    Q_INVOKABLE bool FctCstaAnswerCall(qint32 RefCom);
    Q_INVOKABLE bool FctCstaClearCall(qint32 RefCom);
    Q_INVOKABLE bool FctCstaTransfertCall(qint32 HoldRefCom);
    Q_INVOKABLE bool FctPrivateTransfertData(const QString& Data);
    Q_INVOKABLE bool FctCstaRedirectCall(qint32 HoldRefCom, const QString& NewDestination);
    Q_INVOKABLE bool FctAgentEtatACD(qint32 NewEtatACD);
    Q_INVOKABLE bool FctCstaHoldCall(qint32 RefCom);
    Q_INVOKABLE bool FctCstaRetrieveCall(qint32 HoldRefCom);
    Q_INVOKABLE bool FctAckAppelOut();
    Q_INVOKABLE bool FctFinFicheCRM(const QString& Id_Ticket);
    Q_INVOKABLE bool FctFinCallCRM();
    Q_INVOKABLE bool FctAckFichePreview(qint32 Id_Ticket, qint32 Ack);
    Q_INVOKABLE bool FctLogOnCampagne(qint32 Id_Campagne);
    Q_INVOKABLE bool FctLogOffCampagne();
    Q_INVOKABLE bool FctFinWrapUp();
    Q_INVOKABLE bool FctAbortAppelOut();
    Q_INVOKABLE bool FctRappelAppelOut(const QString& Jour, const QString& DebutHeure, const QString& FinHeure);
    Q_INVOKABLE bool FctQualifieAppelOut(const QString& QualificationAppel);
    Q_INVOKABLE bool FctRelanceAppelOut(const QString& NameCampagne, const QString& Jour, const QString& DebutHeure,
                                        const QString& FinHeure, const QString& TypeAppel);
    Q_INVOKABLE bool FctAskSupervisionVYL();
    Q_INVOKABLE bool FctLogin_Agent(const QString& StrAgent, const QString& CodeSecret, const QString& StrPoste);
    Q_INVOKABLE bool Fct_BreakVYL();
    Q_INVOKABLE QVariant TraceFileDebug(const QString& FileDebug);
    // DLL build only: false (or an empty Variant) from the control build.
    Q_INVOKABLE bool FctNortel_LogOn();
    Q_INVOKABLE bool FctNortel_LogOff();
    Q_INVOKABLE bool FctNortel_SetReady();
    Q_INVOKABLE bool FctNortel_SetNotReady();
    Q_INVOKABLE bool Fct_Initialize(const QString& StrAgent, const QString& CodeSecret, const QString& StrPoste,
                                    const QString& LineNameTapi);
    Q_INVOKABLE QVariant Fct_StopVYL();

Q_SIGNALS:
    // One event of the event interface, by its DISPID in this build. Applications connect to
    // it by name.
    void evenement(qint32 dispid, const QVariantList& arguments);

private:
    void SynchroVYL();
    // The control's timer: its synchronisation step waits while the host is busy.
    void holdTick();
    bool registerClient();
    bool SendMessageVYL(const QString& text);
    bool send(const common::FieldString& text);
    // The texts of AppelUnClient and SendIdentificationVYL: one that does not reach the
    // program clears the link flag and reports the link lost.
    bool sendWatchingLink(const common::FieldString& text);
    // The start text: the event level this client asks for.
    bool sendLevel(qint16 mode);
    // Releases the started object and leaves the program: Quit, and a control's teardown.
    void leaveProgram();
    // A PBX agent command of the DLL build: its code alone.
    bool sendNortel(int code);
    void raiseEvent(Event e, const QVariantList& arguments);

    BuildVYL m_build;
    ModuleVYL& m_module;
    ApiVYLFactory& m_factory;
    DurationsVYL m_durations;
    std::unique_ptr<ApiVYL> m_api;
    qint32 m_idClient = 0;
    QPointer<ClassVYL> m_callback; // not owned: the program's client table keeps it
    std::optional<qint16> m_mode; // the level asked by StartMode, sent again after a new registration
    QTimer m_syncTimer;
    bool m_tickHeld = false; // a tick waits for the host to be free
    ObjectSafety m_safety;
};

} // namespace dalvora::component
