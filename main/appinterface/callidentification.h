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

class CallIdentification {
public:
    struct Views {
        cti::TabCom& callTable;
        cti::CommunicationList& list;       // ListView1 of FrmCommunication
        cti::TrayCallWindow& systray;        // ObjSystrayCall
        cti::CorrespondentDisplay& display; // AfficherNumero
        cti::CallWindows& windows;          // Affichage_ecran_telephonique, AffichageCallWindows
        cti::CallJournal& journal;           // AjouterComHisto
    };

    explicit CallIdentification(Views views) : m_v(views) {}

    // "<company>  - <name>  <three letters of the first name>."
    static QString text(const QString& name, const QString& firstName, const QString& company);

    // Command 2 on the call of record index.
    void identify(qint32 index, const QString& name, const QString& firstName, const QString& company);
    // CRM_Identification on the call of record index.
    void identifyCrm(qint32 index, const QString& name, const QString& firstName, const QString& company);

private:
    // Steps common to both: the notification, the labels and the history row.
    void follow(qint32 index);

    Views m_v;
};

} // namespace dalvora::appinterface
