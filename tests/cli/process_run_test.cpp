// The helper that runs the command-line tools turns a hang into a failure: a tool that does not end
// is killed at the time limit together with what it started, and the test that ran it fails by name.
#include "tests/support/process_run.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

using quadrova::testing::Ausfuehren;
using quadrova::testing::Prozessergebnis;

namespace {

// Whether the process has ended: gone, or a zombie nobody reaps. A killed process needs a moment to
// die, so this waits up to ten seconds for it.
bool beendet(int pid) {
    for (int versuch = 0; versuch < 1000; ++versuch) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string feld, name, zustand;
        if (!(stat >> feld >> name >> zustand) || zustand == "Z" || zustand == "X") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

Prozessergebnis haengend; // EXPECT_NONFATAL_FAILURE admits no local variables

} // namespace

TEST(Prozesslauf, HangingToolFailsTheTestAndIsKilledWithItsChildren) {
    // The shell starts a sleeping child and tells its number, then waits for it forever.
    EXPECT_NONFATAL_FAILURE(
        haengend = Ausfuehren("/bin/sh", {"-c", "sleep 1000 & echo $!; wait"}, "", 0, std::chrono::milliseconds(2000)),
        "ran longer than 2000 ms and was killed");
    EXPECT_TRUE(haengend.abgebrochen);
    EXPECT_EQ(haengend.status, -1);
    ASSERT_FALSE(haengend.out.empty());
    EXPECT_TRUE(beendet(std::stoi(haengend.out)));
}

TEST(Prozesslauf, ToolEndingInTimeGivesItsExitCodeAndOutput) {
    const Prozessergebnis e = Ausfuehren("/bin/sh", {"-c", "cat; echo Fehler >&2; exit 3"}, "Eingabe\n");
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_EQ(e.status, 3);
    EXPECT_EQ(e.out, "Eingabe\n");
    EXPECT_EQ(e.err, "Fehler\n");
}
