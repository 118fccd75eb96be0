#pragma once
// The part of the plane the interactive sketch shows, its mapping onto a pixel rectangle, zoom and
// pan, and the views offered first: everything, the critical points only, and the cluster of
// points that the full view squashes together.

#include "sketch/sketch_mapping.h"
#include "sketch/sketch_points.h"

#include <optional>
#include <vector>

namespace quadrova {

// Mapping of a view onto a pixel rectangle (y grows downwards on the device).
struct Abbildung {
    SketchView v;
    double x0 = 0, y0 = 0, breite = 1, hoehe = 1; // pixel rectangle

    double px(double x) const { return x0 + (x - v.left) / (v.right - v.left) * breite; }
    double py(double y) const { return y0 + (v.top - y) / (v.top - v.bottom) * hoehe; }
    double ebeneX(double px) const { return v.left + (px - x0) / breite * (v.right - v.left); }
    double ebeneY(double py) const { return v.top - (py - y0) / hoehe * (v.top - v.bottom); }
};

// v widened by the fraction `anteil` of its width and height on every side; a range of width 0
// gets a width of its own (1, or a tenth of its size), so a single point still has a view.
SketchView MitRand(SketchView v, double anteil);

// The smallest view holding all points, with a margin.
SketchView Huelle(const std::vector<Skizzenpunkt>& punkte, double anteil);

// The initial view: the interval of investigation and every special point with a margin; its height
// is that of the special points where the values at the interval's ends would flatten them.
SketchView StartAnsicht(const Skizzendaten& d);

// The critical-points view of the classic sketch ([xmin; xmax] x [minf; maxf]) with a margin.
SketchView KritischeAnsicht(const Skizzendaten& d);

// When the initial view on a w x h picture squashes neighbouring special points together (dots
// closer than `abstand` pixels, or heights that differ by less), the view of the longest run of
// such points with a margin; otherwise nothing.
std::optional<SketchView> Ausschnitt(const Skizzendaten& d, double w, double h, double abstand = 10);

// Zoom by `faktor` (> 1 enlarges) around the plane point (cx, cy), which stays where it is.
SketchView Zoomen(const SketchView& v, double faktor, double cx, double cy);

// Shift by the fractions dx, dy of the view's width and height.
SketchView Verschieben(const SketchView& v, double dx, double dy);

// Whether the view can be shown: finite, non-empty, and not so small or so large that the
// mapping loses its digits.
bool Brauchbar(const SketchView& v);

} // namespace quadrova
