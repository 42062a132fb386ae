#pragma once
// The communication window's action buttons as the tests of the running program click them.
#include "calls/windows/formappelsortantcsta.h"

#include <QLabel>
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

// The shown caption of the action button that reads caption ("Raccrocher"...), or nullptr: what
// the agent reads and clicks.
inline QLabel* actionCaption(calls::FormAppelSortantCsta& w, const QString& caption)
{
    for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
        if (w.LabAction(i)->isVisible() && w.LabAction(i)->text() == caption)
            return w.LabAction(i);
    return nullptr;
}

} // namespace dalvora::test
