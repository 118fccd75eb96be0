#include "sketch/sketch_points.h"

#include "sketch/sketch_numbers.h"

namespace quadrova {

double Skizzenwert(const Skizzendaten& d, int i, double x) {
    const IntVec& c = d.ableitungen.at(static_cast<std::size_t>(i));
    double s = 0;
    for (int n = 6; n >= 0; --n) s = x * s + static_cast<double>(c[static_cast<std::size_t>(n)]);
    return s;
}

std::string MitKoordinaten(const std::string& name, double x, double y) {
    return name + "(" + Zahltext(x, SkizzenZahl(2)) + " | " + Zahltext(y, SkizzenZahl(2)) + ")";
}

} // namespace quadrova
