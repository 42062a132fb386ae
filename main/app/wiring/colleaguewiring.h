#pragma once
// The colleague board in the program: its owner over the board's services, its windows above
// the dial pad, the dial pad's listing and calls handed to it, and the keywords of the
// colleagues, the softphone and the line. The softphone is not built: its requests are traced.
#include "app/wiring/programcore.h"
#include "cti/colleaguekeywords.h"
#include "supervision/callbynameowner.h"
#include "supervision/windows/callbynamewindows.h"

namespace dalvora::calls {
class DialPad;
class NumberFormatter;
} // namespace dalvora::calls

namespace dalvora::app {

struct CallUnit;
struct CallWindowsUnit;
struct HistoryUnit;
struct SupervisionUnit;

// ObjCallByName as the keywords reach it.
class ColleagueBoardAccess final : public cti::ColleagueBoardPort {
public:
    explicit ColleagueBoardAccess(supervision::CallByNameOwner& owner) : m_owner(owner) {}
    bool boardOpen() const override { return m_owner.ObjCallByName() != nullptr; }
    void SetStateAgentToCall(const QString& value) override;
    void ringForPick(const QString& answer) override;

private:
    supervision::CallByNameOwner& m_owner;
};

// The softphone is not built: never active, each request traced.
class PendingSoftphoneLines final : public cti::SoftphoneLines {
public:
    explicit PendingSoftphoneLines(const foundation::Logs& logs) : m_logs(logs) {}
    bool ZoiperActif() const override { return false; }
    void Fct_Hold(qint32 line) override;
    void Fct_Call(const QString& number) override;
    void Fct_ClearCAll(qint32 line) override;

private:
    void pending(const QString& request) const;
    const foundation::Logs& m_logs;
};

// The outside-line prefix goes to the dialling plan.
class DiallingPrefix final : public cti::OutsideLinePrefix {
public:
    explicit DiallingPrefix(calls::NumberFormatter& formatter) : m_formatter(formatter) {}
    void setPrefixePABX(const QString& prefix) override;

private:
    calls::NumberFormatter& m_formatter;
};

struct ColleagueUnit {
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
        CallUnit& calls;
        CallWindowsUnit& callWindows;
        SupervisionUnit& supervision;
    };
    explicit ColleagueUnit(const Needs& needs);

    supervision::CallByNameOwner owner;
    supervision::CallByNameWindows windows;
    ColleagueBoardAccess board;
    PendingSoftphoneLines softphone;
    DiallingPrefix prefix;
    cti::ColleagueKeywords keywords;
};

} // namespace dalvora::app
