#pragma once
// The communication window's action buttons as the tests of the running program click them.
#include "calls/windows/formappelsortantcsta.h"

#include <QToolButton>

namespace dalvora::test {

// The visible action button of that command code ("03" hold, "05" clear...), or nullptr.
inline QToolButton* actionOfCode(calls::FormAppelSortantCsta& w, const char* code)
{
    for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
        if (w.CdeAction(i)->isVisible() && w.CdeAction(i)->property("code").toString() == QLatin1String(code))
            return w.CdeAction(i);
    return nullptr;
}

} // namespace dalvora::test
