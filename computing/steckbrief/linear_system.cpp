#include "steckbrief/linear_system.h"

#include "core/int_helpers.h"

#include <algorithm>
#include <cstddef>

namespace quadrova::steckbrief {

namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kFolgt = "  \u21d2  ";

int NichtNull(const Gleichung& g) {
    return static_cast<int>(std::count_if(g.koeff.begin(), g.koeff.end(), [](const mpq_class& q) { return sgn(q) != 0; }));
}

bool Ganzzahlig(const Gleichung& g) {
    return g.rechts.get_den() == 1 &&
           std::all_of(g.koeff.begin(), g.koeff.end(), [](const mpq_class& q) { return q.get_den() == 1; });
}

// "II", "3·II", "3/2·II".
std::string Vielfaches(const mpq_class& k, const std::string& name) {
    return k == 1 ? name : Zahl(k) + "\u00b7" + name;
}

// One elimination step: the multiple of the pivot equation p subtracted from r so that column j
// vanishes. With whole numbers on both sides the schoolbook multiplies instead of dividing,
// "3·II − 4·I", and divides the new equation by the common factor of its numbers; a pivot
// equation with one unknown is its value, put into r ("IV mit d = 0").
Gleichung Eliminieren(const Gleichung& r, const Gleichung& p, int j, const std::string& unbekannte,
                      std::string& rechnung) {
    mpq_class k(1);
    mpq_class m = r.koeff[idx(j)] / p.koeff[idx(j)];
    const bool ganz = Ganzzahlig(r) && Ganzzahlig(p);
    if (ganz) {
        const mpz_class& pj = p.koeff[idx(j)].get_num();
        const mpz_class& rj = r.koeff[idx(j)].get_num();
        const mpz_class g = gcd(pj, rj);
        k = mpq_class(mpz_class(abs(pj) / g));
        m = mpq_class(mpz_class(rj * sgn(pj) / g));
    }
    Gleichung neu;
    neu.koeff.resize(r.koeff.size());
    for (std::size_t i = 0; i < r.koeff.size(); ++i) neu.koeff[i] = k * r.koeff[i] - m * p.koeff[i];
    neu.koeff[idx(j)] = 0;
    neu.rechts = k * r.rechts - m * p.rechts;
    // The common factor of the new equation's whole numbers, divided out.
    mpz_class teiler(1);
    if (ganz) {
        teiler = neu.rechts.get_num();
        for (const auto& c : neu.koeff) teiler = gcd(teiler, c.get_num());
        if (teiler > 1) {
            for (auto& c : neu.koeff) c /= teiler;
            neu.rechts /= teiler;
        }
    }
    if (NichtNull(p) == 1) {
        // Putting in a value multiplies only r: a factor that the division takes back again is
        // not written ("V mit b = 0", never "(2·V mit b = 0) : 2").
        const mpz_class gemeinsam = gcd(k.get_num(), teiler);
        k /= gemeinsam;
        teiler /= gemeinsam;
        rechnung = Vielfaches(k, r.name) + " mit " + unbekannte + " = " + Zahl(p.rechts / p.koeff[idx(j)]);
    } else {
        rechnung = Vielfaches(k, r.name) + (sgn(m) < 0 ? " + " : " " + std::string(kMinus) + " ") +
                   Vielfaches(abs(m), p.name);
    }
    if (teiler > 1) rechnung = "(" + rechnung + ") : " + teiler.get_str();
    return neu;
}

// The value w as a factor after a coefficient: "0", "t", "(−3/2)", "(1 − t)".
std::string AlsFaktor(const Affin& w, const std::vector<std::string>& parameter) {
    const std::string s = AffinText(w, parameter);
    const bool negativ = s.compare(0, kMinus.size(), kMinus) == 0;
    return IstEinfach(w) && !negativ ? s : "(" + s + ")";
}

Affin Null(std::size_t parameter) {
    return Affin{0, std::vector<mpq_class>(parameter)};
}

struct Stufe {
    int spalte;
    Gleichung g;
};

} // namespace

std::string GleichungText(const Gleichung& g, const std::vector<std::string>& unbekannte) {
    std::vector<Summand> s;
    for (std::size_t i = 0; i < g.koeff.size() && i < unbekannte.size(); ++i) s.push_back({g.koeff[i], unbekannte[i]});
    return Summe(s) + " = " + Zahl(g.rechts);
}

std::vector<std::string> ParameterNamen(int k) {
    static const std::vector<std::string> kNamen{"p", "q", "r", "s", "t"};
    k = std::clamp(k, 0, static_cast<int>(kNamen.size()));
    return {kNamen.end() - k, kNamen.end()};
}

