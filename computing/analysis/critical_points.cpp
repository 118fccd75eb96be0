#include "analysis/critical_points.h"

#include "solver/calculus.h"
#include "core/int_helpers.h"
#include "core/tolerances.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quadrova {

namespace {

// Members of row i of Nullstellen; a count of -1 (every real number) or 0 gives none.
int ZeilenAnzahl(const AnalysisState& st, int i) {
    return static_cast<int>(Anzahl(st.Nullstellen[static_cast<std::size_t>(i)]));
}

// A critical point is the zero z when it is the same point (the tolerance of KillDoppel).
bool Passt(double k, double z) {
    return std::fabs(k - z) <= toleranz::GleicheStelleAbstand(z);
}

} // namespace

int KritischAnzahl(const AnalysisState& st) {
    return static_cast<int>(std::min<std::size_t>(Anzahl(st.Kritisch), 28));
}

KritischeStellen KritischeStellenAuslesen(const AnalysisState& st) {
    const int n = KritischAnzahl(st);
    KritischeStellen k;
    k.stellen.reserve(static_cast<std::size_t>(n));
    for (int h = 1; h <= n; ++h) k.stellen.push_back({st.Kritisch[h], st.KTyp[h], Punktart::Keine});
    k.xlinks = st.xlinks;
    k.xrechts = st.xrechts;
    return k;
}

bool IstMarkiert(const AnalysisState& st, int k, int i) {
    return st.KTyp[k].find(static_cast<char>('0' + i)) != std::string::npos;
}

void KritischeStellenBestimmen(AnalysisState& st) {
    st.Kritisch[0] = 0;
    int s = 0;
    for (int i = 0; i <= 2; ++i) {
        const int c = ZeilenAnzahl(st, i);
        if (c > 0) {
            st.Kritisch[0] += c;
            for (int j = 1; j <= c; ++j) st.Kritisch[s + j] = st.Nullstellen[i][j];
            s += c;
        }
    }
    FeldOrdnen(std::span<double>(st.Kritisch));
    KillDoppel(std::span<double>(st.Kritisch));

    // The zeros are known exactly, so the marks say which of f, f', f'' vanish at each point.
    KStellenMarkieren(st);

    IntervallBestimmen(st, 1.0);
}

namespace {

// The interval around the critical points erster ... letzter (anzahl of them).
Skizzenbereiche Intervall(double erster, double letzter, double anzahl, double rand) {
    Skizzenbereiche b;
    b.xmin = erster;
    b.xlinks = b.xmin - 0.1;
    b.xmax = letzter;
    b.xrechts = b.xmax + 0.1;
    if (b.xmax == b.xmin) {
        b.xmin = b.xlinks;
        b.xmax = b.xrechts;
    }
    // Few points, or points far apart: whole-numbered ends read better and leave room around them.
    if (b.xrechts - b.xlinks > 3.5 || anzahl < 4) {
        b.xlinks = b.xmin < 0 ? -std::floor(std::fabs(b.xmin) + 1) : std::floor(b.xmin - rand);
        b.xrechts = std::floor(b.xmax + rand);
    }
    return b;
}

// The values of f at the critical points and beside the first one, and with the interval's ends.
void Werte(Skizzenbereiche& b, double erster, std::span<const double> kritisch, const std::function<double(double)>& f) {
    const double a = f(erster + 0.1);
    const double c = f(erster - 0.1);
    double hi = std::max(a, c);
    double lo = std::min(a, c);
    for (const double x : kritisch) {
        const double y = f(x);
        hi = std::max(hi, y);
        lo = std::min(lo, y);
    }
    b.maxf = hi;
    b.minf = lo;
    const double yl = f(b.xlinks);
    const double yr = f(b.xrechts);
    b.erwminf = std::min(lo, std::min(yl, yr));
    b.erwmaxf = std::max(hi, std::max(yl, yr));
}

} // namespace

void IntervallBestimmen(AnalysisState& st, double rand) {
    const int n = KritischAnzahl(st);
    const Skizzenbereiche b = Intervall(st.Kritisch[1], st.Kritisch[static_cast<std::size_t>(n)], st.Kritisch[0], rand);
    st.xmin = b.xmin;
    st.xmax = b.xmax;
    st.xlinks = b.xlinks;
    st.xrechts = b.xrechts;
}

void KStellenMarkieren(AnalysisState& st) {
    const int n = KritischAnzahl(st);
    for (int h = 1; h <= n; ++h) {
        std::string mark;
        for (int i = 0; i <= 2; ++i) {
            const int c = ZeilenAnzahl(st, i);
            for (int j = 1; j <= c; ++j) {
                if (Passt(st.Kritisch[h], st.Nullstellen[i][j])) {
                    mark += static_cast<char>('0' + i);
                    break;
                }
            }
        }
        st.KTyp[h] = mark;
    }
}

void Vorzeichen(AnalysisState& st) {
    for (int i = 0; i <= 4; ++i) st.VorzInt[i][0] = signum(fn(st, i, st.xlinks));
}

void MaxMinBerechnen(AnalysisState& st) {
    const int n = KritischAnzahl(st);
    Skizzenbereiche b;
    b.xlinks = st.xlinks;
    b.xrechts = st.xrechts;
    Werte(b, st.Kritisch[1], std::span<const double>(st.Kritisch).subspan(1, static_cast<std::size_t>(n)),
          [&st](double x) { return fn(st, 0, x); });
    st.maxf = b.maxf;
    st.minf = b.minf;
    st.erwminf = b.erwminf;
    st.erwmaxf = b.erwmaxf;
}

Skizzenbereiche IntervallUndWerte(std::span<const double> kritisch, double rand, const std::function<double(double)>& f) {
    Skizzenbereiche b = Intervall(kritisch.front(), kritisch.back(), static_cast<double>(kritisch.size()), rand);
    Werte(b, kritisch.front(), kritisch, f);
    return b;
}

} // namespace quadrova
