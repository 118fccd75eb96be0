#pragma once
// The classic report text: the renderer of the analysis result into the output area's text. Every
// phrase of the report lives here once; the school road and the approximation path share it.

#include "analysis/analysis_result.h"
#include "core/sentence.h"

#include <array>
#include <string>
#include <string_view>

namespace quadrova {

// The closing sentence of a school road that ends without the description.
inline constexpr std::string_view kKeineBeschreibung =
    "Wegen der Unvollständigkeit der Ergebnisse erfolgt keine Beschreibung des Kurvenverlaufs.";


// The words for the turning of the graph in the description.
struct Drehworte {
    std::string_view rechts;
    std::string_view links;
    std::string_view linksZumPunkt; // the stretch before an inner point, turning left
};
// "linkksdrehend" is the report's wording for a stretch turning left towards an inner point; the
// golden files pin it.
inline constexpr Drehworte kDrehworte{"rechtsdrehend", "linksdrehend", "linkksdrehend"};

// The words of the area lines, which the typeset document writes in its own notation.
struct Flaechenworte {
    std::string_view oberhalb;
    std::string_view unterhalb;
    std::string_view gesamt;
};
inline constexpr Flaechenworte kFlaechenworte{"oberhalb", "unterhalb", "Gesamtinhalt"};

// The whole text for the run's road (for an unfinished approximation question: the school part
// with the closing sentence that no description follows).
std::string KlassischerText(const Analyseergebnis& r);

// The school part up to the zero-set summary.
std::string Schulteil(const Analyseergebnis& r);

// The lines that close the school part when the approximation path takes over.
std::string ErkanntTeil(const KritischeStellen& erkannt);

// The approximation path's part, from its heading to the end.
std::string Naeherungsteil(const Analyseergebnis& r);

// Sections, for callers that render one of them alone.
std::string VorzeichentabelleText(const Vorzeichentafel& v);
// The sign cell of a value: plus, minus, or the zero cell for a value of exactly 0.
std::string Vorzkette(double x);
std::string WertetabelleText(const Wertetafel& w);
std::string BeschreibungText(const Verlaufsbeschreibung& b);
std::string WorthuelseText(const Beschreibungspunkt& p, const Drehworte& w = kDrehworte);
Satz RandLinksSatz(const Beschreibungspunkt& p, const Drehworte& w = kDrehworte);
// `davor` stands in front: the end point's item begins with "und ".
Satz RandRechtsSatz(const Beschreibungspunkt& p, const Drehworte& w = kDrehworte, std::string_view davor = {});
std::string ZusaetzeText(const Zusaetze& z);
std::string TangentenText(const std::vector<Tangente>& t);
std::string TangentenschnittText(double q);
std::string FlaechenText(const Zusaetze& z);

// Pieces of the sections, for a renderer that lays them out itself (the typeset document).
// A zero set as the report writes it: "{-2, 1, 3}" with rounded members, "ganz R" for 0 = 0.
std::string MengeText(const Nullstellenmenge& m);
Satzteil Nullstellenteil(const Nullstellenmenge& m);
// The heading of the areas between the graph and the x-axis.
Satz FlaechenKopf();
// The head line of the description: "Der auf das abgeschlossene Intervall [ -1 ; 7 ] eingeschränkte Graph von f".
Satz BeschreibungKopf(const Verlaufsbeschreibung& b);
// The items of the description without the report's dashes: the start point, each inner point, the end point.
Satz AnfangspunktSatz(const Beschreibungspunkt& p, const Drehworte& w = kDrehworte);
Satz InnenpunktSatz(const Beschreibungspunkt& p, const Drehworte& w = kDrehworte);
Satz EndpunktSatz(const Beschreibungspunkt& p, const Drehworte& w = kDrehworte);
// "B: y = 3x - 2"
Satz TangentenZeile(const Tangente& g);
// "Die im Punkte P(z, f(z)) angelegte Tangente schneidet ..."
Satz TangentenschnittSatz(double q);
// The lines above the axis, below it, and the total: "   A_oberhalb  =  Int(f,0,6)  = 108".
std::array<std::string, 3> FlaechenZeilen(const Zusaetze& z);

} // namespace quadrova
