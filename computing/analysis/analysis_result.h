#pragma once
// The result of one analysis run as data: filled by the analysis (both roads), read by the
// renderers (the classic report text, the JSON output, the typeset document). Plain values, no
// Qt, no text of the report except the solver's written reasoning.
//
// Numbers are the doubles the analysis computed, unrounded: a renderer applies its own rounding
// (the classic text rounds descriptions with Runden and cells with Norm).
//
// The analysis writes no text and knows no window: Analysieren (analysis/analysis_driver.h) returns
// this value, and the caller shows it through a renderer and asks the approximation question
// when frageOffen says so.
//
// Adding a result: give it a member here (an std::optional when only some runs have it), fill it
// where the analysis computes it (analysis/analysis_driver.cpp, analysis/report_completion.cpp,
// analysis/approximation.cpp), and write it in report/analysis_json.cpp and docs/json-schema.md
// (with schema version 1 kept as long as the addition is an optional member).

#include "core/sentence.h"
#include "core/counted_arrays.h"
#include "core/solution_method.h"
#include "scheme/complete_scheme.h"
#include "core/school_term.h"

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quadrova {

struct AnalysisState; // the working memory, private to the analysis

// Which way the run took after the school methods.
enum class Berichtsweg : std::uint8_t {
    Schulweg,               // every equation solved with school methods; the full report
    SchulwegUnvollstaendig, // school methods incomplete, approximation declined: no description
    Naeherungsweg,          // school methods incomplete, the approximation path finished the report
};

// The zero set of one equation f^(i)(x) = 0.
struct Nullstellenmenge {
    bool alleReellen = false;    // the equation 0 = 0
    std::vector<double> werte;   // ascending, near-equal members dropped
    std::vector<Fundweg> wege;   // how each value was found (same positions as werte)
    bool vollstaendig = true;    // false: school methods left part of the set open
};

// One equation of the school road with the solver's sentences, in order, one line each.
struct Schulgleichung {
    Nullstellenmenge menge;
    Saetze saetze;
};

// The kind of a point as the description names it; the combinations are those it uses.
enum class Punktart : std::uint8_t {
    Keine,
    Wendepunkt,
    Sattelpunkt,
    Nullpunkt,
    NullUndWendepunkt,
    NullUndSattelpunkt,
    Hochpunkt,
    Tiefpunkt,
    NullUndHochpunkt,
    NullUndTiefpunkt,
};

struct KritischeStelle {
    double x = 0;
    std::string marken;                 // digits i for which f^(i)(x) = 0 is known ("0", "12", ...)
    Punktart art = Punktart::Keine;     // from the description; Keine where there is none
};

// The critical points in order and the interval of investigation around them.
struct KritischeStellen {
    std::vector<KritischeStelle> stellen;
    double xlinks = 0;
    double xrechts = 0;
};

// Columns: xlinks, the critical points, xrechts. Rows: f, f', f''.
struct Vorzeichentafel {
    std::vector<double> spalten;
    std::array<std::vector<int>, 3> anStellen;  // -1, 0, +1 per column (0 at a known zero)
    std::array<std::vector<int>, 3> aufStrecken; // per stretch between neighbouring columns
};

struct Wertetafel {
    std::vector<double> spalten;
    std::vector<double> f;       // f at each column
    std::vector<double> fStrich; // f' at each column (0 where f' is known to vanish)
    std::vector<double> fZweiStrich; // f'' at each column (0 where f'' is known to vanish)
};

enum class Richtung : std::uint8_t { Steigend, Fallend };
enum class Drehung : std::uint8_t { Rechts, Links };

// A point of the description: start point, inner point or end point.
struct Beschreibungspunkt {
    char buchstabe = 'A';
    double x = 0;
    double y = 0;         // f(x)
    double steigung = 0;  // f'(x)
    // Inner points: the stretch before the point; start and end point: at the point itself.
    Richtung richtung = Richtung::Steigend;
    Drehung drehung = Drehung::Rechts;
    Punktart art = Punktart::Keine; // inner points only
};

struct Verlaufsbeschreibung {
    double xlinks = 0;
    double xrechts = 0;
    Beschreibungspunkt anfang;
    std::vector<Beschreibungspunkt> punkte;
    Beschreibungspunkt ende;
};

struct Tangente {
    char buchstabe = 'B';
    double x = 0;
    double y = 0;
    double m = 0; // slope f'(x)
    double b = 0; // y-intercept y - x m
};

struct Flaechenstueck {
    double x1 = 0;
    double x2 = 0;
    bool oberhalb = false;  // f > 0 between the two zeros
    double integral = 0;    // F(x2) - F(x1)
};

struct Zusaetze {
    std::vector<Tangente> tangenten;
    // Cubic f only: the tangent at (z, f(z)) meets the graph again at x = -2z - q.
    std::optional<double> tangentenschnittQ;
    std::vector<Flaechenstueck> flaechen;
    double oberhalb = 0;
    double unterhalb = 0;
};

// The sections after the zero sets on a finished road.
struct Auswertung {
    KritischeStellen kritisch;
    Vorzeichentafel vorzeichen;
    Wertetafel werte;
    Verlaufsbeschreibung beschreibung;
    std::optional<Zusaetze> extras;
};

// The approximation path: zeros by bisection, and what the school road had found before.
struct Naeherung {
    // Critical points the school road recognised and their interval; absent when the approximation
    // was started by hand after a finished run (the hidden button), which asks no question.
    std::optional<KritischeStellen> erkannt;
    std::array<Nullstellenmenge, 4> nullstellen;
};

// ---- The discussion of a textbook term ----
// A polynomial the classic analysis does not take (degree 2 to 10 with rational coefficients:
// fractions, decimals, parabolas, degrees 6 to 10) is discussed in the order of the complete
// scheme, with exact values. Its polynomials are held exactly; the text renderer writes them in
// school typography.

// One equation f^(i)(x) = 0 solved with school reasoning: the equation cleared of denominators,
// then the solver's steps on the integer polynomial (the classic solver where it applies: degree at
// most 5 and coefficients in its range), for a factored f first the product rule.
struct Lehrbuchgleichung {
    int ableitung = 0;
    std::vector<std::string> saetze; // one line each
    bool schulisch = true;           // school methods found the whole solution set
};

// The vertex of a parabola and its vertex form f(x) = a(x - xs)^2 + ys.
struct Scheitelpunkt {
    mpq_class a, xs, ys;
};

// A tangent in a special point, exactly: y = m x + b.
struct Lehrbuchtangente {
    std::string name; // the point's name ("W", "T₁")
    schema::ExakteZahl x, y, m, b;
};

// The area between the graph and the x-axis from one zero of f to the next.
struct Lehrbuchflaeche {
    schema::ExakteZahl von, bis;
    schema::ExakteZahl inhalt; // the area, |integral of f|
    bool oberhalb = false;     // f > 0 in between
};

// A column of the sign table: the x where it stands and the signs of f, f', f'' there.
struct Lehrbuchspalte {
    schema::ExakteZahl x;
    std::array<int, 3> vorzeichen{}; // -1, 0, 1, exact
};

struct Lehrbuchdiskussion {
    // f, f', f'', f''' exactly (element 0 is f).
    std::array<exact::RationalesPolynom, 4> ableitungen;
    mpz_class hauptnenner = 1; // the least common denominator of the coefficients of f
    // The term as typed was a product: its constant and factors (core/school_term.h).
    std::optional<SchulFaktorisierung> faktoren;
    std::array<Lehrbuchgleichung, 3> gleichungen; // f = 0, f' = 0, f'' = 0
    std::optional<Scheitelpunkt> scheitel;       // degree 2 only
    // The sign table: a column at each distinct zero of f, f' and f'' in ascending order; the
    // stretches before each column and after the last one with the signs of f, f', f'' there
    // (exact: from the leading coefficient and the multiplicities of the zeros to the right).
    std::vector<Lehrbuchspalte> spalten;
    std::vector<std::array<int, 3>> strecken; // spalten.size() + 1 stretches
    // The value table: x from xlinks to xrechts in steps of schritt (whole numbers around the
    // special points), with f(x) exactly.
    std::int64_t xlinks = 0, xrechts = 0, schritt = 1;
    std::vector<std::pair<std::int64_t, mpq_class>> wertetafel;
    // The extras: tangents in the special points, areas between neighbouring zeros of f.
    std::optional<std::vector<Lehrbuchtangente>> tangenten;
    std::optional<std::vector<Lehrbuchflaeche>> flaechen;
};

// Kind of a point split into its two parts: whether it is a zero of f, and the letter of its
// other kind ('H', 'T', 'S', 'W', or 0 for none). The sketch and the scheme name points by these.
inline bool IstNullpunkt(Punktart a) {
    return a == Punktart::Nullpunkt || a == Punktart::NullUndWendepunkt || a == Punktart::NullUndSattelpunkt ||
           a == Punktart::NullUndHochpunkt || a == Punktart::NullUndTiefpunkt;
}
inline char Artbuchstabe(Punktart a) {
    switch (a) {
    case Punktart::Hochpunkt:
    case Punktart::NullUndHochpunkt: return 'H';
    case Punktart::Tiefpunkt:
    case Punktart::NullUndTiefpunkt: return 'T';
    case Punktart::Sattelpunkt:
    case Punktart::NullUndSattelpunkt: return 'S';
    case Punktart::Wendepunkt:
    case Punktart::NullUndWendepunkt: return 'W';
    default: return 0;
    }
}

// A point the sketch marks: a critical point, or an end of the interval of investigation.
struct Skizzenpunkt {
    double x = 0;
    double y = 0;                   // f(x); exactly 0 at a zero of f
    Punktart art = Punktart::Keine; // the description's kind (ends: Keine)
    char buchstabe = 'A';           // the report's letter
    std::string name;               // school label ("N₁", "H", "H = N₁"); empty for a point of no kind
    std::optional<double> steigung; // slope of the extras' tangent at a critical point
};

// What the curve sketch shows of a finished report (both roads, and after the hidden Start2) or of
// the discussion of a textbook term.
struct Skizzendaten {
    // f, f', f'' as the curve is drawn: element k the coefficient of x^k (whole numbers on the
    // classic roads, the nearest doubles of a textbook term's fractions), up to degree 10.
    std::array<std::vector<double>, 3> ableitungen{};
    std::string funktion;                 // the term of f as the window's title names it
    // The report names its points with letters (A, B, ...); the discussion of a textbook term does not.
    bool buchstaben = true;
    double xlinks = 0, xrechts = 0;       // the interval of investigation
    // The critical points' range [xmin; xmax] x [minf; maxf] with their neighbourhood, and the
    // values over the whole interval [erwminf; erwmaxf].
    double xmin = 0, xmax = 0, minf = 0, maxf = 0;
    double erwminf = 0, erwmaxf = 0;
    std::vector<Skizzenpunkt> punkte;     // the critical points, ascending
    Skizzenpunkt anfang, ende;            // the ends of the interval
    bool extras = false;                  // the report has tangents and areas
    std::vector<Flaechenstueck> flaechen; // the extras' areas between graph and x-axis
};

struct Analyseergebnis {
    bool eingelesen = false; // false: the term was rejected; only kanonisch and ablehnung are set
    // The text the input field shows afterwards: the canonical term once the coefficients were
    // read (also after a degree rejection); empty when the field keeps the text as typed.
    std::string kanonisch;
    std::string ablehnung;              // why the term was rejected
    // Where the rejected part stands in the typed term: its first character counted from 1 and its
    // length in characters; 0 when the reason names no place.
    std::size_t fehlerStelle = 0;
    std::size_t fehlerLaenge = 0;
    // The term was not in classic notation: f is its expansion, the report opens with the line
    // "Ausmultipliziert: f(x) = ...", and the field keeps the term as typed (kanonisch is empty).
    bool ausmultipliziert = false;
    std::vector<std::string> meldungen; // internal errors of the run; it went on regardless
    // The school methods stayed incomplete and the approximation question awaits its answer
    // (Fortsetzen).
    bool frageOffen = false;
    // Some equation stayed open with school methods.
    bool schulfern = false;
    IntVec f{};
    std::array<IntVec, 4> ableitungen{}; // f, f', f'', f''' (element 0 is f again)
    int grad = 0;
    Berichtsweg weg = Berichtsweg::Schulweg;
    std::array<Schulgleichung, 4> schulweg;
    std::optional<Naeherung> naeherung;
    std::optional<Auswertung> auswertung; // absent when the road ended without a description
    std::optional<Skizzendaten> skizze;   // set once the report is finished (analysis/sketch_data.h)
    // The complete scheme with exact values, computed once per result when asked for
    // (Analyseoptionen::exakt, or SchemaErgaenzen afterwards); absent for a rejected term.
    std::optional<schema::KomplettesSchema> schema;
    // A textbook term the classic analysis does not take: its discussion; schema is set with it,
    // ausmultipliziert is true, grad is the degree of f, skizze its sketch. The classic members (f,
    // ableitungen, schulweg, auswertung) stay empty.
    std::optional<Lehrbuchdiskussion> lehrbuch;
    // The working memory a continuation goes on with (Fortsetzen, Start2); opaque to every reader.
    std::shared_ptr<AnalysisState> arbeitsspeicher;
};

// The zero set of f^(i) that the report ends with: from the approximation path when it ran.
inline const Nullstellenmenge& Endmenge(const Analyseergebnis& r, int i) {
    const auto k = static_cast<std::size_t>(i);
    return r.naeherung ? r.naeherung->nullstellen[k] : r.schulweg[k].menge;
}

} // namespace quadrova
