/*
 * Computes the axis layout once in TeilungBerechnen and then paints from it: first the grid, then
 * the axes with arrowheads and tick marks, and last the numbers and names. The layout chooses a
 * tick step per axis and places the axis names and the origin's 0. It then places each tick number
 * in turn, dropping any that leaves the picture or meets a rectangle already taken, so earlier
 * rectangles have priority. AchsenZeichnen draws tick marks only at numbers that were kept.
 * AchsenBeschriften relies on t.namen holding x, y and then 0, in that order.
 */
#include "sketch/sketch_axes.h"

#include "sketch/sketch_numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using quadrova::Abbildung;

namespace {

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The smallest nice step whose numbers, `platz(texte)` pixels each plus a gap, fit between
// neighbouring ticks that are `proEinheit` pixels per plane unit apart.
template <typename Platz>
double schritt(double lo, double hi, double proEinheit, double mindestPixel, Platz platz) {
    // Each round turns the wanted pixel gap into plane units, asks for a nice step and measures
    // the widest number at that step. If the number does not fit between ticks, the next round
    // asks for that width. Suppose ticks are 100 pixels apart and a number needs 120: the next
    // round asks for at least 120.12 pixels. After 8 rounds the last step is returned, whether it
    // fits or not.
    double mindest = mindestPixel;
    double s = 1;
    for (int runde = 0; runde < 8; ++runde) {
        s = quadrova::SchoeneSchrittweite(mindest / proEinheit);
        double bedarf = 0;
        const int nk = quadrova::NachkommaFuer(s);
        for (double w : quadrova::Teilstriche(lo, hi, s))
            bedarf = std::max(bedarf, platz(quadrova::Zahltext(w, quadrova::SkizzenZahl(nk))));
        if (bedarf <= s * proEinheit) break;
        mindest = bedarf * 1.001;
    }
    return s;
}

// True when r meets none of the occupied rectangles.
bool unbelegt(const QRectF& r, const std::vector<QRectF>& belegt) {
    return std::none_of(belegt.begin(), belegt.end(), [&](const QRectF& b) { return b.intersects(r); });
}

} // namespace

