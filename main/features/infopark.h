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
    void TypeInfo(const QString& category) { m_kindLabel = category; }
    // sender | park id | client name | caller | comment |, shown by its kind; the window is
    // loaded when it is not. False, with a trace and nothing changed, when the park id is not one.
    bool Info(QString message);

    const QString& GenreInfo() const { return m_kindLabel; }
    const QString& EmetteurInfo() const { return m_sender; }
    qint32 IdPark() const { return m_idPark; }
    const QString& ClientInfo() const { return m_client; }
    const QString& AppelantInfo() const { return m_caller; }
    const QString& CommentaireInfo() const { return m_commentBox; }
    const QString& LabClient() const { return m_clientLabel; }
    const QString& CommentsfromVyl() const { return m_text; }
    // The agent's reply.
    const QString& Commentaires() const { return m_answer; }
    void setCommentaires(const QString& text) { m_answer = text; }

    bool acceptVisible() const { return m_acceptButton; }
    bool refuseVisible() const { return m_refuseButton; }
    bool answerVisible() const { return m_answerButton; }
    bool quitVisible() const { return m_quit; }
    // Lab_reponse and the reply box.
    bool answerBoxVisible() const { return m_answerVisible; }
    bool chatVisible() const { return m_chatButton; }
    int quitTop() const { return m_quitTop; }
    int answerTop() const { return m_answerTop; }

    void Cde_accepter_Click();
    void Cde_refuser_Click();
    // Takes the call: the answer to an offer, then the take-back and the automatic answer.
    void Cde_Repondre_Click();
    void Cde_discuter_Click();
    void Cde_Quit_Click() { unload(); }

private:
    void reset() override;
    void replyWith(const QString& category);
    void arrangeButtons();

    QString m_kindLabel;
    QString m_sender;
    qint32 m_idPark = 0;
    QString m_client;
    QString m_caller;
    QString m_commentBox;
    QString m_clientLabel;
    QString m_text;
    QString m_answer;
    bool m_acceptButton = true;
    bool m_refuseButton = true;
    bool m_answerButton = true;
    bool m_quit = true;
    bool m_answerVisible = true;
    bool m_chatButton = true;
    int m_quitTop = kButtonsTop;
    int m_answerTop = kButtonsTop;
};

} // namespace dalvora::features
