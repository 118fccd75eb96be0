#pragma once
// The complete school scheme of a curve discussion as data: exact values of the zeros of f, f', f''
// and f''' and of the special points, symmetry, behaviour for x → ±∞, the y-intercept, monotonicity
// and curvature. Computed from the coefficients alone, so it is the same whichever road the
// classic report took; a polynomial with fractions is discussed through its multiple by the common
// denominator, which has the same zeros, extrema and sign changes (only the y-values scale). Renderers: scheme_text.h (German text), exact_json.h (the "exakt" member).

#include "core/exact/algebraic.h"
#include "core/exact/rational_polynomial.h"

#include <array>

#include "core/number_format.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>


namespace quadrova::schema {

// One exact real number: its closed form as a formula tree, which each renderer writes in its own
// notation (Formel, Anzeige below; the document its own typography).
struct ExakteZahl {
    double wert = 0;        // nearest double
    exact::TermPtr baum;    // the closed form in real radicals; empty where there is none
    bool ganz = false;      // an integer (its display needs no decimal beside it)
    // Without closed form: the proven enclosure on the grid of kEinschlussStellen places, which
    // pins the decimal written (the grid's points never fall on a boundary of its rounding).
    std::optional<exact::Einschluss> einschluss;
};

// The machine notation "(3 + sqrt(5))/2"; empty without closed form.
std::optional<std::string> Formel(const ExakteZahl& z);
// The display notation "(3 + √5)/2", or the decimal text (kDezimal) without closed form.
std::string Anzeige(const ExakteZahl& z);

// Said of every number that keeps its decimal value.
inline constexpr const char* kKeineGeschlosseneForm = "keine geschlossene Form mit reellen Wurzeln";

struct ExakteNullstelle {
    int ableitung = 0;    // 0 for f, 1 for f', ...
    int vielfachheit = 1;
    ExakteZahl x;
};

enum class PunktArt { Hochpunkt, Tiefpunkt, Wendepunkt, Sattelpunkt };

struct ExakterPunkt {
    PunktArt art = PunktArt::Wendepunkt;
    ExakteZahl x;
    ExakteZahl y;
};

// A stretch of the x-axis between two zeros of f' (or f''), empty bounds for -∞ and +∞; vorzeichen
// is the sign of f' (f'') inside: 1 rising (convex), -1 falling (concave).
struct Intervall {
    std::optional<ExakteZahl> links;
    std::optional<ExakteZahl> rechts;
    int vorzeichen = 1;
};

struct Symmetrie {
    bool zurYAchse = false;                     // only even powers
    bool zumUrsprung = false;                   // only odd powers
    std::optional<ExakterPunkt> wendepunkt;     // every cubic: point symmetric to its inflection point
    std::optional<ExakteZahl> achse;            // an even degree symmetric to x = c, c != 0
    std::optional<ExakterPunkt> zentrum;        // an odd degree >= 5 point symmetric to (c | d) other than the origin
};

struct KomplettesSchema {
    int grad = 0;
    std::vector<ExakteNullstelle> nullstellen; // f, f', f'', f''' in this order, each ascending
    std::vector<ExakterPunkt> punkte;          // extrema, inflection and saddle points, ascending in x
    Symmetrie symmetrie;
    int grenzwertPlus = 1;  // sign of the limit of f for x → +∞
    int grenzwertMinus = 1; // ... for x → −∞
    ExakteZahl yAchsenabschnitt; // f(0)
    std::vector<Intervall> monotonie; // left to right
    std::vector<Intervall> kruemmung; // left to right
};

// koeffizienten[k] is the coefficient of x^k; the degree is 1 or more (a constant gives an
// almost empty scheme).
KomplettesSchema BerechneSchema(std::span<const std::int64_t> koeffizienten);
KomplettesSchema BerechneSchema(const exact::RationalesPolynom& polynom);

// The exact numbers behind a scheme, for a caller that computes on with them (the discussion of a
// textbook term): the zeros of f and of its first three derivatives, and their scheme values, in
// the scheme's order.
struct ExakteGrundlage {
    std::array<std::vector<exact::Nullstelle>, 4> nullstellen;
    std::array<std::vector<ExakteZahl>, 4> zahlen;
};
KomplettesSchema BerechneSchema(const exact::RationalesPolynom& polynom, ExakteGrundlage& grundlage);

// The number as a scheme value (closed form, nearest double).
ExakteZahl Zahl(const exact::Algebraisch& a);

// The decimals of the display notation: five places, trailing zeros dropped, U+2212 minus.
inline constexpr Zahlschreibweise kDezimal{
    .ziffern = Zahlschreibweise::Ziffern::nachkomma, .stellen = 5, .unicodeMinus = true};
// One place more for the enclosures.
inline constexpr int kEinschlussStellen = 6;

} // namespace quadrova::schema
