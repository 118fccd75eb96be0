#pragma once
// Sets and table cells of the report.

#include <span>
#include <string>

namespace quadrova {

// Five decimals; a non-zero magnitude below 0.001 keeps five significant digits instead.
double Runden(double x);
std::string Feld2Menge(std::span<const double> a); // "{-2, 1, 3}" or "ganz R"
std::string Norm(double x, int w); // table cell: "_" + w characters + "| "

} // namespace quadrova
