/*
 * Checks one parsed report of a run against exact facts about its curve and counts every check in
 * a Tally. CheckReport builds a short-lived Checker that holds references to the run facts, the
 * exact curve, the parsed report and the tally. Run checks the school part's sets and N(i) lines,
 * then whether the approximation path was offered and taken as the answer requires, then the
 * approximation rows, then the discussion tables and the point description. Each check goes
 * through Claim, which counts it by family and records a text line when it is false. Accepted
 * deviations go through Behaviour, which only counts them, and a missed even-multiplicity zero
 * sets a flag that makes the discussion check stand down; Merge and Summary combine and print
 * tallies.
 */
#include "claims_check.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace claims {

namespace {

using quadrova::Str;

// Machine epsilon, used by EvalErr as a rounding error of 16 units relative to the size of the
// sum.
constexpr double kEps = std::numeric_limits<double>::epsilon();

// A printed set member is Str(Runden(z)): five decimals, then at most seven significant digits.
double SetTol(double z) {
    // Absolute 1e-5 plus relative 1e-6; for z = 123456.7 that is 1e-5 + 0.1234567, about 0.12347,
    // so a seven-digit print of a large member still passes.
    return 1e-5 + 1e-6 * std::fabs(z);
}

// Checks one report in a single Run. missed_ is set while the approximation rows are checked and
// read when the discussion is checked, so the order of steps in Run matters.
class Checker {
public:
    // Dereferences f.curve and f.report, so both must be set. Everything is held by reference and
    // must outlive the Checker.
    Checker(const RunFacts& f, Tally& t) : f_(f), c_(*f.curve), r_(*f.report), t_(t) {}

    // A report that failed to parse counts as one false claim and nothing else is checked.
    void Run() {
        ++t_.reports;
        if (!r_.error.empty()) {
            Claim("Aufbau des Berichts", false, r_.error);
            return;
        }
        CheckSchoolPart();
        // The school part is incomplete when any of the four summaries is a subset or unsolved;
        // only then may the question be asked.
        const bool incomplete = std::any_of(r_.school.begin(), r_.school.end(), [](const Summary& s) {
            return s.kind == SetKind::Subset || s.kind == SetKind::Unsolved;
        });
        // Holds only when the asking, the incomplete heading and an open equation all agree, for
        // example all three no for a cubic solved completely.
        Claim("Weg zur Näherung", f_.asked == incomplete && r_.incompleteHeading == incomplete,
              "question asked " + Yes(f_.asked) + ", heading incomplete " + Yes(r_.incompleteHeading) +
                  ", some equation open " + Yes(incomplete));
        if (incomplete) {
            // A yes must lead into the approximation part and a no to the notice.
            Claim("Weg zur Näherung", f_.answer ? r_.approximation : r_.notice,
                  "after the answer the report goes on as it should");
        }
        if (r_.approximation) {
            CheckPartialCriticalPoints();
            CheckApproximationRows();
        }
        if (r_.hasDiscussion) {
            CheckDiscussion(r_.discussion);
        }
    }

private:
    static std::string Yes(bool b) { return b ? "yes" : "no"; }

    // Returns holds so that callers can stop after a failed structural claim. Every claim is
    // counted, and each false one is kept with the term in front.
    bool Claim(const std::string& family, bool holds, const std::string& detail) {
        ++t_.claims;
        ++t_.claimsByFamily[family];
        if (!holds) {
            ++t_.falseByFamily[family];
            t_.discrepancies.push_back(f_.term + ": " + family + ": " + detail);
        }
        return holds;
    }
    // Counts one named tolerated behaviour. It never makes a claim false.
    void Behaviour(const std::string& name) { ++t_.behaviours[name]; }