Systemloesung GaussLoesen(std::vector<Gleichung> system, const std::vector<std::string>& unbekannte) {
    Systemloesung l;
    std::string& t = l.text;
    const int n = static_cast<int>(unbekannte.size());
    int naechster = 0;
    for (auto& g : system) g.name = Roemisch(++naechster);

    // An equation without unknowns is either always true or a contradiction.
    const auto pruefe = [&](std::vector<Gleichung>& zeilen) {
        for (auto it = zeilen.begin(); it != zeilen.end();) {
            if (NichtNull(*it) > 0) {
                ++it;
                continue;
            }
            if (sgn(it->rechts) != 0) {
                l.widerspruch = it->name + ": 0 = " + Zahl(it->rechts);
                return false;
            }
            t += "Die Gleichung " + it->name + " lautet 0 = 0 und fällt weg.\n";
            it = zeilen.erase(it);
        }
        return true;
    };

    t += "Lösung mit dem Gauß-Verfahren:\n";
    if (!pruefe(system)) return l;
    std::vector<Stufe> stufen;
    while (!system.empty()) {
        // The pivot: the equation with the fewest unknowns, among those one with a coefficient ±1;
        // its first unknown with coefficient ±1 (or its first unknown) is eliminated from the rest.
        std::size_t pivot = 0;
        const auto hatEins = [](const Gleichung& g) {
            return std::any_of(g.koeff.begin(), g.koeff.end(), [](const mpq_class& q) { return abs(q) == 1; });
        };
        for (std::size_t i = 1; i < system.size(); ++i) {
            const int na = NichtNull(system[i]);
            const int nb = NichtNull(system[pivot]);
            if (na < nb || (na == nb && hatEins(system[i]) && !hatEins(system[pivot]))) pivot = i;
        }
        Gleichung p = system[pivot];
        system.erase(system.begin() + static_cast<std::ptrdiff_t>(pivot));
        int j = -1;
        for (int i = 0; i < n; ++i) {
            if (sgn(p.koeff[idx(i)]) == 0) continue;
            if (j < 0) j = i;
            if (abs(p.koeff[idx(i)]) == 1) {
                j = i;
                break;
            }
        }

        bool kopf = false;
        for (auto& r : system) {
            if (sgn(r.koeff[idx(j)]) == 0) continue;
            if (!kopf) {
                t += NichtNull(p) == 1 ? unbekannte[idx(j)] + " = " + Zahl(p.rechts / p.koeff[idx(j)]) + " aus " +
                                             p.name + " einsetzen:\n"
                                       : unbekannte[idx(j)] + " eliminieren mit " + p.name + ": " +
                                             GleichungText(p, unbekannte) + "\n";
                kopf = true;
            }
            std::string rechnung;
            Gleichung neu = Eliminieren(r, p, j, unbekannte[idx(j)], rechnung);
            neu.name = Roemisch(++naechster);
            t += "  " + neu.name + " = " + rechnung + ":  " + GleichungText(neu, unbekannte) + "\n";
            r = std::move(neu);
        }
        stufen.push_back({j, std::move(p)});
        if (!pruefe(system)) return l;
    }
    // Rows left over have no unknown any more: pruefe has removed or rejected them all.

    std::vector<bool> gebunden(idx(n), false);
    for (const auto& s : stufen) gebunden[idx(s.spalte)] = true;
    for (int j = 0; j < n; ++j) {
        if (!gebunden[idx(j)]) l.freie.push_back(j);
    }
    l.parameter = ParameterNamen(static_cast<int>(l.freie.size()));
    const std::size_t np = l.parameter.size();
    l.art = l.freie.empty() ? Loesbarkeit::Eindeutig : Loesbarkeit::Unendlich;

    t += "Gestaffeltes System:\n";
    for (const auto& s : stufen) t += "  " + s.g.name + ": " + GleichungText(s.g, unbekannte) + "\n";

    l.werte.assign(idx(n), Null(np));
    for (std::size_t f = 0; f < l.freie.size(); ++f) {
        const int j = l.freie[f];
        l.werte[idx(j)].anteil[f] = 1;
        t += unbekannte[idx(j)] + " ist frei wählbar: " + unbekannte[idx(j)] + " = " + l.parameter[f] + "\n";
    }

    t += "Rückwärts einsetzen:\n";
    for (auto it = stufen.rbegin(); it != stufen.rend(); ++it) {
        const int j = it->spalte;
        const Gleichung& g = it->g;
        const mpq_class& pj = g.koeff[idx(j)];
        std::string eingesetzt = Summe({{pj, unbekannte[idx(j)]}});
        Affin rest{g.rechts, std::vector<mpq_class>(np)};
        // The other unknowns of a pivot equation are bound by later stages or free.
        for (int i = 0; i < n; ++i) {
            const mpq_class& k = g.koeff[idx(i)];
            if (i == j || sgn(k) == 0) continue;
            const Affin& w = l.werte[idx(i)];
            eingesetzt += (sgn(k) < 0 ? " " + std::string(kMinus) + " " : " + ") +
                          (abs(k) == 1 ? "" : Zahl(abs(k)) + "\u00b7") + AlsFaktor(w, l.parameter);
            rest.konstante -= k * w.konstante;
            for (std::size_t f = 0; f < np; ++f) rest.anteil[f] -= k * w.anteil[f];
        }
        Affin& wert = l.werte[idx(j)];
        wert.konstante = rest.konstante / pj;
        for (std::size_t f = 0; f < np; ++f) wert.anteil[f] = rest.anteil[f] / pj;
        const std::string ergebnis = unbekannte[idx(j)] + " = " + AffinText(wert, l.parameter);
        const std::string gleichung = eingesetzt + " = " + Zahl(g.rechts);
        t += "  " + g.name + ": " + gleichung + (gleichung == ergebnis ? "" : std::string(kFolgt) + ergebnis) + "\n";
    }
    return l;
}

} // namespace quadrova::steckbrief
