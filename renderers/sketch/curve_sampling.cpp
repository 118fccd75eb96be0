/*
 * Samples a function into pixel polylines. KurveAbtasten splits the clipped range into equal steps
 * about four pixels wide, with at least 16 steps, and Abtaster::strecke bisects each step until
 * the midpoint lies within a quarter pixel of the chord or depth 16 is reached. Accepted points
 * are appended to the current polyline; a non-finite value or a stretch that stays far outside the
 * band ends it. ergebnis closes the last polyline and must be called once after all steps.
 */
#include "sketch/curve_sampling.h"

#include <algorithm>
#include <cmath>

namespace quadrova {

namespace {

// Bound on the summed vertical and horizontal gap between a piece's midpoint and its chord
// midpoint.
constexpr double kToleranz = 0.25; // pixels
// Bisection depth limit: one step splits into at most 2^16 pieces.
constexpr int kTiefe = 16;

class Abtaster {
public:
    Abtaster(const std::function<double(double)>& f, const Abbildung& a)
        : m_f(f), m_a(a), m_oben(a.y0 - a.hoehe), m_unten(a.y0 + 2 * a.hoehe) {}

    QPointF punkt(double x) const { return {m_a.px(x), m_a.py(m_f(x))}; }

    void strecke(double x0, QPointF p0, double x1, QPointF p1, int tiefe) {
        // Both ends lie outside the band on the same side.
        const bool beideDraussen = (p0.y() < m_oben && p1.y() < m_oben) || (p0.y() > m_unten && p1.y() > m_unten);
        const double xm = (x0 + x1) / 2;
        const QPointF pm = punkt(xm);
        const bool mitteDraussen = pm.y() < m_oben || pm.y() > m_unten;
        if (beideDraussen && mitteDraussen) {
            // Far outside on one side: a polynomial between two samples this close does not come
            // back into the picture unless its middle does.
            if ((p0.y() < m_oben) == (pm.y() < m_oben) || tiefe >= kTiefe) {
                abbrechen();
                return;
            }
        }
        const QPointF sehne = (p0 + p1) / 2;
        // A non-finite distance, such as from an infinite value, forces bisection down to the
        // depth limit.
        const double abw = std::abs(pm.y() - sehne.y()) + std::abs(pm.x() - sehne.x());
        if (tiefe < kTiefe && (!std::isfinite(abw) || abw > kToleranz)) {
            strecke(x0, p0, xm, pm, tiefe + 1);
            strecke(xm, pm, x1, p1, tiefe + 1);
            return;
        }
        // Neighbouring pieces share an end, and anhaengen drops that repeated point.
        anhaengen(p0);
        anhaengen(p1);
    }

    std::vector<QPolygonF> ergebnis() {
        abbrechen();
        return std::move(m_zuege);
    }

private:
    void anhaengen(QPointF p) {
        // A non-finite value breaks the polyline instead of adding a point.
        if (!std::isfinite(p.y())) {
            abbrechen();
            return;
        }
        // Far-off points are pulled in along the vertical; the segment that crosses the edge was
        // refined until it is short, so the visible part keeps its direction.
        p.setY(std::clamp(p.y(), m_oben - m_a.hoehe, m_unten + m_a.hoehe));
        if (!m_zug.isEmpty() && m_zug.back() == p) return;
        m_zug.append(p);
    }
    void abbrechen() {
        // Runs of fewer than two points are discarded.
        if (m_zug.size() >= 2) m_zuege.push_back(m_zug);
        m_zug.clear();
    }

    // Held by reference, so f and the mapping must outlive the sampler, as they do inside
    // KurveAbtasten.
    const std::function<double(double)>& m_f;
    const Abbildung& m_a;
    double m_oben;
    double m_unten;
    QPolygonF m_zug;
    std::vector<QPolygonF> m_zuege;
};

} // namespace

std::vector<QPolygonF> KurveAbtasten(const std::function<double(double)>& f, const Abbildung& a) {
    return KurveAbtasten(f, a, a.v.left, a.v.right);
}

std::vector<QPolygonF> KurveAbtasten(const std::function<double(double)>& f, const Abbildung& a, double lo,
                                     double hi) {
    // The range is clipped to the view; an empty, inverted or NaN range, or a zero width, gives no
    // polylines.
    lo = std::max(lo, a.v.left);
    hi = std::min(hi, a.v.right);
    if (!(hi > lo) || !(a.breite > 0)) return {};
    Abtaster t(f, a);
    // One step per roughly 4 px, at least 16: a range 600 px wide gives 150 steps.
    const int n = std::max(16, static_cast<int>((a.px(hi) - a.px(lo)) / 4));
    const double h = (hi - lo) / n;
    double x0 = lo;
    QPointF p0 = t.punkt(x0);
    for (int i = 1; i <= n; ++i) {
        // The last x is set to hi exactly, so lo + h*n rounding cannot fall short of the end.
        const double x1 = i == n ? hi : lo + h * i;
        const QPointF p1 = t.punkt(x1);
        t.strecke(x0, p0, x1, p1, 0);
        x0 = x1;
        // Each step's end becomes the next start, so f is evaluated once per grid point.
        p0 = p1;
    }
    return t.ergebnis();
}

} // namespace quadrova