    // Sum of |c_k| |x|^k of f^(i): scale of the rounding error of evaluating f^(i) in doubles.
    double Scale(int i, double x) const {
        // The coefficients run from the lowest power up, since p starts at 1 and is multiplied by
        // |x| after each term. For x^2 - 3 at x = 2 the sum is 3 + 0 + 4 = 7.
        double s = 0;
        double p = 1;
        for (const auto& c : c_.d[static_cast<std::size_t>(i)]) {
            s += std::fabs(c.get_d()) * p;
            p *= std::fabs(x);
        }
        return s;
    }
    // What evaluating f^(i) in doubles at a point known to `dx` may be off by.
    double EvalErr(int i, double x, double dx) const {
        // Only derivative indices below 6 are read for the slope; for i = 5 the point error term
        // drops out. A point off by dx moves the value by about slope * dx, doubled here as a
        // margin.
        const double slope = i + 1 < 6 ? std::fabs(c_.Value(i + 1, mpq_class(x))) : 0.0;
        return 16 * kEps * Scale(i, x) + slope * dx * 2;
    }

    // A member printed through Runden: within 1e-5 (or 7 significant digits) of the true value z.
    bool MemberMatches(double m, double z) {
        // Within 1e-5 is a plain match. A larger gap that SetTol still allows is accepted and
        // counted as a behaviour, as for a member near 2e7 printed 5 off.
        const double d = std::fabs(m - z);
        if (d <= 1e-5) {
            return true;
        }
        if (d <= SetTol(z)) {
            Behaviour("Mitglied nur auf 7 gültige Ziffern genau (Str)");
            return true;
        }
        return false; // a small member printed as 0 is a false zero
    }

    // A complete set: as many members as true values, each matching the one in its place.
    void CompleteSet(const std::string& family, const SetText& s, const std::vector<double>& exact,
                     const std::string& what) {
        // True values closer than the program's merging tolerance are merged first, so the printed
        // set is compared with what the program can show. A count mismatch or "ganz R" stops the
        // check before any member is compared.
        const std::vector<double> truth = NearEqualMerged(exact);
        if (!Claim(family, !s.allReals && s.members.size() == truth.size(),
                   what + ": " + Str(static_cast<std::int64_t>(s.members.size())) + " members for " +
                       Str(static_cast<std::int64_t>(truth.size())) + " true values")) {
            return;
        }
        // Members are compared by position, so both lists must be ascending.
        for (std::size_t k = 0; k < truth.size(); ++k) {
            Claim(family, MemberMatches(s.members[k].value, truth[k]),
                  what + ": member " + s.members[k].text + " for the true " + Str(truth[k]));
        }
    }

    // Every member matches a true value, no two the same one; returns the true values matched.
    // Members are matched in ascending order, each to the nearest true value not taken yet.
    std::vector<double> SubsetOf(const std::string& family, const SetText& s,
                                 const std::vector<double>& truth, const std::string& what) {
        // best == truth.size() means none chosen yet. The first unused value is taken, and a
        // strictly nearer one replaces it, so ties keep the earlier value.
        std::vector<bool> used(truth.size(), false);
        std::vector<double> matched;
        for (const auto& m : s.members) {
            std::size_t best = truth.size();
            for (std::size_t k = 0; k < truth.size(); ++k) {
                if (!used[k] && (best == truth.size() ||
                                 std::fabs(truth[k] - m.value) < std::fabs(truth[best] - m.value))) {
                    best = k;
                }
            }
            // With every true value used, best stays at truth.size() and the member fails, which
            // is how a value standing twice is caught.
            const bool ok = best < truth.size() && MemberMatches(m.value, truth[best]);
            if (Claim(family, ok, what + ": member " + m.text + " is no true value (or stands twice)")) {
                // A value is used up only by a member that passed, so a wrong member does not
                // block the value for a later one.
                used[best] = true;
                matched.push_back(truth[best]);
            }
        }
        return matched;
    }

