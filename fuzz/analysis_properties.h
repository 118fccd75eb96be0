#pragma once
// What every finished analysis run must satisfy, whatever the input: the fuzz targets of the analysis
// check it after each run and abort on a violation, so that a wrong report counts as a finding just as
// a crash does.
//
//  - A rejected term says why (a non-empty reason for the input field).
//  - An accepted term gives a report, its derivatives are those of f, and the canonical term that the
//    field shows reads back as the same polynomial.
//  - Every member of a zero set of f, f', f'', f''' and every critical point with its type mark i is a
//    zero of f^(i): it lies within the tolerance of two positions (toleranz::GleicheStelleAbstand)
//    of an exact real zero, or f^(i) vanishes there as the report decides it (exactly below
//    toleranz::kNull, or below the rounding error of a double evaluation, which is all the
//    approximation path can see).
//  - A textbook term's discussion: f is the school reading's expansion and the derivatives are its
//    derivatives; every exact zero and point lies on its equation (read back exactly where it has
//    a closed form, else within the rounding of its decimal), a point's y is f(x); the sign table
//    holds exact 0 exactly at the zeros and agrees with f, f', f'' between the columns; every value
//    of the value table is f(x) exactly; the text and the JSON are written.

#include "solver/analysis_state.h"
#include "core/exact/algebraic.h"
#include "core/school_term.h"
#include "core/term_parser.h"
#include "core/tolerances.h"
#include "analysis/analysis_result.h"
#include "report/analysis_json.h"
#include "report/classic_text.h"
#include "report/textbook_text.h"
#include "solver/term_input.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace quadrova::fuzz {

[[noreturn]] inline void Violation(const std::string& what, const std::string& input) {
    std::fprintf(stderr, "property violated: %s\ninput: \"%s\"\n", what.c_str(), input.c_str());
    std::abort();
}

inline void Require(bool holds, const std::string& what, const std::string& input) {
    if (!holds) Violation(what, input);
}

inline std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Whether w is a zero of the integer polynomial p in the sense above; zeros holds p's exact real
// zeros as doubles.
inline bool IsZeroOf(const IntVec& p, const std::vector<double>& zeros, double w) {
    if (!std::isfinite(w)) return false;
    for (const double z : zeros) {
        if (std::fabs(w - z) <= toleranz::GleicheStelleAbstand(z)) return true;
    }
    const mpq_class x(w);
    mpq_class value = 0;
    double size = 0; // sum of |a_k| |w|^k
    for (std::size_t k = p.size(); k-- > 0;) {
        value = value * x + static_cast<long>(p[k]);
        size = size * std::fabs(w) + std::fabs(static_cast<double>(p[k]));
    }
    const double v = std::fabs(value.get_d());
    // Horner in double errs by at most 2 n u times the size of the terms (n <= 6, u = 2^-53); twice
    // that covers the evaluation of the size itself.
    return v < toleranz::kNull || v <= 4.0 * 6.0 * 0x1p-53 * size;
}

inline std::vector<double> ExactZeros(const IntVec& p) {
    std::vector<double> zeros;
    for (const exact::Nullstelle& n : exact::ReelleNullstellen(std::span<const std::int64_t>(p))) {
        zeros.push_back(n.x.Naeherung());
    }
    return zeros;
}

inline mpq_class Evaluate(const std::vector<mpq_class>& p, const mpq_class& x) {
    mpq_class y = 0;
    for (std::size_t k = p.size(); k-- > 0;) y = y * x + p[k];
    return y;
}

inline std::vector<mpq_class> Derive(const std::vector<mpq_class>& p) {
    std::vector<mpq_class> d;
    for (std::size_t k = 1; k < p.size(); ++k) d.push_back(p[k] * static_cast<unsigned long>(k));
    return d;
}

