#pragma once
// FormCallACDBusy's logic: the caller passed to a busy skill group from the supervisor's grid,
// either redirected into the group's branch of the server's call tree ("Redirect") or offered
// to the group as a call-back request (ACD_VYL_RAPPEL). It opens on the choice between the two
// or straight on the request form; without the link nothing is sent and it closes all the same.
#include <QObject>
#include <QPoint>
#include <QString>

namespace dalvora::foundation {
class AcdTable;
class AgentIdentity;
class Settings;
class SocketHolder;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::cti { class TabCom; }
namespace dalvora::session { struct AgentProfile; }

namespace dalvora::features {

class CallAcdBusy : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxComment = 300;
    static constexpr int kMaxText = 100;

    struct Services {
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        const foundation::SocketHolder& socket;
        const foundation::AcdTable& tabAcd;
        const cti::TabCom& calls;
        const foundation::AgentIdentity& identity;
        const session::AgentProfile& profile; // NomAgent
    };
    // What the opener fills in before the window shows.
    struct Opening {
        qint16 P_id_acd = 0;
        QString Telephone_Txt;
        qint32 P_Refcom = 0;
        qint32 P_RefcomActive = 0;
        qint32 P_Arborescence = 0;
        bool FrameForV7 = false;  // the choice first
        bool withoutTitle = false;  // the caption emptied after the group was named
        QPoint position;          // Left and Top, in twips
    };

    explicit CallAcdBusy(const Services& services);

    // A fresh window, filled and shown.
    void open(const Opening& opening);

    bool visible() const { return m_visible; }
    // The group's name and text 760.
    const QString& caption() const { return m_caption; }
    QPoint position() const { return m_position; }
    bool FrameForV7() const { return m_frame; }
    // Lab_cti and Associate_Data, with the setting CTIRappel.
    bool dataVisible() const { return m_data; }
    // Option1(0): the transfer; otherwise the call-back request.
    bool transfer() const { return m_transferChosen; }
    void setTransfer(bool transfer) { m_transferChosen = transfer; }
    const QString& Comment_Txt() const { return m_commentBox; }
    const QString& Telephone_Txt() const { return m_telephone; }
    const QString& Associate_Data() const { return m_dataText; }
    // The boxes as typed, each cut to its length.
    void setComment_Txt(const QString& text) { m_commentBox = text.left(kMaxComment); }
    void setTelephone_Txt(const QString& text) { m_telephone = text.left(kMaxText); }
    void setAssociate_Data(const QString& text) { m_dataText = text.left(kMaxText); }

    // Transfer: the redirect, then the window closes; call-back: the request form shows.
    void Cde_Appliquer_Click();
    // The call-back request, then the window closes.
    void Cde_Ok_Click();
    void Cde_Annuler_Click() { close(); }

Q_SIGNALS:
    void changed();

private:
    void close();

    Services m_s;
    bool m_visible = false;
    QString m_caption;
    QPoint m_position;
    bool m_frame = false;
    bool m_data = false;
    bool m_transferChosen = true;
    QString m_commentBox;
    QString m_telephone;
    QString m_dataText;
    qint16 m_idAcd = 0;
    qint32 m_refCom = 0;
    qint32 m_refComActive = 0;
    qint32 m_treeBranch = 0;
};

} // namespace dalvora::features