    // The program counts members within 1e-6 * max(1, |x|) of each other as one (a decision that
    // keeps a double zero found twice with rounding error from standing twice); the true values
    // reduced the same way.
    static bool NearEqual(double kept, double z) { return z - kept <= 1e-6 * std::max(1.0, std::fabs(kept)); }
    // Each value is compared with the last kept one, not with its predecessor, and without fabs,
    // so truth must be ascending. For {1, 1+5e-7, 1+1.5e-6} the second merges into 1 and the
    // third, 1.5e-6 away, is kept.
    static std::vector<double> Merged(const std::vector<double>& truth) {
        std::vector<double> kept;
        for (const double z : truth) {
            if (kept.empty() || !NearEqual(kept.back(), z)) {
                kept.push_back(z);
            }
        }
        return kept;
    }
    // When merging shrank the list, the fact is counted as a behaviour.
    std::vector<double> NearEqualMerged(const std::vector<double>& truth) {
        std::vector<double> kept = Merged(truth);
        if (kept.size() != truth.size()) {
            Behaviour("verschiedene Werte näher als 1e-6 * max(1, |x|) als einer gezählt");
        }
        return kept;
    }

    // Rebuilds the set text from the member texts as printed. t.size() > 1 means a member already
    // follows the opening brace.
    static std::string SetString(const SetText& s) {
        if (s.allReals) {
            return "ganz R";
        }
        std::string t = "{";
        for (const auto& m : s.members) {
            t += (t.size() > 1 ? ", " : "") + m.text;
        }
        return t + "}";
    }

    // For f to f''': a complete set must match every true zero, and "every real" needs an empty
    // coefficient list. A subset may only hold true zeros, and an unsolved equation makes no set
    // claim; every N(i) line must repeat the set text.
    void CheckSchoolPart() {
        static constexpr std::array<const char*, 4> kWhat{"f", "f'", "f''", "f'''"};
        for (std::size_t i = 0; i < 4; ++i) {
            const Summary& s = r_.school[i];
            const std::string what = std::string("zeros of ") + kWhat[i];
            switch (s.kind) {
            case SetKind::Complete:
                CompleteSet("Lösungsmenge vollständig", s.set, c_.zeros[i], what);
                break;
            case SetKind::AllReals:
                Claim("Lösungsmenge vollständig", c_.d[i].empty(), what + ": every real number claimed");
                break;
            case SetKind::Subset:
                SubsetOf("Teilmenge der Lösungsmenge", s.set, c_.zeros[i], what);
                break;
            case SetKind::Unsolved:
                break;
            }
            // The summary line N(i) repeats the set of the equation.
            const std::string expected = s.kind == SetKind::AllReals   ? "ganz R"
                                         : s.kind == SetKind::Unsolved ? "{}"
                                                                       : SetString(s.set);
            Claim("Zusammenfassung N(i)", SetString(r_.schoolN[i]) == expected,
                  "N(" + Str(static_cast<std::int64_t>(i)) + ") = " + SetString(r_.schoolN[i]) +
                      " but the equation said " + expected);
        }
    }

    // The exact critical x values in the order of c_.crit.
    std::vector<double> CritValues() const {
        std::vector<double> v;
        for (const auto& p : c_.crit) {
            v.push_back(p.x);
        }
        return v;
    }

    // Strict inequalities: a critical point lying on either end fails.
    void Inside(const std::string& family, const Number& left, const Number& right,
                const std::vector<double>& pts) {
        for (const double x : pts) {
            Claim(family, left.value < x && x < right.value,
                  "the critical point " + Str(x) + " lies outside [ " + left.text + "; " + right.text + " ]");
        }
    }

    // Only the points that matched a true critical point are tested against the interval.
    void CheckPartialCriticalPoints() {
        const std::vector<double> pts = SubsetOf("Teilmenge kritischer Stellen", r_.partialCrit, CritValues(),
                                                 "critical points found by school means");
        Inside("Intervall", r_.partialLeft, r_.partialRight, pts);
    }

