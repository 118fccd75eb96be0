#pragma once
// The sketch as a figure of the document: its size on paper, the scale it is printed at, and the
// drawing itself (vector: into a PDF or print page, or as inline SVG), made by the sketch window's
// own renderer.

#include "document/text_format.h"
#include "analysis/analysis_result.h"
#include "document/sketch_source.h"
#include "sketch/sketch_mapping.h"

#include <QByteArray>
#include <QSizeF>
#include <string>

class QPainter;
class QRectF;

namespace quadrova::doc {

struct SkizzenMass {
    QSizeF cm;                     // size of the figure on paper
    double cmProEinheitX = 0;      // length of one unit of the x-axis on paper
    double cmProEinheitY = 0;
};

// The widest figure the text column of A4 takes; at most this wide, a figure is printed at
// 1 unit = 1 cm.
inline constexpr double kSpalteCm = 16.0;

SkizzenMass SkizzenGroesse(const Analyseergebnis& r);

// The part of the plane the figure shows: the sketch window's first view, widened only where it is
// too small to read at 1 unit = 1 cm.
SketchView SkizzenAnsicht(const Analyseergebnis& r);

// Paints the sketch window's initial view (every special point, school names H, T, W, N₁ …, grid
// and ticks) into ziel, in the light colours of print.
void SkizzeMalen(QPainter& p, const QRectF& ziel, const Analyseergebnis& r);

// The sketch as an SVG element for inline use (no XML prolog), sized in centimetres.
std::string SkizzeSvg(const Analyseergebnis& r, const std::string& titel);

SkizzenMass SkizzenGroesse(const Skizzenquelle& q);
void SkizzeMalen(QPainter& p, const QRectF& ziel, const Skizzenquelle& q);
std::string SkizzeSvg(const Skizzenquelle& q, const std::string& titel);

// "Maßstab: 1 Einheit ≙ 1 cm" or the two axes' scales when they differ.
std::string MassstabText(const SkizzenMass& m, Zahlformat z);

} // namespace quadrova::doc
