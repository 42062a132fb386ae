#pragma once
// State of the automatic-dialler (campaign) call card, and the call-back file its
// confirmation appends to. The card window observes this object.
#include <QObject>
#include <QString>

namespace dalvora::foundation {

class Settings;
class Logs;

class DialerCard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // IdAutomate2: the current automatic call; IdAutomate3: its copy, which outlives the
    // card and heads the call-back lines.
    QString IdAutomate2;
    QString IdAutomate3;
    // The other identifiers of the automatic call that the campaign commands send back.
    QString IdAutomate1;
    QString IdAutomate5;
    QString IdAutomate6;
    // The number to call, which the call-back lines record.
    QString IdAutomate4;
    bool Flag_AppelAutomate = false;

    // The head of every campaign message to the server: IdAutomate6, IdAutomate2,
    // IdAutomate1 and IdAutomate5, each followed by "|".
    QString header() const;

    void FermerFicheAutoAcd();

Q_SIGNALS:
    // The card is hidden, its list ListViewFiche emptied and CdeRelanceAppel hidden.
    void ficheAutoAcdClosed();
};

// AjouterRelance: appends "IdAutomate3;a0;a1;a2;a3;" CR LF to the file that FileAutoRelance
// of Client.ini names. The fields come from the server and the card, so a ";" CR or LF
// inside one becomes a blank rather than a new field or line.
class CallBackFile {
public:
    CallBackFile(const Settings& settings, const Logs& logs, const DialerCard& card);

    void AjouterRelance(const QString& a0, const QString& a1, const QString& a2, const QString& a3) const;

    static QString cleanField(QString field);

private:
    const Settings& m_settings;
    const Logs& m_logs;
    const DialerCard& m_card;
};

} // namespace dalvora::foundation