    // N(0) to N(3) of the approximation path: every true zero once, within 1e-6.
    void CheckApproximationRows() {
        // Reads the run's rows directly, with the count in row[0] and members from index 1. k < 7
        // caps the reading at six members.
        for (int i = 0; i < 4; ++i) {
            const auto& row = f_.state->Nullstellen[static_cast<std::size_t>(i)];
            const auto& truth = c_.zeros[static_cast<std::size_t>(i)];
            const auto& change = c_.changes[static_cast<std::size_t>(i)];
            const int n = static_cast<int>(row[0]);
            std::vector<int> hits(truth.size(), 0);
            const std::string what = "N(" + Str(static_cast<std::int64_t>(i)) + ") of the approximation";
            for (int k = 1; k <= n && k < 7; ++k) {
                const double z = row[static_cast<std::size_t>(k)];
                std::size_t hit = truth.size();
                // Keeps the last true value within 1e-6 * max(1, |t|), so a member between two
                // near-equal truths counts for the later one.
                for (std::size_t j = 0; j < truth.size(); ++j) {
                    if (std::fabs(z - truth[j]) <= 1e-6 * std::max(1.0, std::fabs(truth[j]))) {
                        hit = j;
                    }
                }
                if (hit < truth.size()) {
                    ++hits[hit];
                    continue;
                }
                // The split point test counts |f^(i)| < 0.0001 as a zero.
                if (std::fabs(c_.Value(i, mpq_class(z))) < 1e-4) {
                    Behaviour("Teilungspunkt mit |f^(i)| < 0.0001 als Nullstelle genommen");
                    // Marks the run so that CheckDiscussion can skip a list that lacks this point.
                    missed_ = true;
                } else {
                    Claim("N(i) der Näherung", false, what + ": " + Str(z) + " is no zero");
                }
            }
            // An unhit true value is excused when a near-equal neighbour was hit (merged) or when
            // f^(i) has no sign change there (an even multiplicity missed at a split point). Every
            // other value must be hit exactly once, so a zero found twice fails.
            for (std::size_t j = 0; j < truth.size(); ++j) {
                if (hits[j] == 0 &&
                    ((j > 0 && hits[j - 1] > 0 && NearEqual(truth[j - 1], truth[j])) ||
                     (j + 1 < truth.size() && hits[j + 1] > 0 && NearEqual(truth[j], truth[j + 1])))) {
                    Behaviour("verschiedene Werte näher als 1e-6 * max(1, |x|) als einer gezählt");
                    continue;
                }
                if (hits[j] == 0 && !change[j]) {
                    Behaviour(
                        "Nullstelle gerader Vielfachheit verfehlt (|f^(i)| am Teilungspunkt >= 0.0001)");
                    missed_ = true;
                    continue;
                }
                Claim("N(i) der Näherung", hits[j] == 1,
                      what + ": the zero " + Str(truth[j]) + " found " +
                          Str(static_cast<std::int64_t>(hits[j])) + " times");
            }
            // The printed row is checked as a subset: extra or doubled printed members fail here,
            // but absent ones do not.
            SubsetOf("N(i) der Näherung", r_.approxN[static_cast<std::size_t>(i)], truth,
                     what + " (printed)");
        }
    }

    // The value v as the text of a number cell shows it.
    bool CellShows(const std::string& text, double v, double extra) {
        // A cell filled with # is accepted, since the value did not fit.
        if (text.find('#') != std::string::npos) {
            Behaviour("Tabellenzelle ###### (Wert passt nicht in 6 Zeichen)");
            return true;
        }
        const Number n = ReadNumber(text);
        if (!n.ok) {
            return false;
        }
        // unit is one in the last printed digit: "-0.57510" gives 1e-5, and "1.234e3" gives 1e-3 *
        // 10^3 = 1.
        double unit = 1;
        const auto e = text.find('e');
        const std::string mant = text.substr(0, e);
        const auto dot = mant.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mant.size() - dot - 1);
        unit = std::pow(10.0, -decimals);
        if (e != std::string::npos) {
            unit *= std::pow(10.0, ReadNumber(text.substr(e + 1)).value);
        }
        if (text == "0") {
            // A bare "0" passes for any |v| below 1e-4 plus the allowed error.
            return std::fabs(v) < 1e-4 + extra;
        }
        // A text shorter than the cell was not cut: it is the value to seven significant digits.
        if (text.size() < 6 && e == std::string::npos) {
            // Tolerance becomes relative; "2.5" for 2.5 allows 2.5e-6.
            unit = 1e-6 * std::fabs(v);
        }
        return std::fabs(n.value - v) <= unit + extra + 1e-12;
    }

