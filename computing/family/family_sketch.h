#pragma once
// What the sketch of a family draws, as numbers: a few members for chosen values of t with their
// special points (the family's formulas at that t), and the loci as traces of those points.

#include "family/family_result.h"

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace quadrova::schar {

struct Skizzenpunkt {
    char name = 'N'; // N (zero), H, T, W, S
    double x = 0, y = 0;
};

struct Scharglied {
    mpq_class t;
    std::vector<double> koeffizienten; // f_t, lowest power first
    std::vector<Skizzenpunkt> punkte;  // ascending in x
    double Wert(double x) const;
};

struct Ortskurvenzug {
    Art art = Art::Hochpunkt;
    std::vector<std::pair<double, double>> punkte; // (x, y) along t
};

struct Scharskizze {
    char parameter = 't';
    std::vector<Scharglied> glieder; // ascending in t (the sketch window appends the slider's value)
    std::vector<Ortskurvenzug> ortskurven;
    double links = -1, rechts = 1, unten = -1, oben = 1; // the part of the plane shown
};

// Simple values of t from the domain, where f_t is defined and has the family's degree: 1, 2, 3,
// or −1, −2, −3, or halves, at most `anzahl`.
std::vector<mpq_class> Skizzenwerte(const Scharergebnis& e, std::size_t anzahl = 3);

// The member for t (empty where f_t is not defined): its points from the case that holds t.
std::optional<Scharglied> GliedBei(const Scharergebnis& e, const mpq_class& t);

// The members for the values (the simple values when none are given) and the loci.
Scharskizze SkizzeBerechnen(const Scharergebnis& e, std::vector<mpq_class> werte = {});

} // namespace quadrova::schar
