/*
 * Turns a Steckbrief task into a linear system in the polynomial's coefficients, solves it and
 * writes the whole German solution text. Loesen(int, string_view) checks the degree and reads the
 * conditions. Loesen(Aufgabe) writes the Ansatz, derives each condition's equations through
 * Gleichungen and Ableitungsgleichung, and hands them to GaussLoesen. The unknowns a, b, c, ...
 * run from the highest power down, while koeff vectors are indexed by power (koeff[p] multiplies
 * x^p), so results are reversed on the way out. A unique solution is then checked by Probe and
 * prepared for the curve analysis by UebergabeFuer.
 */
#include "steckbrief/steckbrief.h"

#include "core/int_helpers.h"

#include <climits>

namespace quadrova::steckbrief {

namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kBuchstaben = "abcdef"; // the coefficients, highest power first

// p! / (p - k)!: the factor that the k-th derivative puts before x^(p-k).
mpz_class Fallend(int p, int k) {
    // Product p·(p−1)·…·(p−k+1): k = 0 gives 1, and p = 3, k = 2 gives 6, the factor in (x³)'' =
    // 6x. Callers here pass only k ≤ p.
    mpz_class f = 1;
    for (int i = 0; i < k; ++i) f *= p - i;
    return f;
}

mpq_class Potenz(const mpq_class& x, int e) {
    mpq_class r(1);
    for (int i = 0; i < e; ++i) r *= x;
    return r;
}

std::vector<std::string> Unbekannte(int grad) {
    std::vector<std::string> u;
    // Unknown i is the letter at position i, so degree 5 uses all six letters a to f.
    for (int i = 0; i <= grad; ++i) u.emplace_back(1, kBuchstaben[idx(i)]);
    return u;
}

// f^(k)(x) as a linear form in a, b, c, ...: unknown i multiplies x^(grad - i).
Gleichung Ableitungsgleichung(int grad, int k, const mpq_class& x, const mpq_class& wert) {
    Gleichung g;
    g.koeff.resize(idx(grad + 1));
    // Example: degree 3, k = 1, x = 2 gives 12a + 4b + c + 0d, since (ax³)' = 3a·x² = 12a, and d
    // drops out because its power is below the derivative order.
    for (int i = 0; i <= grad; ++i) {
        const int p = grad - i;
        if (p >= k) g.koeff[idx(i)] = mpq_class(Fallend(p, k)) * Potenz(x, p - k);
    }
    g.rechts = wert;
    return g;
}

struct Herleitung {
    std::string herkunft; // "f(2) = 4"
    Gleichung g;
};

// The equations that one condition stands for.
std::vector<Herleitung> Gleichungen(const Bedingung& b, int grad) {
    std::vector<Herleitung> h;
    // Each helper appends one equation with its source text; Wert, Punkt and Nullstelle treat a
    // missing y as 0.
    const auto wert = [&](int k, const mpq_class& y) {
        h.push_back({Ableitung(k) + "(" + Zahl(b.x) + ") = " + Zahl(y), Ableitungsgleichung(grad, k, b.x, y)});
    };
    const auto verschwindet = [&](bool gerade) {
        // Sets the coefficient of x^p, stored at index grad − p, to 1 with right side 0, giving
        // one equation per odd or even power: for degree 4, axis symmetry gives b = 0 and d = 0.
        for (int p = gerade ? 0 : 1; p <= grad; p += 2) {
            Gleichung g;
            g.koeff.resize(idx(grad + 1));
            g.koeff[idx(grad - p)] = 1;
            h.push_back({(p == 0 ? std::string("das absolute Glied") : XPotenz(p)) + " entfällt", g});
        }
    };
    switch (b.art) {
    case Art::Wert:
        wert(b.ableitung, b.y.value_or(0));
        break;
    case Art::Punkt:
    case Art::Nullstelle:
        wert(0, b.y.value_or(0));
        break;
    case Art::Hochpunkt:
    case Art::Tiefpunkt:
    case Art::Extrempunkt:
    case Art::Sattelpunkt:
        // y is optional for these point kinds: H(a) gives only f'(a) = 0, while H(a|b) adds f(a) =
        // b first. The saddle point also needs f''(a) = 0.
        if (b.y) wert(0, *b.y);
        wert(1, 0);
        if (b.art == Art::Sattelpunkt) wert(2, 0);
        break;
    case Art::Wendepunkt:
        if (b.y) wert(0, *b.y);
        wert(2, 0);
        break;
    case Art::Tangente:
        // The tangent touches at x, so f(x) equals the line's value there and f'(x) equals its
        // slope m.
        wert(0, b.m * b.x + b.c);
        wert(1, b.m);
        break;
    case Art::Achsensymmetrie: // f(-x) = f(x): no odd power
        verschwindet(false);
        break;
    case Art::Punktsymmetrie: // f(-x) = -f(x): no even power
        verschwindet(true);
        break;
    }
    return h;
}

std::string Ansatz(int grad, int bisAbleitung) {
    std::string t = "Ansatz:\n";
    const auto u = Unbekannte(grad);
    // Lists f and its derivatives up to bisAbleitung, never past the degree.
    for (int k = 0; k <= bisAbleitung && k <= grad; ++k) {
        std::vector<Summand> s;
        for (int i = 0; i <= grad; ++i) {
            const int p = grad - i;
            if (p >= k) s.push_back({mpq_class(Fallend(p, k)), u[idx(i)] + XPotenz(p - k)});
        }
        t += "  " + Ableitung(k) + "(x) = " + Summe(s) + "\n";
    }
    return t;
}

// f_t(x) = (3 − 3t)x² + tx + 1: coefficients that depend on the parameters, highest power first.
std::string ScharText(const std::vector<Affin>& werte, const std::vector<std::string>& parameter) {
    const int grad = static_cast<int>(werte.size()) - 1;
    std::string t;
    for (int i = 0; i <= grad; ++i) {
        const Affin& w = werte[idx(i)];
        const int p = grad - i;
        std::string rumpf;
        // A single-summand coefficient stays bare with the power attached, so 2t before x² gives
        // "2tx²", and a zero coefficient is left out. Any other coefficient is parenthesized, as
        // in "(3 − 3t)x²".
        if (IstEinfach(w)) {
            Summand s{w.konstante, XPotenz(p)};
            for (std::size_t j = 0; j < w.anteil.size(); ++j) {
                if (sgn(w.anteil[j]) != 0) s = {w.anteil[j], parameter[j] + XPotenz(p)};
            }
            if (sgn(s.faktor) == 0) continue;
            rumpf = Summe({s});
        } else {
            rumpf = "(" + AffinText(w, parameter) + ")" + XPotenz(p);
        }
        // Summe puts a leading minus directly on the term; it is moved into the separator so the
        // join reads " − " and not " + −".
        const bool negativ = rumpf.compare(0, kMinus.size(), kMinus) == 0;
        if (negativ) rumpf.erase(0, kMinus.size());
        if (t.empty()) {
            t = negativ ? std::string(kMinus) + rumpf : rumpf;
        } else {
            t += (negativ ? " " + std::string(kMinus) + " " : " + ") + rumpf;
        }
    }
    return t.empty() ? "0" : t;
}

std::string Bedingungsanzahl(std::size_t n) {
    return n == 1 ? "Es fehlt 1 Bedingung" : "Es fehlen " + std::to_string(n) + " Bedingungen";
}

int TatsaechlicherGrad(const std::vector<mpq_class>& koeff) {
    // Returns the highest power with a non-zero coefficient, or −1 when all coefficients are 0.
    for (int p = static_cast<int>(koeff.size()) - 1; p >= 0; --p) {
        if (sgn(koeff[idx(p)]) != 0) return p;
    }
    return -1;
}

} // namespace

