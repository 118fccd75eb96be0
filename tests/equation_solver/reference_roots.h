#pragma once
// Exact reference for the real zeros of a polynomial with double coefficients: the doubles are
// taken as the rationals they are, split into square-free factors by Yun's algorithm (which gives
// each zero its multiplicity), and the zeros of every factor are isolated with Sturm chains and
// refined by bisection on exact signs. Shared by the accuracy tests and the benchmark.

#include "equation_solver/equation_solver.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quadrova::referenz {

using Poly = std::vector<mpq_class>; // coefficient of x^k at index k, no zero leading coefficient

inline Poly Kuerzen(Poly p) {
    while (!p.empty() && p.back() == 0) p.pop_back();
    return p;
}

inline int Grad(const Poly& p) {
    return static_cast<int>(p.size()) - 1;
}

inline Poly Ableitung(const Poly& p) {
    Poly d;
    for (std::size_t k = 1; k < p.size(); ++k) d.push_back(p[k] * static_cast<long>(k));
    return Kuerzen(d);
}

inline Poly Minus(const Poly& a, const Poly& b) {
    Poly r(std::max(a.size(), b.size()));
    for (std::size_t k = 0; k < a.size(); ++k) r[k] += a[k];
    for (std::size_t k = 0; k < b.size(); ++k) r[k] -= b[k];
    return Kuerzen(r);
}

// a = q * b + r with deg r < deg b (b not zero).
inline void Teile(const Poly& a, const Poly& b, Poly& q, Poly& r) {
    r = a;
    q.assign(a.size() >= b.size() ? a.size() - b.size() + 1 : 1, 0);
    while (!r.empty() && r.size() >= b.size()) {
        const std::size_t s = r.size() - b.size();
        const mpq_class f = r.back() / b.back();
        q[s] = f;
        for (std::size_t k = 0; k < b.size(); ++k) r[s + k] -= f * b[k];
        r.pop_back(); // the leading term cancels exactly
        r = Kuerzen(r);
    }
    q = Kuerzen(q);
}

inline Poly Normiert(Poly p) {
    const mpq_class f = p.back();
    for (auto& c : p) c /= f;
    return p;
}

inline Poly Ggt(Poly a, Poly b) {
    while (!b.empty()) {
        Poly q, r;
        Teile(a, b, q, r);
        a = std::move(b);
        b = std::move(r);
    }
    return Normiert(a);
}

inline Poly Quotient(const Poly& a, const Poly& b) {
    Poly q, r;
    Teile(a, b, q, r);
    return q;
}

inline int Vorzeichen(const Poly& p, const mpq_class& x) {
    mpq_class s = 0;
    for (auto k = p.size(); k-- > 0;) s = s * x + p[k];
    return sgn(s);
}

// The limit L = 2^-52 sum |a_k| |r|^k / |p'(r)| that double evaluation allows for the simple zero r.
inline double GrenzeL(const Poly& p, const mpq_class& r) {
    mpq_class summe = 0, ableitung = 0, potenz = 1;
    for (std::size_t k = 0; k < p.size(); ++k) {
        summe += abs(p[k]) * abs(potenz);
        if (k + 1 < p.size()) ableitung += p[k + 1] * static_cast<long>(k + 1) * potenz;
        potenz *= r;
    }
    return std::ldexp(mpq_class(summe / abs(ableitung)).get_d(), -52);
}

struct Wurzel {
    double x; // the double nearest to the zero
    int vielfachheit;
    mpq_class exakt; // within far below double spacing of the zero
    double grenzeFaktor = 0; // L of the zero in its square-free factor
};

