#pragma once
// Paints the sketch of a family (family/family_sketch.h): several members in their own colours
// with a legend "t = 1, 2, 3", the loci dashed, and one member highlighted with its labelled points.

#include "family/family_sketch.h"
#include "sketch/sketch_style.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

// The legend's text: "t = 1, 2, 3".
QString ScharLegende(const quadrova::schar::Scharskizze& s);

// hervorgehoben: the index of the member drawn bold with its points' names (none: every member alike).
void ScharskizzeZeichnen(QPainter& g, const QRectF& ziel, const quadrova::schar::Scharskizze& s,
                         std::optional<std::size_t> hervorgehoben, double schriftPixel = 13,
                         const SketchFarben& farben = SketchFarben::hell());

// The sketch as SVG of `groesse` device-independent pixels (quadrova-report --format svg).
QByteArray ScharskizzeSvg(const quadrova::schar::Scharskizze& s, QSize groesse);
