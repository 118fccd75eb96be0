#pragma once
// The API's request reader: method, path and parameters (from the query or a JSON body) become
// one task of a tool, or the 4xx answer with its German reason. It reads no socket and computes
// nothing, so the fuzz target drives it directly.
//
//   GET /api/bericht?term=T&format=text|json|html|pdf[&extras=1][&vollstaendig=1]
//   GET /api/bericht?term=T&format=text|json[&bereich=B][&bedingung=ZEILEN]   a family (T with a parameter)
//   GET /api/bericht?term=T&format=svg[&ansicht=LINKS:RECHTS:UNTEN:OBEN]   the sketch
//   GET /api/loesen?gleichung=G   or   ?koeffizienten=A0 A1 ...
//   GET /api/steckbrief?grad=N&bedingungen=ZEILEN (one condition per line)
//   GET /api/interpolation?punkte=X0 Y0 X1 Y1 ...[&stellen=A1 A2 ...][&strecken=1]
//   POST with Content-Type application/json: the same parameters as the members of one object.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quadrova::server {

// The longest text of one parameter, in characters.
inline constexpr std::size_t kMaxZeichen = 2000;
// The largest body read; a longer one is refused before it is read.
inline constexpr std::size_t kMaxInhalt = std::size_t{16} * 1024;

enum class Berichtsformat { Text, Json, Html, Pdf, Svg };

struct Berichtsauftrag {
    std::string term;
    Berichtsformat format = Berichtsformat::Text;
    bool extras = false;
    bool vollstaendig = false;
    std::optional<std::array<double, 4>> ansicht; // svg only
    // A family's: the parameter's domain and the conditions on it (one per line of the parameter).
    std::string bereich;
    std::vector<std::string> bedingungen;
};

// The arguments of quadrova-solve after "--": the equation as one, or the coefficient texts.
struct Loesungsauftrag {
    std::vector<std::string> felder;
};

struct Steckbriefauftrag {
    int grad = 0;
    std::string bedingungen;
};

// The arguments of quadrova-interpolation: the points' texts, the argument fields, the stretch.
struct Interpolationsauftrag {
    std::vector<std::string> punkte;
    std::vector<std::string> stellen;
    bool strecken = false;
};

using Auftrag = std::variant<Berichtsauftrag, Loesungsauftrag, Steckbriefauftrag, Interpolationsauftrag>;

// A refused request: its status and the German reason.
struct Ablehnung {
    int status = 400;
    std::string meldung;
};

using Parameter = std::multimap<std::string, std::string>;

struct Anfrage {
    std::string_view methode;     // "GET", "POST", ...
    std::string_view pfad;        // decoded path, "/api/bericht"
    const Parameter* query = nullptr;
    std::string_view inhalt;      // the body
    std::string_view inhaltstyp;  // its Content-Type
};

std::variant<Auftrag, Ablehnung> AuftragLesen(const Anfrage& a);

// The body of every refusal: {"fehler": ["<meldung>"]}, the shape of a rejected term's answer.
std::string FehlerJson(std::string_view meldung);

// Whether the path belongs to the API (everything else is an asset).
bool IstApiPfad(std::string_view pfad);

} // namespace quadrova::server