    // A value printed through Runden. Where the exact value is 0 the report knows it and prints 0;
    // a 0 elsewhere is only the evaluation's rounding; a small value keeps five significant digits.
    static bool RundenShows(const Number& n, double v, double extra, bool trueZero) {
        // At an exact zero only the text "0" passes. A printed 0 elsewhere passes only within
        // extra, and a value below 0.001 is held to 5e-5 relative.
        if (trueZero) {
            return n.text == "0";
        }
        if (n.value == 0) {
            return std::fabs(v) <= extra;
        }
        if (std::fabs(n.value) < 0.001) {
            return std::fabs(n.value - v) <= 5e-5 * std::fabs(v) + extra;
        }
        return std::fabs(n.value - v) <= 1e-5 + 1e-6 * std::fabs(v) + extra;
    }

    void CheckDiscussion(const Discussion& d) {
        const auto& crit = c_.crit;
        const std::vector<double> truth = CritValues();
        // On the approximation path a missed zero of even multiplicity (counted above) also leaves
        // its critical point out; the sections built on the points then describe another list.
        if (missed_ && d.crit.members.size() != truth.size()) {
            Behaviour("Bericht mit verfehlter Nullstelle: Tabellen und Beschreibung nicht geprüft");
            return;
        }
        CompleteSet("Kritische Stellen", d.crit, truth, "critical points");
        Inside("Intervall", d.left, d.right, truth);
        // When the lengths differ, CompleteSet has already judged the list; a length equal to the
        // merged list is counted as a behaviour, and the tables are skipped either way.
        if (d.crit.members.size() != truth.size()) {
            if (d.crit.members.size() == Merged(truth).size()) {
                Behaviour("Bericht mit zusammengelegten kritischen Stellen: Tabellen und Beschreibung nicht "
                          "geprüft");
            }
            return;
        }
        const std::size_t n = truth.size();
        // The ends are printed with seven digits; the tables and the description use the ends
        // themselves, so they are held against the values at the ends the run used.
        const double left = f_.state->xlinks;
        const double right = f_.state->xrechts;
        Claim("Intervall",
              std::fabs(d.left.value - left) <= 1e-6 * std::fabs(left) &&
                  std::fabs(d.right.value - right) <= 1e-6 * std::fabs(right),
              "interval [ " + d.left.text + "; " + d.right.text + " ] printed for [ " + Str(left) + "; " +
                  Str(right) + " ]");
        // Columns: left end, the critical points, right end; with their exact signs and values.
        std::vector<double> xs{left};
        xs.insert(xs.end(), truth.begin(), truth.end());
        xs.push_back(right);
        // Assumed accuracy of a critical point: 1e-8 on the approximation path, 1e-9 otherwise.
        // pointErr scales it by max(1, |x|) and gives the exact ends 0.
        const double dx = r_.approximation ? 1e-8 : 1e-9;

        // The ends take exact signs at their x. Interior columns take the signs stored with each
        // critical point, and their values come from the point's fine value rather than the double
        // x.
        auto signOf = [&](std::size_t col, int i) {
            if (col == 0 || col == n + 1) {
                return c_.Sign(i, xs[col]);
            }
            return crit[col - 1].at[static_cast<std::size_t>(i)];
        };
        auto valueOf = [&](std::size_t col, int i) {
            return col == 0 || col == n + 1 ? c_.Value(i, mpq_class(xs[col]))
                                            : c_.Value(i, crit[col - 1].fine);
        };
        auto pointErr = [&](std::size_t col) {
            return col == 0 || col == n + 1 ? 0.0 : dx * std::max(1.0, std::fabs(xs[col]));
        };

        CheckSignTable(d, xs, signOf, valueOf, pointErr);
        CheckValueTable(d, xs, valueOf, pointErr);
        CheckDescription(d, xs, valueOf, pointErr);
    }

