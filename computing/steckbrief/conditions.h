#pragma once
// A Steckbrief task: the degree of the polynomial and the conditions on it, one per line in school
// notation, and the reader that turns the lines into conditions.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova::steckbrief {

inline constexpr int kMinGrad = 2;
inline constexpr int kMaxGrad = 5;

enum class Art {
    Wert,            // f(a) = b, f'(a) = b, ...: the derivative of order `ableitung` at x is y
    Punkt,           // P(a|b)
    Nullstelle,      // N(a)
    Hochpunkt,       // H(a|b) or H(a)
    Tiefpunkt,       // T(a|b) or T(a)
    Extrempunkt,     // E(a|b) or E(a)
    Wendepunkt,      // W(a|b) or W(a)
    Sattelpunkt,     // S(a|b) or S(a)
    Tangente,        // Tangente in a: y = m x + c
    Achsensymmetrie, // to the y-axis: odd coefficients 0
    Punktsymmetrie,  // to the origin: even coefficients 0
};

struct Bedingung {
    Art art = Art::Wert;
    int ableitung = 0;           // Wert only
    mpq_class x;                 // the abscissa (not for the symmetries)
    std::optional<mpq_class> y;  // the value at x; absent for H(a), W(a), ...
    mpq_class m, c;              // Tangente only: y = m x + c
    std::string text;            // the line as typed, without surrounding blanks
    int zeile = 0;               // 1-based line number in the task
};

struct Lesefehler {
    int zeile = 0;
    std::string text;     // the line as typed
    std::string erwartet; // what the reader expected and where: "erwartet »)« nach »H(2|4«"

    // "Zeile 3 »H(2|4«: erwartet »)« nach »H(2|4«."
    std::string meldung() const;
};

struct Gelesen {
    std::vector<Bedingung> bedingungen;
    std::vector<Lesefehler> fehler; // every unreadable line, in order
};

// One line (number nr in the task). Blanks are free; "−" is a minus; primes may also be typed as
// "’", "´" or "′".
std::optional<Bedingung> BedingungLesen(std::string_view zeile, int nr, Lesefehler& fehler);

// Every line of text (separated by line feeds); empty lines are skipped.
Gelesen BedingungenLesen(std::string_view text);

// Numbers have at most this many digits (numerator and denominator each).
inline constexpr std::size_t kMaxZiffern = 30;

} // namespace quadrova::steckbrief
