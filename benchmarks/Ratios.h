#pragma once

#include <string>

namespace QOR::Benchmark {

/// One line of the table that ends a run: the CPU time of one benchmark over that of another.
///
/// Define it as a constant beside the benchmarks, which it names as the run prints them. With
/// repetitions, the fastest of each counts. The goal is printed, never enforced.
struct Ratio {
    Ratio(std::string description, std::string measured, std::string baseline, double goal);
};

} // namespace QOR::Benchmark