    template <class SignOf, class ValueOf, class PointErr>
    void CheckSignTable(const Discussion& d, const std::vector<double>& xs, SignOf signOf, ValueOf valueOf,
                        PointErr pointErr) {
        const std::string family = "Vorzeichentabelle";
        // A wrong column count stops the whole table, because columns could no longer be paired.
        if (!Claim(family, d.signX.size() == xs.size(), "wrong number of columns")) {
            return;
        }
        static constexpr std::array<const char*, 3> kRow{"f", "f'", "f''"};
        for (std::size_t col = 0; col < xs.size(); ++col) {
            Claim(family, CellShows(CellText(d.signX[col]), xs[col], pointErr(col)),
                  "x cell " + d.signX[col] + " for " + Str(xs[col]));
            for (int i = 0; i < 3; ++i) {
                const std::string& cell = d.signRows[static_cast<std::size_t>(i)].at(col);
                // Any other cell text becomes 9, which no true sign equals.
                const int shown = cell == "+++++++++"   ? 1
                                  : cell == "---------" ? -1
                                  : cell == "____||___" ? 0
                                                        : 9;
                const int truth = signOf(col, i);
                // A mismatch is forgiven only when the true sign is nonzero and the exact value
                // lies within the evaluation error; a wrong mark at an exact zero always fails.
                if (shown != truth && truth != 0 &&
                    std::fabs(valueOf(col, i)) <= EvalErr(i, xs[col], pointErr(col))) {
                    Behaviour("Vorzeichen eines Werts im Rundungsfehler der Auswertung");
                    continue;
                }
                Claim(family, shown == truth,
                      std::string(kRow[static_cast<std::size_t>(i)]) + " at " + Str(xs[col]) + " shows " +
                          cell + ", true sign " + Str(static_cast<std::int64_t>(truth)));
            }
        }
    }

    template <class ValueOf, class PointErr>
    void CheckValueTable(const Discussion& d, const std::vector<double>& xs, ValueOf valueOf,
                         PointErr pointErr) {
        const std::string family = "Wertetabelle";
        // The x row and the f and f' rows must all have one column per point.
        if (!Claim(family,
                   d.valueX.size() == xs.size() && d.valueRows[0].size() == xs.size() &&
                       d.valueRows[1].size() == xs.size(),
                   "wrong number of columns")) {
            return;
        }
        for (std::size_t col = 0; col < xs.size(); ++col) {
            Claim(family, CellShows(CellText(d.valueX[col]), xs[col], pointErr(col)),
                  "x cell " + d.valueX[col] + " for " + Str(xs[col]));
            for (int i = 0; i < 2; ++i) {
                const double v = valueOf(col, i);
                const std::string& cell = d.valueRows[static_cast<std::size_t>(i)][col];
                // At a critical point where f or f' vanishes the cell shows 0, not the noise.
                const bool trueZero = col > 0 && col + 1 < xs.size() && c_.crit[col - 1].zero[static_cast<std::size_t>(i)];
                Claim(family,
                      trueZero ? CellText(cell) == "0"
                               : CellShows(CellText(cell), v, EvalErr(i, xs[col], pointErr(col))),
                      std::string(i == 0 ? "f" : "f'") + " at " + Str(xs[col]) + " shows " + cell +
                          ", true " + Str(v));
            }
        }
    }