mpq_class AbleitungsWert(const std::vector<mpq_class>& koeff, int k, const mpq_class& x) {
    mpq_class s;
    // Horner scheme on the k-th derivative: each step multiplies by x and adds the falling factor
    // times koeff[p]. For koeff of x³ with k = 1 and x = 2 the steps give 3, then 6, then 12 =
    // 3·2². An order above the degree leaves the sum at 0.
    for (int p = static_cast<int>(koeff.size()) - 1; p >= k; --p) {
        s = s * x + mpq_class(Fallend(p, k)) * koeff[idx(p)];
    }
    return s;
}

std::string PolynomText(const std::vector<mpq_class>& koeff) {
    std::vector<Summand> s;
    for (int p = static_cast<int>(koeff.size()) - 1; p >= 0; --p) s.push_back({koeff[idx(p)], XPotenz(p)});
    return Summe(s);
}

Uebergabe UebergabeFuer(const std::vector<mpq_class>& koeff) {
    Uebergabe u;
    const int grad = TatsaechlicherGrad(koeff);
    if (grad < 3 || grad > 5) {
        u.grund = "Die Kurvenuntersuchung gibt es nur für Polynome 3. bis 5. Grades.";
        return u;
    }
    // Folds every denominator into u.faktor by lcm, so each coefficient times the factor is an
    // integer: ½x³ − x + 1/3 becomes 3x^3-6x+2.
    for (const auto& k : koeff) mpz_lcm(u.faktor.get_mpz_t(), u.faktor.get_mpz_t(), k.get_den_mpz_t());
    std::string term;
    for (int p = grad; p >= 0; --p) {
        const mpz_class c = koeff[idx(p)].get_num() * (u.faktor / koeff[idx(p)].get_den());
        if (c == 0) continue;
        // The analysis reads coefficients in the 32-bit range.
        if (abs(c) > INT_MAX) {
            u.grund = "Die Koeffizienten sind für die Kurvenuntersuchung zu groß.";
            return u;
        }
        const mpz_class b = abs(c);
        // Plain ASCII term: a sign goes before every term except a positive first one, and a
        // coefficient 1 is written only for the constant.
        term += sgn(c) < 0 ? "-" : term.empty() ? "" : "+";
        if (b != 1 || p == 0) term += b.get_str();
        if (p >= 1) term += "x";
        if (p >= 2) term += "^" + std::to_string(p);
    }
    u.moeglich = true;
    u.term = term;
    if (u.faktor != 1) {
        u.hinweis = "gestreckt mit Faktor " + u.faktor.get_str() +
                    "; Lage der Null-, Extrem- und Wendestellen unverändert";
    }
    return u;
}

