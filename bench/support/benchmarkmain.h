#pragma once
// The whole main of a benchmark program that needs neither windows nor a reference ratio:
// its files under a temporary HOME, an application object for the timers and the queued
// signals, then every benchmark the command line selects.
#include "bench/support/temporaryhome.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace dalvora::bench {

inline int runBenchmarks(int argc, char** argv)
{
    TemporaryHome home;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace dalvora::bench
