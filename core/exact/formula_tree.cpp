/*
 * Builds formula trees of shared Term nodes and writes them as text. The constructors fold trivial
 * cases: a one-member sum, a bare coefficient and a denominator of 1. Linear forms are shifted by
 * a rational and turned into a reduced tree. Text walks a tree in one of two notations, display or
 * machine, and writes a negative sum member, found by Negativ, as a subtraction of its Betrag.
 */
#include "core/exact/formula_tree.h"

#include <numeric>
#include <utility>

namespace quadrova::exact {

TermPtr Zahl(const mpz_class& z) {
    auto t = std::make_shared<Term>();
    t->zahl = z;
    return t;
}

namespace {

// Generic node: zahl holds a Produkt's coefficient or a Bruch's denominator, and index holds a
// Wurzel's index.
TermPtr Knoten(Term::Art art, std::vector<TermPtr> teile, const mpz_class& zahl = 0, unsigned index = 0) {
    auto t = std::make_shared<Term>();
    t->art = art;
    t->teile = std::move(teile);
    t->zahl = zahl;
    t->index = index;
    return t;
}

} // namespace

TermPtr Summe(std::vector<TermPtr> teile) {
    return teile.size() == 1 ? teile.front() : Knoten(Term::Art::Summe, std::move(teile));
}
// With no factors only the number remains; coefficient 1 with one factor returns that factor
// unchanged.
TermPtr Produkt(const mpz_class& koeffizient, std::vector<TermPtr> faktoren) {
    if (faktoren.empty()) return Zahl(koeffizient);
    if (koeffizient == 1 && faktoren.size() == 1) return faktoren.front();
    return Knoten(Term::Art::Produkt, std::move(faktoren), koeffizient);
}
TermPtr Wurzel(unsigned index, TermPtr radikand) {
    return Knoten(Term::Art::Wurzel, {std::move(radikand)}, 0, index);
}
TermPtr Bruch(TermPtr zaehler, const mpz_class& nenner) {
    return nenner == 1 ? zaehler : Knoten(Term::Art::Bruch, {std::move(zaehler)}, nenner);
}
TermPtr Minus(TermPtr t) {
    return Knoten(Term::Art::Minus, {std::move(t)});
}
TermPtr Quotient(TermPtr zaehler, TermPtr nenner) {
    return Knoten(Term::Art::Quotient, {std::move(zaehler), std::move(nenner)});
}

Linearform Verschoben(const Linearform& f, const mpz_class& p, const mpz_class& q) {
    // (k + Σ c r)/n + p/q = (k q + p n + Σ c q r)/(n q)
    Linearform g;
    // With (1 + 2r)/3 and p/q = 1/2: konstante is 1*2 + 1*3 = 5, glieder is 4r and nenner is 6, so
    // the result is (5 + 4r)/6, left unreduced.
    g.konstante = f.konstante * q + p * f.nenner;
    for (const auto& [c, r] : f.glieder) g.glieder.emplace_back(c * q, r);
    g.nenner = f.nenner * q;
    return g;
}

TermPtr AlsTerm(Linearform f) {
    // g is the gcd of the denominator, the constant and every coefficient, negated for a negative
    // denominator so the result's denominator is positive. (6 + 4r)/(-2) gives g = -2 and the
    // plain sum -3 - 2r.
    mpz_class g = f.nenner;
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), f.konstante.get_mpz_t());
    for (const auto& [c, r] : f.glieder) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (f.nenner < 0) g = -g;
    std::vector<TermPtr> teile;
    // A zero constant is left out unless nothing else follows, so a form without glieder still
    // yields one number.
    if (f.konstante != 0 || f.glieder.empty()) teile.push_back(Zahl(f.konstante / g));
    for (const auto& [c, r] : f.glieder) teile.push_back(Produkt(c / g, {r}));
    return Bruch(Summe(std::move(teile)), f.nenner / g);
}

