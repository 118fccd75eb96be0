/*
 * Labels are placed greedily in the order given. Each one tries 24 candidate rectangles around its
 * anchor (eight directions at three distances) and keeps the cheapest. The cost adds penalties for
 * leaving the picture, overlapping labels already placed, covering obstacle rectangles, curve
 * samples, the axes and the dots. A placed label becomes an obstacle for every later one and is
 * never moved again. Bedraengt afterwards marks the labels whose best spot still collides or
 * sticks out.
 */
#include "sketch/label_placement.h"

#include <array>
#include <cmath>
#include <limits>

namespace quadrova {

namespace {

// Area of the overlap, or 0 when the rectangles do not meet, since the intersection is then
// invalid.
double flaeche(const QRectF& a, const QRectF& b) {
    const QRectF s = a.intersected(b);
    return s.isValid() ? s.width() * s.height() : 0.0;
}

// Curve pieces inside the rectangle, as the number of quarter-label-height steps along the curve
// that lie in it: a label on a flat stretch of curve costs as much as the stretch it covers.
double kurvenTreffer(const QRectF& r, const std::vector<QPolygonF>& kurven, const std::vector<QRectF>& rahmen) {
    // The 2-pixel margin also counts a curve that runs just along the label's edge.
    const QRectF gross = r.adjusted(-2, -2, 2, 2);
    double n = 0;
    for (std::size_t z = 0; z < kurven.size(); ++z) {
        const QPolygonF& zug = kurven[z];
        // rahmen holds one bounding rectangle per curve, as LabelsPlatzieren builds it, so a curve
        // far from the label is skipped whole.
        if (!rahmen[z].intersects(gross)) continue;
        for (qsizetype i = 1; i < zug.size(); ++i) {
            const QPointF a = zug[i - 1];
            const QPointF b = zug[i];
            if (std::max(a.x(), b.x()) < gross.left() || std::min(a.x(), b.x()) > gross.right()) continue;
            if (std::max(a.y(), b.y()) < gross.top() || std::min(a.y(), b.y()) > gross.bottom()) continue;
            // Samples lie about every 2 pixels. A segment 10 pixels long gets 1 + 5 = 6 steps,
            // which gives 7 sample points, k = 0 to 6.
            const int schritte = 1 + static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()) / 2);
            for (int k = 0; k <= schritte; ++k) {
                const QPointF p = a + (b - a) * (static_cast<double>(k) / schritte);
                if (gross.contains(p)) ++n;
            }
        }
    }
    return n;
}

} // namespace

std::vector<QRectF> LabelsPlatzieren(const std::vector<QPointF>& anker, const std::vector<QSizeF>& groessen,
                                     const Hindernisse& h, double abstand) {
    // Eight directions, the school favourites (above right, above left) first; two distances.
    constexpr std::array<std::array<double, 2>, 8> kRichtungen{{
        {1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::vector<QRectF> fertig;
    std::vector<QRectF> rahmen;
    for (const auto& zug : h.kurven) rahmen.push_back(zug.boundingRect());
    for (std::size_t i = 0; i < anker.size(); ++i) {
        const QPointF p = anker[i];
        const QSizeF s = groessen[i];
        QRectF beste;
        double besteKosten = std::numeric_limits<double>::infinity();
        int rang = 0;
        // With abstand 4 the distances are 4, 10 and 20 pixels; all eight directions are tried at
        // each.
        for (double d : {abstand, abstand * 2.5, abstand * 5}) {
            for (const auto& r : kRichtungen) {
                // The label's corner (or edge middle) sits d pixels from the dot in direction r.
                const double x = r[0] > 0 ? p.x() + d : r[0] < 0 ? p.x() - d - s.width() : p.x() - s.width() / 2;
                const double y = r[1] > 0 ? p.y() + d : r[1] < 0 ? p.y() - d - s.height() : p.y() - s.height() / 2;
                const QRectF k(x, y, s.width(), s.height());
                // rang runs on across all 24 candidates, so when the other costs tie, the nearer
                // distance and the earlier direction win.
                double kosten = rang++ * 0.5;
                // The large base puts candidates that leave the picture behind the others. Adding
                // the area outside ranks such candidates by how much of them sticks out.
                if (!h.bild.contains(k)) kosten += 1e7 + (s.width() * s.height() - flaeche(k, h.bild));
                for (const auto& f : fertig) {
                    const double ueber = flaeche(k, f);
                    if (ueber > 0) kosten += 1e5 + ueber * 100;
                }
                for (const auto& f : h.flaechen) kosten += flaeche(k, f) * 20;
                kosten += kurvenTreffer(k, h.kurven, rahmen) * 40;
                // achseX and achseY default to -1e9, so without a visible axis no label can
                // straddle it.
                if (k.left() < h.achseX && k.right() > h.achseX) kosten += 300;
                if (k.top() < h.achseY && k.bottom() > h.achseY) kosten += 300;
                for (const auto& q : h.punkte)
                    if (k.adjusted(-3, -3, 3, 3).contains(q)) kosten += 2000;
                if (kosten < besteKosten) {
                    besteKosten = kosten;
                    beste = k;
                }
            }
        }
        // Every cost is finite, so beste is always set. It is kept even when it still overlaps,
        // which Bedraengt reports later.
        fertig.push_back(beste);
    }
    return fertig;
}

std::vector<bool> Bedraengt(const std::vector<QRectF>& orte, const QRectF& bild) {
    std::vector<bool> b(orte.size(), false);
    for (std::size_t i = 0; i < orte.size(); ++i) {
        // Both partners of an overlapping pair are marked; each pair is checked once.
        if (!bild.contains(orte[i])) b[i] = true;
        for (std::size_t j = i + 1; j < orte.size(); ++j)
            if (orte[i].intersects(orte[j])) b[i] = b[j] = true;
    }
    return b;
}

} // namespace quadrova
