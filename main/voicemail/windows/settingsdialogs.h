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
    QLineEdit* Text1() const { return m_actuel; }
    QLineEdit* Text2() const { return m_nouveau; }
    QLineEdit* Text3() const { return m_confirmation; }
    QPushButton* CdeOk() const { return m_ok; }

protected:
    void reject() override;

private:
    void display();
    MailboxSettings& m_c;
    QLineEdit* m_actuel;
    QLineEdit* m_nouveau;
    QLineEdit* m_confirmation;
    QPushButton* m_ok;
};

class ConfAppelDialog : public QDialog {
    Q_OBJECT
public:
    ConfAppelDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    QCheckBox* SelectHeure(int k) const { return m_actives.at(std::size_t(k)); }
    QLineEdit* numero(int k) const { return m_numeros.at(std::size_t(k)); }
    // heure(2k-1) the start of window k, heure(2k) its end.
    QLineEdit* heure(int i) const { return m_heures.at(std::size_t(i)); }
    QPushButton* CdeOk() const { return m_ok; }

protected:
    void reject() override;

private:
    void populate();
    void display();
    void validate();
    MailboxSettings& m_c;
    std::array<QCheckBox*, 5> m_actives{};
    std::array<QLineEdit*, 5> m_numeros{};
    std::array<QLineEdit*, 9> m_heures{};
    QLineEdit* m_nombre;
    QLineEdit* m_frequence;
    QCheckBox* m_urgents;
    QLineEdit* m_poste;
    QPushButton* m_ok;
};

class ConfBVDialog : public QDialog {
    Q_OBJECT
public:
    ConfBVDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    // champ(0) the masked code, champ(1) the first name, champ(2) the name, champ(4) the
    // secretary's extension.
    QLineEdit* champ(int i) const { return m_champs.at(std::size_t(i)); }
    QCheckBox* ChampB(int i) const { return m_cases.at(std::size_t(i)); }
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* CdeAppel() const { return m_appel; }
    QPushButton* CdeCodeSecret() const { return m_code; }

protected:
    void reject() override;

private:
    void display();
    void load();
    MailboxSettings& m_c;
    const foundation::Texts& m_texts;
    std::array<QLineEdit*, 5> m_champs{};
    std::array<QCheckBox*, 3> m_cases{};
    std::array<QLabel*, 9> m_labels{};
    QPushButton* m_ok;
    QPushButton* m_appel;
    QPushButton* m_code;
    bool m_charge = false;
};

} // namespace dalvora::voicemail
