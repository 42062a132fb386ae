#pragma once
// What the supervision board reads of and asks from the other subsystems. The wiring hands
// each implementation over.
#include "platform/clock.h"

#include <QString>
#include <optional>

namespace dalvora::supervision {

// Application event 24, "24|<agent>|<extension>|<category>|", to the business applications.
class SupervisionEvents {
public:
    virtual ~SupervisionEvents() = default;
    virtual void EnvoyerEvtSupervisionAgent(const QString& agent, const QString& extension, int category) = 0;
};

// The state of the session that other subsystems own, read at the moment it is needed.
class SupervisionContext {
public:
    virtual ~SupervisionContext() = default;
    virtual QString NAMEBV() const = 0;
    virtual QString NomAgent() const = 0;
    // The profile keeps agent cells off the board.
    virtual bool Flag_HideSupAgent() const = 0;
    virtual QString VersionZOR() const = 0;
    virtual bool Flag_ZOR662() const = 0;
    virtual bool Flag_ProtocoleTexte() const = 0;
    virtual bool Flag_FctPick() const = 0;
    virtual bool Flag_FctPark() const = 0;
    virtual bool Flag_FctChat() const = 0;
    virtual qint32 Transfert_GC() const = 0;
    virtual QString LigneEcoute() const = 0;
    virtual void clearLigneEcoute() = 0;
    virtual qint16 TypePABX() const = 0;
    // ConnectFRM.AgentACD: the supervisor's own ACD state.
    virtual qint32 AgentACD() const = 0;
    virtual bool ZoiperActif() const = 0;
    // The local address of the CTI link's socket (the interface that reaches the server);
    // empty without a link.
    virtual QString LocalIP() const = 0;
    // The call of the communications window's selected item (its tag); 0 when none.
    virtual qint32 selectedCommunication() const = 0;
};

// The busy-queue dialog FormCallACDBusy, as the board fills it.
struct BusyQueueRequest {
    qint16 P_id_acd = 0;
    QString Telephone_Txt;
    qint32 P_Refcom = 0;
    // Filled only for the variant with the choice frame (Transfert_GC neither 0 nor 1).
    qint32 P_RefcomActive = 0;
    qint32 P_Arborescence = 0;
    bool FrameForV7 = false;
    bool captionCleared = false;
    int top = 0;   // twips
    int left = 0;
};

// The busy-queue dialog's owner: a fresh dialog filled from the request and shown.
class BusyQueueDialog {
public:
    virtual ~BusyQueueDialog() = default;
    virtual void show(const BusyQueueRequest& request) = 0;
};

// The windows and routines of other subsystems that the board's actions reach.
class SupervisionActions {
public:
    virtual ~SupervisionActions() = default;
    virtual void ComposerNumero(const QString& numberValue) = 0;
    virtual void ArmerAutoAnswer() = 0;
    // Zoiper.Fct_Hold on that softphone line.
    virtual void Fct_Hold(qint32 line) = 0;
    // OuvrirChatVyl(collegue, question) of the agent chat.
    virtual void OuvrirChatVyl(const QString& collegue, bool question) = 0;
    virtual void showBusyQueue(const BusyQueueRequest& request) = 0;
    // The legend FormAideSupVYL at the board's top and left (twips).
    virtual void showLegend(int top, int left) = 0;
    // The cell colour window SupVylColor for the comment cell at row, col.
    virtual void showCellColour(int row, int col, int top, int left) = 0;
    // A command of the configuration menu MenuConfigsupervision on the cell at row, col.
    virtual void configureCell(const QString& command, int row, int col) = 0;
    // The drag of the cell at row, col, once a press has been held.
    virtual void startCellDrag(int row, int col) = 0;
    // An information box: a wait of the caller's, named by site.
    virtual void message(const platform::WaitSite& site, const QString& text) = 0;
};

// The agent chat as the boards and the park window open it: the conversation with that
// colleague (a mailbox number), found or opened, its window shown; question puts the
// "Question : " prefix in a new conversation's typing box. The slot 1 to 20, or 0 when all
// 20 conversations are open (or the colleague is empty) and nothing opens.
class ColleagueChat {
public:
    virtual ~ColleagueChat() = default;
    virtual int OuvrirChatVyl(const QString& collegue, bool question) = 0;
};

// The colour dialog of the board: the chosen colour (0xBBGGRR), nothing when cancelled.
class ColourQuestion {
public:
    virtual ~ColourQuestion() = default;
    virtual std::optional<quint32> chooseColour(const QString& title, quint32 initial) = 0;
};

} // namespace dalvora::supervision
