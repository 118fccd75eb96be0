#pragma once
// Adaptive sampling of a function graph for the visible part of a view: more points where the
// graph bends on the screen, none where it runs far outside the picture.

#include "sketch/plot_view.h"

#include <QPolygonF>
#include <functional>
#include <vector>

namespace quadrova {

// The graph of f over the visible x-range of `a` as polylines in device pixels; a polyline ends
// where the graph leaves the picture far above or below and a new one starts where it returns.
// Between two neighbouring points the graph deviates from the chord by at most a quarter pixel.
std::vector<QPolygonF> KurveAbtasten(const std::function<double(double)>& f, const Abbildung& a);

// The same between the plane abscissas lo and hi (clipped to the view).
std::vector<QPolygonF> KurveAbtasten(const std::function<double(double)>& f, const Abbildung& a, double lo,
                                     double hi);

} // namespace quadrova