    // The kind words that the exact signs on both sides of a critical point call for.
    static std::string KindWords(const CriticalPoint& p) {
        // Weights: a zero of f adds 4 with a sign change and 32 without. A zero of f' adds 2
        // without a change, 8 at a maximum and 16 at a minimum, and a sign change of f'' at its
        // zero adds 1. A touching minimum gives 32 + 16 = 48, a saddle 2 + 1 = 3, and unlisted
        // sums give no words.
        int sum = 0;
        if (p.zero[0]) {
            sum += p.left[0] != p.right[0] ? 4 : 32;
        }
        if (p.zero[1]) {
            sum += p.left[1] == p.right[1] ? 2 : (p.left[1] > 0 ? 8 : 16);
        }
        if (p.zero[2] && p.left[2] != p.right[2]) {
            sum += 1;
        }
        switch (sum) {
        case 1:
            return "Wendepunkt ";
        case 3:
            return "Sattelpunkt ";
        case 4:
            return "Nullpunkt ";
        case 5:
            return "Null- und Wendepunkt ";
        case 7:
            return "Null- und Sattelpunkt ";
        case 8:
            return "lokalen Hochpunkt ";
        case 16:
            return "lokalen Tiefpunkt ";
        case 40:
            return "Nullpunkt und lokalen Hochpunkt ";
        case 48:
            return "Nullpunkt und lokalen Tiefpunkt ";
        default:
            return "";
        }
    }

    template <class ValueOf, class PointErr>
    void CheckDescription(const Discussion& d, const std::vector<double>& xs, ValueOf valueOf,
                          PointErr pointErr) {
        // Labels run A for the start, B onward for the points, and 'A' + n + 1 for the end.
        const std::size_t n = c_.crit.size();
        Claim("Beschreibung: Intervall", d.descLeft.text == d.left.text && d.descRight.text == d.right.text,
              "heading interval differs from the interval line");
        if (!Claim("Beschreibung: Punktart", d.points.size() == n, "number of point lines")) {
            return;
        }
        CheckEnd(d.start, xs.front(), 'A', true);
        CheckEnd(d.end, xs.back(), static_cast<char>('A' + n + 1), false);
        for (std::size_t k = 0; k < n; ++k) {
            const PointLine& line = d.points[k];
            const CriticalPoint& p = c_.crit[k];
            const std::size_t col = k + 1;
            const std::string at = " at " + Str(p.x) + " (" + line.label + ")";
            // Checks the label and x within 1e-6 relative plus the point error, then y and slope
            // by RundenShows, where a true zero must print as 0.
            Claim("Beschreibung: Koordinaten",
                  line.label == static_cast<char>('B' + k) &&
                      std::fabs(line.x.value - p.x) <= 1e-6 * std::fabs(p.x) + pointErr(col) + 1e-300 &&
                      RundenShows(line.y, valueOf(col, 0), EvalErr(0, p.x, pointErr(col)), p.zero[0]) &&
                      RundenShows(line.slope, valueOf(col, 1), EvalErr(1, p.x, pointErr(col)), p.zero[1]),
                  "point" + at + " printed as (" + line.x.text + " | " + line.y.text + " ) slope " +
                      line.slope.text);
            // Rising or falling and the turning are taken from the exact signs of f' and f'' just
            // left of the point.
            Claim("Beschreibung: steigt/fällt", line.movement == (p.left[1] < 0 ? "fällt " : "steigt "),
                  line.movement + at);
            Claim("Beschreibung: Krümmung",
                  line.turning == (p.left[2] < 0 ? "rechtsdrehend " : "linkksdrehend "), line.turning + at);
            const std::string kind = KindWords(p);
            Claim("Beschreibung: Punktart", line.kind == kind,
                  "\"" + line.kind + "\" instead of \"" + kind + "\"" + at);
            // Counted only: a zero of f'' without a sign change rightly gets no kind.
            if (kind.empty() && p.zero[2]) {
                Behaviour("Nullstelle von f'' ohne Vorzeichenwechsel: Punkt ohne Art (richtig)");
            }
            // Checked apart from the exact kind words, so a wrongly spelled kind still shows
            // whether the extremum was named.
            if (p.zero[1] && p.left[1] != p.right[1]) {
                Claim("Extremum genannt",
                      line.kind.find(p.left[1] > 0 ? "Hochpunkt" : "Tiefpunkt") != std::string::npos,
                      "extremum not named" + at);
            }
            if (p.zero[2] && p.left[2] != p.right[2]) {
                Claim("Wendepunkt genannt",
                      line.kind.find("Wendepunkt") != std::string::npos ||
                          line.kind.find("Sattelpunkt") != std::string::npos,
                      "inflection point not named" + at);
            }
        }
    }

