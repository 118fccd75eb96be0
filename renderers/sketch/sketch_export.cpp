/*
 * Turns the sketch into a PNG or an SVG, always in the light colours. Bildaufloesungen offers
 * three sizes. SkizzeBild scales the painter by dpi / 96, so the renderer lays out the same 96-dpi
 * picture at any resolution. SkizzeSvg passes the renderer through SvgZeichnen. SkizzeSpeichern
 * picks the format from the extension and writes through QSaveFile, which replaces the target only
 * when commit succeeds.
 */
#include "sketch/sketch_export.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace {

// The logical pixel density the renderer's layout assumes.
constexpr double kBildschirmDpi = 96;

} // namespace

std::array<Bildaufloesung, 3> Bildaufloesungen(QSize bildschirm, double pixelFaktor) {
    // At 150 % scaling the screen shows the plot with 1.5 device pixels per pixel: so does the picture.
    const double f = std::isfinite(pixelFaktor) && pixelFaktor > 0 ? pixelFaktor : 1.0;
    // At 800 × 500 and factor 1.5, the picture is 1200 × 750 at 144 dpi; doubled, it is 2400 ×
    // 1500 at 288 dpi.
    const int w = std::max(1, static_cast<int>(std::lround(bildschirm.width() * f)));
    const int h = std::max(1, static_cast<int>(std::lround(bildschirm.height() * f)));
    auto text = [](const char* art, int b, int t) {
        return QString::fromUtf8(art) + QStringLiteral(" (%1 × %2 Pixel)").arg(b).arg(t);
    };
    // A5 landscape is 210 mm x 148 mm: at 300 dpi 2480 x 1748 pixels.
    return {{
        {text("Bildschirmgröße", w, h), w, h, f * kBildschirmDpi},
        {text("Doppelte Auflösung", 2 * w, 2 * h), 2 * w, 2 * h, 2 * f * kBildschirmDpi},
        {QStringLiteral("Druck: A5 quer, 300 dpi (2480 × 1748 Pixel)"), 2480, 1748, 300},
    }};
}

QStringList BildaufloesungTexte(const std::array<Bildaufloesung, 3>& tabelle) {
    QStringList t;
    for (const auto& a : tabelle) t << a.text;
    return t;
}

QImage SkizzeBild(const quadrova::Analyseergebnis& r, const quadrova::SketchView& v, SketchOptionen o, int breite,
                  int hoehe, double dpi) {
    // Exports use the light colours whatever the screen shows.
    o.farben = SketchFarben::hell();
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    // Dots per meter from dpi: 300 dpi gives 11811.
    const int proMeter = static_cast<int>(std::lround(dpi / 0.0254));
    bild.setDotsPerMeterX(proMeter);
    bild.setDotsPerMeterY(proMeter);
    bild.fill(Qt::white);
    QPainter g(&bild);
    // For 2480 × 1748 at 300 dpi the factor is 3.125. The renderer then lays out 793.6 × 559.36
    // logical pixels, and fonts keep their size relative to the picture.
    const double faktor = dpi / kBildschirmDpi;
    g.scale(faktor, faktor);
    SketchRenderer(r).zeichnen(g, QRectF(0, 0, breite / faktor, hoehe / faktor), v, o);
    return bild;
}

QByteArray SkizzeSvg(const quadrova::Analyseergebnis& r, const quadrova::SketchView& v, SketchOptionen o,
                     QSize groesse) {
    o.farben = SketchFarben::hell();
    return SvgZeichnen(groesse, QStringLiteral("Kurvenskizze"),
                       [&](QPainter& g, const QRectF& flaeche) { SketchRenderer(r).zeichnen(g, flaeche, v, o); });
}

QByteArray SvgZeichnen(QSize groesse, const QString& titel, const std::function<void(QPainter&, const QRectF&)>& zeichnen) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(titel);
    QPainter g;
    // An empty result means failure, and SkizzeSpeichern reports it as such.
    if (!g.begin(&svg)) return {};
    zeichnen(g, QRectF(QPointF(0, 0), QSizeF(groesse)));
    // The painter is ended before the bytes are returned, so the generator has written everything
    // into the buffer.
    g.end();
    return bytes;
}

QString SkizzeSpeichern(const QString& pfad, const quadrova::Analyseergebnis& r, const quadrova::SketchView& v,
                        SketchOptionen o, const Bildaufloesung& aufloesung) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return datei.errorString();
    if (pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // The SVG keeps only the logical size: the print entry gives 2480 / 3.125 = 793.6, rounded
        // to 794, and 1748 / 3.125 = 559.36, rounded to 559.
        const double faktor = aufloesung.dpi / kBildschirmDpi;
        const QSize groesse(std::max(1, static_cast<int>(std::lround(aufloesung.breite / faktor))),
                            std::max(1, static_cast<int>(std::lround(aufloesung.hoehe / faktor))));
        const QByteArray svg = SkizzeSvg(r, v, o, groesse);
        // A short write counts as a failure too; cancelWriting leaves any existing file untouched.
        if (svg.isEmpty() || datei.write(svg) != svg.size()) {
            datei.cancelWriting();
            return QStringLiteral("SVG konnte nicht erzeugt werden");
        }
    } else {
        const QImage bild = SkizzeBild(r, v, o, aufloesung.breite, aufloesung.hoehe, aufloesung.dpi);
        QImageWriter schreiber(&datei, "png");
        if (!schreiber.write(bild)) {
            datei.cancelWriting();
            return schreiber.errorString();
        }
    }
    // An empty string signals success; only commit puts the new file in place of the old.
    if (!datei.commit()) return datei.errorString();
    return {};
}
