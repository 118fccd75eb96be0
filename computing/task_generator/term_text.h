#pragma once
// A polynomial in the textbook notation the school term reader accepts: "x^3 - 3x^2 - 9x + 27",
// "1/4x^4 - 2x^2", "-1/3x^3 + 3x" (a fraction before a power is its coefficient, as pupils read it).

#include "task_generator/polynomial.h"

#include <string>

namespace quadrova::aufgaben {

std::string Schreibweise(const Koeffizienten& f);

} // namespace quadrova::aufgaben