SketchTeilung TeilungBerechnen(const Abbildung& a, const QFont& schrift, const std::vector<QRectF>& frei) {
    SketchTeilung t;
    const QFontMetricsF fm(schrift);
    const double em = fm.height();
    const QRectF bild(a.x0, a.y0, a.breite, a.hoehe);
    // Pixels per plane unit; these need a view of non-zero width and height.
    const double sx = a.breite / (a.v.right - a.v.left);
    const double sy = a.hoehe / (a.v.top - a.v.bottom);
    // Comfortable gaps at the usual sizes; with the projector zoom's large labels only what the
    // numbers themselves need, so that an axis keeps several of them.
    t.xSchritt = schritt(a.v.left, a.v.right, sx, std::min(3.5 * em, 70.0),
                         [&](const std::string& s) { return fm.horizontalAdvance(qs(s)) + em; });
    t.ySchritt = schritt(a.v.bottom, a.v.top, sy, std::min(2.5 * em, 50.0),
                         [&](const std::string&) { return 1.6 * em; });
    t.xWerte = quadrova::Teilstriche(a.v.left, a.v.right, t.xSchritt);
    t.yWerte = quadrova::Teilstriche(a.v.bottom, a.v.top, t.ySchritt);

    // An axis is drawn only when 0 lies in the view. Otherwise its pixel position is clamped to
    // the border: for y in [2; 5], py(0) lies below the picture and achseY becomes the bottom
    // edge.
    t.xAchseSichtbar = a.v.bottom <= 0 && 0 <= a.v.top;
    t.yAchseSichtbar = a.v.left <= 0 && 0 <= a.v.right;
    t.achseY = std::clamp(a.py(0), a.y0, a.y0 + a.hoehe);
    t.achseX = std::clamp(a.px(0), a.x0, a.x0 + a.breite);
    // As with the curve, lines follow large labels only a little way.
    t.pfeil = std::clamp(em * 0.7, 6.0, 16.0);
    // These rectangles enclose the triangles AchsenZeichnen draws: the tip 2 pixels inside the
    // edge, the base pfeil back from it, with a width of 0.8 pfeil across the axis.
    if (t.xAchseSichtbar)
        t.spitzen.emplace_back(a.x0 + a.breite - 2 - t.pfeil, t.achseY - t.pfeil * 0.4, t.pfeil, t.pfeil * 0.8);
    if (t.yAchseSichtbar) t.spitzen.emplace_back(t.achseX - t.pfeil * 0.4, a.y0 + 2, t.pfeil * 0.8, t.pfeil);

    // Axis names beside the arrowheads, the origin's 0 below left of it.
    const double rechts = a.x0 + a.breite;
    const QSizeF xs(fm.horizontalAdvance(QStringLiteral("x")), em);
    // xUnten holds when the numbers and the name fit below the x-axis. The name goes below only
    // when that room exists and there is no room above the axis.
    const bool xUnten = t.achseY + 4 + 2 * em <= a.y0 + a.hoehe;
    const double xNameY = xUnten && t.achseY - 4 - em < a.y0 ? t.achseY + 4 : t.achseY - 4 - em;
    t.namen.emplace_back(QPointF(rechts - 4 - xs.width(), xNameY), xs);
    // The y numbers go left of the axis when four em plus the gap fit before the left edge.
    const bool yLinks = t.achseX - 6 - 4 * em >= a.x0;
    const QSizeF ys(fm.horizontalAdvance(QStringLiteral("y")), em);
    const double yNameX = t.achseX + 6 + ys.width() <= rechts ? t.achseX + 6 : t.achseX - 6 - ys.width();
    t.namen.emplace_back(QPointF(yNameX, a.y0 + 2), ys);
    // belegt starts with the names, the rectangles in frei and the widened arrowheads, so tick
    // numbers give way to all of them.
    std::vector<QRectF> belegt = t.namen;
    belegt.insert(belegt.end(), frei.begin(), frei.end());
    // A number touching an arrowhead would seem to belong to it: it keeps a small gap.
    const double luecke = std::clamp(em / 4, 4.0, 8.0);
    for (const QRectF& r : t.spitzen) belegt.push_back(r.adjusted(-luecke, -luecke, luecke, luecke));
    // The origin's 0 is added only when both axes are visible and it fits. It becomes the third
    // entry of namen.
    if (t.xAchseSichtbar && t.yAchseSichtbar) {
        const QRectF null(QPointF(t.achseX - 4 - fm.horizontalAdvance(QStringLiteral("0")), t.achseY + 3),
                          QSizeF(fm.horizontalAdvance(QStringLiteral("0")), em));
        if (bild.contains(null)) {
            t.namen.push_back(null);
            belegt.push_back(null);
        }
    }

    const int nkx = quadrova::NachkommaFuer(t.xSchritt);
    for (double w : t.xWerte) {
        // The tolerance also catches a tick that rounding left a tiny distance from 0.
        if (std::abs(w) < t.xSchritt * 1e-6) continue; // the origin carries one 0
        const QString s = qs(quadrova::Zahltext(w, quadrova::SkizzenZahl(nkx)));
        const double b = fm.horizontalAdvance(s);
        const double y = xUnten ? t.achseY + 5 : t.achseY - 5 - em;
        const QRectF r(a.px(w) - b / 2, y, b, em);
        // A number dropped here also gets no tick mark from AchsenZeichnen.
        if (!bild.contains(r) || !unbelegt(r, belegt)) continue;
        t.xZahlen.push_back({s, r});
        belegt.push_back(r);
    }
    const int nky = quadrova::NachkommaFuer(t.ySchritt);
    for (double w : t.yWerte) {
        if (std::abs(w) < t.ySchritt * 1e-6) continue;
        const QString s = qs(quadrova::Zahltext(w, quadrova::SkizzenZahl(nky)));
        const double b = fm.horizontalAdvance(s);
        const double x = yLinks ? t.achseX - 6 - b : t.achseX + 6;
        const QRectF r(x, a.py(w) - em / 2, b, em);
        if (!bild.contains(r) || !unbelegt(r, belegt)) continue;
        t.yZahlen.push_back({s, r});
        belegt.push_back(r);
    }
    return t;
}

void GitterZeichnen(QPainter& g, const Abbildung& a, const SketchTeilung& t, const QColor& farbe) {
    QPen feder(farbe, 1);
    feder.setCosmetic(true);
    // save and restore keep the disabled antialiasing from reaching the caller. A cosmetic pen
    // stays 1 device pixel wide even when the export scales the painter.
    g.save();
    // Grid lines are axis-parallel: without antialiasing they stay one crisp device pixel wide and
    // cost a fraction of the time.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(feder);
    for (double w : t.xWerte) g.drawLine(QPointF(a.px(w), a.y0), QPointF(a.px(w), a.y0 + a.hoehe));
    for (double w : t.yWerte) g.drawLine(QPointF(a.x0, a.py(w)), QPointF(a.x0 + a.breite, a.py(w)));
    g.restore();
}

