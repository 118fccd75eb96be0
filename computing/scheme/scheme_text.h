#pragma once
// The complete scheme as German report text, appended after the classic report.

#include "scheme/complete_scheme.h"

#include <functional>
#include <string>
#include <string_view>

namespace quadrova::schema {

// How the sections write what is not their words: the report text writes a closed form in display
// notation (exact::Anzeige), a rounded value with Dezimal and a point as "H(x | y)"; the typeset
// document writes the formula tree in its own notation, the decimal comma and a point that does
// not break. The words pass through `text` (the document escapes them and sets x in italics).
struct Schreibweise {
    std::function<std::string(const exact::Term&)> formel;
    std::function<std::string(double)> dezimal;
    std::function<std::string(std::string_view)> text;
    std::function<std::string(const std::string& name, const std::string& x, const std::string& y)> punkt;
    // A bound of an enclosure, given as a plain decimal ("-1.639212"), in this notation; empty: the
    // numbers without closed form are written without their enclosures (the scheme after the
    // classic report).
    std::function<std::string(std::string_view)> grenze;
};
const Schreibweise& Berichtsschreibweise();
// The report's notation with the enclosures: "(keine geschlossene Form mit reellen Wurzeln;
// x ∈ [0.347296; 0.347297])".
const Schreibweise& BerichtsschreibweiseMitEinschluss();

inline constexpr const char* kUeberschrift = "Ergänzung: exakte Werte und Eigenschaften";

// The heading line and the sections, lines separated by "\n", no line feed at the end.
std::string SchemaText(const KomplettesSchema& s);

// The single sections, for the typeset document and the tests of their wording.
std::string SymmetrieText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());
std::string GrenzwertText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());
std::string MonotonieText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());
std::string KruemmungText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());
// One line per zero of f with its multiplicity, one line per special point.
std::string NullstellenText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());
std::string PunkteText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());
// "S_y(0 | 1)"
std::string YAchsenText(const KomplettesSchema& s, const Schreibweise& w = Berichtsschreibweise());

// The classic report text with the scheme appended after one blank line.
std::string MitSchema(const std::string& bericht, const KomplettesSchema& s);

} // namespace quadrova::schema
