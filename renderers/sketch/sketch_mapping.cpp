/*
 * Works out which plane rectangle a sketch view shows and whether that rectangle can be mapped
 * onto the canvas. It also rounds canvas coordinates to whole pixels, clamping far-off ones first.
 */
#include "sketch/sketch_mapping.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

SketchView SketchAnsicht(const Skizzendaten& d, bool erweitert) {
    if (erweitert) return {d.xlinks, d.xrechts, d.erwminf, d.erwmaxf};
    return {d.xmin, d.xmax, d.minf, d.maxf};
}

bool Zeichenbar(const SketchView& v) {
    const bool endlich =
        std::isfinite(v.left) && std::isfinite(v.right) && std::isfinite(v.bottom) && std::isfinite(v.top);
    if (!endlich || v.right == v.left || v.bottom == v.top) return false;
    // The scale factors themselves must stay finite (a width of 1e-320 would overflow them).
    return std::isfinite(690 / (v.right - v.left)) && std::isfinite(590 / (v.bottom - v.top));
}

int Pixel(double v) {
    constexpr double kGrenze = 1.0e6;
    // NaN has no nearest integer, so it becomes 0; infinities are clamped to ±1e6 like any far-off
    // point.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -kGrenze, kGrenze)));
}

} // namespace quadrova
