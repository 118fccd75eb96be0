#pragma once
// The one reader of numbers typed into the fields of the windows (and given to the command-line
// equation solver): what a German pupil types is read as the exact decimal it is, or refused with
// a sentence. Nothing is cleaned away: "2x" or "1e3" in a field without exponents is no number.
//
// Accepted: blanks (also U+00A0, U+202F, tab) before and after; one sign "+", "-" or the minus
// sign U+2212, optionally followed by blanks ("− 3"); digits with at most one decimal comma or
// point (",5" and "5," too); with exponents allowed an "e" or "E" with an optional sign and
// digits ("2,5E3", "1e−12"). Blanks inside the digits are refused: "1 5" may be 15 or two
// numbers. Only the ASCII digits count ("٣" is no number).

#include "core/decimal_number.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova {

struct Leseregeln {
    bool exponent = false; // "1e-12" is a number
    bool ganz = false;     // only whole numbers: a decimal with a fraction is refused, never rounded
};

enum class Ablehnung {
    KeineZahl,      // the text is no number
    KeineGanzeZahl, // a number, but the field takes whole numbers only
};

// Either the number (exact digits and exponent, and the nearest double; zero is never negative)
// or why the text is refused.
struct Feldzahl {
    std::optional<Dezimalzahl> zahl;
    Ablehnung grund = Ablehnung::KeineZahl;
    explicit operator bool() const { return zahl.has_value(); }
};

Feldzahl FeldLesen(std::string_view text, Leseregeln regeln = {});

// True when the text holds nothing but blanks: the fields that treat an empty field specially
// (as 0, or as "no value wanted") ask this before reading.
bool FeldLeer(std::string_view text);

// The words of a text separated by blanks, tabs and line ends, as a command line splits its
// arguments: numbers typed into one line (coefficients, support points).
std::vector<std::string> Woerter(std::string_view text);

// The exact value. The caller keeps the exponent small (a field without exponents, or a finite
// double): 10^exponent is built in full.
mpq_class AlsBruch(const Dezimalzahl& z);

// The number as a field text with a decimal comma, exactly (digits, and "e" with the exponent
// when one is wanted or needed to stay short), so that FeldLesen gives the same number back.
std::string AlsFeldtext(const Dezimalzahl& z, bool mitExponent);

// The sentence of a refusal, e.g. "Der Wert von x_E ist keine Zahl: »x«"; feld names the field as
// the subject ("Der Wert von x_E"), text is the field's text as typed.
std::string Ablehnungssatz(std::string_view feld, std::string_view text, Ablehnung grund);

} // namespace quadrova
