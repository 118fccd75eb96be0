#pragma once
// The discussion of a family as sections of lines, before any layout: the plain text joins them,
// the typeset document sets them as paragraphs and lists. Every name, point and number in them is
// written by a notation, so each output writes its own typography and nobody reads text back.

#include "family/family_conditions.h"
#include "family/family_result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova::schar {

// How the discussion writes what is not plain words: the plain text's "f_t", "S_y(0 | 0)" and
// "≈ 1.25", or the document's HTML with the index set below the line.
struct Scharschreibweise {
    // Words, relations and terms as they stand ("t > 0", "x³ − tx²").
    std::function<std::string(std::string_view)> text;
    // A name with its index: ("f", "t") → "f_t", ("f", "−1") → "f_−1", ("S", "y") → "S_y".
    std::function<std::string(std::string_view name, std::string_view index)> name;
    // A point from its written name and coordinates: "H(0 | 0)".
    std::function<std::string(const std::string& name, const std::string& x, const std::string& y)> punkt;
    // A real number that has no closed form, without the "≈" before it.
    std::function<std::string(double)> dezimal;
};

// The notation of the plain text.
const Scharschreibweise& Klartext();

// A line of a block; a step that explains the line above it is one level deeper.
struct Scharzeile {
    std::string text;
    int stufe = 0;
};

struct Scharblock {
    enum class Art {
        Zeilen, // lines of the section
        Fall,   // one case: its head ("Für t > 0") and its lines
        Satz,   // a sentence at the margin between the cases
    };
    Art art = Art::Zeilen;
    std::string kopf; // Fall: the head; Satz: the sentence
    std::vector<Scharzeile> zeilen;
};

struct Scharabschnitt {
    enum class Teil { Ableitungen, Symmetrie, SchnittpunktY, Nullstellen, Faelle, Ortskurven, GemeinsamePunkte, Bedingung };
    Teil teil;
    std::string titel;
    bool einzeilig = false; // its one line follows the title ("Schnittpunkt mit der y-Achse: S_y(0 | 0)")
    std::vector<Scharblock> bloecke;
};

struct Schardiskussion {
    std::string name;     // "f_t"
    std::string funktion; // "f_t(x) = x³ − tx²"
    std::string geltung;  // " für t > 0", " für alle t, für die der Term definiert ist"
    std::vector<Scharabschnitt> abschnitte;
};

// The discussion of e in the order of the school scheme, followed by the answers to the conditions.
Schardiskussion ScharAbschnitte(const Scharergebnis& e, const std::vector<Bedingungsantwort>& antworten,
                                const Scharschreibweise& n);

// A real algebraic number, a condition on v and the domain of the parameter in notation n.
std::string ZahlText(const exact::Algebraisch& a, const Scharschreibweise& n);
std::string BedingungText(const Abschnitt& a, char v, const Scharschreibweise& n);
std::string BereichText(const Bereich& b, char v, const Scharschreibweise& n);

// The answer to a condition on t, the equation in t solved step by step, in notation n.
std::string BedingungAntwortText(const Scharergebnis& e, const Bedingungsantwort& a, const Scharschreibweise& n);

} // namespace quadrova::schar
