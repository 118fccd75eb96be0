/*
 * Writes the school-style solution of f(x) = 0, f'(x) = 0 or f''(x) = 0 as German sentences.
 * LehrbuchGleichungLoesen either clears denominators or walks the typed factors by the
 * zero-product rule, then hands each integer polynomial to Schulmethoden. Schulmethoden tries, in
 * order: the classic solver, factoring out x, rational zeros with polynomial division, and the
 * linear, p-q, pure and biquadratic cases. If none of these finishes, it states the exact real
 * zeros. Every zero is printed through Anzeigen, so its text matches the scheme, and the result
 * records whether school methods finished.
 */
#include "analysis/textbook_equations.h"

#include "core/int_helpers.h"
#include "core/school_term_text.h"
#include "solver/school_solver.h"

#include <array>
#include <climits>
#include <cstdint>

namespace quadrova {

namespace {

using exact::Algebraisch;
using exact::RationalesPolynom;
using Poly = std::vector<mpz_class>;

// Indexed by the derivative order, so the caller's ableitung must be 0, 1 or 2.
constexpr std::array<const char*, 3> kName = {"f(x)", "f'(x)", "f''(x)"};

std::string Vielfach(int v) {
    static constexpr std::array<const char*, 6> kWort = {"", "einfache", "doppelte", "dreifache", "vierfache",
                                                         "fünffache"};
    // Multiplicities 1 to 5 get a word; any other value, for example 7, becomes "7-fache".
    return v >= 1 && v <= 5 ? kWort[static_cast<std::size_t>(v)] : std::to_string(v) + "-fache";
}

RationalesPolynom AlsPolynom(const Poly& q) {
    std::vector<mpq_class> k;
    k.reserve(q.size());
    for (const mpz_class& c : q) k.emplace_back(c);
    return RationalesPolynom(std::move(k));
}

// The degree comes from the size alone, so zero leading coefficients must be removed by Kuerzen
// first; an empty q gives −1.
int Grad(const Poly& q) {
    return static_cast<int>(q.size()) - 1;
}

// Coefficients are stored from x⁰ upward, so the leading zeros are at the back.
void Kuerzen(Poly& q) {
    while (!q.empty() && q.back() == 0) q.pop_back();
}

// The least common denominator of p's coefficients and N·p.
std::pair<mpz_class, Poly> Ganz(const RationalesPolynom& p) {
    // Example: 1/3 + 1/2 x² has denominators 3, 1 and 2, so n = 6 and q = {2, 0, 3}.
    mpz_class n = 1;
    for (const mpq_class& c : p.Koeffizienten()) mpz_lcm(n.get_mpz_t(), n.get_mpz_t(), c.get_den_mpz_t());
    Poly q;
    for (const mpq_class& c : p.Koeffizienten()) q.emplace_back(c.get_num() * (n / c.get_den()));
    return {n, q};
}

std::string Gleichung(const Poly& q) {
    return SchulPolynom(AlsPolynom(q)) + " = 0";
}

// The displays of the zeros of one equation: looked up among the scheme's exact values, so a zero
// is written the same here as in every other section.
class Anzeigen {
public:
    Anzeigen(const std::vector<exact::Nullstelle>& nullstellen, const std::vector<schema::ExakteZahl>& zahlen)
        : nullstellen_(nullstellen), zahlen_(zahlen) {}

    // Matches by exact equality with the scheme's zeros; a zero not found there is formatted from
    // its own value.
    std::string Wert(const Algebraisch& x) const {
        for (std::size_t i = 0; i < nullstellen_.size(); ++i)
            if (nullstellen_[i].x == x) return Text(zahlen_[i]);
        return Text(schema::Zahl(x));
    }

    static std::string Text(const schema::ExakteZahl& z) {
        // A number with a closed-form tree is shown exactly; otherwise its decimal display gets a
        // leading ≈.
        return z.baum ? schema::Anzeige(z) : "\u2248 " + schema::Anzeige(z);
    }

    std::string Menge() const {
        std::string out;
        for (const auto& z : zahlen_) out += (out.empty() ? "" : "; ") + Text(z);
        return "{" + out + "}";
    }

    // "x = 2 und x = −1", exact values where there are closed forms.
    std::string Loesungen(const Poly& q) const {
        std::string out;
        const auto nst = exact::ReelleNullstellen(q);
        for (std::size_t i = 0; i < nst.size(); ++i) {
            // Commas go between the zeros and " und " before the last, so three zeros read "x = a,
            // x = b und x = c".
            if (i > 0) out += i + 1 == nst.size() ? " und " : ", ";
            const std::string w = Wert(nst[i].x);
            // An approximate value already starts with ≈, so it reads "x ≈ …" instead of "x = ≈
            // …".
            out += w.starts_with("\u2248") ? "x " + w : "x = " + w;
        }
        return out;
    }

