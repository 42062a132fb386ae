#pragma once
// FormNumRediriger's logic: deflection of a ringing or queued call to a typed, listed or
// preset number (call-control command 09), and, in configuration mode, the editing of the
// five presets (FormPréConfigRedirection). The window is loaded once and hidden between uses.
#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace dalvora::foundation {
class Logs;
class ServerSender;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::cti { class TabCom; }

namespace dalvora::features {

class ForwardingSubscriberList;

class NumRediriger : public QObject {
    Q_OBJECT
public:
    static constexpr int kPresetCount = 5;
    // The Tag of the configuration mode.
    static inline const QString kConfig = QStringLiteral("CONFIG");

    struct Preset {
        QString label;       // LabPréredirection(n)'s caption
        QString numberValue; // its tooltip
    };
    struct Item {
        QString content;  // "name first name ( mailbox)"
        QString numberValue; // the mailbox number, as text
    };

    NumRediriger(foundation::Settings& settings, const foundation::Logs& logs, foundation::ServerSender& sender,
                 const cti::TabCom& calls, const ForwardingSubscriberList& subscribers, foundation::UserQuestions& questions,
                 const foundation::Texts& texts, QObject* parent = nullptr);

    // MnuRedirection: shown without the number field, to edit the presets.
    void openConfiguration();
    // The pop-up's and the communication window's redirect buttons: shown with the number
    // field for the call of that record.
    void openForCall(qint32 index);
    // The pop-up went away: hidden, forgetting the call.
    void hidePicker();

    bool visible() const { return m_visible; }
    const QString& Tag() const { return m_tag; }
    // LabRedirection and TxtRedirection shown.
    bool entryVisible() const { return m_tag != kConfig; }
    const QString& TxtRedirection() const { return m_redirectionText; }
    void setTxtRedirection(const QString& text);
    const std::array<Preset, kPresetCount>& presets() const { return m_presets; }
    const std::vector<Item>& ListeBv() const { return m_list; }

    // Double click on item (0-based) of ListeBv: the subscriber's extension, else its number.
    void ListeBv_DblClick(int item);
    // Click on preset n (1 to 5): in configuration mode its editor opens; otherwise its
    // number goes to TxtRedirection.
    void preset_Click(int n);
    // FormPréConfigRedirection's OK: preset n stored and shown.
    void savePreset(int n, const QString& label, const QString& numberValue);

    // OK: the call is deflected when it still rings or waits and the number is one that can
    // be dialled; the window hides, except after a number it refused, which the agent is told
    // about and can mend.
    void CdeOk_Click();
    void CdeAnnuler_Click();

    // A number the server can dial: digits, blanks, "+", "*", "#" and ",", at least one digit.
    static bool isRedirectionNumber(const QString& text);

Q_SIGNALS:
    void changed();
    // FormPréConfigRedirection is to open for preset n.
    void presetEditRequested(int n);

private:
    void load();
    void close();

    foundation::Settings& m_settings;
    const foundation::Logs& m_logs;
    foundation::ServerSender& m_sender;
    const cti::TabCom& m_calls;
    const ForwardingSubscriberList& m_subscribers;
    foundation::UserQuestions& m_questions;
    const foundation::Texts& m_texts;
    bool m_loadedData = false;
    bool m_visible = false;
    QString m_tag;
    qint32 m_refCom = 0; // the call's reference when it was opened, against a reused record
    QString m_redirectionText;
    std::array<Preset, kPresetCount> m_presets;
    std::vector<Item> m_list;
};

} // namespace dalvora::features