    void CheckEnd(const EndClause& e, double x, char label, bool start) {
        const std::string family = start ? "Beschreibung: Anfangspunkt" : "Beschreibung: Endpunkt";
        const mpq_class q(x);
        // At the start a zero slope reads "steigend", at the end "fallend", following the dir
        // expression below.
        const int s1 = c_.Sign(1, x);
        const int s2 = c_.Sign(2, x);
        if (s1 == 0) {
            Behaviour(start ? "Steigung 0 am Anfang heißt steigend" : "Steigung 0 am Ende heißt fallend");
        }
        const std::string dir =
            start ? (s1 < 0 ? "fallend " : "steigend ") : (s1 > 0 ? "steigend " : "fallend ");
        // The ends are exact, so the evaluation error is taken with a point error of 0, and a zero
        // is called true only when the exact sign is 0.
        Claim(family,
              e.label == label && std::fabs(e.x.value - x) <= 1e-6 * std::fabs(x) &&
                  e.turning == (s2 > 0 ? "linksdrehend " : "rechtsdrehend ") && e.direction == dir &&
                  RundenShows(e.y, c_.Value(0, q), EvalErr(0, x, 0), c_.Sign(0, x) == 0) &&
                  RundenShows(e.slope, c_.Value(1, q), EvalErr(1, x, 0), s1 == 0),
              std::string(1, e.label) + " ( " + e.x.text + " | " + e.y.text + " ) " + e.turning +
                  e.direction + "slope " + e.slope.text);
    }

    // All four references must outlive the Checker; missed_ passes the missed-zero state from the
    // rows check to the discussion check.
    const RunFacts& f_;
    const ExactCurve& c_;
    const ParsedReport& r_;
    Tally& t_;
    bool missed_ = false;
};

} // namespace

// Adds counters key by key and appends the other tally's false-claim lines after this one's.
void Tally::Merge(const Tally& o) {
    reports += o.reports;
    claims += o.claims;
    for (const auto& [k, v] : o.claimsByFamily) claimsByFamily[k] += v;
    for (const auto& [k, v] : o.falseByFamily) falseByFamily[k] += v;
    for (const auto& [k, v] : o.behaviours) behaviours[k] += v;
    discrepancies.insert(discrepancies.end(), o.discrepancies.begin(), o.discrepancies.end());
}

// The false total is the number of recorded lines. Each family prints its claim count and its
// false count, with 0 when none failed, and behaviours are listed after the families.
std::string Tally::Summary() const {
    auto num = [](long v) { return Str(static_cast<std::int64_t>(v)); };
    std::string s = "reports checked: " + num(reports) + ", claims checked: " + num(claims) +
                    ", false claims: " + num(static_cast<long>(discrepancies.size())) + "\n";
    for (const auto& [k, v] : claimsByFamily) {
        const auto it = falseByFamily.find(k);
        s += "  " + k + ": " + num(v) + " claims, " + num(it == falseByFamily.end() ? 0 : it->second) +
             " false\n";
    }
    s += "behaviours met and left as they are:\n";
    for (const auto& [k, v] : behaviours) {
        s += "  " + k + ": " + num(v) + "\n";
    }
    return s;
}

// A new Checker per report, so missed_ starts false each time, while the tally keeps adding up
// across calls.
void CheckReport(const RunFacts& facts, Tally& tally) {
    Checker(facts, tally).Run();
}

} // namespace claims
