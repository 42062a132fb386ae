#pragma once
// The communication window over its logic: the call list, its rows and labels, the frame and
// the command dispatcher, with the profile the frame reads.
#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "calls/communicationframe.h"
#include "calls/windows/formappelsortantcsta.h"
#include "cti/calllabels.h"
#include "cti/communicationwindow.h"
#include "tests/support/callsfixture.h"

namespace dalvora::test {

class FakeCommunicationProfile final : public calls::CommunicationProfile {
public:
    bool Flag_Vorka() const override { return vorka; }
    bool Flag_Enr() const override { return enr; }
    bool Flag_ProtocoleTexte() const override { return protocoleTexte; }
    QString VersionZOR() const override { return version; }

    bool vorka = false;
    bool enr = false;
    bool protocoleTexte = false;
    QString version = QStringLiteral("6.62.00");
};

class CommunicationFixture : public CallsFixture {
public:
    CommunicationFixture() { softphone.active = false; }

    // Adds a call to the table and its row to the list.
    qint32 addListedCall(qint32 ref, qint32 etat, const QString& text)
    {
        const qint32 k = addCall(ref, etat);
        const int row = communication.ListView1().add();
        communication.ListView1().setTag(row, QString::number(k));
        communication.ListView1().setText(row, text);
        labels.Affichage_ecran_telephonique();
        return k;
    }

    FakeCommunicationProfile profile;
    cti::CommunicationWindow communication;
    cti::TrayCallWindow systray;
    cti::CallLabels labels{communication.ListView1()};
    calls::CallRows rows{settings, calls, communication.ListView1(), durations};
    calls::CommunicationFrame frame{settings, profile, systray, calls, durations};
    calls::CallCommandDispatcher dispatcher{logs, texts, questions, identity, durations,
                                            {sender, socket, calls, pabx, context, &softphone}};
};

} // namespace dalvora::test
