#pragma once
// The dialling and call-window logic over the foundation fixture, a call table, and fakes of
// the profile, the softphone, the direct socket and the user's answers.
#include "calls/callcontext.h"
#include "calls/callsoftphone.h"
#include "calls/callsubscribers.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/serversender.h"
#include "foundation/userquestions.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/scriptedquestions.h"

#include <QMap>
#include <vector>

namespace dalvora::test {

class FakeCallContext final : public calls::CallContext {
public:
    bool Flag_Redirection() const override { return redirection; }
    bool Flag_Supervision() const override { return supervision; }
    bool Flag_FctPark() const override { return fctPark; }
    bool Flag_Binaire5() const override { return binaire5; }
    bool Flag_ProtocoleTexte() const override { return protocoleTexte; }
    QString Poste_Secretaire() const override { return posteSecretaire; }
    QString NumeroMessagerie() const override { return numeroMessagerie; }
    QString LigneEcoute() const override { return ligneEcoute; }
    void clearLigneEcoute() override { ligneEcoute.clear(); }
    qint32 RefComConsultation() const override { return refComConsultation; }
    QString TextePark(qint32 index) const override { return textePark.value(index); }

    bool redirection = false;
    bool supervision = false;
    bool fctPark = false;
    bool binaire5 = false;
    bool protocoleTexte = false;
    QString posteSecretaire;
    QString numeroMessagerie;
    QString ligneEcoute;
    qint32 refComConsultation = 0;
    QMap<qint32, QString> textePark;
};

// Records each softphone operation as "Name(args)".
class FakeSoftphone final : public calls::CallSoftphone {
public:
    bool ZoiperActif() const override { return active; }
    void Fct_ClearCAll(qint32 line) override { ops << QStringLiteral("ClearCAll(%1)").arg(line); }
    qint32 Fct_Answer() override
    {
        ops << QStringLiteral("Answer()");
        return answerLine;
    }
    void Fct_Hold(qint32 line) override { ops << QStringLiteral("Hold(%1)").arg(line); }
    void Fct_Retreive(qint32 line) override { ops << QStringLiteral("Retreive(%1)").arg(line); }
    void Fct_Call(const QString& number) override { ops << QStringLiteral("Call(%1)").arg(number); }
    void Fct_VaVient(qint32 line) override { ops << QStringLiteral("VaVient(%1)").arg(line); }
    void Fct_Transfert(qint32 a, qint32 b) override { ops << QStringLiteral("Transfert(%1,%2)").arg(a).arg(b); }

    bool active = true;
    qint32 answerLine = 3;
    QStringList ops;
};

// The live link's connection object, recording direct sends as frames' opcode and text.
class RecordingSocket final : public foundation::FrameSink, public foundation::SocketHolder {
public:
    void SendSocket(int opcode, const QString& text) override { sent << QStringLiteral("%1:%2").arg(opcode).arg(text); }
    foundation::FrameSink* ObjSocket() const override { return linked ? const_cast<RecordingSocket*>(this) : nullptr; }
    quint64 connectionNumber() const override { return 1; }

    bool linked = true;
    QStringList sent;
};

class FakeSubscribers final : public calls::SubscriberTable {
public:
    qsizetype NbAbonnes() const override { return qsizetype(list.size()); }
    calls::CallSubscriber subscriberAt(qsizetype index) const override { return list.at(std::size_t(index)); }
    std::vector<calls::CallSubscriber> list;
};

// Waits are shortened to nothing; the call table runs on a hand-moved clock.
class CallsFixture : public FoundationFixture {
public:
    CallsFixture()
        : FoundationFixture({{100, QStringLiteral("Dalvora")},
                             {145, QStringLiteral("Pas de messagerie")},
                             {146, QStringLiteral("Superviseur")},
                             {413, QStringLiteral("pour")}})
    {
        durations.stopListeningWait = 0;
        durations.retrieveBeforeConsult = 0;
    }

    // Adds a call to the table and returns its record index.
    qint32 addCall(qint32 ref, qint32 etat, qint32 line = 0, const QString& device = {})
    {
        const qint32 index = calls.AllouerCom();
        calls[index].RefCom = ref;
        calls[index].Etat = etat;
        calls[index].IdAppelZoiper = line;
        calls[index].DeviceCom = device;
        return index;
    }

    // The next case of a table starts afresh: an empty call table, nothing sent, and the PBX
    // model and softphone state it runs with.
    void startCase(qint16 pabxModel, bool softphoneActive)
    {
        calls.InitTableCom();
        sender.clear();
        softphone.ops.clear();
        pabx.setTypePABX(pabxModel);
        softphone.active = softphoneActive;
    }

    foundation::Durations durations;
    ManualClock clock;
    cti::TabCom calls{clock, durations};
    cti::Pabx pabx;
    FakeCallContext context;
    FakeSoftphone softphone;
    RecordingSender sender;
    RecordingSocket socket;
    test::ScriptedQuestions questions{u':', true};
    FakeSubscribers subscriberList;
};

} // namespace dalvora::test