Ergebnis Loesen(const Aufgabe& a) {
    Ergebnis e;
    const int n = a.grad;
    const auto u = Unbekannte(n);
    std::string& t = e.text;
    t += "Steckbrief: ganzrationale Funktion " + std::to_string(n) + ". Grades\n\n";

    // Starts at 2 so the Ansatz always shows f, f' and f''; a Wert condition on a higher
    // derivative extends the list.
    int hoechste = 2;
    for (const auto& b : a.bedingungen) {
        if (b.art == Art::Wert) hoechste = std::max(hoechste, b.ableitung);
    }
    t += Ansatz(n, hoechste) + "\n";

    t += "Bedingungen und Gleichungen:\n";
    std::vector<Gleichung> system;
    for (const auto& b : a.bedingungen) {
        t += "  " + b.text + "\n";
        for (auto& [herkunft, g] : Gleichungen(b, n)) {
            // Names follow the order of derivation, matching the numbering that GaussLoesen gives
            // the same equations.
            g.name = Roemisch(static_cast<int>(system.size()) + 1);
            t += "    " + g.name + "  " + herkunft + ":  " + GleichungText(g, u) + "\n";
            system.push_back(std::move(g));
        }
    }
    t += "\n";

    const Systemloesung l = GaussLoesen(std::move(system), u);
    t += l.text + "\n";
    e.art = l.art;

    if (l.art == Loesbarkeit::Keine) {
        t += "Die Bedingungen widersprechen sich: " + l.widerspruch + ".\n";
        t += "Es gibt keine ganzrationale Funktion " + std::to_string(n) + ". Grades mit diesen Eigenschaften.\n";
        return e;
    }

    std::string werte;
    for (int i = 0; i <= n; ++i) {
        werte += (i == 0 ? "" : ", ") + u[idx(i)] + " = " + AffinText(l.werte[idx(i)], l.parameter);
    }

    if (l.art == Loesbarkeit::Unendlich) {
        // werte runs from a (the highest power) down, while schar is stored by power, hence the
        // reversal.
        e.schar.assign(l.werte.rbegin(), l.werte.rend());
        e.parameter = l.parameter;
        std::string index;
        for (const auto& p : l.parameter) index += (index.empty() ? "" : ",") + p;
        t += "Das Gleichungssystem hat unendlich viele Lösungen: " + Bedingungsanzahl(l.freie.size()) +
             " für eine eindeutige Funktion.\n";
        t += "Lösungsschar: " + werte + "\n";
        t += "f_" + index + "(x) = " + ScharText(l.werte, l.parameter) + "\n";
        t += "\nProbe: entfällt, die Funktion ist nicht eindeutig bestimmt.\n";
        return e;
    }

    // With no free unknown every value is its constant; koeffizienten[p] takes unknown n − p.
    for (int p = 0; p <= n; ++p) e.koeffizienten.push_back(l.werte[idx(n - p)].konstante);
    t += "Ergebnis: " + werte + "\n";
    t += "f(x) = " + PolynomText(e.koeffizienten) + "\n";
    const int grad = TatsaechlicherGrad(e.koeffizienten);
    // Conditions can force a = 0, so the real degree may be lower, or f may be the zero function.
    if (grad < n) {
        t += "Hinweis: Der Koeffizient a ist 0; f hat nicht den Grad " + std::to_string(n) +
             (grad < 0 ? ", sondern ist die Nullfunktion.\n" : ", sondern den Grad " + std::to_string(grad) + ".\n");
    }

    t += "\nProbe:\n";
    e.probe = Probe(a, e.koeffizienten, t);
    if (e.probe) {
        t += "Probe bestanden.\n";
    } else {
        t += "Probe nicht bestanden: Die einzige Lösung des Gleichungssystems hat nicht alle geforderten "
             "Punkte. Die Aufgabe hat im schulischen Sinn keine Lösung.\n";
    }
    // Computed even when the probe fails; UebergabeFuer checks only the real degree and the size
    // of the numbers.
    e.uebergabe = UebergabeFuer(e.koeffizienten);
    return e;
}

Lauf Loesen(int grad, std::string_view bedingungen) {
    Lauf lauf;
    if (grad < kMinGrad || grad > kMaxGrad) {
        lauf.fehler.push_back("Der Grad muss zwischen 2 und 5 liegen.");
        return lauf;
    }
    Gelesen g = BedingungenLesen(bedingungen);
    for (const auto& f : g.fehler) lauf.fehler.push_back(f.meldung());
    // The empty-task message is added only when reading found no errors, and solving runs only
    // when there are no messages at all.
    if (g.fehler.empty() && g.bedingungen.empty()) lauf.fehler.emplace_back("Es ist keine Bedingung angegeben.");
    if (lauf.fehler.empty()) lauf.ergebnis = Loesen(Aufgabe{grad, std::move(g.bedingungen)});
    return lauf;
}

} // namespace quadrova::steckbrief
