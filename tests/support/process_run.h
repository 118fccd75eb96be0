#pragma once
// Running one of the program's command-line tools as a user's shell would, without a shell: the
// arguments as given, a text as standard input, standard output and error caught whole.

#include <chrono>
#include <string>
#include <vector>

namespace quadrova::testing {

struct Prozessergebnis {
    int status = -1; // the exit code; -1 when the tool did not end by itself
    std::string out, err;
    bool abgebrochen = false; // killed at the time limit
};

// Far above what any tool needs on the slowest machine under the sanitizers: the limit only turns a
// hang into a failure with the tool's name, it measures nothing.
inline constexpr std::chrono::seconds kProzessZeitgrenze{120};

// The whole file (binary), empty when it cannot be read.
std::string DateiLesen(const std::string& pfad);

// dateiGrenze > 0 limits the size of every file the tool writes (a full disk as the tool sees it).
// A tool still running after zeitGrenze is killed with every process it started, and the calling
// test fails with the tool's name and arguments.
Prozessergebnis Ausfuehren(const std::string& programm, const std::vector<std::string>& args,
                           const std::string& eingabe = "", long dateiGrenze = 0,
                           std::chrono::milliseconds zeitGrenze = kProzessZeitgrenze);

} // namespace quadrova::testing
