#pragma once
// FormFicheRappelCallLost, the lost-call call-back card with the scheduling menu of
// FormFicheRappelMenu, and FormFicheWebCALL, the web call-back card: borderless cards kept
// on top, shown without activation and dragged by their bar and title. Both are built when
// first shown: the server's card requests are rare; their size follows the logic from the start.
#include "foundation/windows/builtwhenshown.h"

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
class CallCardWidget : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    CallCardWidget(const QString& name, bool dragBackground, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void beginDrag();
    // The bar and the title, the first widgets of each card's build().
    void buildFrame();
    QLabel* m_bar = nullptr;
    QLabel* m_title = nullptr;

private:
    bool m_dragBackground;
};

class FormFicheRappelCallLost : public CallCardWidget {
    Q_OBJECT
public:
    explicit FormFicheRappelCallLost(LostCallCard& logic, QWidget* parent = nullptr);

    QLineEdit* NumTelCallLostTxt() const { return (ensureBuilt(), m_numTel); }
    QToolButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QToolButton* CdeAnnuler() const { return (ensureBuilt(), m_cancel); }
    QToolButton* CdeRelance() const { return (ensureBuilt(), m_reschedule); }
    QToolButton* CdeRelanceOk() const { return (ensureBuilt(), m_rescheduleOk); }
    QToolButton* CdeCopy() const { return (ensureBuilt(), m_copy); }
    QDateEdit* DateNewCallLostTxt() const { return (ensureBuilt(), m_date); }
    QTimeEdit* TimeNewCallLostTxt() const { return (ensureBuilt(), m_time); }
    QMenu* Mnu_relance() const { return (ensureBuilt(), m_menu); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshEntry();
    void fill();
    void transparency();

    LostCallCard& m_logic;
    QLabel* m_whenBox = nullptr;
    QLabel* m_whoBox = nullptr;
    QLabel* m_group = nullptr;
    QLabel* m_action = nullptr;
    QLabel* m_dateCall = nullptr;
    QLineEdit* m_numTel = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_acd = nullptr;
    QLabel* m_labComment = nullptr;
    QTextEdit* m_comment = nullptr;
    QLabel* m_presentation = nullptr;
    QToolButton* m_copy = nullptr;
    QToolButton* m_cancel = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_reschedule = nullptr;
    QToolButton* m_rescheduleOk = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QMenu* m_menu = nullptr;
};

class FormFicheWebCALL : public CallCardWidget {
    Q_OBJECT
public:
    FormFicheWebCALL(WebCallCard& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLineEdit* NumTelWebCallTxt() const { return (ensureBuilt(), m_numTel); }
    QToolButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QToolButton* cde_quitter() const { return (ensureBuilt(), m_quitButton); }
    QToolButton* CdeCopy() const { return (ensureBuilt(), m_copy); }

protected:
    void build() override;

private:
    void refreshEntry();
    void fill();

    WebCallCard& m_logic;
    // The captions as the dictionary gave them when the card was made.
    QString m_numberText, m_requestedText, m_copyTip, m_callBackTip, m_quitTip;
    QTextEdit* m_comment = nullptr;
    QLineEdit* m_numTel = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_presentation = nullptr;
    QToolButton* m_copy = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_quitButton = nullptr;
};

} // namespace dalvora::features
