#pragma once
// The demonstration kit: the simulated CTI server, the simulated outside parties, the
// state of the kit window and its trace lists, built together and owned here.
//
// Wiring: hand simulator() to foundation::ServerSend as its DemoSimulator, and once the
// CSTA decoder exists, give it to setDecoder(); the kit window observes view(), inputs(),
// form() and traces().
#include "kitparties.h"
#include "kitbubbles.h"
#include "kitdata.h"
#include "kitevents.h"
#include "kitform.h"
#include "kitinputs.h"
#include "kitsimulatedserver.h"
#include "kittraces.h"
#include "kitview.h"

namespace dalvora::appinterface {

struct KitDemoServices {
    const foundation::Settings& settings;
    const foundation::Texts& texts;
    const cti::TabCom& callTable;
    cti::Pabx& pabx;
    session::AgentProfile* profile = nullptr;        // the link's profile, once the link exists
    KitPrompt* prompt = nullptr;               // the data box of "TransfertData"
    AutomateCrmEvents* applicationEvents = nullptr; // the writers of events 25 to 27
};

class KitDemo {
public:
    explicit KitDemo(const KitDemoServices& services);

    void setDecoder(session::CstaEventDecoder* decoder) { m_events.setDecoder(decoder); }
    foundation::DemoSimulator& simulator() { return m_server; }

    KitData& data() { return m_data; }
    KitView& view() { return m_view; }
    KitInputs& inputs() { return m_inputs; }
    KitForm& form() { return m_form; }
    KitParties& parties() { return m_parties; }
    KitTraces& traces() { return m_traces; }

private:
    KitData m_data;
    KitView m_view;
    KitInputs m_inputs;
    KitBubbles m_bubbles;
    KitEvents m_events;
    KitForm m_form;
    KitSimulatedServer m_server;
    KitParties m_parties;
    KitTraces m_traces;
};

} // namespace dalvora::appinterface
