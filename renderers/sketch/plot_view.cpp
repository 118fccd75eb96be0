#include "sketch/plot_view.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

namespace {

void aufweiten(double& lo, double& hi, double anteil) {
    if (hi < lo) std::swap(lo, hi);
    double w = hi - lo;
    if (w <= std::max(std::abs(lo), std::abs(hi)) * 1e-9) {
        const double mitte = (lo + hi) / 2;
        w = mitte == 0 ? 1.0 : std::abs(mitte) * 0.1;
        lo = mitte - w / 2;
        hi = mitte + w / 2;
    }
    lo -= w * anteil;
    hi += w * anteil;
}

constexpr double kRand = 0.08;
// The first view keeps the values at the interval's ends unless they need more than kFlach times the
// height of the special points; a cropped view gives the points kFlachRand of their height as room.
constexpr double kFlach = 20;
constexpr double kFlachRand = 0.25;

} // namespace

SketchView MitRand(SketchView v, double anteil) {
    aufweiten(v.left, v.right, anteil);
    aufweiten(v.bottom, v.top, anteil);
    return v;
}

SketchView Huelle(const std::vector<Skizzenpunkt>& punkte, double anteil) {
    if (punkte.empty()) return {};
    SketchView v{punkte[0].x, punkte[0].x, punkte[0].y, punkte[0].y};
    for (const auto& p : punkte) {
        v.left = std::min(v.left, p.x);
        v.right = std::max(v.right, p.x);
        v.bottom = std::min(v.bottom, p.y);
        v.top = std::max(v.top, p.y);
    }
    return MitRand(v, anteil);
}

SketchView StartAnsicht(const Skizzendaten& d) {
    SketchView v = SketchAnsicht(d, true);
    const auto& punkte = d.punkte;
    for (const auto& p : punkte) {
        v.left = std::min(v.left, p.x);
        v.right = std::max(v.right, p.x);
        v.bottom = std::min(v.bottom, p.y);
        v.top = std::max(v.top, p.y);
    }
    // Where the values at the ends of the interval dwarf the special points (x^5 - 5x^3 + 4x: 120
    // at the ends, at most 3.6 between the zeros), the whole height would press the points onto
    // one line: then the special points decide the height, and the curve leaves the picture
    // towards the ends.
    if (!punkte.empty()) {
        const auto [unten, oben] = std::minmax_element(punkte.begin(), punkte.end(),
                                                       [](const Skizzenpunkt& a, const Skizzenpunkt& b) { return a.y < b.y; });
        const double h = oben->y - unten->y;
        if (h > 0 && h * kFlach < v.top - v.bottom) {
            v.bottom = unten->y - h * kFlachRand;
            v.top = oben->y + h * kFlachRand;
        }
    }
    // The axes belong to the picture when they are near: a curve just above the x-axis is shown
    // with it rather than floating in a window of its own.
    if (v.bottom > 0 && v.bottom < (v.top - v.bottom)) v.bottom = 0;
    if (v.top < 0 && -v.top < (v.top - v.bottom)) v.top = 0;
    return MitRand(v, kRand);
}

SketchView KritischeAnsicht(const Skizzendaten& d) {
    return MitRand(SketchAnsicht(d, false), kRand);
}

std::optional<SketchView> Ausschnitt(const Skizzendaten& d, double w, double h, double abstand) {
    const auto& punkte = d.punkte; // ascending in x
    if (punkte.size() < 2) return std::nullopt;
    const SketchView start = StartAnsicht(d);
    const Abbildung a{start, 0, 0, w, h};
    if (!Brauchbar(start)) return std::nullopt;
    // Neighbouring points are squashed together when their dots nearly touch, or when their
    // heights differ by less than `abstand` pixels: then the rise and fall between them (an
    // extremum next to an inflection point) cannot be seen. Two zeros at the same height are not.
    auto gequetscht = [&](const Skizzenpunkt& p, const Skizzenpunkt& q) {
        const double dx = a.px(q.x) - a.px(p.x);
        const double dy = std::abs(a.py(q.y) - a.py(p.y));
        if (std::hypot(dx, dy) < abstand) return true;
        return dy < abstand && !(IstNullpunkt(p.art) && IstNullpunkt(q.art));
    };
    // The longest run of squashed neighbours.
    std::size_t besterAnfang = 0, besteLaenge = 1;
    for (std::size_t i = 0; i < punkte.size();) {
        std::size_t j = i;
        while (j + 1 < punkte.size() && gequetscht(punkte[j], punkte[j + 1])) ++j;
        if (j - i + 1 > besteLaenge) {
            besterAnfang = i;
            besteLaenge = j - i + 1;
        }
        i = j + 1;
    }
    if (besteLaenge < 2) return std::nullopt;
    const std::vector<Skizzenpunkt> haufen(punkte.begin() + static_cast<std::ptrdiff_t>(besterAnfang),
                                          punkte.begin() + static_cast<std::ptrdiff_t>(besterAnfang + besteLaenge));
    SketchView v = Huelle(haufen, 0.2);
    // Worth offering only when it enlarges clearly.
    if ((v.right - v.left) > (start.right - start.left) / 2 && (v.top - v.bottom) > (start.top - start.bottom) / 2)
        return std::nullopt;
    if (!Brauchbar(v)) return std::nullopt;
    return v;
}

SketchView Zoomen(const SketchView& v, double faktor, double cx, double cy) {
    return {cx - (cx - v.left) / faktor, cx + (v.right - cx) / faktor, cy - (cy - v.bottom) / faktor,
            cy + (v.top - cy) / faktor};
}

SketchView Verschieben(const SketchView& v, double dx, double dy) {
    const double w = (v.right - v.left) * dx;
    const double h = (v.top - v.bottom) * dy;
    return {v.left + w, v.right + w, v.bottom + h, v.top + h};
}

bool Brauchbar(const SketchView& v) {
    if (!std::isfinite(v.left) || !std::isfinite(v.right) || !std::isfinite(v.bottom) || !std::isfinite(v.top))
        return false;
    const double w = v.right - v.left;
    const double h = v.top - v.bottom;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return false;
    // At least ~12 significant digits must separate the ends, or neighbouring pixels merge.
    const double gx = std::max(std::abs(v.left), std::abs(v.right));
    const double gy = std::max(std::abs(v.bottom), std::abs(v.top));
    // Far from the smallest doubles too, so that sizes per pixel never underflow to 0.
    return w > gx * 1e-12 && h > gy * 1e-12 && w > 1e-100 && h > 1e-100 && w < 1e15 && h < 1e15;
}

} // namespace quadrova
