/*
 * Draws a family of curves into a target rectangle: background, grid and axes, dashed loci, each
 * member's sampled graph in its own colour, axis labels, the highlighted member's named points,
 * and a legend box in the upper left. Highlighting one member thickens its line and fades all the
 * others. ScharLegende gives the parameter values as one text, and ScharskizzeSvg renders the same
 * drawing with no highlight into SVG. Painter state is saved on entry and restored at the end, so
 * the caller's pen, brush, font and clip survive.
 */
#include "sketch/family_sketch.h"

#include "sketch/curve_sampling.h"
#include "sketch/plot_view.h"
#include "sketch/sketch_axes.h"
#include "sketch/sketch_export.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using quadrova::schar::Scharskizze;

// Members told apart by hue and lightness alike, so that a grey print still separates them.
constexpr std::array<QRgb, 6> kGliedfarben = {qRgb(0, 70, 230), qRgb(215, 90, 0),  qRgb(0, 145, 70),
                                              qRgb(160, 0, 160), qRgb(120, 90, 0), qRgb(0, 150, 170)};

QColor Farbe(std::size_t i) {
    // Colours cycle, so the seventh member reuses the first colour.
    return QColor(kGliedfarben[i % kGliedfarben.size()]);
}

QString Zahl(const mpq_class& q) {
    // "1", "−2", "1/2": the parameter's values as typed in the school book
    QString s = QString::fromStdString(q.get_str());
    // The ASCII hyphen is swapped for the typographic minus sign: −1/2 rather than -1/2.
    if (s.startsWith(QLatin1Char('-'))) s.replace(0, 1, QStringLiteral("\u2212"));
    return s;
}

void Zuege(QPainter& g, const std::vector<QPolygonF>& zuege) {
    // Each piece is drawn on its own, so the gaps left where the sampler broke the curve stay
    // open.
    for (const QPolygonF& z : zuege) g.drawPolyline(z);
}

} // namespace

QString ScharLegende(const Scharskizze& s) {
    // Example: parameter k with members 1 and −2 gives "k = 1, −2".
    QString t = QString(QChar::fromLatin1(s.parameter)) + QStringLiteral(" = ");
    for (std::size_t i = 0; i < s.glieder.size(); ++i) t += (i == 0 ? QString() : QStringLiteral(", ")) + Zahl(s.glieder[i].t);
    return t;
}

