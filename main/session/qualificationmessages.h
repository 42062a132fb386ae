#pragma once
// The server's qualification codes (532, 536, 537) and pause reasons (533, 535), one per
// message at the start of the ACD session, and the request to show a group's
// qualification window for the call in progress (514).
#include "dispatchhandlers.h"

#include <QObject>
#include <QString>

namespace dalvora::foundation { class Logs; }

namespace dalvora::session {

class CallSide;
class PauseReasonTable;
class QualificationCodes;

class QualificationMessages : public QObject, public BinaryMessageHandler {
    Q_OBJECT
public:
    // The server numbers the reasons 1, 2, 3...: a position beyond this is bad input, not a
    // size to grow the table to.
    static constexpr qint32 kMaxPauseIndex = 10000;

    // Either peer may be null: what would be asked of it is then skipped.
    struct Peers {
        PauseReasonTable* pauses = nullptr;
        const CallSide* calls = nullptr;
    };

    QualificationMessages(QualificationCodes& codes, const foundation::Logs& logs, Peers peers,
                          QObject* parent = nullptr);

    void reception(int Opcode, QString& StrData) override;

Q_SIGNALS:
    // FormQualification (created when needed): Id_acd_ok = index of the group's record in
    // TabQualifACD, then its labels CorrespondantTel, CorrespondantName, Acd_Str and
    // RefcomStr; shown topmost without being activated.
    void qualificationWindowRequested(int idAcdOk, const QString& correspondentTel,
                                      const QString& correspondentName, const QString& acdStr,
                                      const QString& refcomStr);

private:
    void initQualif(QString& StrData);                    // 532
    void initQualifInOut(int Opcode, QString& StrData);   // 536, 537
    void pauseReason(QString& StrData);                   // 533
    void showQualification(QString& StrData);             // 514

    QualificationCodes& m_codes;
    const foundation::Logs& m_logs;
    Peers m_peers;
};

} // namespace dalvora::session
