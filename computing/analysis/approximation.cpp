#include "analysis/approximation.h"

#include "solver/calculus.h"
#include "core/int_helpers.h"
#include "core/number_text.h"
#include "core/tolerances.h"
#include "analysis/critical_points.h"
#include "analysis/report_completion.h"
#include "analysis/sketch_data.h"
#include "solver/solver_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace quadrova {

namespace {

constexpr int kMaxZeros = 6; // columns 1..6 of a row of Nullstellen

IntVec GanzeZeile(const AnalysisState& st, int r) {
    IntVec v{};
    for (int j = 0; j <= 6; ++j) v[j] = RundeGanz(st.Pnom[r][j]);
    return v;
}

int Anzahl(const SolArray& row) {
    return static_cast<int>(quadrova::Anzahl(row));
}

// A zero joins its row only when it lies clearly right of the last one: a common zero taken at a
// split point can be met again by the bisection of the next stretch, a rounding error away.
void Anhaengen(AnalysisState& st, int l, double z, Verfahren w, NaeherungsWege* wege) {
    SolArray& row = st.Nullstellen[l];
    const int n = Anzahl(row);
    if (n >= kMaxZeros) return;
    if (n > 0) {
        const double last = row[n];
        if (!(z - last > toleranz::GleicheStelleAbstand(last))) return;
    }
    row[n + 1] = z;
    row[0] = n + 1;
    if (wege) (*wege)[static_cast<std::size_t>(l)][static_cast<std::size_t>(n) + 1] = w;
}

// Sum of |a_k| |z|^k over the terms of f^(l): at a true zero the value is a rounding error of it.
double Termgroesse(const AnalysisState& st, int l, double z) {
    double s = 0;
    double p = 1;
    for (int k = 0; k <= 6; ++k) {
        s += std::fabs(st.Pnom[l][k]) * p;
        p *= std::fabs(z);
    }
    return s;
}

// Zeros of f^(l), one per stretch between the split points z (the zeros of f^(l+1)) and the
// bound B that encloses every real zero.
void StreckenAbsuchen(AnalysisState& st, int l, double b, NaeherungsWege* wege) {
    const SolArray split = st.Nullstellen[l + 1];
    // Without a zero of f^(l+1) the single split point 0 stands in: the row holds 0 there.
    const int g = std::max(1, Anzahl(split));
    double links = -b;
    for (int u = 1; u <= g; ++u) {
        const double z = Anzahl(split) == 0 ? 0.0 : split[u];
        // The split point is a zero only when its value is small against the size of the terms as
        // well: on a curve with tiny values the 0.0001 test alone takes points that are no zeros, and
        // the stretch before such a point would then not be searched.
        if (IstNull(fn(st, l, z)) && std::fabs(fn(st, l, z)) <= toleranz::kTermgroesseAnteil * Termgroesse(st, l, z)) {
            Anhaengen(st, l, z, Verfahren::Teilungsstelle, wege);
        } else if (fn(st, l, links) * fn(st, l, z) < 0) {
            Anhaengen(st, l, FindeNullstelle(st, l, links, z), Verfahren::Bisektion, wege);
        }
        links = z;
    }
    if (fn(st, l, links) * fn(st, l, b) < 0)
        Anhaengen(st, l, FindeNullstelle(st, l, links, b), Verfahren::Bisektion, wege);
}

} // namespace

void Init2(AnalysisState& st) {
    for (double& k : st.Kritisch) k = 0;
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j) st.Nullstellen[i][j] = 0;
    }
}

void ErrechneNullstellen(AnalysisState& st, NaeherungsWege* wege) {
    // With whole coefficients and a leading one of at least 1 in magnitude, every real zero of f
    // and (Gauss-Lucas) of its derivatives lies in [-B; B].
    double b = 0;
    for (int j = 0; j <= 6; ++j) b = b + std::fabs(st.Pnom[0][j]);

    // f^(d) is a non-zero constant for the degree d of f; the derivatives above it vanish. (Row 6
    // of Pnom is the antiderivative's place, not a derivative.)
    int k = 5;
    while (k > 1 && fn(st, k, -b) == 0) --k;
    const int n = k - 1;
    if (n < 1) return;
    st.Nullstellen[n][0] = 1;
    st.Nullstellen[n][1] = -st.Pnom[n][0] / st.Pnom[n][1];
    if (wege) (*wege)[static_cast<std::size_t>(n)][1] = Verfahren::Geradenformel;

    for (k = n; k >= 1; --k) StreckenAbsuchen(st, k - 1, b, wege);
}

double FindeNullstelle(const AnalysisState& st, int a, double left, double right) {
    const double anfang = left;
    const double ende = right;
    double m = (left + right) / 2;
    while (right - left > toleranz::kBisektionsbreite) {
        m = (left + right) / 2;
        // Far from 0 neighbouring doubles lie more than the stopping width apart: once the midpoint is an end,
        // the interval cannot shrink any more.
        if (m == left || m == right) break;
        if (fn(st, a, left) * fn(st, a, m) > 0) {
            left = m;
        } else {
            right = m;
        }
    }
    // A result close to a whole number w is taken as w only when w is truly the zero searched: on
    // a steep curve f^(a)(w) may be far from 0 although w is near the computed zero, and a whole
    // zero outside the searched stretch is another zero (the stretch holds only one).
    const double w = std::round(m);
    if (IstNull(m - w) && anfang <= w && w <= ende && std::fabs(w) < 9e18 &&
        IstNullstelle(GanzeZeile(st, a), static_cast<std::int64_t>(w))) {
        m = w;
    }
    return m;
}

void KritischeStellenBestimmen2(AnalysisState& st) {
    // Union, sort and type marks are those of the school road; only the widening differs.
    KritischeStellenBestimmen(st);
    IntervallBestimmen(st, 1.1);
}

void Start2(AnalysisState& st, Analyseergebnis& r) {
    Init2(st);
    Ableiten(st);
    r.f = st.Poly;
    for (int i = 0; i <= 3; ++i) r.ableitungen[static_cast<std::size_t>(i)] = GanzeZeile(st, i);
    if (!r.naeherung) r.naeherung.emplace();

    NaeherungsWege wege{};
    ErrechneNullstellen(st, &wege);
    for (std::size_t i = 0; i <= 3; ++i) {
        Nullstellenmenge& m = r.naeherung->nullstellen[i];
        const int n = Anzahl(st.Nullstellen[i]);
        m = {};
        for (int j = 1; j <= n; ++j) {
            m.werte.push_back(st.Nullstellen[i][static_cast<std::size_t>(j)]);
            m.wege.push_back({wege[i][static_cast<std::size_t>(j)], {}, 0});
        }
    }

    KritischeStellenBestimmen2(st);
    Vorzeichen(st);
    r.auswertung = Auswerten(st);

    r.weg = Berichtsweg::Naeherungsweg;
    MaxMinBerechnen(st);
    st.SkizzeBereit = true;
    r.skizze = SkizzendatenErmitteln(st, r);
}


} // namespace quadrova
