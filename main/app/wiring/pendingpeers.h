#pragma once
// Peers of subsystems that are not built yet. Each does nothing beyond what is said on it,
// so that the subsystems that are built run whole; the comment on each names the subsystem
// that will provide it.
#include "cti/decoderports.h"

namespace dalvora::app {

// The call-back and web-call cards, the queue windows, the qualification windows and the
// dialler card (call features and queues): none is open, and what is asked of them does
// nothing. The program's own peer serves the directory window's new contact.
class NoCallFeatures : public cti::CallFeatureWindows {
public:
    bool Flag_RappelEnCours() const override { return false; }
    bool Flag_FicheWebCall() const override { return false; }
    void nommerFicheRappel(const QString&) override {}
    void nommerFicheWebCall(const QString&) override {}
    bool Flag_AttenteACD() const override { return false; }
    void IdentificationAttTous(const QString&) override {}
    void IdentificationAtt(qint32, const QString&) override {}
    void IdentificationApplication(qint32, const QString&) override {}
    std::shared_ptr<cti::QualificationWindow> ouvrirQualification(bool, const QString&, const QString&,
                                                                  qint32) override
    {
        return nullptr;
    }
    bool Flag_AppelAutomate() const override { return false; }
    void offrirCommandeFicheAutomate() override {}
    void nouvelleFicheAnnuaire(const QString&) override {}
    void SignalerAppelJournal(const QString&, const QString&) override {}
    QString RechercheRepertoire(const QString&) const override { return {}; }
    void copierPressePapiers(const QString&) override {}
};

} // namespace dalvora::app
