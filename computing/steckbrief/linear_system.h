#pragma once
// A linear system over the rationals, solved by Gaussian elimination and written out as a German
// schoolbook does: each step as a combination of named equations ("II − 2·I") with the new
// equation, the triangular system, back substitution, and a free parameter for every unknown that
// the equations leave open.

#include "steckbrief/school_notation.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace quadrova::steckbrief {

struct Gleichung {
    std::vector<mpq_class> koeff; // one per unknown
    mpq_class rechts;
    std::string name; // "I", "II", ...
};

// "8a + 4b + 2c + d = 4".
std::string GleichungText(const Gleichung& g, const std::vector<std::string>& unbekannte);

enum class Loesbarkeit { Eindeutig, Keine, Unendlich };

struct Systemloesung {
    Loesbarkeit art = Loesbarkeit::Keine;
    // Eindeutig and Unendlich: the value of each unknown in terms of the parameters.
    std::vector<Affin> werte;
    std::vector<std::string> parameter; // one per free unknown: "t"; "s", "t"; ...
    std::vector<int> freie;             // the free unknowns, in order
    std::string widerspruch;            // Keine: the contradicting equation, "VII: 0 = 5"
    std::string text;                   // the written solution, one line feed after each line
};

// The parameter names for k free unknowns: the last k of p, q, r, s, t.
std::vector<std::string> ParameterNamen(int k);

// Every equation needs one coefficient per unknown; equations are named I, II, ... in order.
Systemloesung GaussLoesen(std::vector<Gleichung> system, const std::vector<std::string>& unbekannte);

} // namespace quadrova::steckbrief
