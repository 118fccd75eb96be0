/*
 * Each helper runs one analysis step on the given state and hands its result straight to the
 * classic renderer's matching section. A test therefore sees the text the report would show for
 * that state. The first six return that text. The four extras helpers append to the caller's
 * string and call ZusaetzeErmitteln anew on each call.
 */
#include "tests/support/section_text.h"

#include "analysis/curve_description.h"
#include "analysis/extras.h"
#include "analysis/sign_table.h"
#include "analysis/value_table.h"
#include "report/classic_text.h"

namespace quadrova::testing {

std::string Vorzeichentabelle(const AnalysisState& st) { return VorzeichentabelleText(VorzeichenErmitteln(st)); }
std::string Wertetabelle(const AnalysisState& st) { return WertetabelleText(WerteErmitteln(st)); }
std::string Beschreibung(AnalysisState& st) { return BeschreibungText(VerlaufErmitteln(st)); }
std::string Worthuelse(const AnalysisState& st, int t) { return WorthuelseText(InnenpunktErmitteln(st, t)); }
std::string RandLinks(const AnalysisState& st) { return RandLinksText(AnfangErmitteln(st)); }
std::string RandRechts(const AnalysisState& st) { return RandRechtsText(EndeErmitteln(st)); }

void Extras(AnalysisState& st, std::string& text) { text += ZusaetzeText(ZusaetzeErmitteln(st)); }
void Tangentengleichungen(AnalysisState& st, std::string& text) { text += TangentenText(ZusaetzeErmitteln(st).tangenten); }
void Flaechenberechnungen(AnalysisState& st, std::string& text) { text += FlaechenText(ZusaetzeErmitteln(st)); }

void Tangentenschnitt(AnalysisState& st, std::string& text) {
    // Appends nothing when the extras hold no meeting point of the tangent, so text stays
    // unchanged.
    if (const auto q = ZusaetzeErmitteln(st).tangentenschnittQ) text += TangentenschnittText(*q);
}

} // namespace quadrova::testing
