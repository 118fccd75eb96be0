#pragma once
// Paints the curve sketch into any QPainter (a window, an image, an SVG or PDF page): coordinate
// system with nice ticks and an optional grid, the curve sampled adaptively, the special points
// with labels placed clear of each other, optionally f' and f'' with a legend, tangents and areas.
// Not a widget: the sketch window, image export and printed documents share it.

#include "sketch/plot_view.h"
#include "sketch/sketch_points.h"
#include "sketch/sketch_style.h"

#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <vector>

class QPainter;

struct SketchOptionen {
    bool gitter = true;
    bool koordinaten = false;   // "H(0 | 0)" instead of "H"
    bool klassisch = false;     // letters A, B, C ... as in the report
    bool ableitungen = false;   // f' and f'' with a legend
    bool extras = false;        // tangents at the critical points, areas between graph and x-axis
    double schriftPixel = 13;   // label font size in device-independent pixels
    SketchFarben farben = SketchFarben::hell();
};

// What one painting put where, in the painter's coordinates.
struct SketchLayout {
    std::vector<SketchText> xZahlen, yZahlen; // tick numbers
    std::vector<QRectF> pfeile;               // arrowheads of the axes
    std::vector<SketchText> punktNamen;       // labels of the points, in the order of punktOrte
    std::vector<QPointF> punktOrte;           // dots of the points inside the picture
    std::vector<QPolygonF> kurve;             // the graph of f
};

class SketchRenderer {
public:
    static constexpr QSize kCanvas{725, 677}; // default picture size (the classic canvas)

    // Draws the sketch of r (r.skizze); r must outlive the renderer.
    explicit SketchRenderer(const quadrova::Analyseergebnis& r);

    // Paints the view v of the sketch into the rectangle `ziel` (clipped to it). Paints only the
    // background when the analysis has not completed or the view cannot be shown.
    SketchLayout zeichnen(QPainter& g, const QRectF& ziel, const quadrova::SketchView& v,
                          const SketchOptionen& o) const;

    // Whether there is anything to draw (a completed analysis).
    bool bereit() const { return m_d != nullptr; }

private:
    const quadrova::Skizzendaten* m_d;
};
