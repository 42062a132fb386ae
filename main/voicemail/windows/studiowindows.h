#pragma once
// The studio session's windows: the progress dialog (AppelPosteFRM) and the dialogs of an
// open session, play (PlayAccueilFrm), record (RecordFrm), send (SendFrm) and greeting
// record (RecordAccueil). Thin views: each shows its logic's state and hands the clicks on.
#include "foundation/windows/builtwhenshown.h"
#include "voicemail/studiodialogs.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::voicemail {

class Studio;

// A small borderless box on top with a bullet picture, a text and its buttons. Its widgets are
// built the first time its logic loads it or one is asked for; until then it follows nothing.
class StudioBox : public foundation::BuiltWhenShown<QDialog> {
    Q_OBJECT
public:
    explicit StudioBox(const QString& nameText, QWidget* parent = nullptr);
    QLabel* Info() const { return (ensureBuilt(), m_info); }

protected:
    // The box, then its own controls, then what its logic shows.
    void build() final;
    virtual void buildControls() = 0;
    // Texts and buttons as the logic says, the box fitted to them.
    virtual void refresh() = 0;
    // After a change of the logic: refreshed and shown or hidden as it is loaded or not.
    void follow(bool isLoaded);
    QPushButton* toolButton(const QString& nameText, const QString& textProtocol);
    // The box's text: its label is as wide as the text's longest line (within a bound), so the
    // text breaks where its own line breaks are.
    void showInfo(const QString& text);
    // The window's own close box does what its cancel button does.
    void reject() override;
    virtual void closing() = 0;

private:
    QLabel* m_info = nullptr;
    QWidget* m_buttons = nullptr;
};

class AppelPosteDialog : public StudioBox {
    Q_OBJECT
public:
    AppelPosteDialog(Studio& studio, const foundation::Texts& texts, QWidget* parent = nullptr);
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QPushButton* CdeAnnuler() const { return (ensureBuilt(), m_cancel); }

protected:
    void buildControls() override;
    void refresh() override;
    void closing() override;

private:
    Studio& m_studio;
    const foundation::Texts& m_texts;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class PlaybackDialog : public StudioBox {
    Q_OBJECT
public:
    PlaybackDialog(StudioDialogs& d, const foundation::Texts& texts, QWidget* parent = nullptr);
    QLabel* Comments() const { return (ensureBuilt(), m_comments); }
    QPushButton* CdeStop() const { return (ensureBuilt(), m_stop); }

protected:
    void buildControls() override;
    void refresh() override;
    void closing() override;

private:
    StudioDialogs& m_d;
    const foundation::Texts& m_texts;
    QLabel* m_comments = nullptr;
    QPushButton* m_stop = nullptr;
};

// RecordFrm and RecordAccueil: a text with OK, Stop and Cancel, each a step of the dialogs'
// logic.
class RecordingDialog : public StudioBox {
    Q_OBJECT
public:
    using Action = void (StudioDialogs::*)();
    struct Steps {
        Action ok;
        Action stop;
        Action cancel;
        void (StudioDialogs::*change)();
        std::function<const StudioDialogs::Buttons&()> etat;
    };
    RecordingDialog(StudioDialogs& d, const QString& nameText, const std::array<QString, 3>& captions,
                           Steps steps, QWidget* parent = nullptr);
    // The record dialog (RecordFrm) and the greeting-record dialog (RecordAccueil).
    static RecordingDialog message(StudioDialogs& d, const foundation::Texts& texts);
    static RecordingDialog greeting(StudioDialogs& d, const foundation::Texts& texts);
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QPushButton* CdeStop() const { return (ensureBuilt(), m_stop); }
    QPushButton* CdeAnnuler() const { return (ensureBuilt(), m_cancel); }

protected:
    void buildControls() override;
    void refresh() override;
    // While it records only Stop ends it.
    void closing() override;

private:
    StudioDialogs& m_d;
    std::array<QString, 3> m_captions;
    Steps m_steps;
    QPushButton* m_ok = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_cancel = nullptr;
};

class SendDialog : public StudioBox {
    Q_OBJECT
public:
    SendDialog(StudioDialogs& d, const foundation::Texts& texts, QWidget* parent = nullptr);
    QPushButton* cdePlay() const { return (ensureBuilt(), m_replay); }
    QPushButton* CdeRecord() const { return (ensureBuilt(), m_rerecord); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_send); }
    QPushButton* Cde_Annuler() const { return (ensureBuilt(), m_abandon); }

protected:
    void buildControls() override;
    void refresh() override;
    void closing() override;

private:
    StudioDialogs& m_d;
    const foundation::Texts& m_texts;
    QPushButton* m_replay = nullptr;
    QPushButton* m_rerecord = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_abandon = nullptr;
};

} // namespace dalvora::voicemail
