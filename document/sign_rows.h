#pragma once
// The signs of f, f', f'' on the stretches between the critical points and at the points, and
// what school books read off them: the kinds of the points, the sign table with its two extra rows and the value table.

#include "solver/analysis_state.h"
#include "document/content.h"
#include "document/text_format.h"

#include <array>
#include <string>
#include <vector>

namespace quadrova::doc {

struct Vorzeichenverlauf {
    std::vector<double> stellen; // the critical points in order
    // [i][k]: sign of f^(i) on the stretch k (k = 0 left of the first point, k = n right of the
    // last), and at the point k.
    std::array<std::vector<int>, 3> strecke;
    std::array<std::vector<int>, 3> stelle;
};

Vorzeichenverlauf VorzeichenBestimmen(const AnalysisState& st);

struct Punktart {
    double x = 0;
    const char* name = "";      // "Hochpunkt", ...
    const char* buchstabe = ""; // "H", ...
    int index = 0;              // 1, 2, ... where several points share the letter, else 0
};

// The extrema, inflection and saddle points in order of x.
std::vector<Punktart> PunktListe(const Vorzeichenverlauf& v);

Tabelle VorzeichenTabelle(const Vorzeichenverlauf& v, Zahlformat z);
Tabelle WerteTabelle(const AnalysisState& st, const Vorzeichenverlauf& v, Zahlformat z);

} // namespace quadrova::doc