void AchsenZeichnen(QPainter& g, const Abbildung& a, const SketchTeilung& t, const QFont& schrift,
                    const SketchFarben& farben) {
    const double em = QFontMetricsF(schrift).height();
    const double pfeil = t.pfeil;
    // The line width follows the font: em 13 gives about 1.08, and em 30 is held at 2.
    QPen feder(farben.achsen, std::clamp(em / 12, 1.0, 2.0));
    g.setPen(feder);
    g.setBrush(farben.achsen);
    const double rechts = a.x0 + a.breite - 2;
    const double oben = a.y0 + 2;
    if (t.xAchseSichtbar) {
        // The line stops halfway into the arrowhead, so its square end lies under the filled
        // triangle.
        g.drawLine(QPointF(a.x0, t.achseY), QPointF(rechts - pfeil / 2, t.achseY));
        QPainterPath spitze;
        spitze.moveTo(rechts, t.achseY);
        spitze.lineTo(rechts - pfeil, t.achseY - pfeil * 0.4);
        spitze.lineTo(rechts - pfeil, t.achseY + pfeil * 0.4);
        spitze.closeSubpath();
        g.drawPath(spitze);
        for (const auto& z : t.xZahlen) {
            const double x = z.rahmen.center().x();
            g.drawLine(QPointF(x, t.achseY - 3), QPointF(x, t.achseY + 3));
        }
    }
    if (t.yAchseSichtbar) {
        g.drawLine(QPointF(t.achseX, a.y0 + a.hoehe), QPointF(t.achseX, oben + pfeil / 2));
        QPainterPath spitze;
        spitze.moveTo(t.achseX, oben);
        spitze.lineTo(t.achseX - pfeil * 0.4, oben + pfeil);
        spitze.lineTo(t.achseX + pfeil * 0.4, oben + pfeil);
        spitze.closeSubpath();
        g.drawPath(spitze);
        for (const auto& z : t.yZahlen) {
            const double y = z.rahmen.center().y();
            g.drawLine(QPointF(t.achseX - 3, y), QPointF(t.achseX + 3, y));
        }
    }
    // There is no save or restore here, so the brush is reset by hand. The pen set above stays
    // with the caller.
    g.setBrush(Qt::NoBrush);
}

namespace {

// The text centred in r, with a rim of the background colour around its glyphs.
void mitRand(QPainter& g, const QRectF& r, const QString& text, const QFont& schrift, const QColor& grund) {
    // The outline of the glyphs is stroked with a wide, round pen in the background colour, and
    // the text is drawn over it. The baseline is computed to put the outline where AlignCenter
    // puts the text.
    const QFontMetricsF fm(schrift);
    const QPointF grundlinie(r.center().x() - fm.horizontalAdvance(text) / 2,
                             r.top() + (r.height() - fm.height()) / 2 + fm.ascent());
    QPainterPath umriss;
    umriss.addText(grundlinie, schrift, text);
    // The rim is at least 2.5 pixels, or a fifth of the line height for large fonts.
    g.strokePath(umriss, QPen(grund, std::max(2.5, fm.height() / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawText(r, Qt::AlignCenter, text);
}

} // namespace

void AchsenBeschriften(QPainter& g, const SketchTeilung& t, const QFont& schrift, const SketchFarben& farben) {
    g.save();
    g.setBrush(Qt::NoBrush);
    g.setFont(schrift);
    g.setPen(farben.text);
    for (const auto* zahlen : {&t.xZahlen, &t.yZahlen})
        for (const auto& z : *zahlen) mitRand(g, z.rahmen, z.text, schrift, farben.grund);
    QFont kursiv = schrift;
    kursiv.setItalic(true);
    // Names are matched to t.namen by position: index 2, the origin's 0, stays upright, while x
    // and y are italic. When namen has only two entries, the 0 is never drawn.
    const QString namen[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("0")};
    for (std::size_t i = 0; i < t.namen.size(); ++i) {
        const QFont& f = i == 2 ? schrift : kursiv;
        g.setFont(f);
        mitRand(g, t.namen[i], namen[i], f, farben.grund);
    }
    g.restore();
}
