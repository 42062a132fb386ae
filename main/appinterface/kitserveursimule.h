#pragma once
// SimulerServeurCTI: the CTI server of demonstration mode. Every message sent through
// EnvoyerServeur reaches it; it answers the call-control commands with the CSTA events a
// server would send, handed straight to the decoder, and keeps the kit's lines in step.
//
// Decoding an event can send further messages, which re-enter this object before the step
// that produced the event has finished: a reference is stored on its line before the events
// that name it, and a failed call's reference is never stored.
#include "foundation/serversender.h"

namespace dalvora::cti { class TabCom; }

namespace dalvora::appinterface {

class KitBulles;
class KitData;
class KitEvenements;
class KitForm;
class KitSaisie;
class KitVue;

class KitServeurSimule final : public foundation::DemoSimulator {
public:
    KitServeurSimule(KitData& data, KitVue& vue, const KitSaisie& saisie, KitBulles& bulles,
                     KitEvenements& evenements, const cti::TabCom& appels, KitForm& form);

    // text: the message payload followed by one "|"; judged by its first field only.
    void SimulerServeurCTI(const QString& text) override;

private:
    void appeler(QString& args);              // 01 make call
    void repondre(QString& args);             // 02 answer
    void mettreEnAttente(QString& args);      // 03 hold
    void reprendre(QString& args);            // 04 retrieve
    void liberer(QString& args);              // 05 clear
    void transferer(QString& args);           // 06 transfer
    void alterner(QString& args);             // 07 alternate
    void conferencer(QString& args);          // 08 conference
    void rediriger(QString& args);            // 09 redirect
    void consulter(QString& args);            // 11 consultation
    void finirConsultation(QString& args);    // 12 end a consultation, take back the held call
    void transfererAvecDonnees(QString& args); // 13 transfer with data
    void transfererClavier(QString& args);    // 16 dial-pad transfer
    void commandeFenetre();                   // 18 the call window's command

    // The call that was in communication goes on hold behind the one taken.
    void mettreEnAttenteComEnCours(qint32 indexCom);
    // The agent's call rings at kit line k under reference n.
    void sonner(int k, qint32 n, const QString& numero);
    bool estNumeroKit(const QString& numero) const;
    // Hides segments 1-3, frees the line's reference, idle state and tooltip.
    void libererLigne(int i);

    KitData& m_data;
    KitVue& m_vue;
    const KitSaisie& m_saisie;
    KitBulles& m_bulles;
    KitEvenements& m_ev;
    const cti::TabCom& m_appels;
    KitForm& m_form;
};

} // namespace dalvora::appinterface