// Real zeros of a square-free polynomial, ascending, each as a rational within 2^-70 of its own
// size (far below double spacing; exact when the zero is met on the way).
inline std::vector<mpq_class> EinfacheWurzelnExakt(const Poly& q) {
    std::vector<Poly> kette{q, Ableitung(q)};
    while (Grad(kette.back()) > 0) {
        Poly quo, rest;
        Teile(kette[kette.size() - 2], kette.back(), quo, rest);
        if (rest.empty()) break;
        for (auto& c : rest) c = -c;
        kette.push_back(rest);
    }
    const auto wechsel = [&](const mpq_class& x) {
        int n = 0, vorher = 0;
        for (const auto& p : kette) {
            const int s = Vorzeichen(p, x);
            if (s != 0) {
                if (vorher != 0 && s != vorher) ++n;
                vorher = s;
            }
        }
        return n;
    };
    mpq_class schranke = 1;
    for (const auto& c : q) schranke += abs(c / q.back());

    std::vector<mpq_class> wurzeln;
    // Intervals (lo, hi] with their number of zeros, split until each holds one.
    std::vector<std::pair<mpq_class, mpq_class>> offen{{-schranke, schranke}};
    while (!offen.empty()) {
        auto [lo, hi] = offen.back();
        offen.pop_back();
        const int anzahl = wechsel(lo) - wechsel(hi);
        if (anzahl == 0) continue;
        if (anzahl > 1) {
            const mpq_class mitte = (lo + hi) / 2;
            offen.push_back({lo, mitte});
            offen.push_back({mitte, hi});
            continue;
        }
        // One simple zero in (lo, hi]: the sign left of it differs from the sign at hi.
        const int sHi = Vorzeichen(q, hi);
        if (sHi == 0) lo = hi;
        // Until the bracket is narrow against the zero's own size (2^-70 relative), so that tiny
        // zeros are known as well as large ones.
        const auto schmal = [&] {
            const mpq_class m = abs(lo) < abs(hi) ? abs(lo) : abs(hi);
            return sgn(lo) == sgn(hi) && (hi - lo) * (mpz_class(1) << 70) <= m;
        };
        for (int i = 0; i < 5000 && sHi != 0 && !schmal(); ++i) {
            const mpq_class mitte = (lo + hi) / 2;
            const int s = Vorzeichen(q, mitte);
            if (s == 0) {
                lo = hi = mitte;
                break;
            }
            (s == sHi ? hi : lo) = mitte;
        }
        wurzeln.push_back(mpq_class((lo + hi) / 2));
    }
    std::sort(wurzeln.begin(), wurzeln.end());
    return wurzeln;
}

// The double nearest to a rational (mpq's get_d truncates).
inline double Naechste(const mpq_class& r) {
    const double t = r.get_d();
    double best = t;
    for (double c : {std::nextafter(t, -INFINITY), std::nextafter(t, INFINITY)})
        if (abs(mpq_class(c) - r) < abs(mpq_class(best) - r)) best = c;
    return best;
}

inline std::vector<double> EinfacheWurzeln(const Poly& q) {
    std::vector<double> w;
    for (const auto& r : EinfacheWurzelnExakt(q)) w.push_back(Naechste(r));
    return w;
}

// All real zeros of a_0 + a_1 x + ... with their multiplicities, ascending.
inline std::vector<Wurzel> WahreNullstellen(Poly p) {
    p = Kuerzen(p);
    std::vector<Wurzel> alle;
    if (Grad(p) < 1) return alle;
    // Yun: w is the product of the factors of multiplicity >= i, g the one of multiplicity exactly i.
    const Poly d = Ableitung(p);
    const Poly c = Ggt(p, d);
    Poly w = Quotient(p, c);
    Poly y = Quotient(d, c);
    Poly z = Minus(y, Ableitung(w));
    for (int i = 1; Grad(w) > 0; ++i) {
        const Poly g = Ggt(w, z);
        if (Grad(g) > 0)
            for (const auto& x : EinfacheWurzelnExakt(g)) alle.push_back({Naechste(x), i, x, GrenzeL(g, x)});
        w = Quotient(w, g);
        y = Quotient(z, g);
        z = Minus(y, Ableitung(w));
    }
    std::sort(alle.begin(), alle.end(), [](const Wurzel& u, const Wurzel& v) { return u.exakt < v.exakt; });
    return alle;
}

