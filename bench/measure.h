#pragma once

#include <functional>
#include <string>
#include <vector>

// Timing helpers of the benchmark: wall-clock seconds of a step, alternating runs
// of two steps, medians, and other programs run as the floor.
namespace bench {

double secondsOf(const std::function<void()> &step);

// Runs `prepare` (not timed) and then the step, for a and b in turn, `rounds`
// times (b first every other round); the seconds of each run go to the two lists.
void alternate(int rounds, const std::function<void()> &prepare, const std::function<void()> &a,
    const std::function<void()> &b, std::vector<double> *timesA, std::vector<double> *timesB);

// The same with further steps (at least two in all): each round runs the steps
// from the third on, then the first two, the one and the other first in turn;
// the seconds of steps[k] go to times[k].
void alternate(int rounds, const std::function<void()> &prepare, const std::vector<std::function<void()>> &steps,
    const std::vector<std::vector<double> *> &times);

double median(std::vector<double> values);

// Runs a program (searched on PATH) and waits for it; its standard output goes to
// `output` (a file path, "/dev/null" by default). Throws when it cannot be run or
// does not end with code 0.
void run(const std::vector<std::string> &argv, const std::string &output = "/dev/null");

// Peak resident memory in kB of a program run to its end.
long peakKbOf(const std::vector<std::string> &argv);

} // namespace bench