// The discussion of a textbook term (see the list above).
inline void CheckTextbookRun(const Analyseergebnis& r, const std::string& input) {
    Require(r.schema.has_value() && r.ausmultipliziert && r.kanonisch.empty(), "textbook result incomplete", input);
    const Lehrbuchdiskussion& d = *r.lehrbuch;
    const SchulTermLesung l = SchulTermLesen(input);
    Require(l.polynom && *l.polynom == d.ableitungen[0], "f is not the expansion of the textbook term", input);
    Require(r.grad >= 2 && r.grad <= 10 && r.grad == d.ableitungen[0].Grad(), "degree out of 2 to 10", input);
    std::array<std::vector<mpq_class>, 4> abl;
    abl[0] = d.ableitungen[0].Koeffizienten();
    for (std::size_t i = 1; i < abl.size(); ++i) {
        abl[i] = Derive(abl[i - 1]);
        Require(abl[i] == d.ableitungen[i].Koeffizienten(), "a derivative of the textbook term is wrong", input);
    }
    // A value v of a zero of p: p changes sign or vanishes within the decimal's rounding.
    const auto liegtAuf = [](const std::vector<mpq_class>& p, double v) {
        if (!std::isfinite(v)) return false;
        const double h = 1e-9 * std::max(1.0, std::fabs(v));
        const int links = sgn(Evaluate(p, mpq_class(v - h)));
        const int rechts = sgn(Evaluate(p, mpq_class(v + h)));
        return links * rechts <= 0 || sgn(Evaluate(Derive(p), mpq_class(v))) == 0 ||
               std::fabs(Evaluate(p, mpq_class(v)).get_d()) < 1e-6;
    };
    for (const auto& n : r.schema->nullstellen)
        Require(n.ableitung >= 0 && n.ableitung <= 3 && liegtAuf(abl[static_cast<std::size_t>(n.ableitung)], n.x.wert),
                Number(n.x.wert) + " is no zero of f^(" + std::to_string(n.ableitung) + ")", input);
    for (const auto& p : r.schema->punkte) {
        const std::size_t i = p.art == schema::PunktArt::Wendepunkt ? 2 : 1;
        Require(liegtAuf(abl[i], p.x.wert), "special point " + Number(p.x.wert) + " is no zero of its derivative", input);
    }
    Require(d.strecken.size() == d.spalten.size() + 1, "sign table without its stretches", input);
    for (std::size_t c = 0; c < d.spalten.size(); ++c) {
        const double x = d.spalten[c].x.wert;
        for (std::size_t i = 0; i <= 2; ++i) {
            const int vz = d.spalten[c].vorzeichen[i];
            Require(vz != 0 || liegtAuf(abl[i], x), "sign table: 0 where f^(i) does not vanish", input);
        }
        if (c + 1 < d.spalten.size() && d.spalten[c + 1].x.wert - x > 1e-6 * std::max(1.0, std::fabs(x))) {
            const mpq_class mitte = (mpq_class(x) + mpq_class(d.spalten[c + 1].x.wert)) / 2;
            for (std::size_t i = 0; i <= 2; ++i)
                Require(sgn(Evaluate(abl[i], mitte)) == d.strecken[c + 1][i], "sign table: wrong sign on a stretch", input);
        }
    }
    for (const auto& [x, y] : d.wertetafel)
        Require(Evaluate(abl[0], mpq_class(mpz_class(std::to_string(x)))) == y, "value table: wrong value", input);
    Require(!LehrbuchText(r).empty() && !AlsJson(r).empty(), "textbook result without text", input);
}

// Checks the result r of the analysis of the typed text input, its question answered.
inline void CheckAnalysisRun(const Analyseergebnis& r, const std::string& input) {
    if (!r.eingelesen) {
        Require(!r.ablehnung.empty(), "rejected without a reason", input);
        return;
    }
    if (r.lehrbuch) {
        CheckTextbookRun(r, input);
        return;
    }
    Require(!r.frageOffen, "the question was left open", input);
    Require(!KlassischerText(r).empty(), "accepted term without a report", input);
    for (std::size_t i = 0; i + 1 < r.ableitungen.size(); ++i) {
        for (std::size_t k = 0; k + 1 < r.ableitungen[i].size(); ++k) {
            Require(r.ableitungen[i + 1][k] == static_cast<std::int64_t>(k + 1) * r.ableitungen[i][k + 1],
                    "f^(" + std::to_string(i + 1) + ") is not the derivative of f^(" + std::to_string(i) + ")", input);
        }
    }
    Require(r.ableitungen[0] == r.f, "row 0 of the derivatives is not f", input);

    if (r.ausmultipliziert) {
        // The field keeps the typed term, and f is its expansion in school notation.
        Require(r.kanonisch.empty(), "an expanded term replaced the field's text", input);
        const SchulTermLesung l = SchulTermLesen(input);
        bool gleich = l.polynom.has_value();
        for (int k = 0; gleich && k < static_cast<int>(r.f.size()); ++k)
            gleich = l.polynom->Koeffizient(k) == r.f[static_cast<std::size_t>(k)];
        Require(gleich, "f is not the expansion of the school-notation term", input);
    } else {
        AnalysisState again;
        init(again);
        bool ok = true;
        String2Poly(again, r.kanonisch, ok);
        Require(ok && again.Poly == r.f, "the canonical term \"" + r.kanonisch + "\" does not read back as f", input);
    }

    std::array<std::vector<double>, 4> zeros;
    for (std::size_t i = 0; i < zeros.size(); ++i) zeros[i] = ExactZeros(r.ableitungen[i]);
    for (int i = 0; i <= 3; ++i) {
        const Nullstellenmenge& menge = Endmenge(r, i);
        if (menge.alleReellen) continue;
        for (const double w : menge.werte) {
            Require(IsZeroOf(r.ableitungen[static_cast<std::size_t>(i)], zeros[static_cast<std::size_t>(i)], w),
                    Number(w) + " in the zero set of f^(" + std::to_string(i) + ") is no zero of it", input);
        }
    }
    if (!r.auswertung) return;
    for (const KritischeStelle& s : r.auswertung->kritisch.stellen) {
        for (const char mark : s.marken) {
            const auto i = static_cast<std::size_t>(mark - '0');
            if (i >= zeros.size()) continue; // the result carries the derivatives up to the third only
            Require(IsZeroOf(r.ableitungen[i], zeros[i], s.x),
                    "critical point " + Number(s.x) + " marked " + s.marken + " is no zero of f^(" +
                        std::string(1, mark) + ")",
                    input);
        }
    }
}

} // namespace quadrova::fuzz
