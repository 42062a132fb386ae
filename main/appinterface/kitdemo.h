#pragma once
// The demonstration kit: the simulated CTI server, the simulated outside parties, the
// state of the kit window and its trace lists, built together and owned here.
//
// Wiring: hand simulateur() to foundation::ServerSend as its DemoSimulator, and once the
// CSTA decoder exists, give it to setDecodeur(); the kit window observes vue(), saisie(),
// form() and traces().
#include "kitcorrespondants.h"
#include "kitbulles.h"
#include "kitdata.h"
#include "kitevenements.h"
#include "kitform.h"
#include "kitsaisie.h"
#include "kitserveursimule.h"
#include "kittraces.h"
#include "kitvue.h"
#include "logtail.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::appinterface {

struct KitDemoServices {
    const foundation::Settings& settings;
    const foundation::Texts& texts;
    const foundation::Logs& logs;
    const foundation::Durations& durations;
    const cti::TabCom& appels;
    cti::Pabx& pabx;
    link::AgentProfile* profil = nullptr;        // the link's profile, once the link exists
    KitDemande* demande = nullptr;               // the data box of "TransfertData"
    AutomateCrmEvents* evenementsAppli = nullptr; // the writers of events 25 to 27
};

class KitDemo {
public:
    explicit KitDemo(const KitDemoServices& services);

    void setDecodeur(link::CstaEventDecoder* decodeur) { m_evenements.setDecodeur(decodeur); }
    foundation::DemoSimulator& simulateur() { return m_serveur; }

    KitData& data() { return m_data; }
    KitVue& vue() { return m_vue; }
    KitSaisie& saisie() { return m_saisie; }
    KitForm& form() { return m_form; }
    KitCorrespondants& correspondants() { return m_correspondants; }
    KitTraces& traces() { return m_traces; }
    // The follower of the trace log that feeds the lists; started with the window.
    LogTail& suiviTraces() { return m_suivi; }

private:
    KitData m_data;
    KitVue m_vue;
    KitSaisie m_saisie;
    KitBulles m_bulles;
    KitEvenements m_evenements;
    KitForm m_form;
    KitServeurSimule m_serveur;
    KitCorrespondants m_correspondants;
    KitTraces m_traces;
    KitTraceFeed m_feed;
    LogTail m_suivi;
};

} // namespace dalvora::appinterface