inline std::vector<Wurzel> WahreNullstellen(const KoeffWerte& a) {
    Poly p;
    for (double c : a) p.emplace_back(c);
    return WahreNullstellen(p);
}


// Coefficients of the product of (x - r) over the given zeros.
inline KoeffWerte AusWurzeln(const std::vector<double>& wurzeln) {
    KoeffWerte a{};
    a[0] = 1;
    for (std::size_t n = 0; n < wurzeln.size(); ++n) {
        for (std::size_t k = n + 1; k > 0; --k) a[k] = a[k - 1] - wurzeln[n] * a[k];
        a[0] = -wurzeln[n] * a[0];
    }
    return a;
}

struct Testgleichung {
    KoeffWerte a;
    std::vector<Wurzel> wahr;
};

struct Gruppe {
    std::string name;
    std::vector<Testgleichung> gleichungen;
};

// The exact decimal text of a double (a double is m 2^e, and 2^-k = 5^k / 10^k): as a field text it
// is read as exactly this double's value, which "%.17g" is not.
inline std::string ExakterText(double x) {
    if (x == 0) return "0";
    int e = 0;
    const double m = std::frexp(std::fabs(x), &e);
    mpz_class ganz(std::ldexp(m, 53)); // |x| = ganz * 2^(e - 53)
    e -= 53;
    std::string s;
    if (e >= 0) {
        ganz <<= e;
        s = ganz.get_str();
    } else {
        mpz_class fuenf;
        mpz_ui_pow_ui(fuenf.get_mpz_t(), 5, static_cast<unsigned long>(-e));
        std::string ziffern = mpz_class(ganz * fuenf).get_str(); // |x| = ziffern * 10^e
        const auto stellen = static_cast<std::size_t>(-e);
        if (ziffern.size() <= stellen) ziffern.insert(0, stellen - ziffern.size() + 1, '0');
        s = ziffern.substr(0, ziffern.size() - stellen) + "." + ziffern.substr(ziffern.size() - stellen);
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return x < 0 ? "-" + s : s;
}

// Coefficients of a polynomial with integer (or rational) coefficients, as doubles.
inline KoeffWerte AlsWerte(const Poly& p) {
    KoeffWerte a{};
    for (std::size_t k = 0; k < p.size() && k < a.size(); ++k) a[k] = p[k].get_d();
    return a;
}

inline Poly Mal(const Poly& a, const Poly& b) {
    Poly r(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
    return r;
}

// The measured set, after the families on which the solver was found wanting: Wilkinson-type
// products, Chebyshev and Legendre polynomials, (x-1)^m, close double and simple zeros, x^n +- c with
// tiny c, Mignotte-type close pairs, scaled equations, random integer polynomials (anzahlZufall) and
// random products of linear factors (anzahlProdukte). Deterministic.
inline std::vector<Gruppe> Messmenge(int anzahlZufall = 2000, int anzahlProdukte = 500) {
    std::vector<std::pair<std::string, std::vector<KoeffWerte>>> roh;
    const auto gruppe = [&](const std::string& name) -> std::vector<KoeffWerte>& {
        roh.push_back({name, {}});
        return roh.back().second;
    };
    auto& wilkinson = gruppe("Wilkinson");
    for (int k = 2; k <= 10; ++k) {
        std::vector<double> w, z;
        for (int i = 1; i <= k; ++i) {
            w.push_back(i);
            z.push_back(i / 10.0);
        }
        wilkinson.push_back(AusWurzeln(w));
        wilkinson.push_back(AusWurzeln(z));
    }
    auto& orthogonal = gruppe("Tschebyschow_Legendre");
    {
        Poly t0{1}, t1{0, 1}, l0{1}, l1{0, 1};
        for (int n = 1; n < 10; ++n) {
            const Poly t2 = Minus(Mal(Poly{0, 2}, t1), t0);                    // T_(n+1) = 2x T_n - T_(n-1)
            const Poly l2 = Minus(Mal(Poly{0, mpq_class(2 * n + 1, n + 1)}, l1), // Legendre recurrence
                                  Mal(Poly{mpq_class(n, n + 1)}, l0));
            orthogonal.push_back(AlsWerte(t2));
            Poly ganz = l2; // times 2^n n!-ish denominators: integer coefficients, exact as doubles
            mpz_class nenner = 1;
            for (const auto& c : ganz) nenner = lcm(nenner, c.get_den());
            for (auto& c : ganz) c *= nenner;
            orthogonal.push_back(AlsWerte(ganz));
            t0 = t1;
            t1 = t2;
            l0 = l1;
            l1 = l2;
        }
    }
    auto& potenzen = gruppe("(x-1)^m");
    for (int m = 1; m <= 10; ++m) potenzen.push_back(AusWurzeln(std::vector<double>(static_cast<std::size_t>(m), 1.0)));
    auto& nah = gruppe("Mehrfach_und_nah");
    for (int k = 2; k <= 44; k += 3) nah.push_back(AusWurzeln({1, 1, 1 + std::ldexp(1.0, -k)}));
    for (const std::vector<double>& w : std::vector<std::vector<double>>{{1, 1},
                                                                         {1, 1, -2},
                                                                         {2, 2, -1, 3},
                                                                         {-0.5, -0.5, 1.5},
                                                                         {1, 1, -1, -1},
                                                                         {3, 3, 3, -1},
                                                                         {0.25, 0.25, 4, 4, -7},
                                                                         {5, 5, -5, -5, 2, 2, 0},
                                                                         {0.5, 0.5, 0.5 + 1e-9, -2}})
        nah.push_back(AusWurzeln(w));
    nah.push_back({4, 0, -4, 0, 1}); // (x^2 - 2)^2: double zeros at -sqrt 2 and sqrt 2
    auto& klein = gruppe("x^n+-c");
    for (int n = 2; n <= 10; ++n)
        for (int k : {2, 6, 10, 14, 20})
            for (double vz : {-1.0, 1.0}) {
                KoeffWerte a{};
                a[static_cast<std::size_t>(n)] = 1;
                a[0] = vz * std::pow(10.0, -k);
                klein.push_back(a);
            }
    auto& mignotte = gruppe("Mignotte");
    for (int n = 3; n <= 10; ++n)
        for (double a : {10.0, 100.0, 1000.0}) {
            KoeffWerte c{}; // x^n - 2 (a x - 1)^2
            c[static_cast<std::size_t>(n)] = 1;
            c[2] -= 2 * a * a;
            c[1] += 4 * a;
            c[0] -= 2;
            mignotte.push_back(c);
        }
    auto& skaliert = gruppe("Skaliert");
    for (int k : {-300, -200, -100, -10, 10, 100, 200, 300})
        for (const KoeffWerte& basis : {AusWurzeln({1, 2, 3}), AusWurzeln({-1.5, 0.25, 2, 7}),
                                        AusWurzeln({1, 1, 2}), KoeffWerte{-2, 0, 1}, KoeffWerte{1, -3, 0, 0, 0, 1}}) {
            KoeffWerte a = basis;
            for (auto& c : a) c *= std::pow(10.0, k);
            skaliert.push_back(a);
        }

    std::mt19937 zufall(20240611);
    const auto ganz = [&](int lo, int hi) {
        return lo + static_cast<int>(zufall() % static_cast<unsigned>(hi - lo + 1));
    };
    auto& zufallGanz = gruppe("Zufall_ganz");
    for (int n = 0; n < anzahlZufall; ++n) {
        KoeffWerte a{};
        const int g = 1 + n % MaxGrad;
        for (int i = 0; i <= g; ++i) a[static_cast<std::size_t>(i)] = ganz(-1000, 1000);
        if (a[static_cast<std::size_t>(g)] == 0) a[static_cast<std::size_t>(g)] = 1;
        zufallGanz.push_back(a);
    }
    auto& produkte = gruppe("Zufall_Linearfaktoren"); // one decimal, repetitions allowed
    for (int n = 0; n < anzahlProdukte; ++n) {
        std::vector<double> w(static_cast<std::size_t>(ganz(1, 10)));
        for (auto& x : w) x = ganz(-100, 100) / 10.0;
        produkte.push_back(AusWurzeln(w));
    }

    std::vector<Gruppe> gruppen;
    for (const auto& [name, polys] : roh) {
        Gruppe g{name, {}};
        for (const auto& a : polys) g.gleichungen.push_back({a, WahreNullstellen(a)});
        gruppen.push_back(std::move(g));
    }
    return gruppen;
}

// Comparison of the solutions found with the true zeros. Both lists are ascending and hold each
// distinct zero once, so a right answer pairs them in order with equal multiplicities; the error of
// each zero is measured against its limit L (of the equation for a simple zero, of its square-free
// factor for a multiple one).
struct Loesung {
    double x;
    int vielfachheit;
    bool operator==(const Loesung&) const = default;
};

struct Bilanz {
    int gleichungen = 0;
    int wahreNullstellen = 0;
    int falscheAntworten = 0;     // equations with a zero missed, spurious, merged or of wrong multiplicity
    int verfehlt = 0;             // true zeros more than solutions
    int ueberzaehlig = 0;         // solutions more than true zeros
    int falscheVielfachheit = 0;
    int ueber4L = 0;              // zeros found further than 4 L from the truth
    std::vector<double> fehlerDurchL; // error / L of every simple zero
    double maxFehlerDurchLMehrfach = 0;

    void Pruefe(const Poly& p, const std::vector<Wurzel>& wahr, const std::vector<Loesung>& gefunden) {
        ++gleichungen;
        wahreNullstellen += static_cast<int>(wahr.size());
        if (wahr.size() != gefunden.size()) {
            ++falscheAntworten;
            if (wahr.size() > gefunden.size()) verfehlt += static_cast<int>(wahr.size() - gefunden.size());
            else ueberzaehlig += static_cast<int>(gefunden.size() - wahr.size());
            return;
        }
        bool falsch = false;
        for (std::size_t i = 0; i < wahr.size(); ++i) {
            if (wahr[i].vielfachheit != gefunden[i].vielfachheit) {
                ++falscheVielfachheit;
                falsch = true;
            }
            const double L = wahr[i].vielfachheit == 1 ? GrenzeL(p, wahr[i].exakt) : wahr[i].grenzeFaktor;
            const double e = std::fabs(mpq_class(mpq_class(gefunden[i].x) - wahr[i].exakt).get_d()) / L;
            if (e > 4) {
                ++ueber4L;
                falsch = true;
            }
            if (wahr[i].vielfachheit == 1) fehlerDurchL.push_back(e);
            else maxFehlerDurchLMehrfach = std::max(maxFehlerDurchLMehrfach, e);
        }
        falscheAntworten += falsch ? 1 : 0;
    }

    // The q-quantile (0 ... 1) of error / L over the simple zeros.
    double Quantil(double q) const {
        if (fehlerDurchL.empty()) return 0;
        std::vector<double> v = fehlerDurchL;
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
    }
};

inline std::vector<Loesung> Loesungen(const GleichungsLoeser& g) {
    std::vector<Loesung> v;
    for (int i = 1; i <= g.anzahlLoesungen(); ++i) v.push_back({g.loesung(i), g.vielfachheit(i)});
    return v;
}

inline std::vector<Loesung> Loesungen(const KoeffWerte& a) {
    GleichungsLoeser g;
    if (g.Setzen(a) != Lesung::Ok) return {};
    g.NullstellenBerechnen();
    return Loesungen(g);
}

inline Poly AlsPoly(const KoeffWerte& a) {
    Poly p;
    for (double c : a) p.emplace_back(c);
    return Kuerzen(p);
}

} // namespace quadrova::referenz
