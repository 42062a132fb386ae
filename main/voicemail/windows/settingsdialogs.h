#pragma once
// The mailbox settings windows: the settings dialog (ConfBV), the call-out notification
// settings (ConfAppel), the mailbox code change (MotPasse) and the wait box (Waitfrm) shown
// while the settings are fetched. The code is only ever typed into masked boxes, which are
// emptied whenever their dialog closes. Each builds its widgets when first shown or asked for.
#include "foundation/windows/builtwhenshown.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::voicemail {

class MailboxSettings;

class MailboxWait : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    MailboxWait(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);

protected:
    void build() override;

private:
    MailboxSettings& m_c;
    const foundation::Texts& m_texts;
};

class MotPasseDialog : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    MotPasseDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    QLineEdit* Text1() const { return (ensureBuilt(), m_current); }
    QLineEdit* Text2() const { return (ensureBuilt(), m_new); }
    QLineEdit* Text3() const { return (ensureBuilt(), m_confirmation); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;
    void reject() override;

private:
    void display();
    MailboxSettings& m_c;
    const foundation::Texts& m_texts;
    QLineEdit* m_current = nullptr;
    QLineEdit* m_new = nullptr;
    QLineEdit* m_confirmation = nullptr;
    QPushButton* m_ok = nullptr;
};

class ConfAppelDialog : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    ConfAppelDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    QCheckBox* SelectHeure(int k) const { return (ensureBuilt(), m_enabled.at(std::size_t(k))); }
    QLineEdit* numberValue(int k) const { return (ensureBuilt(), m_numbers.at(std::size_t(k))); }
    // hour(2k-1) the start of window k, hour(2k) its end.
    QLineEdit* hour(int i) const { return (ensureBuilt(), m_hours.at(std::size_t(i))); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;
    void reject() override;

private:
    void populate();
    void display();
    void validate();
    MailboxSettings& m_c;
    const foundation::Texts& m_texts;
    std::array<QCheckBox*, 5> m_enabled{};
    std::array<QLineEdit*, 5> m_numbers{};
    std::array<QLineEdit*, 9> m_hours{};
    QLineEdit* m_count = nullptr;
    QLineEdit* m_frequency = nullptr;
    QCheckBox* m_urgent = nullptr;
    QLineEdit* m_extension = nullptr;
    QPushButton* m_ok = nullptr;
};

class ConfBVDialog : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    ConfBVDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent = nullptr);
    // fieldText(0) the masked code, fieldText(1) the first name, fieldText(2) the name, fieldText(4) the
    // secretary's extension.
    QLineEdit* fieldText(int i) const { return (ensureBuilt(), m_fields.at(std::size_t(i))); }
    QCheckBox* ChampB(int i) const { return (ensureBuilt(), m_boxes.at(std::size_t(i))); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QPushButton* CdeAppel() const { return (ensureBuilt(), m_call); }
    QPushButton* CdeCodeSecret() const { return (ensureBuilt(), m_code); }

protected:
    void build() override;
    void reject() override;

private:
    void display();
    void load();
    MailboxSettings& m_c;
    const foundation::Texts& m_texts;
    std::array<QLineEdit*, 5> m_fields{};
    std::array<QCheckBox*, 3> m_boxes{};
    std::array<QLabel*, 9> m_labels{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_call = nullptr;
    QPushButton* m_code = nullptr;
    bool m_loaded = false;
};

} // namespace dalvora::voicemail
