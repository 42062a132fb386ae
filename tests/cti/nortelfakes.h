#pragma once
// Recording stand-ins for what the Nortel line states reach: the applications' events, by
// their numbers, and the states shown on the Nortel status bar.
#include "cti/linestatusports.h"

#include <QStringList>
#include <vector>

namespace dalvora::test {

class NortelEvents final : public cti::NortelApplicationEvents {
public:
    void EnvoyerEvtNortelVYLInitialized() override { sent << QStringLiteral("15"); }
    void EnvoyerEvtNortelVYLnotInitialized() override { sent << QStringLiteral("16"); }
    void EnvoyerEvtNortelVYLShutDown() override { sent << QStringLiteral("18"); }
    void EnvoyerEvtNortelLogOn() override { sent << QStringLiteral("19"); }
    void EnvoyerEvtNortelLogOff() override { sent << QStringLiteral("20"); }
    void EnvoyerEvtNortelReady() override { sent << QStringLiteral("21"); }
    void EnvoyerEvtNortelNotReady() override { sent << QStringLiteral("22"); }
    void EnvoyerEvtNortelTapiErr(const QString& f, const QString& e, const QString& t) override
    {
        sent << QStringLiteral("23|%1|%2|%3|").arg(f, e, t);
    }
    QStringList sent;
};

class NortelBar final : public cti::NortelStateDisplay {
public:
    void SetImpEtat(qint32 state) override { states.push_back(state); }
    std::vector<qint32> states;
};

} // namespace dalvora::test
