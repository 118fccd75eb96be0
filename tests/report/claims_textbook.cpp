/*
 * Reads the discussion text of a polynomial line by line, turns each line it recognises into
 * claims, and checks them against exact arithmetic on f. Heading lines set state that later lines
 * depend on: which equation's solution sets follow (f, f' or f'') and which section (value table,
 * sign table, monotonicity, curvature) is open. Closed forms are read through LiesFormel into
 * Algebraisch values, and Wert evaluates rational polynomials at them. Decimals without a closed
 * form are held instead by sign changes over rational enclosures. Every verdict goes through
 * Pruefer::Aussage into the Tally, and at the end the counts of points and sign-table columns are
 * compared with AnalyseRational.
 */
#include "claims_textbook.h"

#include "formula_reader.h"

#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

namespace claims {

namespace {

using quadrova::exact::Algebraisch;
using quadrova::exact::test::LiesFormel;

// The typographic minus the text prints. It is three bytes in UTF-8, so it is replaced by an ASCII
// '-' before any character counting or number parsing.
constexpr std::string_view kMinus = "\u2212";

std::string Ohne(std::string s, std::string_view was, std::string_view durch) {
    // Advancing past the inserted text keeps a replacement from being scanned again. Example:
    // Ohne("a − b", " − ", " -") gives "a -b".
    for (std::size_t p = 0; (p = s.find(was, p)) != std::string::npos; p += durch.size()) s.replace(p, was.size(), durch);
    return s;
}

// A polynomial as the discussion prints it: "1/4x⁴ − 2x²", "−x³ + 9x", "0".
std::optional<QPoly> SchulPolynom(std::string s) {
    // Superscript digits in order, so a match at index z is the digit z.
    static const std::array<std::string_view, 10> kHoch = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Gluing each sign to the term after it lets stream extraction yield signed terms. Example:
    // "1/4x⁴ − 2x²" becomes the tokens "1/4x⁴" and "-2x²", and a leading "−x³" becomes "-x³".
    s = Ohne(Ohne(s, " + ", " +"), " − ", " -");
    s = Ohne(s, kMinus, "-");
    QPoly p;
    std::istringstream in(s);
    std::string glied;
    while (in >> glied) {
        int vz = 1;
        if (glied[0] == '+' || glied[0] == '-') {
            vz = glied[0] == '-' ? -1 : 1;
            glied.erase(0, 1);
        }
        // Without an 'x', substr(0, npos) takes the whole token as the coefficient, giving a
        // constant term of degree 0.
        const std::size_t x = glied.find('x');
        std::string zahl = glied.substr(0, x);
        unsigned grad = 0;
        if (x != std::string::npos) {
            // A bare "x" is degree 1. Otherwise the superscripts are read as decimal digits, so
            // "x¹⁰" gives 10. Any other character after x rejects the whole polynomial.
            grad = 1;
            std::string_view rest = std::string_view(glied).substr(x + 1);
            if (!rest.empty()) {
                grad = 0;
                while (!rest.empty()) {
                    std::size_t z = 0;
                    while (z < kHoch.size() && !rest.starts_with(kHoch[z])) ++z;
                    if (z == kHoch.size()) return std::nullopt;
                    grad = grad * 10 + static_cast<unsigned>(z);
                    rest.remove_prefix(kHoch[z].size());
                }
            }
        }
        // A term with no written number, such as "x²" or "-x³", has coefficient 1 before its sign
        // is applied.
        mpq_class c(1);
        if (!zahl.empty()) {
            // Only digits and '/' are accepted. GMP does not reduce a fraction read from a string,
            // so canonicalize turns "2/4" into 1/2 before it is added.
            if (zahl.find_first_not_of("0123456789/") != std::string::npos) return std::nullopt;
            c = mpq_class(zahl, 10);
            c.canonicalize();
        }
        // Repeated degrees add up, so "x² + x²" yields 2 at index 2.
        if (p.size() <= grad) p.resize(grad + 1);
        p[grad] += vz * c;
    }
    // Trimming drops trailing zeros, so "0" becomes the empty polynomial and compares equal to the
    // derivative vectors in Pruefer::d.
    return Trimmed(p);
}

// Auswerten takes integer coefficients, so p is scaled by n, the lcm of its denominators,
// evaluated, and divided by n again. Example: 1/4x⁴ − 2x² has n = 4 and integer coefficients {0,
// 0, −8, 0, 1}, giving (x⁴ − 8x²)/4. The zero polynomial returns 0 without calling Auswerten.
Algebraisch Wert(const QPoly& p, const Algebraisch& x) {
    mpz_class n = 1;
    for (const auto& c : p) mpz_lcm(n.get_mpz_t(), n.get_mpz_t(), c.get_den_mpz_t());
    std::vector<mpz_class> q;
    for (const auto& c : p) q.emplace_back(c.get_num() * (n / c.get_den()));
    if (q.empty()) return Algebraisch(mpq_class(0));
    return quadrova::exact::Auswerten(q, x) / Algebraisch(mpq_class(n));
}

// The order of the first derivative from `ab` on that does not vanish at x.
int ErsteNichtNull(QPoly p, const Algebraisch& x, int ab) {
    // Returns −1 only once every derivative vanishes at x, which happens when p runs out to the
    // empty polynomial. Example: for 1/4x⁴ − 2x² at x = 0 with ab = 0, f and f' vanish and f'' =
    // −4 does not, so the result is 2, the multiplicity of that zero.
    for (int k = 0; k < ab; ++k) p = Derivative(p);
    for (int k = ab; !p.empty(); ++k, p = Derivative(p))
        if (Wert(p, x).Vorzeichen() != 0) return k;
    return -1;
}

// Any sign other than "+" or "0", including the typographic minus, counts as negative.
int Zeichen(std::string_view s) {
    if (s == "+") return 1;
    if (s == "0") return 0;
    return -1;
}

// A decimal of the text ("−1.1547"): it must be the exact value rounded to its places.
bool DezimalStimmt(const std::string& d, double genau) {
    // Places are counted after the typographic minus is replaced, so only the characters after the
    // point count. Example: "−1.1547" has 4 places and is accepted within 0.00005 of −2/√3 ≈
    // −1.154700. "−1.1548" lies about 0.0001 away and is rejected.
    const std::string t = Ohne(d, kMinus, "-");
    const std::size_t punkt = t.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(t.size() - punkt - 1);
    const double v = std::stod(t);
    // Five places after the point, or five significant digits for small numbers.
    const double halb = 0.5 * std::pow(10.0, -stellen) * (1 + 1e-9) + 1e-12 * std::abs(genau);
    return std::abs(v - genau) <= halb;
}

// A decimal of the text ("−1.639215") exactly, with its number of places.
std::optional<std::pair<mpq_class, int>> LiesDezimal(const std::string& d) {
    // Example: "−1.639215" becomes "-1639215" over 10⁶, that is −1639215/1000000 with 6 places. An
    // empty string, a lone "-", or any non-digit after an optional leading '-' is unreadable.
    std::string t = Ohne(d, kMinus, "-");
    const std::size_t punkt = t.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(t.size() - punkt - 1);
    if (punkt != std::string::npos) t.erase(punkt, 1);
    if (t.empty() || t == "-" || t.find_first_not_of("0123456789", t[0] == '-' ? 1 : 0) != std::string::npos)
        return std::nullopt;
    mpz_class nenner;
    mpz_ui_pow_ui(nenner.get_mpz_t(), 10, static_cast<unsigned long>(stellen));
    mpq_class x(mpz_class(t, 10), nenner);
    x.canonicalize();
    return std::pair{x, stellen};
}

// Half a unit of the last place of a decimal with that many places.
mpq_class Halb(int stellen) {
    // Halb(6) = 1/2000000, half of one unit in the sixth place.
    mpz_class n;
    mpz_ui_pow_ui(n.get_mpz_t(), 10, static_cast<unsigned long>(stellen));
    return mpq_class(mpz_class(1), 2 * n);
}

// "x ∈ [a; b]" of a line, exactly, with the bounds' places.
struct Grenzen {
    mpq_class a, b;
    int stellen = 0;
};
std::optional<Grenzen> Einschluss(const std::string& zeile, const std::string& name) {
    // The regex is built from the variable name, so the same helper finds "x ∈ [...]" and "y ∈
    // [...]" anywhere in the line. A missing closing bracket makes the match fail, and so does an
    // unreadable bound.
    const std::regex muster(name + R"( ∈ \[([^;\]]*); ([^\]]*)\])");
    std::smatch m;
    if (!std::regex_search(zeile, m, muster)) return std::nullopt;
    const auto a = LiesDezimal(m[1]);
    const auto b = LiesDezimal(m[2]);
    if (!a || !b) return std::nullopt;
    // The enclosure keeps the larger number of places of its two bounds, and BelegtDezimale
    // measures its width against that.
    return Grenzen{a->first, b->first, std::max(a->second, b->second)};
}

// The enclosure is one or two units of its last place wide and lies within the rounding of the
// decimal written beside it, so it proves that decimal.
bool BelegtDezimale(const Grenzen& g, const std::string& dezimal) {
    const auto d = LiesDezimal(dezimal);
    // The width bound 4·Halb(places) equals two units of the last place, and the bounds must be in
    // order. Example: the enclosure [−1.639215; −1.639214] beside the decimal "−1.63921" has width
    // 1e-6 ≤ 2e-6 and lies inside [−1.639215; −1.639205].
    if (!d || g.a > g.b || g.b - g.a > 4 * Halb(g.stellen)) return false;
    const mpq_class h = Halb(d->second);
    return d->first - h <= g.a && g.b <= d->first + h;
}

// A zero of q (square-free) lies in [a; b]: q changes its sign there.
bool NullstelleDarin(const QPoly& q, const Grenzen& g) {
    // The change must be strict: a zero sitting exactly on a bound makes the product 0, and the
    // claim fails. The callers pass square-free q, so each zero is simple and q changes sign
    // across it.
    return SignAt(q, g.a) * SignAt(q, g.b) < 0;
}

// f on [lo; hi] lies within f(lo) ± L (hi − lo), L a bound of |f'| there.
std::pair<mpq_class, mpq_class> Wertebereich(const QPoly& f, const mpq_class& lo, const mpq_class& hi) {
    // Every point of [lo; hi] has |x| ≤ m, so Σ k·|f_k|·m^(k−1) bounds |f'| there. Example: f = x²
    // on [1; 1.5] gives m = 1.5 and L = 3, so the range is 1 ± 1.5 = [−0.5; 2.5], which contains
    // the true [1; 2.25].
    const mpq_class m = std::max(abs(lo), abs(hi));
    mpq_class l = 0;
    mpq_class potenz = 1;
    for (std::size_t k = 1; k < f.size(); ++k) {
        l += static_cast<unsigned long>(k) * abs(f[k]) * potenz;
        potenz *= m;
    }
    const mpq_class y = Eval(f, lo);
    const mpq_class r = l * (hi - lo);
    return {y - r, y + r};
}

// Pruefer holds references to the term, f and the tally, so they must outlive it. d holds f, f',
// f'' and f''', and the number of primes in a printed derivative indexes it.
struct Pruefer {
    const std::string& term;
    const QPoly& f;
    std::array<QPoly, 4> d;
    Tally& t;

