#pragma once
// The station as the program starts on it: the program folder, the logs and settings, the
// questions to the user and the start-up's reading of the station; then the services every
// subsystem shares.
#include "foundation/acdtable.h"
#include "foundation/agentidentity.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "foundation/qttranslation.h"
#include "foundation/texts.h"
#include "foundation/timeofday.h"
#include "foundation/windows/messageboxes.h"
#include "platform/clock.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QString>
#include <memory>

namespace dalvora::app {

class ProgramHost;

struct StationUnit {
    // Runs the start-up for that command line; state.setupOnly: the program ends at once.
    StationUnit(const QString& commandLine, ProgramHost& host);
    foundation::UserQuestions& userQuestions() const { return *questions; }

    QString appPath;
    foundation::AgentIdentity identity;
    foundation::Logs logs;
    const platform::RegistryStore registry;
    const platform::DataProtection protection;
    foundation::Settings settings;
    std::unique_ptr<foundation::MessageBoxes> boxes;
    foundation::UserQuestions* questions = nullptr; // the host's, or the message boxes
    foundation::StartupState state;
};

struct SharedServices {
    SharedServices(StationUnit& station, const foundation::Durations& durations);

    foundation::Texts texts;
    foundation::QtTranslation qtTexts{texts};
    const foundation::Durations durations;
    const platform::SteadyClock clock;
    foundation::TimedateClock timeOfDaySetter;
    foundation::AcdTable tabAcd;
    foundation::DialerCard dialerCard;
};

} // namespace dalvora::app
