#pragma once
// A generated set as text for the terminal and as JSON:
//   {"seed": 7, "aufgaben": [{"gruppe": "A", "nummer": 1, "term": "x^3 - 3x^2", "koeffizienten": ["0", "0",
//    "-3", "1"], "eigenschaften": ["ganzzahlige_nullstellen", …]}, …], "meldungen": […]}

#include "task_generator/generator.h"

#include <cstdint>
#include <string>

namespace quadrova::aufgaben {

std::string AlsText(const Erzeugung& e, const Auftrag& a);
std::string AlsJson(const Erzeugung& e, const Auftrag& a);

// A seed as decimal digits.
std::string SeedText(std::uint64_t seed);

// The file of one group's worksheet: "blatt.pdf" gives "blatt_A.pdf" and "blatt_B.pdf".
std::string GruppenDatei(const std::string& datei, char gruppe);

} // namespace quadrova::aufgaben