    void Aussage(const std::string& familie, bool wahr, const std::string& zeile) {
        // Each claim is counted overall and under its family. Only false claims add to
        // falseByFamily and record the term, the family and the offending line.
        ++t.claims;
        ++t.claimsByFamily[familie];
        if (wahr) return;
        ++t.falseByFamily[familie];
        t.discrepancies.push_back(term + ": " + familie + ": " + zeile);
    }

    // Reads an exact number; an unreadable one is a false claim. A decimal without closed form
    // ("≈ −2.22696") is no exact claim: its zero line holds it against the sign change.
    std::optional<Algebraisch> Zahl(const std::string& s, const std::string& zeile) {
        if (s.starts_with("≈ ") || s.find(" ≈ ") != std::string::npos) {
            // An approximate number is tallied as a behaviour, not as a claim, and the caller
            // skips every check that needs its exact value.
            ++t.behaviours["Dezimalzahl ohne geschlossene Form"];
            return std::nullopt;
        }
        auto z = LiesFormel(s);
        if (!z) Aussage("Lesbar", false, zeile);
        return z;
    }
};

// The distinct real zeros of p, for counts.
std::size_t Anzahl(const QPoly& p) {
    // The zero polynomial counts as having no zeros instead of going through root isolation.
    return p.empty() ? 0 : IsolateRealRoots(p).size();
}

// The number of special points: extrema, saddle and inflection points of f.
std::size_t Sonderpunkte(const ExactCurve& c) {
    std::size_t n = 0;
    for (const CriticalPoint& p : c.crit) {
        // A zero of f' where f' changes sign is an extremum, and one where only f'' changes sign
        // is a saddle point. A point where f' does not vanish counts only when f'' vanishes and
        // changes sign there, which is an inflection point. Each critical point adds at most one.
        // Example: 1/4x⁴ − 2x² gives ±2 and 0 from f' and ±2√3/3 from f'', so 5 points.
        const bool f1 = p.left[1] * p.right[1] < 0;
        const bool f2 = p.left[2] * p.right[2] < 0;
        if ((p.zero[1] && (f1 || f2)) || (!p.zero[1] && p.zero[2] && f2)) ++n;
    }
    return n;
}

std::vector<std::string> Glieder(const std::string& liste, std::string_view trenner) {
    std::vector<std::string> r;
    // An empty list such as "{}" gives no parts. Otherwise the part after the last separator is
    // always added, so "a; b" gives {"a", "b"}.
    if (liste.empty()) return r;
    std::size_t a = 0;
    for (std::size_t e; (e = liste.find(trenner, a)) != std::string::npos; a = e + trenner.size())
        r.push_back(liste.substr(a, e - a));
    r.push_back(liste.substr(a));
    return r;
}

} // namespace

// The discussion text is checked against f. Claims and discrepancies go into tally, and each call
// counts one report whether or not any line matches.
void CheckTextbook(const std::string& term, const QPoly& f, const std::string& text, Tally& tally) {
    Pruefer p{term, f, {f, Derivative(f), Derivative(Derivative(f)), Derivative(Derivative(Derivative(f)))}, tally};
    ++tally.reports;
    // Group 1 captures the primes of a derivative. The two expanded forms have none, so they are
    // compared with f itself.
    static const std::regex kPolynom(R"(^(?:Ausmultipliziert: f\(x\)|Kurvenuntersuchung der Funktion f mit f\(x\)|f('{1,3})\(x\)) = (.*)$)");
    static const std::regex kSy(R"(^S_y\(0 \| ([^|]*)\)$)");
    static const std::regex kMenge(R"(^(?:Exakt geschrieben ist die Lösungsmenge|Die Lösungsmenge ist also) \{(.*)\}\.$)");
    static const std::regex kNullstelle(R"(^x (=|≈) (.*): (\S+) Nullstelle, (mit|ohne) Vorzeichenwechsel.*$)");
    static const std::regex kPunkt(R"(^(Hochpunkt|Tiefpunkt|Wendepunkt|Sattelpunkt) ([^(]+)\(([^|]*) \| ([^|]*?)\)(?: ≈ [^(]+\(([^|]*) \| ([^|]*)\))?$)");
    static const std::regex kPunktOhneForm(R"(^(Hochpunkt|Tiefpunkt|Wendepunkt|Sattelpunkt) ≈ [^(]+\(([^|]*) \| ([^)]*)\) \(keine geschlossene Form mit reellen Wurzeln(.*)\)$)");
    static const std::regex kScheitel(R"(^Scheitelpunkt S\(([^|]*) \| ([^|]*)\), Scheitelpunktform.*$)");
    static const std::regex kWert(R"(^f\((.*)\) = (.*?)(?: ≈ (.*))?$)");
    static const std::regex kTafel(R"(^(.*):   f: (\S+)   f': (\S+)   f'': (\S+)$)");
    static const std::regex kTangente(R"(^Tangente in [^(]+\(([^|]*) \| ([^|]*)\): y = mx \+ b mit m = (.*?)(?: ≈ (\S+))? und b = (.*?)(?: ≈ (\S+))?$)");
    static const std::regex kFlaeche(R"(^Zwischen x = (.*) und x = (.*) liegt der Graph (oberhalb|unterhalb) der x-Achse; Flächeninhalt A = (.*?)(?: ≈ (\S+))?$)");
    static const std::regex kIntervalle(R"(^(?:f ist|Der Graph ist) (.*)\.$)");
    static const std::array<const char*, 6> kVielfach = {"", "einfache", "doppelte", "dreifache", "vierfache", "fünffache"};

    // The equation stays set until the next such heading. Before any heading no solution set is
    // checked, because the branch requires a value of 0 or more.
    int gleichung = -1; // the equation whose sets follow: f, f', f''
    bool inWerten = false, inTafel = false, inMonotonie = false, inKruemmung = false;
    std::size_t punkte = 0, spalten = 0;
    std::istringstream in(text);
    std::string zeile;
    std::smatch m;
    while (std::getline(in, zeile)) {
        if (zeile == "Nullstellen:") gleichung = 0;
        if (zeile == "Notwendige Bedingung für Extrem- und Sattelpunkte:") gleichung = 1;
        if (zeile == "Notwendige Bedingung für Wendepunkte:") gleichung = 2;
        // A heading is one word ending in ':'. Each such heading resets all four section flags, so
        // at most one section is open and a heading such as "Nullstellen:" closes it.
        if (zeile.ends_with(":") && zeile.find(' ') == std::string::npos) {
            inWerten = zeile == "Wertetabelle:";
            inTafel = zeile == "Vorzeichentabelle:";
            inMonotonie = zeile == "Monotonie:";
            inKruemmung = zeile == "Krümmung:";
        }
        if (zeile.starts_with("Für x → +∞ gilt f(x) → ")) {
            const int grad = Degree(f);
            // Odd degree flips the sign at −∞. Example: −x³ gives −∞ at +∞ and +∞ at −∞. The line
            // must equal the expected sentence exactly.
            const int plus = sgn(f.back());
            const int minus = grad % 2 == 0 ? plus : -plus;
            const auto zeichen = [](int v) { return v > 0 ? std::string("+∞") : std::string("−∞"); };
            p.Aussage("Verhalten", zeile == "Für x → +∞ gilt f(x) → " + zeichen(plus) + ", für x → −∞ gilt f(x) → " +
                                                zeichen(minus) + ".", zeile);
        } else if (zeile.starts_with("Der Graph ist achsensymmetrisch zur y-Achse") ||
                   zeile.starts_with("Der Graph ist punktsymmetrisch zum Ursprung") ||
                   zeile.starts_with("Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung")) {
            // Any nonzero odd-power coefficient rules out axis symmetry, and any nonzero
            // even-power coefficient rules out point symmetry. The claim holds when each symmetry
            // is mentioned exactly when it holds, so "keine Symmetrie" is true only for a
            // polynomial that is neither even nor odd.
            bool gerade = true, ungerade = true;
            for (std::size_t k = 0; k < f.size(); ++k)
                if (f[k] != 0) (k % 2 == 0 ? ungerade : gerade) = false;
            const bool y = zeile.find("achsensymmetrisch zur y-Achse") != std::string::npos;
            const bool o = zeile.find("punktsymmetrisch zum Ursprung") != std::string::npos;
            p.Aussage("Symmetrie", y == gerade && o == ungerade, zeile);
        } else if (std::regex_match(zeile, m, kPolynom)) {
            const std::size_t i = m[1].length();
            const auto q = SchulPolynom(m[2]);
            p.Aussage("Polynom", q && *q == p.d[i], zeile);
        } else if (std::regex_match(zeile, m, kSy)) {
            if (const auto y = p.Zahl(m[1], zeile)) p.Aussage("S_y", *y == Algebraisch(Eval(f, 0)), zeile);
        } else if (gleichung >= 0 && std::regex_match(zeile, m, kMenge)) {
            // The number of printed members must equal the number of distinct real zeros. Each
            // exact member must then be a zero that is strictly greater than the previous exact
            // member.
            const QPoly& q = p.d[static_cast<std::size_t>(gleichung)];
            const std::vector<std::string> glieder = Glieder(m[1], "; ");
            p.Aussage("Lösungsmenge", glieder.size() == Anzahl(q), zeile);
            std::optional<Algebraisch> vorher;
            for (const std::string& g : glieder) {
                if (g.starts_with("≈ ")) continue; // a decimal: its zero line says where it lies
                const auto x = p.Zahl(g, zeile);
                if (!x) continue;
                p.Aussage("Lösungsmenge", Wert(q, *x).Vorzeichen() == 0 && (!vorher || *vorher < *x), zeile);
                vorher = x;
            }
        } else if (std::regex_match(zeile, m, kNullstelle)) {
            // An unknown multiplicity word leaves v at 0 and fails the claim. "mit
            // Vorzeichenwechsel" must go with odd v.
            const std::string wort = m[3];
            int v = 0;
            for (std::size_t k = 1; k < kVielfach.size(); ++k)
                if (wort == kVielfach[k]) v = static_cast<int>(k);
            const bool wechsel = m[4] == "mit";
            p.Aussage("Vielfachheit", v > 0 && wechsel == (v % 2 == 1), zeile);
            if (m[1] == "=") {
                // An exact zero's multiplicity equals the order of the first derivative that does
                // not vanish there.
                if (const auto x = p.Zahl(m[2], zeile)) p.Aussage("Vielfachheit", ErsteNichtNull(f, *x, 0) == v, zeile);
            } else {
                // A decimal: f has a zero of odd multiplicity within its rounding (sign change) when
                // the text says so.
                const auto d = LiesDezimal(m[2]);
                if (!d) {
                    p.Aussage("Lesbar", false, zeile);
                    continue;
                }
                // A claimed sign change must show up between the two ends of the decimal's
                // rounding interval. A zero claimed without a sign change is not checked this way.
                const mpq_class h = Halb(d->second);
                const bool da = SignAt(f, d->first - h) * SignAt(f, d->first + h) < 0;
                p.Aussage("Nullstelle gerundet", !wechsel || da, zeile);
                // Its enclosure holds a zero of f and proves the decimal.
                const auto g = Einschluss(zeile, "x");
                p.Aussage("Einschluss", g && BelegtDezimale(*g, m[2]) && NullstelleDarin(SquareFree(f), *g), zeile);
            }
        } else if (std::regex_match(zeile, m, kPunktOhneForm)) {
            // Points without a closed form still count toward the completeness check at the end.
            ++punkte;
            ++p.t.behaviours["Punkt ohne geschlossene Form"];
            // x is a zero of f' (f'' for an inflection point) inside its enclosure, or else inside
            // the rounding of its decimal; y = f(x) inside its enclosure. Both enclosures prove
            // their decimals.
            const QPoly q = SquareFree(p.d[m[1] == "Wendepunkt" ? 2 : 1]);
            const auto gx = Einschluss(m[4], "x");
            const auto gy = Einschluss(m[4], "y");
            // Without an x enclosure, the rounding interval of the printed x decimal serves as the
            // enclosure.
            std::optional<Grenzen> stelle = gx;
            if (!stelle) {
                if (const auto d = LiesDezimal(m[2]))
                    stelle = Grenzen{d->first - Halb(d->second), d->first + Halb(d->second), d->second};
            }
            // At least one enclosure must be present, every present one must prove its decimal,
            // and the x stretch must hold a zero of q.
            p.Aussage("Einschluss", (gx || gy) && (!gx || BelegtDezimale(*gx, m[2])) && (!gy || BelegtDezimale(*gy, m[3])) &&
                                        stelle && NullstelleDarin(q, *stelle), zeile);
            // The y value is checked only against a y enclosure and only once a zero is known to
            // lie in the x stretch.
            if (!gy || !stelle || !NullstelleDarin(q, *stelle)) continue;
            RealRoot x{stelle->a, stelle->b, q};
            // Narrowing to width 10⁻³⁰ makes the spread L·(hi − lo) from Wertebereich small enough
            // for the f range to fit inside a six-place y enclosure.
            x.RefineTo(mpq_class(1, mpz_class("1000000000000000000000000000000")));
            // If refinement hits the zero exactly, its value is the exact f there.
            const auto [unten, oben] = x.Exact() ? std::pair{Eval(f, x.lo), Eval(f, x.lo)} : Wertebereich(f, x.lo, x.hi);
            p.Aussage("Einschluss", gy->a <= unten && oben <= gy->b, zeile);
        } else if (std::regex_match(zeile, m, kPunkt)) {
            ++punkte;
            const auto x = p.Zahl(m[3], zeile);
            const auto y = p.Zahl(m[4], zeile);
            if (!x || !y) continue;
            // The printed y must equal f at the printed x exactly.
            p.Aussage("Punkt", *y == Wert(f, *x), zeile);
            // k is the order of the first nonvanishing derivative from f' on, and k2 the same from
            // f'' on.
            const int k = ErsteNichtNull(f, *x, 1);
            const int k2 = ErsteNichtNull(f, *x, 2);
            QPoly dk = f;
            // Builds f^(k). When k is −1 the loop does not run and vz is taken as 0.
            for (int j = 0; j < k && !dk.empty(); ++j) dk = Derivative(dk);
            const int vz = k < 0 ? 0 : Wert(dk, *x).Vorzeichen();
            bool art = false;
            // Even k with f^(k)(x) < 0 is a maximum. Example: 1/4x⁴ − 2x² at 0 has k = 2 and
            // f''(0) = −4, so it is a Hochpunkt. A saddle needs odd k ≥ 3. An inflection point
            // needs f' ≠ 0 (k == 1) and an odd first nonvanishing order from f'' on, such as f'''
            // ≠ 0 at ±2√3/3.
            if (m[1] == "Hochpunkt") art = k >= 2 && k % 2 == 0 && vz < 0;
            if (m[1] == "Tiefpunkt") art = k >= 2 && k % 2 == 0 && vz > 0;
            if (m[1] == "Sattelpunkt") art = k >= 3 && k % 2 == 1;
            if (m[1] == "Wendepunkt") art = k == 1 && k2 % 2 == 1;
            p.Aussage("Punktart", art, zeile);
            // Groups 5 and 6 are the decimals of the "≈ W₁(… | …)" repetition, when the line has
            // one.
            if (m[5].matched) {
                p.Aussage("Dezimale", DezimalStimmt(m[5], x->Naeherung()) && DezimalStimmt(m[6], y->Naeherung()), zeile);
            }
        } else if (std::regex_match(zeile, m, kScheitel)) {
            const auto x = p.Zahl(m[1], zeile);
            const auto y = p.Zahl(m[2], zeile);
            // The vertex must be a zero of f' and lie on the graph.
            if (x && y) p.Aussage("Scheitelpunkt", Wert(p.d[1], *x).Vorzeichen() == 0 && *y == Wert(f, *x), zeile);
        } else if (inWerten && std::regex_match(zeile, m, kWert)) {
            const auto x = p.Zahl(m[1], zeile);
            const auto y = p.Zahl(m[2], zeile);
            if (!x || !y) continue;
            p.Aussage("Wertetabelle", *y == Wert(f, *x), zeile);
            if (m[3].matched) p.Aussage("Dezimale", DezimalStimmt(m[3], y->Naeherung()), zeile);
        } else if (inTafel && std::regex_match(zeile, m, kTafel)) {
            // Every column at a point, exact or approximate, counts toward the column total. Only
            // exact points and stretches are sampled.
            const std::array<int, 3> vz = {Zeichen(m[2].str()), Zeichen(m[3].str()), Zeichen(m[4].str())};
            const std::string wo = m[1];
            std::optional<Algebraisch> stelle;
            if (wo.starts_with("x = ")) {
                ++spalten;
                stelle = p.Zahl(wo.substr(4), zeile);
            } else if (wo.starts_with("x ≈ ")) {
                ++spalten; // a decimal: its zero line holds it against the sign change
            } else if (wo.starts_with("x < ")) {
                // An unbounded stretch is sampled one unit beyond its finite end, and a bounded
                // one at its midpoint. Example: "2 < x < 2√2" is tested at 1 + √2.
                if (const auto a = p.Zahl(wo.substr(4), zeile)) stelle = *a - Algebraisch(mpq_class(1));
            } else if (wo.starts_with("x > ")) {
                if (const auto a = p.Zahl(wo.substr(4), zeile)) stelle = *a + Algebraisch(mpq_class(1));
            } else if (const std::size_t t = wo.find(" < x < "); t != std::string::npos) {
                const auto a = p.Zahl(wo.substr(0, t), zeile);
                const auto b = p.Zahl(wo.substr(t + 7), zeile);
                if (a && b) stelle = (*a + *b) / Algebraisch(mpq_class(2));
            } else {
                // A column heading of no known form is itself a false claim.
                p.Aussage("Vorzeichentabelle", false, zeile);
            }
            if (!stelle) continue;
            bool stimmt = true;
            // All three printed signs must match f, f' and f'' at the sample point.
            for (std::size_t i = 0; i < 3; ++i) stimmt = stimmt && Wert(p.d[i], *stelle).Vorzeichen() == vz[i];
            p.Aussage("Vorzeichentabelle", stimmt, zeile);
        } else if ((inMonotonie || inKruemmung) && std::regex_match(zeile, m, kIntervalle)) {
            // "streng monoton fallend auf I und auf J und streng monoton steigend auf K"
            static const std::regex kTeil(R"((steigend|fallend|linksgekrümmt|rechtsgekrümmt) auf ((?:[\]\[][^\]\[]*[\]\[](?: und auf )?)+))");
            static const std::regex kIntervall(R"([\]\[]([^;]*); ([^\]\[]*)[\]\[])");
            const std::string satz = m[1];
            for (std::sregex_iterator t(satz.begin(), satz.end(), kTeil), e; t != e; ++t) {
                const std::string wort = (*t)[1];
                // Rising and left-curved claim positive f' or f''. Falling and right-curved claim
                // negative.
                const int soll = wort == "steigend" || wort == "linksgekrümmt" ? 1 : -1;
                const QPoly& q = p.d[inMonotonie ? 1 : 2];
                const std::string teile = (*t)[2];
                for (std::sregex_iterator i(teile.begin(), teile.end(), kIntervall); i != e; ++i) {
                    const std::string a = (*i)[1], b = (*i)[2];
                    const bool links = a.find("∞") != std::string::npos, rechts = b.find("∞") != std::string::npos;
                    std::optional<Algebraisch> stelle;
                    if (links && rechts) {
                        // A point where f' (f'') does not vanish: they have finitely many zeros.
                        for (long k = 0; !stelle || Wert(q, *stelle).Vorzeichen() == 0; ++k) stelle = Algebraisch(mpq_class(k));
                    }
                    else if (links) { if (const auto y = p.Zahl(b, zeile)) stelle = *y - Algebraisch(mpq_class(1)); }
                    else if (rechts) { if (const auto y = p.Zahl(a, zeile)) stelle = *y + Algebraisch(mpq_class(1)); }
                    else {
                        const auto u = p.Zahl(a, zeile), v = p.Zahl(b, zeile);
                        if (u && v) stelle = (*u + *v) / Algebraisch(mpq_class(2));
                    }
                    if (stelle) p.Aussage(inMonotonie ? "Monotonie" : "Krümmung", Wert(q, *stelle).Vorzeichen() == soll, zeile);
                    // The finite ends are zeros of f' (f'').
                    for (const std::string* ende : {&a, &b}) {
                        if (ende->find("∞") != std::string::npos) continue;
                        if (const auto z = p.Zahl(*ende, zeile))
                            p.Aussage(inMonotonie ? "Monotonie" : "Krümmung", Wert(q, *z).Vorzeichen() == 0, zeile);
                    }
                }
            }
        } else if (std::regex_match(zeile, m, kTangente)) {
            const auto x = p.Zahl(m[1], zeile), y = p.Zahl(m[2], zeile);
            const auto k = p.Zahl(m[3], zeile), b = p.Zahl(m[5], zeile);
            if (!x || !y || !k || !b) continue;
            p.Aussage("Tangente", *k == Wert(p.d[1], *x) && *b == *y - *k * *x && *y == Wert(f, *x), zeile);
            if (m[4].matched) p.Aussage("Dezimale", DezimalStimmt(m[4], k->Naeherung()), zeile);
            if (m[6].matched) p.Aussage("Dezimale", DezimalStimmt(m[6], b->Naeherung()), zeile);
        } else if (std::regex_match(zeile, m, kFlaeche)) {
            const auto a = p.Zahl(m[1], zeile), b = p.Zahl(m[2], zeile), inhalt = p.Zahl(m[4], zeile);
            if (!a || !b || !inhalt) continue;
            QPoly F{mpq_class(0)};
            // Antiderivative with F(0) = 0: coefficient k of f moves to k + 1 divided by k + 1.
            // Example: 1/4x⁴ − 2x² gives 1/20x⁵ − 2/3x³, so F(2√2) − F(0) = 32√2/5 − 32√2/3 =
            // −64√2/15, which is the area 64√2/15 below the axis.
            for (std::size_t k = 0; k < f.size(); ++k) F.push_back(f[k] / static_cast<unsigned long>(k + 1));
            const Algebraisch integral = Wert(F, *b) - Wert(F, *a);
            const bool oberhalb = m[3] == "oberhalb";
            // Both ends must be zeros of f, the sign of the integral must match the side of the
            // axis, and the area must equal the integral or its negative.
            p.Aussage("Fläche", Wert(f, *a).Vorzeichen() == 0 && Wert(f, *b).Vorzeichen() == 0 &&
                                    integral.Vorzeichen() == (oberhalb ? 1 : -1) &&
                                    *inhalt == (oberhalb ? integral : -integral), zeile);
            if (m[5].matched) p.Aussage("Dezimale", DezimalStimmt(m[5], inhalt->Naeherung()), zeile);
        }
    }
    // Complete: every special point listed, a column for every distinct zero of f, f', f''.
    const ExactCurve kurve = AnalyseRational(f);
    // Each special point of f must be listed once, and the sign table must have one column per
    // distinct zero of f, f' and f''.
    p.Aussage("Punkte vollständig", punkte == Sonderpunkte(kurve), "Anzahl der Punkte");
    p.Aussage("Vorzeichentabelle vollständig", spalten == kurve.crit.size(), "Anzahl der Spalten");
}

} // namespace claims
