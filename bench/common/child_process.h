#pragma once
// Measuring work in a process of its own, so that its peak memory is its own,
// and timing an outside program (the comparison importers and exporters).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw::bench {

struct ChildMeasurement {
    double seconds = -1;      // as the work measured it; negative when it did not say
    double peakMegabytes = 0; // the child's peak resident memory
    int exitCode = -1;        // the work's result; 0 is success
};

// Runs work in a forked child. The work returns its exit code and puts the
// seconds it measured into its argument.
ChildMeasurement MeasureInChild(const std::function<int(double& seconds)>& work);

// The program of that name in a folder of PATH.
std::optional<std::filesystem::path> FindOnPath(const std::string& program);

// Runs the program with the arguments and the environment (NAME=value
// entries; PATH is passed on), its output thrown away, and gives its wall
// time; nullopt when it could not start or did not end with exit code 0.
std::optional<double> TimeProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment);

} // namespace kw::bench
