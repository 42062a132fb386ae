#pragma once
// FormInfopark's logic: a park notice between colleagues. On the colleague's desktop an offer
// ("infovyl_park") is accepted, refused or taken at once, or leads to a chat with the parker;
// on the parker's desktop the answer shows, and after a refusal the parker takes the call back.
#include "features/parkcard.h"

namespace dalvora::features {

class InfoPark : public ParkCard {
    Q_OBJECT
public:
    static constexpr QSize kSize{5265, 4395};
    static constexpr int kAnswerHeight = 3210;
    static constexpr int kButtonsTop = 4080;
    // Lab_reponse's Top + 100: the row of the buttons left under an answer.
    static constexpr int kAnswerButtonsTop = 2650;

    explicit InfoPark(const ParkServices& services);

    // The keyword of the notice.
    void TypeInfo(const QString& genre) { m_genre = genre; }
    // sender | park id | client name | caller | comment |, shown by its kind; the window is
    // loaded when it is not. False, with a trace and nothing changed, when the park id is not one.
    bool Info(QString message);

    const QString& GenreInfo() const { return m_genre; }
    const QString& EmetteurInfo() const { return m_sender; }
    qint32 IdPark() const { return m_idPark; }
    const QString& ClientInfo() const { return m_client; }
    const QString& AppelantInfo() const { return m_caller; }
    const QString& CommentaireInfo() const { return m_commentaire; }
    const QString& LabClient() const { return m_clientLabel; }
    const QString& CommentsfromVyl() const { return m_text; }
    // The agent's reply.
    const QString& Commentaires() const { return m_reponse; }
    void setCommentaires(const QString& text) { m_reponse = text; }

    bool accepterVisible() const { return m_accepter; }
    bool refuserVisible() const { return m_refuser; }
    bool repondreVisible() const { return m_repondre; }
    bool quitVisible() const { return m_quit; }
    // Lab_reponse and the reply box.
    bool reponseVisible() const { return m_reponseVisible; }
    bool discuterVisible() const { return m_discuter; }
    int topQuit() const { return m_topQuit; }
    int topRepondre() const { return m_topRepondre; }

    void Cde_accepter_Click();
    void Cde_refuser_Click();
    // Takes the call: the answer to an offer, then the take-back and the automatic answer.
    void Cde_Repondre_Click();
    void Cde_discuter_Click();
    void Cde_Quit_Click() { unload(); }

private:
    void reset() override;
    void repondre(const QString& genre);
    void disposition();

    QString m_genre;
    QString m_sender;
    qint32 m_idPark = 0;
    QString m_client;
    QString m_caller;
    QString m_commentaire;
    QString m_clientLabel;
    QString m_text;
    QString m_reponse;
    bool m_accepter = true;
    bool m_refuser = true;
    bool m_repondre = true;
    bool m_quit = true;
    bool m_reponseVisible = true;
    bool m_discuter = true;
    int m_topQuit = kButtonsTop;
    int m_topRepondre = kButtonsTop;
};

} // namespace dalvora::features
