#pragma once
// The mailbox settings windows: the settings dialog (ConfBV), the call-out notification
// settings (ConfAppel), the mailbox code change (MotPasse) and the wait box (Waitfrm) shown
// while the settings are fetched. The code is only ever typed into masked boxes, which are
// emptied whenever their dialog closes.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::voicemail {

class MailboxSettings;

class MailboxWait : public QDialog {
    Q_OBJECT
public:
    MailboxWait(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);

private:
    MailboxSettings& m_c;
};

class MotPasseDialog : public QDialog {
    Q_OBJECT
public:
    MotPasseDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    QLineEdit* Text1() const { return m_current; }
    QLineEdit* Text2() const { return m_new; }
    QLineEdit* Text3() const { return m_confirmation; }
    QPushButton* CdeOk() const { return m_ok; }

protected:
    void reject() override;

private:
    void display();
    MailboxSettings& m_c;
    QLineEdit* m_current;
    QLineEdit* m_new;
    QLineEdit* m_confirmation;
    QPushButton* m_ok;
};

class ConfAppelDialog : public QDialog {
    Q_OBJECT
public:
    ConfAppelDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    QCheckBox* SelectHeure(int k) const { return m_enabled.at(std::size_t(k)); }
    QLineEdit* numberValue(int k) const { return m_numbers.at(std::size_t(k)); }
    // hour(2k-1) the start of window k, hour(2k) its end.
    QLineEdit* hour(int i) const { return m_hours.at(std::size_t(i)); }
    QPushButton* CdeOk() const { return m_ok; }

protected:
    void reject() override;

private:
    void populate();
    void display();
    void validate();
    MailboxSettings& m_c;
    std::array<QCheckBox*, 5> m_enabled{};
    std::array<QLineEdit*, 5> m_numbers{};
    std::array<QLineEdit*, 9> m_hours{};
    QLineEdit* m_count;
    QLineEdit* m_frequency;
    QCheckBox* m_urgent;
    QLineEdit* m_extension;
    QPushButton* m_ok;
};

class ConfBVDialog : public QDialog {
    Q_OBJECT
public:
    ConfBVDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    // fieldText(0) the masked code, fieldText(1) the first name, fieldText(2) the name, fieldText(4) the
    // secretary's extension.
    QLineEdit* fieldText(int i) const { return m_fields.at(std::size_t(i)); }
    QCheckBox* ChampB(int i) const { return m_boxes.at(std::size_t(i)); }
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* CdeAppel() const { return m_call; }
    QPushButton* CdeCodeSecret() const { return m_code; }

protected:
    void reject() override;

private:
    void display();
    void load();
    MailboxSettings& m_c;
    const foundation::Texts& m_texts;
    std::array<QLineEdit*, 5> m_fields{};
    std::array<QCheckBox*, 3> m_boxes{};
    std::array<QLabel*, 9> m_labels{};
    QPushButton* m_ok;
    QPushButton* m_call;
    QPushButton* m_code;
    bool m_loaded = false;
};

} // namespace dalvora::voicemail
