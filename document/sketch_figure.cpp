/*
 * Sizes and paints the graph sketch for the document. SkizzenGroesse fixes the printed width to
 * kSpalteCm, keeps the canvas aspect ratio and derives the centimetres per unit on each axis from
 * the view. SkizzeMalen scales the renderer's drawing into any target rectangle. SkizzeSvg uses
 * SkizzeMalen to write an inline SVG whose size is given in centimetres. MassstabText turns the
 * scale into a sentence.
 */
#include "document/sketch_figure.h"

#include "sketch/sketch_mapping.h"
#include "sketch/sketch_renderer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace quadrova::doc {

namespace {

// The renderer maps the view onto these canvas pixels (see sketch_mapping.h).
constexpr double kBreiteBild = 690;
constexpr double kHoeheBild = 590;

// Centimetres with two decimals, trailing zeros dropped.
std::string Cm(double v, Zahlformat z) {
    // Rounds to two decimals before formatting, so 0.456 becomes 0.46 and 0.5 stays 0.5.
    return Zahl(std::round(v * 100) / 100, z);
}

} // namespace

SkizzenMass SkizzenGroesse(const AnalysisState& st) {
    const SketchView v = SketchAnsicht(st, true);
    SkizzenMass m;
    const QSizeF canvas(SketchRenderer::kCanvas);
    m.cm = QSizeF(kSpalteCm, kSpalteCm * canvas.height() / canvas.width());
    // The scale is the pixels the view spans times the centimetres per pixel, divided by the units
    // shown. For example, at 0.01 cm per pixel and a view from -5 to 5, that is 690 × 0.01 / 10 =
    // 0.69 cm per unit. If the view is not drawable, both scales keep the values SkizzenMass
    // starts with.
    const double cmProPixel = kSpalteCm / canvas.width();
    if (Zeichenbar(v)) {
        m.cmProEinheitX = kBreiteBild * cmProPixel / (v.right - v.left);
        m.cmProEinheitY = kHoeheBild * cmProPixel / (v.top - v.bottom);
    }
    return m;
}

void SkizzeMalen(QPainter& p, const QRectF& ziel, const AnalysisState& st) {
    const QSizeF canvas(SketchRenderer::kCanvas);
    p.save();
    p.translate(ziel.topLeft());
    // Scaling maps the whole canvas onto ziel, and the clip keeps strokes inside it. save and
    // restore hand the painter back unchanged.
    p.scale(ziel.width() / canvas.width(), ziel.height() / canvas.height());
    p.setClipRect(QRectF(QPointF(0, 0), canvas));
    SketchRenderer(st, true).KurveZeichnen(p);
    p.restore();
}

std::string SkizzeSvg(const AnalysisState& st, const std::string& titel) {
    const SkizzenMass m = SkizzenGroesse(st);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    const QSize canvas = SketchRenderer::kCanvas;
    svg.setSize(canvas);
    svg.setViewBox(QRect(QPoint(0, 0), canvas));
    svg.setTitle(QString::fromStdString(titel));
    svg.setDescription(QStringLiteral("Skizze des Graphen, erstellt mit Quadrova"));
    {
        // The painter lives in its own block so it is destroyed before the buffer is read; only
        // then has the generator written out the whole SVG.
        QPainter p(&svg);
        SkizzeMalen(p, QRectF(QPointF(0, 0), QSizeF(canvas)), st);
    }
    std::string s = puffer.data().toStdString();
    // Inline SVG needs neither the XML prolog nor a document type; the size on paper replaces the
    // generator's pixel-based one.
    const std::size_t a = s.find("<svg");
    // Drops everything before the svg element.
    if (a != std::string::npos) s.erase(0, a);
    const std::size_t ende = s.find('>');
    if (ende != std::string::npos) {
        std::string kopf = s.substr(0, ende);
        // Both attributes are searched only in the opening tag, up to its first '>'. Each one is
        // cut out from its name to its closing quote.
        for (const char* attr : {"width=\"", "height=\""}) {
            const std::size_t p = kopf.find(attr);
            if (p == std::string::npos) continue;
            const std::size_t q = kopf.find('"', p + std::string_view(attr).size());
            kopf.erase(p, q + 1 - p);
        }
        // SVG attributes need a point as the decimal sign, hence Zahlformat{false} whatever format
        // the document uses.
        const auto zahl = [](double v) { return Zahl(std::round(v * 100) / 100, Zahlformat{false}); };
        // Offset 4 is just after "<svg".
        kopf.insert(4, " width=\"" + zahl(m.cm.width()) + "cm\" height=\"" + zahl(m.cm.height()) + "cm\"");
        s.replace(0, ende, kopf);
    }
    return s;
}

std::string MassstabText(const SkizzenMass& m, Zahlformat z) {
    // A scale that is not positive means there is no scale, so the text stays empty.
    if (m.cmProEinheitX <= 0) return "";
    // Comparing the rounded texts treats 0.694 and 0.691 as the same scale, since both print as
    // 0.69.
    if (Cm(m.cmProEinheitX, z) == Cm(m.cmProEinheitY, z))
        return "Maßstab: 1 Einheit ≙ " + Cm(m.cmProEinheitX, z) + " cm auf beiden Achsen.";
    return "Maßstab: auf der <i>x</i>-Achse 1 Einheit ≙ " + Cm(m.cmProEinheitX, z) +
           " cm, auf der <i>y</i>-Achse 1 Einheit ≙ " + Cm(m.cmProEinheitY, z) + " cm.";
}

} // namespace quadrova::doc
