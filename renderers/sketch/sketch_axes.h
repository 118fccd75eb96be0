#pragma once
// The coordinate system of the sketch: tick steps chosen per axis so that the numbers never
// overlap, the light grid, the axes with arrowheads and their names x and y.

#include "sketch/plot_view.h"
#include "sketch/sketch_style.h"

#include <QFont>
#include <vector>

struct SketchTeilung {
    double xSchritt = 1, ySchritt = 1;
    std::vector<double> xWerte, yWerte;  // every tick inside the view (for the grid)
    std::vector<SketchText> xZahlen, yZahlen; // the numbers that fit
    std::vector<QRectF> namen;                // rectangles of "x", "y" and the origin's "0"
    double achseX = 0, achseY = 0;            // pixel column of the y-axis, row of the x-axis (clamped)
    bool xAchseSichtbar = false, yAchseSichtbar = false;
    double pfeil = 6;                         // length of an arrowhead
    std::vector<QRectF> spitzen;              // the arrowheads of the visible axes (no number near them)
};

// Numbers that would cover one of the rectangles in `frei` (the dots of the points) or come close to
// an arrowhead are left out.
SketchTeilung TeilungBerechnen(const quadrova::Abbildung& a, const QFont& schrift, const std::vector<QRectF>& frei);
void GitterZeichnen(QPainter& g, const quadrova::Abbildung& a, const SketchTeilung& t, const QColor& farbe);
// The axes with their arrowheads and tick marks.
void AchsenZeichnen(QPainter& g, const quadrova::Abbildung& a, const SketchTeilung& t, const QFont& schrift,
                    const SketchFarben& farben);
// The tick numbers and the axis names, painted after the curves so that no curve hides them; a thin
// rim in the background colour around the glyphs keeps them readable where a curve runs through,
// without hiding more of the curve than the glyphs themselves.
void AchsenBeschriften(QPainter& g, const SketchTeilung& t, const QFont& schrift, const SketchFarben& farben);