namespace {

struct Schreibweise {
    const char* minus;
    const char* mal;           // between coefficient and factor
    const char* faktorTrenner; // between two factors
    bool anzeige;
};

// Display puts nothing between coefficient and factor ("2√3") and a middle dot between factors;
// machine uses '*' for both.
constexpr Schreibweise kAnzeige{"\u2212", "", "\u00b7", true};
constexpr Schreibweise kMaschine{"-", "*", "*", false};

std::string Text(const Term& t, const Schreibweise& s);

std::string Klammern(const Term& t, const Schreibweise& s, bool noetig) {
    return noetig ? "(" + Text(t, s) + ")" : Text(t, s);
}

bool IstSumme(const Term& t) {
    return t.art == Term::Art::Summe;
}

// A divisor needs brackets unless it is a natural number or a root, which close themselves.
std::string Teiler(const Term& t, const Schreibweise& s) {
    const bool atom = (t.art == Term::Art::Zahl && t.zahl >= 0) || t.art == Term::Art::Wurzel;
    return Klammern(t, s, !atom);
}

// A term that a sum writes with " − " before it, and the text of its positive counterpart.
bool Negativ(const Term& t) {
    // A Bruch or Quotient is negative only through a non-sum numerator, because a sum numerator is
    // bracketed and keeps its minus inside: (−1 + √2)/3 follows a plus sign.
    switch (t.art) {
    case Term::Art::Zahl:
    case Term::Art::Produkt: return t.zahl < 0;
    case Term::Art::Minus: return true;
    case Term::Art::Bruch:
    case Term::Art::Quotient: return Negativ(*t.teile[0]) && !IstSumme(*t.teile[0]);
    default: return false;
    }
}

// Drops exactly the leading minus that Negativ detects: a Produkt is rewritten with |coefficient|,
// a Minus loses its wrapper, and a fraction recurses into its numerator.
std::string Betrag(const Term& t, const Schreibweise& s) {
    switch (t.art) {
    case Term::Art::Zahl: return mpz_class(abs(t.zahl)).get_str();
    case Term::Art::Produkt: {
        Term u = t;
        u.zahl = abs(t.zahl);
        return Text(u, s);
    }
    case Term::Art::Minus: return Klammern(*t.teile[0], s, IstSumme(*t.teile[0]));
    case Term::Art::Bruch: return Betrag(*t.teile[0], s) + "/" + t.zahl.get_str();
    case Term::Art::Quotient: return Betrag(*t.teile[0], s) + "/" + Teiler(*t.teile[1], s);
    default: return Text(t, s);
    }
}

std::string WurzelText(const Term& t, const Schreibweise& s) {
    const Term& r = *t.teile[0];
    const bool einfach = r.art == Term::Art::Zahl && r.zahl >= 0;
    // The radicand is bracketed unless it is a non-negative integer; indices above 5 are written
    // as their number in brackets before the root sign.
    if (s.anzeige) {
        // The cube root has its own sign; the others carry their index as a superscript.
        static const char* const kZeichen[] = {"", "", "\u221a", "\u221b", "\u2074\u221a", "\u2075\u221a"};
        const std::string zeichen = t.index < 6 ? kZeichen[t.index] : "(" + std::to_string(t.index) + ")\u221a";
        return zeichen + Klammern(r, s, !einfach);
    }
    // Machine form writes square roots as sqrt(...) and other roots as powers, so index 3 over 5
    // gives "5**(1/3)".
    if (t.index == 2) return "sqrt(" + Text(r, s) + ")";
    return Klammern(r, s, !einfach) + "**(1/" + std::to_string(t.index) + ")";
}

std::string Text(const Term& t, const Schreibweise& s) {
    switch (t.art) {
    case Term::Art::Zahl: return t.zahl < 0 ? s.minus + Betrag(t, s) : t.zahl.get_str();
    case Term::Art::Summe: {
        std::string out = Text(*t.teile[0], s);
        for (std::size_t i = 1; i < t.teile.size(); ++i) {
            const Term& u = *t.teile[i];
            // A negative member is written as a subtraction of its magnitude: 3 and Produkt(-2,
            // {√5}) give "3 − 2√5" in display and "3 - 2*sqrt(5)" in machine form.
            out += Negativ(u) ? std::string(" ") + s.minus + " " + Betrag(u, s) : " + " + Text(u, s);
        }
        return out;
    }
    case Term::Art::Produkt: {
        std::string out;
        if (t.zahl == -1) out = s.minus;
        else if (t.zahl != 1) out = (t.zahl < 0 ? s.minus : "") + mpz_class(abs(t.zahl)).get_str() + s.mal;
        for (std::size_t i = 0; i < t.teile.size(); ++i) {
            if (i > 0) out += s.faktorTrenner;
            out += Klammern(*t.teile[i], s, IstSumme(*t.teile[i]));
        }
        return out;
    }
    case Term::Art::Wurzel: return WurzelText(t, s);
    case Term::Art::Bruch: {
        const Term& z = *t.teile[0];
        return Klammern(z, s, IstSumme(z)) + "/" + t.zahl.get_str();
    }
    case Term::Art::Minus: return s.minus + Klammern(*t.teile[0], s, IstSumme(*t.teile[0]));
    case Term::Art::Quotient: {
        const Term& z = *t.teile[0];
        return Klammern(z, s, IstSumme(z)) + "/" + Teiler(*t.teile[1], s);
    }
    }
    return {};
}

} // namespace

std::string Anzeige(const Term& t) {
    return Text(t, kAnzeige);
}
std::string Maschine(const Term& t) {
    return Text(t, kMaschine);
}

} // namespace quadrova::exact
