#pragma once

#include <string>

namespace QOR::Benchmark {

/// One line of the table that ends a run: the CPU time of one benchmark over that of another.
///
/// Define it as a constant beside the benchmarks, which it names as the run prints them. With
/// repetitions, the fastest of each counts. The goal is printed, never enforced.
struct Ratio {
    /// With `common`, what both do beside the part compared: its time is taken from each before dividing.
    Ratio(std::string description, std::string measured, std::string baseline, double goal,
          std::string common = {});
};

} // namespace QOR::Benchmark
