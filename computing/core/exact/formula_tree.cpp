/*
 * Builds formula trees through small constructors that fold away trivial nodes, turns a Linearform
 * into a cancelled tree, and writes trees as text in two notations. Both notations run through one
 * recursive writer, Text, steered by a Schreibweise that supplies the minus sign, the
 * multiplication marks and whether roots are written with glyphs. Inside a sum, Negativ picks the
 * summands that get " − " before them and Betrag writes their positive counterpart, so the two
 * must agree case by case. Brackets go only around sums used as a factor, a numerator, a radicand
 * or after a minus, and around divisors that are not natural numbers or roots.
 */
#include "core/exact/formula_tree.h"

#include <numeric>
#include <utility>

namespace quadrova::exact {

// Term starts out with art Zahl, so setting zahl alone makes a number node.
TermPtr Zahl(const mpz_class& z) {
    auto t = std::make_shared<Term>();
    t->zahl = z;
    return t;
}

namespace {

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
    // A single part is returned as it stands, so no one-element Summe node is ever built.
    return teile.size() == 1 ? teile.front() : Knoten(Term::Art::Summe, std::move(teile));
}
// No factors leaves the coefficient as a number, and coefficient 1 with one factor is that factor;
// otherwise zahl carries the coefficient, e.g. Produkt(−2, {√3}) is written "−2√3".
TermPtr Produkt(const mpz_class& koeffizient, std::vector<TermPtr> faktoren) {
    if (faktoren.empty()) return Zahl(koeffizient);
    if (koeffizient == 1 && faktoren.size() == 1) return faktoren.front();
    return Knoten(Term::Art::Produkt, std::move(faktoren), koeffizient);
}
TermPtr Wurzel(unsigned index, TermPtr radikand) {
    return Knoten(Term::Art::Wurzel, {std::move(radikand)}, 0, index);
}
// A denominator of 1 returns the numerator itself, which keeps the invariant zahl > 1 of Bruch
// nodes for the forms AlsTerm makes.
TermPtr Bruch(TermPtr zaehler, const mpz_class& nenner) {
    return nenner == 1 ? zaehler : Knoten(Term::Art::Bruch, {std::move(zaehler)}, nenner);
}
TermPtr Minus(TermPtr t) {
    return Knoten(Term::Art::Minus, {std::move(t)});
}
TermPtr Quotient(TermPtr zaehler, TermPtr nenner) {
    return Knoten(Term::Art::Quotient, {std::move(zaehler), std::move(nenner)});
}

// Example: (1 + 2√3)/2 shifted by 1/3 gives konstante 1·3 + 1·2 = 5, glied 6√3 and nenner 6, i.e.
// (5 + 6√3)/6.
Linearform Verschoben(const Linearform& f, const mpz_class& p, const mpz_class& q) {
    // (k + Σ c r)/n + p/q = (k q + p n + Σ c q r)/(n q)
    Linearform g;
    g.konstante = f.konstante * q + p * f.nenner;
    for (const auto& [c, r] : f.glieder) g.glieder.emplace_back(c * q, r);
    g.nenner = f.nenner * q;
    return g;
}

// g is the gcd of the denominator, the constant and all coefficients, taken negative when the
// denominator is negative so that the divided denominator comes out positive; e.g. (4 + 6√5)/(−2)
// gives g = −2 and the sum −2 − 3√5 with no fraction.
TermPtr AlsTerm(Linearform f) {
    mpz_class g = f.nenner;
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), f.konstante.get_mpz_t());
    for (const auto& [c, r] : f.glieder) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (f.nenner < 0) g = -g;
    std::vector<TermPtr> teile;
    // A zero constant is left out unless there are no radicals, so an all-zero form still yields
    // the number 0.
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

// Display: U+2212 minus, coefficient written right before its factor ("2√3"), a middle dot between
// factors, roots as glyphs; machine: ASCII minus and "*" in both places.
constexpr Schreibweise kAnzeige{"\u2212", "", "\u00b7", true};
constexpr Schreibweise kMaschine{"-", "*", "*", false};

// Every writer appends to one string: the forms of Ferrari's method nest deeply and are long.
void Text(const Term& t, const Schreibweise& s, std::string& out);

void Klammern(const Term& t, const Schreibweise& s, bool noetig, std::string& out) {
    if (noetig) out += '(';
    Text(t, s, out);
    if (noetig) out += ')';
}

bool IstSumme(const Term& t) {
    return t.art == Term::Art::Summe;
}

void Ganz(const mpz_class& z, std::string& out) {
    out += z.get_str();
}

// A divisor needs brackets unless it is a natural number or a root, which close themselves.
void Teiler(const Term& t, const Schreibweise& s, std::string& out) {
    const bool atom = (t.art == Term::Art::Zahl && t.zahl >= 0) || t.art == Term::Art::Wurzel;
    Klammern(t, s, !atom, out);
}

