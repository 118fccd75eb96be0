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

#include "solver/analysis_state.h"
#include "core/exact/algebraic.h"
#include "core/school_term.h"
#include "core/term_parser.h"
#include "core/tolerances.h"
#include "analysis/analysis_result.h"
#include "report/classic_text.h"
#include "solver/term_input.h"

#include <gmpxx.h>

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

// Checks the result r of the analysis of the typed text input, its question answered.
inline void CheckAnalysisRun(const Analyseergebnis& r, const std::string& input) {
    if (!r.eingelesen) {
        Require(!r.ablehnung.empty(), "rejected without a reason", input);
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
