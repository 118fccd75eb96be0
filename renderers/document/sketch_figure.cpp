#include "document/sketch_figure.h"

#include "sketch/family_sketch.h"
#include "sketch/plot_view.h"
#include "sketch/sketch_renderer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace quadrova::doc {

namespace {

constexpr double kPixelProCm = 96 / 2.54; // the layout's units
constexpr double kMaxHoeheCm = 13.0;      // leaves room for the heading and the scale on the page
constexpr double kMinBreiteCm = 8.0, kMinHoeheCm = 6.0;
// A family's members have no natural unit: the column's width, three quarters of it high.
constexpr double kScharHoeheCm = 12.0;
constexpr double kScharSchriftPixel = 12;

// Centimetres with two decimals, trailing zeros dropped.
std::string Cm(double v, Zahlformat z) {
    return Zahltext(v, Dokumentzahl(z, {.nachkomma = 2}));
}

// A range narrower than `mindest` units is widened about its middle to that width.
void Mindestens(double& a, double& b, double mindest) {
    if (b - a >= mindest) return;
    const double mitte = (a + b) / 2;
    a = mitte - mindest / 2;
    b = mitte + mindest / 2;
}

struct Figur {
    SketchView v;
    SkizzenMass m;
};

// The sketch window's initial view (every special point with a margin). At 1 unit = 1 cm when
// that fits the column (a small view is widened to a readable size at the same scale); otherwise
// each axis is scaled down on its own, and the caption states both scales.
Figur Anlegen(const Analyseergebnis& r) {
    Figur f;
    if (r.skizze) f.v = StartAnsicht(*r.skizze);
    if (!Brauchbar(f.v)) {
        f.m.cm = QSizeF(kSpalteCm, kMaxHoeheCm);
        return f;
    }
    if (f.v.right - f.v.left <= kSpalteCm) Mindestens(f.v.left, f.v.right, kMinBreiteCm);
    if (f.v.top - f.v.bottom <= kMaxHoeheCm) Mindestens(f.v.bottom, f.v.top, kMinHoeheCm);
    const double breite = f.v.right - f.v.left, hoehe = f.v.top - f.v.bottom;
    f.m.cm = QSizeF(std::min(breite, kSpalteCm), std::min(hoehe, kMaxHoeheCm));
    f.m.cmProEinheitX = f.m.cm.width() / breite;
    f.m.cmProEinheitY = f.m.cm.height() / hoehe;
    return f;
}

Figur Anlegen(const Skizzenquelle& q) {
    if (q.analyse != nullptr || !q.schar) return Anlegen(*q.analyse);
    Figur f;
    const schar::Scharskizze& s = *q.schar;
    f.v = {s.links, s.rechts, s.unten, s.oben};
    f.m.cm = QSizeF(kSpalteCm, kScharHoeheCm);
    f.m.cmProEinheitX = kSpalteCm / (s.rechts - s.links);
    f.m.cmProEinheitY = kScharHoeheCm / (s.oben - s.unten);
    return f;
}

void Malen(QPainter& p, const QRectF& ziel, const Analyseergebnis& r, const SketchView& v) {
    SketchOptionen o;
    o.gitter = true;
    o.koordinaten = false;
    o.farben = SketchFarben::hell();
    SketchRenderer(r).zeichnen(p, ziel, v, o);
}

void Malen(QPainter& p, const QRectF& ziel, const Skizzenquelle& q, const SketchView& v) {
    if (q.schar) ScharskizzeZeichnen(p, ziel, *q.schar, std::nullopt, kScharSchriftPixel, SketchFarben::hell());
    else Malen(p, ziel, *q.analyse, v);
}

} // namespace

SkizzenMass SkizzenGroesse(const Analyseergebnis& r) {
    return Anlegen(r).m;
}

SketchView SkizzenAnsicht(const Analyseergebnis& r) {
    return Anlegen(r).v;
}

void SkizzeMalen(QPainter& p, const QRectF& ziel, const Analyseergebnis& r) {
    Malen(p, ziel, r, Anlegen(r).v);
}

SkizzenMass SkizzenGroesse(const Skizzenquelle& q) {
    return Anlegen(q).m;
}

void SkizzeMalen(QPainter& p, const QRectF& ziel, const Skizzenquelle& q) {
    Malen(p, ziel, q, Anlegen(q).v);
}

std::string SkizzeSvg(const Analyseergebnis& r, const std::string& titel) {
    return SkizzeSvg(Skizzenquelle{&r, nullptr}, titel);
}

std::string SkizzeSvg(const Skizzenquelle& q, const std::string& titel) {
    const Figur f = Anlegen(q);
    const QSize pixel(static_cast<int>(std::lround(f.m.cm.width() * kPixelProCm)),
                      static_cast<int>(std::lround(f.m.cm.height() * kPixelProCm)));
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(pixel);
    svg.setViewBox(QRect(QPoint(0, 0), pixel));
    svg.setResolution(96);
    svg.setTitle(QString::fromStdString(titel));
    svg.setDescription(q.schar ? QStringLiteral("Skizze der Funktionenschar, erstellt mit Quadrova")
                               : QStringLiteral("Skizze des Graphen, erstellt mit Quadrova"));
    {
        QPainter p(&svg);
        Malen(p, QRectF(QPointF(0, 0), QSizeF(pixel)), q, f.v);
    }
    std::string s = puffer.data().toStdString();
    // Inline SVG needs neither the XML prolog nor a document type; the size on paper replaces the
    // generator's own.
    const std::size_t a = s.find("<svg");
    if (a != std::string::npos) s.erase(0, a);
    const std::size_t ende = s.find('>');
    if (ende != std::string::npos) {
        std::string kopf = s.substr(0, ende);
        for (const char* attr : {"width=\"", "height=\""}) {
            const std::size_t p = kopf.find(attr);
            if (p == std::string::npos) continue;
            const std::size_t q = kopf.find('"', p + std::string_view(attr).size());
            kopf.erase(p, q + 1 - p);
        }
        const Zahlformat punkt{false};
        kopf.insert(4, " width=\"" + Cm(f.m.cm.width(), punkt) + "cm\" height=\"" +
                           Cm(f.m.cm.height(), punkt) + "cm\"");
        s.replace(0, ende, kopf);
    }
    return s;
}

std::string MassstabText(const SkizzenMass& m, Zahlformat z) {
    if (m.cmProEinheitX <= 0) return "";
    if (Cm(m.cmProEinheitX, z) == Cm(m.cmProEinheitY, z))
        return "Maßstab: 1 Einheit ≙ " + Cm(m.cmProEinheitX, z) + " cm auf beiden Achsen.";
    return "Maßstab: auf der <i>x</i>-Achse 1 Einheit ≙ " + Cm(m.cmProEinheitX, z) +
           " cm, auf der <i>y</i>-Achse 1 Einheit ≙ " + Cm(m.cmProEinheitY, z) + " cm.";
}

} // namespace quadrova::doc
