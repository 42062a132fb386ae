#pragma once
// A business application names the caller of a call (command 2, and CRM_Identification of
// the class DIAL): the call's text, its row in the communications list, the call
// notification, the call labels, the history row and the incoming-call window follow.
#include <QString>

namespace dalvora::cti {
class CallJournal;
class CallWindows;
class CommunicationList;
class CorrespondentDisplay;
class TabCom;
class TrayCallWindow;
} // namespace dalvora::cti

namespace dalvora::appinterface {

class IdentificationAppel {
public:
    struct Vues {
        cti::TabCom& appels;
        cti::CommunicationList& liste;       // ListView1 of FrmCommunication
        cti::TrayCallWindow& systray;        // ObjSystrayCall
        cti::CorrespondentDisplay& affichage; // AfficherNumero
        cti::CallWindows& fenetres;          // Affichage_ecran_telephonique, AffichageCallWindows
        cti::CallJournal& journal;           // AjouterComHisto
    };

    explicit IdentificationAppel(Vues vues) : m_v(vues) {}

    // "<company>  - <name>  <three letters of the first name>."
    static QString texte(const QString& nom, const QString& prenom, const QString& societe);

    // Command 2 on the call of record index.
    void identifier(qint32 index, const QString& nom, const QString& prenom, const QString& societe);
    // CRM_Identification on the call of record index.
    void identifierCrm(qint32 index, const QString& nom, const QString& prenom, const QString& societe);

private:
    // Steps common to both: the notification, the labels and the history row.
    void suivre(qint32 index);

    Vues m_v;
};

} // namespace dalvora::appinterface
