#pragma once
// Sets and table cells of the report.

#include "core/number_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova {

// Five decimals; a non-zero magnitude below 0.001 keeps five significant digits instead.
double Runden(double x);
std::string Feld2Menge(std::span<const double> a); // "{-2, 1, 3}" or "ganz R"
// The members of a counted array (element 0 = count); none for every real number.
std::optional<std::vector<double>> Mengenglieder(std::span<const double> a);
// "{-2, 1, 3}": each member rounded (Runden) and written in the given Schreibweise.
std::string Mengentext(std::span<const double> glieder, const Zahlschreibweise& s, std::string_view trenner);
std::string Norm(double x, int w); // table cell: "_" + w characters + "| "

} // namespace quadrova