void ScharskizzeZeichnen(QPainter& g, const QRectF& ziel, const Scharskizze& s, std::optional<std::size_t> hervorgehoben,
                         double schriftPixel, const SketchFarben& farben) {
    g.save();
    // The clip keeps points the sampler clamped beyond the picture inside the target.
    g.setClipRect(ziel);
    g.fillRect(ziel, farben.grund);
    g.setRenderHint(QPainter::Antialiasing);
    QFont schrift;
    // Font pixel size must be an integer, so the requested size is rounded.
    schrift.setPixelSize(static_cast<int>(std::lround(schriftPixel)));
    g.setFont(schrift);
    const QFontMetricsF fm(schrift);

    quadrova::Abbildung a;
    a.v = {s.links, s.rechts, s.unten, s.oben};
    a.x0 = ziel.left(), a.y0 = ziel.top(), a.breite = ziel.width(), a.hoehe = ziel.height();
    // Grid and axes are drawn before the curves; the axis labels come after the members, so they
    // lie on top.
    const SketchTeilung teilung = TeilungBerechnen(a, schrift, {});
    GitterZeichnen(g, a, teilung, farben.gitter);
    AchsenZeichnen(g, a, teilung, schrift, farben);

    // The loci first, dashed, so that the members run over them.
    QPen ortskurve(farben.achsen, 1.4, Qt::DashLine);
    g.setPen(ortskurve);
    for (const auto& k : s.ortskurven) {
        QPolygonF z;
        for (const auto& [x, y] : k.punkte) {
            const QPointF q(a.px(x), a.py(y));
            // a locus leaving the picture far away is cut there
            if (std::abs(q.y() - ziel.center().y()) > 4 * ziel.height()) {
                if (z.size() > 1) g.drawPolyline(z);
                z.clear();
                continue;
            }
            z << q;
        }
        if (z.size() > 1) g.drawPolyline(z);
    }
    for (std::size_t i = 0; i < s.glieder.size(); ++i) {
        const auto& glied = s.glieder[i];
        const bool fett = hervorgehoben && *hervorgehoben == i;
        // With no highlight, every member is drawn opaque at normal width.
        const bool blass = hervorgehoben && !fett;
        QColor c = Farbe(i);
        // Faded members keep their hue at alpha 110 of 255.
        if (blass) c.setAlpha(110);
        g.setPen(QPen(c, fett ? 3.0 : 1.8));
        Zuege(g, quadrova::KurveAbtasten([&glied](double x) { return glied.Wert(x); }, a));
    }
    AchsenBeschriften(g, teilung, schrift, farben);

    // The highlighted member's points with their names.
    if (hervorgehoben && *hervorgehoben < s.glieder.size()) {
        const auto& glied = s.glieder[*hervorgehoben];
        g.setPen(QPen(farben.punkt, 1));
        g.setBrush(farben.punkt);
        for (const auto& p : glied.punkte) {
            const QPointF q(a.px(p.x), a.py(p.y));
            if (!ziel.contains(q)) continue;
            // A zero that is also an extreme or a saddle point is named by that point alone.
            const bool verdeckt = p.name == 'N' && std::any_of(glied.punkte.begin(), glied.punkte.end(), [&](const auto& o) {
                                      return o.name != 'N' && o.x == p.x && o.y == p.y;
                                  });
            // The dot is always drawn; only its label is suppressed.
            g.drawEllipse(q, 3.5, 3.5);
            if (verdeckt) continue;
            g.setPen(farben.text);
            g.drawText(q + QPointF(5, -5), QString(QChar::fromLatin1(p.name)));
            // The point pen is restored for the next dot.
            g.setPen(QPen(farben.punkt, 1));
        }
        g.setBrush(Qt::NoBrush);
    }

    // The legend in the upper left corner: a short line in each member's colour before its value.
    const double zeile = fm.height() * 1.2;
    const QString p(QChar::fromLatin1(s.parameter));
    // as wide as its longest entry
    double text = s.ortskurven.empty() ? 0.0 : fm.horizontalAdvance(QStringLiteral("Ortskurven"));
    for (const auto& glied : s.glieder) text = std::max(text, fm.horizontalAdvance(p + QStringLiteral(" = ") + Zahl(glied.t)));
    // One row per member plus one for the loci, with 6 px of padding.
    const double hoehe = zeile * static_cast<double>(s.glieder.size() + (s.ortskurven.empty() ? 0 : 1)) + 6;
    // 28 px hold the sample line and gap before the text, plus an 8 px right margin.
    const QRectF rahmen(ziel.left() + 8, ziel.top() + 8, 28 + text + 8, hoehe);
    g.setPen(QPen(farben.achsen, 0.8));
    g.setBrush(farben.grund);
    g.drawRect(rahmen);
    g.setBrush(Qt::NoBrush);
    // y is the centre of the current row; after the loop it points at the row left for the loci
    // entry.
    double y = rahmen.top() + 3 + zeile / 2;
    for (std::size_t i = 0; i < s.glieder.size(); ++i, y += zeile) {
        g.setPen(QPen(Farbe(i), hervorgehoben && *hervorgehoben == i ? 3.0 : 1.8));
        g.drawLine(QPointF(rahmen.left() + 5, y), QPointF(rahmen.left() + 23, y));
        g.setPen(farben.text);
        // The baseline sits about half an ascent below the row centre, so the text is vertically
        // centred on the sample line.
        g.drawText(QPointF(rahmen.left() + 28, y + fm.ascent() / 2 - 1), p + QStringLiteral(" = ") + Zahl(s.glieder[i].t));
    }
    if (!s.ortskurven.empty()) {
        g.setPen(ortskurve);
        g.drawLine(QPointF(rahmen.left() + 5, y), QPointF(rahmen.left() + 23, y));
        g.setPen(farben.text);
        g.drawText(QPointF(rahmen.left() + 28, y + fm.ascent() / 2 - 1), QStringLiteral("Ortskurven"));
    }
    g.restore();
}

QByteArray ScharskizzeSvg(const Scharskizze& s, QSize groesse) {
    // No member is highlighted, and font size and colours come from the declaration's defaults.
    return SvgZeichnen(groesse, QStringLiteral("Skizze der Funktionenschar"),
                       [&s](QPainter& g, const QRectF& flaeche) { ScharskizzeZeichnen(g, flaeche, s, std::nullopt); });
}
