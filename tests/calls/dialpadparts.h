#pragma once
// The dial pad's logic over a calls fixture: the dialling with its number plan, the number
// field, the speed-dial store and the pad's panels.
#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "calls/dialpadpanel.h"
#include "calls/failurewatch.h"
#include "calls/numberformat.h"
#include "history/speeddialstore.h"
#include "tests/support/callsfixture.h"
#include "tests/support/scriptedcrmnumbers.h"

namespace dalvora::test {

struct DialPadParts {
    explicit DialPadParts(CallsFixture& f)
        : formatter{f.settings, {QStringLiteral("0"), QStringLiteral("33"), QStringLiteral("3651"), 10}},
          dialler{f.settings, f.logs, f.durations, formatter, watch, {f.sender, f.calls, f.pabx, f.context, nullptr}},
          pad{dialler, f.context, &f.subscriberList, f.identity, f.texts.order()}, store{f.settings},
          panel{{f.settings, f.texts, store, pad, dialler, f.socket, f.identity, crmNumbers}}
    {
    }

    calls::NumberFormatter formatter;
    calls::CallFailureWatch watch;
    calls::Dialler dialler;
    calls::DialPad pad;
    history::SpeedDialStore store;
    ScriptedCrmNumbers crmNumbers;
    calls::DialPadPanel panel;
};

} // namespace dalvora::test
