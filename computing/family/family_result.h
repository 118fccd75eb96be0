#pragma once
// The discussion of a family of functions f_t as data: the general formulas with their case
// distinctions, the loci and the common points. The renderers write the German text and the JSON
// from it (renderers/family).

#include "family/family_term.h"
#include "family/family_zeros.h"
#include "family/root_term.h"

#include <optional>
#include <string>
#include <vector>

namespace quadrova::schar {

enum class Art { Hochpunkt, Tiefpunkt, Wendepunkt, Sattelpunkt };

// A stretch of the parameter's axis: an interval (ends missing for ±∞) without finitely many values.
struct Ende {
    exact::Algebraisch wert;
    bool offen = true;
};
struct Abschnitt {
    std::optional<Ende> unten, oben;
    std::vector<exact::Algebraisch> ohne;
    bool IstPunkt() const { return unten && oben && !unten->offen && !oben->offen && unten->wert == oben->wert; }
};

struct Stelle {
    Wurzelterm x;
    int vielfachheit = 1;
    Weg weg = Weg::Linear;
};

struct Punkt {
    Art art = Art::Hochpunkt;
    Wurzelterm x, y;
};

struct Fall {
    Abschnitt abschnitt;
    // A value of t at which the general formulas do not hold (a degree drop, two zeros meeting):
    // its member f_t is discussed on its own.
    std::optional<mpq_class> sonderwert;
    std::optional<exact::Scharterm> glied;
    bool unbehandelt = false; // an irrational special value, named but not discussed
    int grad = 0;             // degree of f_t in x
    int vorzeichenLK = 0;     // sign of its leading coefficient
    std::vector<Stelle> nullstellen;
    std::vector<Punkt> punkte;
    std::vector<exact::Scharterm> offen; // factors whose zeros need more than square roots
    std::optional<mpq_class> probe;      // a rational t of the case (for the sketch and the checks)
};

struct Ortskurve {
    Art art = Art::Hochpunkt;
    exact::Scharterm gleichungF;          // F(x, y) = 0 holds for every point of the family
    std::optional<exact::Scharterm> explizit; // g(x) when F = 0 is solved as y = g(x)
    std::optional<Abschnitt> bildX;       // the x that the values of t reach, when determined
    Wurzelterm x, y;                      // the points, as functions of t
    Abschnitt abschnitt;                  // the values of t
};

// For which t the graph is symmetric: to the y-axis (achse) or to the origin.
struct Symmetrie {
    bool achse = true;
    bool fuerAlle = false;
    std::vector<exact::Algebraisch> werte; // otherwise only for these t of the domain
};

struct GemeinsamerPunkt {
    Wurzelterm x, y;
};

struct Scharergebnis {
    char parameter = 't';
    Bereich bereich;
    exact::Scharterm f;
    std::vector<exact::Scharterm> ableitungen; // f, f′, f″, f‴
    // The factorisations of f, f′ and f″ over ℚ(t) that the zeros come from (the school steps).
    std::vector<Nullstellenzerlegung> zerlegungen;
    std::vector<Symmetrie> symmetrie;          // none: for no t
    std::vector<Fall> faelle;
    std::vector<Ortskurve> ortskurven;
    std::vector<GemeinsamerPunkt> gemeinsamePunkte;
};

} // namespace quadrova::schar
