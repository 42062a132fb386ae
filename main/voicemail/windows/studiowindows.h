#pragma once
// The studio session's windows: the progress dialog (AppelPosteFRM) and the dialogs of an
// open session, play (PlayAccueilFrm), record (RecordFrm), send (SendFrm) and greeting
// record (RecordAccueil). Thin views: each shows its logic's state and hands the clicks on.
#include "voicemail/studiodialogs.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::voicemail {

class Studio;

// A small borderless box on top with a bullet picture, a text and its buttons.
class StudioBox : public QDialog {
    Q_OBJECT
public:
    explicit StudioBox(const QString& nameText, QWidget* parent = nullptr);
    QLabel* Info() const { return m_info; }

protected:
    QPushButton* toolButton(const QString& nameText, const QString& textProtocol);
    // The window's own close box does what its cancel button does.
    void reject() override;
    virtual void closing() = 0;

private:
    QLabel* m_info;
    QWidget* m_buttons;
};

class AppelPosteDialog : public StudioBox {
    Q_OBJECT
public:
    AppelPosteDialog(Studio& studio, const foundation::Texts& texts, QWidget* parent = nullptr);
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* CdeAnnuler() const { return m_cancel; }

protected:
    void closing() override;

private:
    void display();
    Studio& m_studio;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

class PlaybackDialog : public StudioBox {
    Q_OBJECT
public:
    PlaybackDialog(StudioDialogs& d, const foundation::Texts& texts, QWidget* parent = nullptr);
    QLabel* Comments() const { return m_comments; }
    QPushButton* CdeStop() const { return m_stop; }

protected:
    void closing() override;

private:
    void display();
    StudioDialogs& m_d;
    QLabel* m_comments;
    QPushButton* m_stop;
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
    RecordingDialog(StudioDialogs& d, const QString& nameText, const std::array<QString, 3>& legendes,
                           Steps etapes, QWidget* parent = nullptr);
    // The record dialog (RecordFrm) and the greeting-record dialog (RecordAccueil).
    static RecordingDialog message(StudioDialogs& d, const foundation::Texts& texts);
    static RecordingDialog greeting(StudioDialogs& d, const foundation::Texts& texts);
    QPushButton* CdeOk() const { return m_ok; }
    QPushButton* CdeStop() const { return m_stop; }
    QPushButton* CdeAnnuler() const { return m_cancel; }

protected:
    // While it records only Stop ends it.
    void closing() override;

private:
    void display();
    StudioDialogs& m_d;
    Steps m_steps;
    QPushButton* m_ok;
    QPushButton* m_stop;
    QPushButton* m_cancel;
};

class SendDialog : public StudioBox {
    Q_OBJECT
public:
    SendDialog(StudioDialogs& d, const foundation::Texts& texts, QWidget* parent = nullptr);
    QPushButton* cdePlay() const { return m_replay; }
    QPushButton* CdeRecord() const { return m_rerecord; }
    QPushButton* CdeOk() const { return m_send; }
    QPushButton* Cde_Annuler() const { return m_abandon; }

protected:
    void closing() override;

private:
    void display();
    StudioDialogs& m_d;
    QPushButton* m_replay;
    QPushButton* m_rerecord;
    QPushButton* m_send;
    QPushButton* m_abandon;
};

} // namespace dalvora::voicemail
