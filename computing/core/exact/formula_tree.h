#pragma once
// A closed form in real radicals as a small expression tree, and its two notations. Plain C++ (GMP
// integers), no algebra: the adapter builds the trees and checks each against the exact value.

#include <gmpxx.h>

#include <memory>
#include <string>
#include <vector>

namespace quadrova::exact {

struct Term;
using TermPtr = std::shared_ptr<const Term>;

struct Term {
    enum class Art {
        Zahl,    // the integer zahl
        Summe,   // teile[0] + teile[1] + ...
        Produkt, // zahl * teile[0] * teile[1] * ... (zahl is the integer coefficient)
        Wurzel,  // the real index-th root of teile[0], whose value is never negative
        Bruch,   // teile[0] / zahl, zahl > 1
        Minus,   // -teile[0]
        Quotient, // teile[0] / teile[1], the divisor a radical (Ferrari's q/√S)
    };
    Art art = Art::Zahl;
    mpz_class zahl;
    unsigned index = 0;
    std::vector<TermPtr> teile;
};

TermPtr Zahl(const mpz_class& z);
TermPtr Summe(std::vector<TermPtr> teile);
TermPtr Produkt(const mpz_class& koeffizient, std::vector<TermPtr> faktoren);
TermPtr Wurzel(unsigned index, TermPtr radikand);
TermPtr Bruch(TermPtr zaehler, const mpz_class& nenner);
TermPtr Minus(TermPtr t);
TermPtr Quotient(TermPtr zaehler, TermPtr nenner);

// (konstante + sum of koeffizient * radikal) / nenner, the shape of every school form built here:
// integers, fractions, (3 + √5)/2, ∛(2 + √3) + ∛(2 − √3), 1 + √(2 + √3).
struct Linearform {
    mpz_class konstante;
    std::vector<std::pair<mpz_class, TermPtr>> glieder; // radicals with their integer coefficients
    mpz_class nenner = 1;
};

// Adds the fraction p/q (q > 0) to the form.
Linearform Verschoben(const Linearform& f, const mpz_class& p, const mpz_class& q);
// The tree of a form, cancelled to lowest terms, the constant first.
TermPtr AlsTerm(Linearform f);

// German school typography with U+2212 minus: "(3 + √5)/2", "−√(2 + √3)", "∛4", "⁴√5".
std::string Anzeige(const Term& t);
// For computer-algebra systems: "(3 + sqrt(5))/2", "-sqrt(2 + sqrt(3))", "4**(1/3)".
std::string Maschine(const Term& t);

} // namespace quadrova::exact
