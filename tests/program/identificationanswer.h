#pragma once
// The identification window of the running program, answered from the script's thread as the
// agent would: it opens modally when the login, the Nortel demonstration or the server's
// line-name request asks who is on the line.
#include "programharness.h"

#include "app/wiring/identificationwiring.h"
#include "foundation/windows/utilisateurwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace dalvora::test {

// Waits for the window, types the line name and validates; false when no window opened or
// it did not close.
inline bool answerIdentification(ProgramScript& p, const QString& lineName)
{
    if (!p.waitFor([&] { return p.windows().identification.window() != nullptr; }, 15000))
        return false;
    p.post([&p, lineName] {
        foundation::UtilisateurWindow& w = *p.windows().identification.window();
        w.TxtLineName().selectAll();
        QTest::keyClicks(&w.TxtLineName(), lineName);
        QTest::mouseClick(&w.CdeOk(), Qt::LeftButton);
    });
    return p.waitFor([&] { return p.windows().identification.window() == nullptr; });
}

} // namespace dalvora::test
