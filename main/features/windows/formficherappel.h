#pragma once
// FormFicheRappelCallLost, the lost-call call-back card with the scheduling menu of
// FormFicheRappelMenu, and FormFicheWebCALL, the web call-back card: borderless cards kept
// on top, shown without activation and dragged by their bar and title.
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QTextEdit;
class QTimeEdit;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class LostCallCard;
class WebCallCard;

// What both cards share: the frameless window that refuses the system's close and drags
// from its bar, title and (where the card says so) background.
class CallCardWidget : public QWidget {
    Q_OBJECT
public:
    CallCardWidget(const QString& name, bool dragBackground, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void beginDrag();
    QLabel* m_bar;
    QLabel* m_title;

private:
    bool m_dragBackground;
};

class FormFicheRappelCallLost : public CallCardWidget {
    Q_OBJECT
public:
    explicit FormFicheRappelCallLost(LostCallCard& logic, QWidget* parent = nullptr);

    QLineEdit* NumTelCallLostTxt() const { return m_numTel; }
    QToolButton* CdeOk() const { return m_ok; }
    QToolButton* CdeAnnuler() const { return m_cancel; }
    QToolButton* CdeRelance() const { return m_reschedule; }
    QToolButton* CdeRelanceOk() const { return m_rescheduleOk; }
    QToolButton* CdeCopy() const { return m_copy; }
    QDateEdit* DateNewCallLostTxt() const { return m_date; }
    QTimeEdit* TimeNewCallLostTxt() const { return m_time; }
    QMenu* Mnu_relance() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshEntry();
    void transparency();

    LostCallCard& m_logic;
    QLabel* m_whenBox;
    QLabel* m_whoBox;
    QLabel* m_group;
    QLabel* m_action;
    QLabel* m_dateCall;
    QLineEdit* m_numTel;
    QLabel* m_name;
    QLabel* m_acd;
    QLabel* m_labComment;
    QTextEdit* m_comment;
    QLabel* m_presentation;
    QToolButton* m_copy;
    QToolButton* m_cancel;
    QToolButton* m_ok;
    QToolButton* m_reschedule;
    QToolButton* m_rescheduleOk;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QMenu* m_menu;
};

class FormFicheWebCALL : public CallCardWidget {
    Q_OBJECT
public:
    FormFicheWebCALL(WebCallCard& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLineEdit* NumTelWebCallTxt() const { return m_numTel; }
    QToolButton* CdeOk() const { return m_ok; }
    QToolButton* cde_quitter() const { return m_quitButton; }
    QToolButton* CdeCopy() const { return m_copy; }

private:
    void refreshEntry();

    WebCallCard& m_logic;
    QTextEdit* m_comment;
    QLineEdit* m_numTel;
    QLabel* m_date;
    QLabel* m_name;
    QLabel* m_presentation;
    QToolButton* m_copy;
    QToolButton* m_ok;
    QToolButton* m_quitButton;
};

} // namespace dalvora::features
