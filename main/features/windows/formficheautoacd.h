#pragma once
// FormFicheAutoAcd (the campaign card), FormRelanceAutoAcd (its reschedule window) and
// FormInfo (the dialler's notice), thin views over their logic.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class CampaignCard;
class InfoNotice;

// Built when first shown: a campaign's call opens it. Its title follows the logic from the start.
class FormFicheAutoAcd : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormFicheAutoAcd(CampaignCard& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QTreeWidget* ListViewFiche() const { return (ensureBuilt(), m_list); }
    QPushButton* CdeAccepterAppel() const { return (ensureBuilt(), m_accept); }
    QPushButton* CdeAbortAppel() const { return (ensureBuilt(), m_abort); }
    QPushButton* CdeRelanceAppel() const { return (ensureBuilt(), m_reschedule); }

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshEntry();
    void fill();

    CampaignCard& m_logic;
    // The captions as the dictionary gave them when the window was made.
    QString m_acceptText, m_abortText, m_rescheduleText;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_abort = nullptr;
    QPushButton* m_reschedule = nullptr;
};

// Built when first shown: most agents never reschedule a call.
class FormRelanceAutoAcd : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormRelanceAutoAcd(CampaignCard& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QCalendarWidget* Calendar() const { return (ensureBuilt(), m_calendar); }
    QLineEdit* Heuredeb() const { return (ensureBuilt(), m_boxes[0]); }
    QLineEdit* MinuteDeb() const { return (ensureBuilt(), m_boxes[1]); }
    QLineEdit* HeureFin() const { return (ensureBuilt(), m_boxes[2]); }
    QLineEdit* MinuteFin() const { return (ensureBuilt(), m_boxes[3]); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QPushButton* CdeAnnuler() const { return (ensureBuilt(), m_cancel); }

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshEntry();
    void fill();
    QWidget* range(const QString& title, int first);

    CampaignCard& m_logic;
    // The captions as the dictionary gave them when the window was made.
    QString m_okText, m_cancelText, m_startText, m_endText;
    QCalendarWidget* m_calendar = nullptr;
    QLineEdit* m_boxes[4] = {};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Built when first shown: the dialler's notice is rare.
class FormInfo : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    explicit FormInfo(InfoNotice& logic, QWidget* parent = nullptr);

    QLabel* InfoCommentaire() const { return (ensureBuilt(), m_text); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;

private:
    InfoNotice& m_logic;
    QLabel* m_text = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace dalvora::features
