#pragma once
// The properties a generated function can be asked for, and the one checker that decides them
// exactly for a given polynomial: zeros of f, f' and f'' as exact real algebraic numbers
// (core/exact/), the points' coordinates compared exactly with whole numbers and the bounds.
//
//   extreme point   zero of f' of odd multiplicity (f' changes its sign)
//   saddle point    zero of f' of even multiplicity (f' keeps its sign, f'' changes it)
//   inflection pt.  zero of f'' of odd multiplicity (saddle points included)

#include "task_generator/polynomial.h"

#include "core/exact/algebraic.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova::aufgaben {

enum class Eigenschaft {
    GanzzahligeNullstellen,   // every zero of f is real and whole (f splits into x - r over Z)
    GanzzahligeExtrempunkte,  // at least one extreme point, all with whole coordinates
    GanzzahligeWendepunkte,   // at least one inflection point, all with whole coordinates
    DoppelteNullstelle,       // a zero of multiplicity at least 2
    Sattelpunkt,              // at least one saddle point
    Achsensymmetrisch,        // symmetric to the y-axis: only even powers
    Punktsymmetrisch,         // symmetric to the origin: only odd powers
    GanzzahligeKoeffizienten, // every coefficient whole
};

struct EigenschaftName {
    Eigenschaft e;
    std::string_view name;  // for --eigenschaft and the JSON
    std::string_view text;  // for the window: "ganzzahlige Nullstellen"
};
inline constexpr EigenschaftName kEigenschaften[] = {
    {Eigenschaft::GanzzahligeNullstellen, "ganzzahlige_nullstellen", "ganzzahlige Nullstellen"},
    {Eigenschaft::GanzzahligeExtrempunkte, "ganzzahlige_extrempunkte", "ganzzahlige Extrempunkte"},
    {Eigenschaft::GanzzahligeWendepunkte, "ganzzahlige_wendepunkte", "ganzzahlige Wendepunkte"},
    {Eigenschaft::DoppelteNullstelle, "doppelte_nullstelle", "doppelte Nullstelle"},
    {Eigenschaft::Sattelpunkt, "sattelpunkt", "Sattelpunkt"},
    {Eigenschaft::Achsensymmetrisch, "achsensymmetrisch", "achsensymmetrisch zur y-Achse"},
    {Eigenschaft::Punktsymmetrisch, "punktsymmetrisch", "punktsymmetrisch zum Ursprung"},
    {Eigenschaft::GanzzahligeKoeffizienten, "ganzzahlige_koeffizienten", "ganzzahlige Koeffizienten"},
};

std::string_view Name(Eigenschaft e);
std::optional<Eigenschaft> EigenschaftAusName(std::string_view name);

// Bounds every handed-out function keeps besides its properties.
struct Grenzen {
    int koordinaten = 10;     // every zero, extreme, inflection point and S_y within [-k; k]²
    int nennerMax = 12;       // the common denominator of the coefficients
    int koeffizientMax = 100; // |coefficient|
    int wurzelgradMax = 0;    // zeros of f of at most this algebraic degree (2: a ± √b); 0: any
    int irrationalMax = -1;   // at most this many irrational zeros of f; -1: any
    int punktnennerMax = 0;   // at least one extreme point, all rational with denominators up to this; 0: any
};

struct Punkt {
    exact::Algebraisch x, y;
};

// What the checker found out about one polynomial (complete only when it passed).
struct Befund {
    int grad = 0;
    std::vector<exact::Nullstelle> nullstellen; // real zeros of f with multiplicity, ascending
    std::vector<Punkt> extrempunkte, wendepunkte, sattelpunkte;
    std::vector<Eigenschaft> eigenschaften;     // every property of kEigenschaften that holds
};

// Decides exactly whether f (degree >= 2) has every property of `verlangt` and keeps the bounds;
// stops at the first failure (empty then). The Befund lists every property f has.
std::optional<Befund> Pruefen(const Koeffizienten& f, const std::vector<Eigenschaft>& verlangt, const Grenzen& g);

// The properties of f alone (no bounds), for a term from elsewhere.
std::vector<Eigenschaft> EigenschaftenVon(const Koeffizienten& f);

} // namespace quadrova::aufgaben
