#pragma once
// The colleague board in the program: its owner over the board's services, its windows above
// the dial pad, the dial pad's listing and calls handed to it, and the keywords of the
// colleagues, the softphone and the line.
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
    DiallingPrefix prefix;
    cti::ColleagueKeywords keywords;
};

} // namespace dalvora::app
