#pragma once
// The console report, keeping each run's real time so that a benchmark program can print
// its ratios to the references measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dalvora::bench {

class TimesReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Real time of name over real time of reference, when both ran: of their medians when
    // the runs were repeated.
    std::optional<double> ratio(const std::string& name, const std::string& reference) const
    {
        const auto a = find(name);
        const auto b = find(reference);
        if (a == m_times.end() || b == m_times.end())
            return std::nullopt;
        return a->second / b->second;
    }

private:
    std::map<std::string, double>::const_iterator find(const std::string& name) const
    {
        const auto median = m_times.find(name + "_median");
        return median != m_times.end() ? median : m_times.find(name);
    }

    std::map<std::string, double> m_times;
};

} // namespace dalvora::bench
