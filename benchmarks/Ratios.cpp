/*
 * Runs the registered benchmarks and ends with a table that divides the CPU time of one by that of
 * another. Constructing a Ratio at namespace scope appends a row before main starts. While the
 * runs print as usual, the reporter keeps the fastest time under each name, and at the end it
 * looks up each row's names among those times. A benchmark that reports an error makes the process
 * exit with failure; a missed goal does not.
 */
#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace QOR::Benchmark {
namespace {

struct Row {
    std::string description;
    std::string measured;
    std::string baseline;
    double goal;
    std::string common;
};

std::vector<Row>& rows()
{
    // Built on first use, so a Ratio in another source file can add its row whatever the order of
    // static initialization.
    static std::vector<Row> all;
    return all;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed_ |= run.error_occurred;
            // With repetitions, the library also reports aggregates such as the mean, which must
            // not compete for the fastest time.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // An existing entry is left alone and returned, so repetitions that take 5, 4 and 6
            // end with 4.
            double& fastest = seconds_.emplace(run.benchmark_name(), seconds).first->second;
            fastest = std::min(fastest, seconds);
        }
    }

    void Finalize() override
    {
        std::printf("\n%-76s %6s %6s\n", "Ratio of CPU times", "", "goal");
        for (const Row& row : rows()) {
            const bool hasCommon = !row.common.empty();
            // Looked up with count first, because operator[] would insert a zero for a benchmark
            // that a filter left out.
            if (seconds_.count(row.measured) && seconds_.count(row.baseline) &&
                (!hasCommon || seconds_.count(row.common))) {
                // Times of 5 and 3 with a common part of 1 give (5 - 1) / (3 - 1) = 2.
                const double common = hasCommon ? seconds_[row.common] : 0;
                std::printf("%-76s %6.2f %6.2f\n", row.description.c_str(),
                            (seconds_[row.measured] - common) / (seconds_[row.baseline] - common), row.goal);
            } else {
                std::printf("%-76s not run\n", row.description.c_str());
            }
        }
    }

    bool failed() const { return failed_; }

private:
    std::map<std::string, double> seconds_;
    bool failed_ = false;
};

} // namespace

Ratio::Ratio(std::string description, std::string measured, std::string baseline, double goal,
             std::string common)
{
    rows().push_back(
        {std::move(description), std::move(measured), std::move(baseline), goal, std::move(common)});
}

} // namespace QOR::Benchmark

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    QOR::Benchmark::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
