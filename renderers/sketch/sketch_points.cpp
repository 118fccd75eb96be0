/*
 * Evaluates the sketch's derivative polynomials and formats point names with two-decimal
 * coordinates.
 */
#include "sketch/sketch_points.h"

#include "sketch/sketch_numbers.h"

namespace quadrova {

double Skizzenwert(const Skizzendaten& d, int i, double x) {
    const std::vector<double>& c = d.ableitungen.at(static_cast<std::size_t>(i));
    double s = 0;
    // Horner's scheme over ascending coefficients, starting from the highest; an empty row gives
    // 0.
    for (auto n = c.size(); n-- > 0;) s = x * s + c[n];
    return s;
}

std::string MitKoordinaten(const std::string& name, double x, double y) {
    return name + "(" + Zahltext(x, SkizzenZahl(2)) + " | " + Zahltext(y, SkizzenZahl(2)) + ")";
}

} // namespace quadrova
