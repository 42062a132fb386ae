#pragma once
// FormParcage's logic: a park the server confirmed ("OkPark"). A call parked for a colleague
// can be offered to that colleague with a comment; either way the agent can take the call
// back, which arms the automatic answer of the call the server brings back.
#include "features/parkcard.h"

namespace dalvora::features {

class Parcage : public ParkCard {
    Q_OBJECT
public:
    static constexpr QSize kSize{6360, 3330};
    static constexpr int kShortHeight = 1900;
    static constexpr int kButtonsTop = 2910;
    static constexpr int kShortButtonsTop = 1400;

    explicit Parcage(const ParkServices& services);

    // caller | park id | client name | colleague |: the window loaded when it is not (an open
    // one goes on from what it shows). False, with a trace and nothing changed, when the park
    // id is not one.
    bool CallPark(QString message);

    const QString& Appelant() const { return m_caller; }
    qint32 IdPark() const { return m_idPark; }
    const QString& NameClient() const { return m_client; }
    const QString& DestinataireParcage() const { return m_recipient; }
    // The caller line: the spaced number, then " - " and the client name.
    const QString& Label_park() const { return m_labelPark; }
    const QString& LabelComments_ForVyl() const { return m_labelComments; }
    const QString& Commentaires() const { return m_commentsBox; }
    void setCommentaires(const QString& text) { m_commentsBox = text; }
    // The short layout of a call parked for nobody: no comment, no offer.
    bool shortForm() const { return m_short; }
    int buttonsTop() const { return m_short ? kShortButtonsTop : kButtonsTop; }

    // The offer to the colleague, then the window closes.
    void Cde_envoyer_Click();
    // The take-back (with the link), the automatic answer armed, then the window closes.
    void Cde_Reprendre_Click();
    void Cde_Quit_Click() { unload(); }

private:
    void reset() override;

    QString m_caller;
    qint32 m_idPark = 0;
    QString m_client;
    QString m_recipient;
    QString m_labelPark;
    QString m_labelComments;
    QString m_commentsBox;
    bool m_short = false;
};

} // namespace dalvora::features