    // The real zeros are recomputed on each call; only their count is kept.
    std::size_t Anzahl(const Poly& q) const { return exact::ReelleNullstellen(q).size(); }

private:
    const std::vector<exact::Nullstelle>& nullstellen_;
    const std::vector<schema::ExakteZahl>& zahlen_;
};

// The classic solver's sentences when it solves the equation completely; empty otherwise.
std::optional<std::vector<std::string>> KlassischGeloest(const Poly& q) {
    // Only degree up to 5 and coefficients in the int32 range go to the classic solver; anything
    // else falls through to the school steps.
    if (Grad(q) > 5) return std::nullopt;
    IntVec a{};
    for (std::size_t k = 0; k < q.size(); ++k) {
        if (q[k] < INT32_MIN || q[k] > INT32_MAX) return std::nullopt;
        a[k] = q[k].get_si();
    }
    // Each call uses a fresh, initialised state so no earlier run leaks into this one.
    AnalysisState st;
    init(st);
    SolArray lsg{};
    Saetze saetze;
    Loesung012345(st, a, lsg, saetze);
    // The sentences are used when st.lkomplett is set or lsg[0] equals −1; otherwise Schulmethoden
    // continues with its own steps.
    if (!st.lkomplett && lsg[0] != -1) return std::nullopt;
    return SatzTexte(saetze);
}

// q divided by (b x - a)^m, exactly (the rational zero a/b in lowest terms).
Poly Dividiert(Poly q, const mpq_class& z, int m) {
    const mpz_class& a = z.get_num();
    const mpz_class& b = z.get_den();
    for (int j = 0; j < m; ++j) {
        // synthetic division by (b x - a): from the top, c_k = (q_(k+1) + a c_(k+1)) / b
        const int n = Grad(q);
        Poly c(static_cast<std::size_t>(n), 0);
        mpz_class rest = 0;
        for (int k = n - 1; k >= 0; --k) {
            const auto ku = static_cast<std::size_t>(k);
            const mpz_class oben = q[ku + 1] + rest;
            c[ku] = oben / b; // exact: b x - a is a factor of q
            rest = a * c[ku];
        }
        q = std::move(c);
    }
    return q;
}

// Builds b x − a from z = a/b, so z = −1/2 prints "(2x + 1)"; a multiplicity of 2 or more adds a
// superscript.
std::string Linearfaktor(const mpq_class& z, int m) {
    // (x − 2), (2x + 1)
    RationalesPolynom l({mpq_class(-z.get_num()), mpq_class(z.get_den())});
    std::string t = "(" + SchulPolynom(l) + ")";
    if (m >= 2) t += Hochgestellt(static_cast<unsigned>(m));
    return t;
}

// True when every odd-power coefficient is zero; together with degree 4 this marks a biquadratic
// equation.
bool NurGeradePotenzen(const Poly& q) {
    for (std::size_t k = 1; k < q.size(); k += 2)
        if (q[k] != 0) return false;
    return true;
}

// Only the constant and the leading coefficient may be nonzero, as in x³ − 8.
bool Rein(const Poly& q) {
    for (std::size_t k = 1; k + 1 < q.size(); ++k)
        if (q[k] != 0) return false;
    return true;
}

// The school methods on the integer polynomial q (q != 0); false when they cannot finish.
bool Schulmethoden(Poly q, const Anzeigen& anzeigen, std::vector<std::string>& saetze) {
    // Trimmed first so that every degree test below sees the true degree; since q is nonzero,
    // degree 0 means a nonzero constant.
    Kuerzen(q);
    if (Grad(q) == 0) {
        saetze.push_back("Die Gleichung " + Gleichung(q) + " hat keine Lösung.");
        return true;
    }
    // When the classic solver finishes, its sentences replace every school step.
    if (auto klassisch = KlassischGeloest(q)) {
        saetze.insert(saetze.end(), klassisch->begin(), klassisch->end());
        return true;
    }
    // Factoring out x.
    std::size_t k = 0;
    while (q[k] == 0) ++k;
    if (k > 0) {
        Poly r(q.begin() + static_cast<std::ptrdiff_t>(k), q.end());
        const std::string xk = k == 1 ? "x" : "x" + Hochgestellt(static_cast<unsigned>(k));
        saetze.push_back("Die Gleichung " + Gleichung(q) + " hat erkennbar 0 als Lösung; Ausklammern von " + xk +
                         " ergibt " + xk + "\u00B7(" + SchulPolynom(AlsPolynom(r)) + ") = 0.");
        q = std::move(r);
        // If only c·xᵏ remained, 0 is the sole solution and nothing is left to solve.
        if (Grad(q) == 0) return true;
    }
    // Rational zeros among the divisors, divided off.
    if (Grad(q) >= 3) {
        const auto rational = exact::RationaleNullstellen(q);
        if (!rational.empty()) {
            std::string liste;
            for (std::size_t i = 0; i < rational.size(); ++i)
                liste += (i == 0 ? "" : i + 1 == rational.size() ? " und " : ", ") + SchulZahl(rational[i].first);
            saetze.push_back("Eine rationale Lösung p/q hat als Zähler p einen Teiler von " + SchulZahl(q.front()) +
                             " und als Nenner q einen Teiler von " + SchulZahl(q.back()) +
                             "; Einsetzen dieser Zahlen ergibt die Lösung" + (rational.size() > 1 ? "en " : " ") +
                             liste + ".");
            // Each rational zero is divided off as many times as its multiplicity, which lowers
            // the degree by m each time.
            for (const auto& [z, m] : rational) {
                q = Dividiert(q, z, m);
                // the last linear factors leave a constant: nothing more to divide
                if (Grad(q) > 0)
                    saetze.push_back("Polynomdivision durch " + Linearfaktor(z, m) + " ergibt " + Gleichung(q) + ".");
            }
            // If every zero was rational, only a constant remains; otherwise the quotient goes on
            // through the cases below.
            if (Grad(q) == 0) return true;
        } else {
            saetze.push_back("Die Gleichung " + Gleichung(q) +
                             " hat keine rationale Lösung: kein Bruch aus einem Teiler von " + SchulZahl(q.front()) +
                             " und einem Teiler von " + SchulZahl(q.back()) + " erfüllt sie.");
        }
    }
    const int n = Grad(q);
    const std::string g = Gleichung(q);
    if (n == 1) {
        saetze.push_back("Die lineare Gleichung " + g + " hat die Lösung " + anzeigen.Loesungen(q) + ".");
        return true;
    }
    if (n == 2) {
        // Dividing by the leading coefficient gives x² + p x + q. Example: 2x² − 4x − 6 yields p =
        // −2 and q = −3, so (p/2)² − q = 1 + 3 = 4 > 0 and there are two solutions.
        mpq_class p(q[1], q[2]);
        mpq_class qq(q[0], q[2]);
        // GMP does not reduce a quotient built from a numerator and a denominator, so it must be
        // canonicalized before arithmetic and printing.
        p.canonicalize();
        qq.canonicalize();
        const mpq_class d = p * p / 4 - qq;
        std::string satz = "Die quadratische Gleichung " + g + " hat nach der p-q-Formel mit p = " +
                           SchulZahl(p) + " und q = " + SchulZahl(qq) + " wegen (p/2)\u00B2 \u2212 q = " +
                           SchulZahl(d);
        if (d < 0) satz += " < 0 keine Lösung.";
        else if (d == 0) satz += " die Lösung " + anzeigen.Loesungen(q) + ".";
        else satz += " die Lösungen " + anzeigen.Loesungen(q) + ".";
        saetze.push_back(satz);
        return true;
    }
    if (Rein(q)) {
        // The count of exact real zeros decides the wording; x⁴ + 1, for example, gives none.
        const std::size_t a = anzeigen.Anzahl(q);
        saetze.push_back("Die reine Gleichung " + g + (a == 0 ? " hat keine Lösung." : " hat die Lösung" +
                         std::string(a > 1 ? "en " : " ") + anzeigen.Loesungen(q) + "."));
        return true;
    }
    if (n == 4 && NurGeradePotenzen(q)) {
        // Substituting z = x² keeps the coefficients of x⁰, x² and x⁴. Example: x⁴ − 5x² + 4
        // becomes z² − 5z + 4 with z = 1 and z = 4, so x = ±1 and ±2.
        const Poly z = {q[0], q[2], q[4]};
        std::string satz = "Die biquadratische Gleichung " + g + " wird mit z = x\u00B2 zu " +
                           SchulPolynom(AlsPolynom(z), "z") + " = 0";
        std::string zLsg;
        for (const auto& w : exact::ReelleNullstellen(z))
            zLsg += (zLsg.empty() ? "" : " und ") + std::string("z = ") + Anzeigen::Text(schema::Zahl(w.x));
        satz += zLsg.empty() ? ", die keine Lösung hat." : " mit " + zLsg + ".";
        saetze.push_back(satz);
        const std::size_t a = anzeigen.Anzahl(q);
        // The count comes from q itself, so it is zero when no z is positive, and the "kein z
        // positiv" sentence follows.
        saetze.push_back(a == 0 ? std::string("Da kein z positiv ist, hat die Gleichung keine Lösung.")
                                : "Rücksubstitution x = \u00B1\u221Az (für z \u2265 0) ergibt " +
                                      anzeigen.Loesungen(q) + ".");
        return true;
    }
    // No school method applies: the exact zeros are still listed, but the false result marks the
    // equation as not solved by school means.
    saetze.push_back("Mit schulischen Mitteln lässt sich die Gleichung " + g + " nicht weiter lösen.");
    const std::size_t a = anzeigen.Anzahl(q);
    saetze.push_back(a == 0 ? std::string("Sie hat keine reellen Lösungen (exakt bestimmt).")
                            : "Exakt bestimmt hat sie die reellen Lösungen " + anzeigen.Loesungen(q) + ".");
    return false;
}

} // namespace

Lehrbuchgleichung LehrbuchGleichungLoesen(int ableitung, const RationalesPolynom& p,
                                          const SchulFaktorisierung* faktoren,
                                          const schema::ExakteGrundlage& grundlage) {
    // ableitung selects the scheme's zeros and display values for f, f' or f''.
    const auto i = static_cast<std::size_t>(ableitung);
    const Anzeigen anzeigen(grundlage.nullstellen[i], grundlage.zahlen[i]);
    Lehrbuchgleichung g;
    g.ableitung = ableitung;
    auto& saetze = g.saetze;
    // The zero polynomial returns early, with no solution set appended.
    if (p.IstNull()) {
        saetze.push_back("Die Gleichung " + std::string(kName[i]) + " = 0 lautet 0 = 0: alle reellen Zahlen sind Lösungen.");
        return g;
    }
    saetze.push_back("Die Gleichung " + std::string(kName[i]) + " = 0 lautet " + SchulPolynom(p) + " = 0.");
    // With typed factors, each base is solved on its own after the zero-product sentence.
    if (faktoren != nullptr) {
        std::string produkt = SchulFaktoren(*faktoren) + " = 0";
        if (faktoren->konstante != 1)
            saetze.push_back("Division durch " + SchulZahl(faktoren->konstante) + " ergibt " + produkt + ".");
        std::string oder;
        for (const SchulFaktor& f : faktoren->faktoren)
            oder += (oder.empty() ? "" : " oder ") + SchulPolynom(f.basis) + " = 0";
        saetze.push_back("Nach dem Satz vom Nullprodukt ist " + produkt + " genau dann, wenn " + oder + ".");
        for (const SchulFaktor& f : faktoren->faktoren) {
            const auto [nenner, q] = Ganz(f.basis);
            if (nenner != 1)
                saetze.push_back("Multiplikation mit dem Hauptnenner " + nenner.get_str() + " ergibt " + Gleichung(q) + ".");
            // A linear factor is solved directly and leaves schulisch unchanged.
            if (Grad(q) == 1) {
                const std::string l = anzeigen.Loesungen(q);
                std::string satz = Gleichung(q) + " hat die Lösung " + l;
                if (f.exponent >= 2)
                    satz += "; wegen des Exponenten " + std::to_string(f.exponent) + " ist sie eine " +
                            Vielfach(static_cast<int>(f.exponent)) + " Nullstelle";
                saetze.push_back(satz + ".");
                continue;
            }
            // Schulmethoden stands before the &&, so it runs and adds its sentences for every
            // factor; one unfinished factor makes the whole equation unfinished.
            g.schulisch = Schulmethoden(q, anzeigen, saetze) && g.schulisch;
            if (f.exponent >= 2)
                saetze.push_back("Wegen des Exponenten " + std::to_string(f.exponent) +
                                 " zählt jede Lösung von " + Gleichung(q) + " " + std::to_string(f.exponent) +
                                 "-mal so oft.");
        }
    } else {
        const auto [nenner, q] = Ganz(p);
        if (nenner != 1)
            saetze.push_back("Multiplikation mit dem Hauptnenner " + nenner.get_str() + " ergibt " + Gleichung(q) + ".");
        g.schulisch = Schulmethoden(q, anzeigen, saetze);
    }
    // After the classic solver's own closing sentence (with decimals) the set follows exactly.
    const bool klassischGeschlossen = saetze.back().starts_with("Lösungsmenge ist also");
    saetze.push_back(std::string(klassischGeschlossen ? "Exakt geschrieben ist die Lösungsmenge "
                                 : g.schulisch      ? "Lösungsmenge ist also "
                                                    : "Die Lösungsmenge ist also ") +
                     anzeigen.Menge() + ".");
    return g;
}

} // namespace quadrova
