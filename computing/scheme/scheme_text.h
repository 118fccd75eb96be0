#pragma once
// The complete scheme as German report text, appended after the classic report.

#include "scheme/complete_scheme.h"

#include <string>

namespace quadrova::schema {

inline constexpr const char* kUeberschrift = "Ergänzung: exakte Werte und Eigenschaften";

// The heading line and the sections, lines separated by "\n", no line feed at the end.
std::string SchemaText(const KomplettesSchema& s);

// The single sections, for the typeset document and the tests of their wording.
std::string SymmetrieText(const KomplettesSchema& s);
std::string GrenzwertText(const KomplettesSchema& s);
std::string MonotonieText(const KomplettesSchema& s);
std::string KruemmungText(const KomplettesSchema& s);
// One line per zero of f with its multiplicity, one line per special point.
std::string NullstellenText(const KomplettesSchema& s);
std::string PunkteText(const KomplettesSchema& s);
std::string YAchsenText(const KomplettesSchema& s); // "S_y(0 | 1)"

// The classic report text with the scheme appended after one blank line.
std::string MitSchema(const std::string& bericht, const KomplettesSchema& s);

} // namespace quadrova::schema