// A term that a sum writes with " − " before it, and the text of its positive counterpart.
bool Negativ(const Term& t) {
    switch (t.art) {
    case Term::Art::Zahl:
    case Term::Art::Produkt: return t.zahl < 0;
    case Term::Art::Minus: return true;
    case Term::Art::Bruch:
    // A fraction counts as negative only when its numerator does and is no sum: "−√5/2" is, but
    // "(−1 + √5)/2" keeps its sign inside the brackets.
    case Term::Art::Quotient: return Negativ(*t.teile[0]) && !IstSumme(*t.teile[0]);
    default: return false;
    }
}

void ProduktText(const Term& t, const Schreibweise& s, bool betrag, std::string& out) {
    // With betrag set the sign is dropped, because the caller has already written " − " before the
    // term.
    const bool negativ = t.zahl < 0 && !betrag;
    if (negativ) out += s.minus;
    if (abs(t.zahl) != 1) {
        Ganz(abs(t.zahl), out);
        out += s.mal;
    }
    for (std::size_t i = 0; i < t.teile.size(); ++i) {
        if (i > 0) out += s.faktorTrenner;
        Klammern(*t.teile[i], s, IstSumme(*t.teile[i]), out);
    }
}

// Each case mirrors one case of Negativ; the numerator of a fraction goes through Betrag without
// brackets, which is valid because Negativ only calls it negative when it is no sum.
void Betrag(const Term& t, const Schreibweise& s, std::string& out) {
    switch (t.art) {
    case Term::Art::Zahl: Ganz(abs(t.zahl), out); return;
    case Term::Art::Produkt: ProduktText(t, s, true, out); return;
    case Term::Art::Minus: Klammern(*t.teile[0], s, IstSumme(*t.teile[0]), out); return;
    case Term::Art::Bruch:
        Betrag(*t.teile[0], s, out);
        out += '/';
        Ganz(t.zahl, out);
        return;
    case Term::Art::Quotient:
        Betrag(*t.teile[0], s, out);
        out += '/';
        Teiler(*t.teile[1], s, out);
        return;
    default: Text(t, s, out);
    }
}

void WurzelText(const Term& t, const Schreibweise& s, std::string& out) {
    const Term& r = *t.teile[0];
    // Only a natural number radicand goes without brackets: "√5" but "√(2 + √3)" and "√(−3)".
    const bool einfach = r.art == Term::Art::Zahl && r.zahl >= 0;
    if (s.anzeige) {
        // The cube root has its own sign; the others carry their index as a superscript.
        static const char* const kZeichen[] = {"", "", "\u221a", "\u221b", "\u2074\u221a", "\u2075\u221a"};
        // Indices 2 to 5 take their glyph from the table; larger indices are written with the
        // index in brackets, e.g. "(7)√".
        out += t.index < 6 ? std::string(kZeichen[t.index]) : "(" + std::to_string(t.index) + ")\u221a";
        Klammern(r, s, !einfach, out);
        return;
    }
    // sqrt(...) brings its own parentheses; higher roots become a power, e.g. "(2 +
    // sqrt(3))**(1/3)".
    if (t.index == 2) {
        out += "sqrt(";
        Text(r, s, out);
        out += ')';
        return;
    }
    Klammern(r, s, !einfach, out);
    out += "**(1/" + std::to_string(t.index) + ")";
}

void Text(const Term& t, const Schreibweise& s, std::string& out) {
    switch (t.art) {
    case Term::Art::Zahl:
        if (t.zahl < 0) out += s.minus;
        Ganz(abs(t.zahl), out);
        return;
    case Term::Art::Summe:
        Text(*t.teile[0], s, out);
        for (std::size_t i = 1; i < t.teile.size(); ++i) {
            const Term& u = *t.teile[i];
            if (Negativ(u)) {
                out += ' ';
                out += s.minus;
                out += ' ';
                Betrag(u, s, out);
            } else {
                out += " + ";
                Text(u, s, out);
            }
        }
        return;
    case Term::Art::Produkt: ProduktText(t, s, false, out); return;
    case Term::Art::Wurzel: WurzelText(t, s, out); return;
    case Term::Art::Bruch:
        // The numerator is bracketed only when it is a sum, giving "(3 + √5)/2".
        Klammern(*t.teile[0], s, IstSumme(*t.teile[0]), out);
        out += '/';
        Ganz(t.zahl, out);
        return;
    case Term::Art::Minus:
        out += s.minus;
        Klammern(*t.teile[0], s, IstSumme(*t.teile[0]), out);
        return;
    case Term::Art::Quotient:
        Klammern(*t.teile[0], s, IstSumme(*t.teile[0]), out);
        out += '/';
        Teiler(*t.teile[1], s, out);
        return;
    }
}

} // namespace

std::string Anzeige(const Term& t) {
    std::string out;
    Text(t, kAnzeige, out);
    return out;
}
std::string Maschine(const Term& t) {
    std::string out;
    Text(t, kMaschine, out);
    return out;
}

} // namespace quadrova::exact
