#include "cli/solve_writer.h"

#include "core/number_format.h"
#include "core/number_reading.h"
#include "core/school_equation.h"
#include "equation_solver/equation_solver.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quadrova::werkzeug {

namespace {

// A JSON string; bytes that are no UTF-8 (a field may hold anything) become U+FFFD.
std::string JsonText(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Ergebnis {
    bool ok = false;
    std::string text; // the answer, or the message of a rejected input
};

Ergebnis Loese(GleichungsLoeser& g, const std::vector<std::string>& felder) {
    KoeffTexte texte{};
    for (std::size_t i = 0; i < felder.size(); ++i) texte[i] = felder[i];
    g.Init();
    const Lesung l = g.GleichungEinlesen(texte);
    if (l != Lesung::Ok) return {false, g.Meldung(l)};
    g.Ableiten();
    g.NullstellenBerechnen();
    return {true, g.Antwort()};
}

// An equation in school notation: both sides read by the school reader, the difference cleared of
// denominators, its whole coefficients solved as the fields would hold them.
Ergebnis LoeseGleichung(GleichungsLoeser& g, const std::string& gleichung) {
    const SchulTermLesung l = SchulGleichungLesen(gleichung);
    if (!l.polynom) return {false, l.fehler->meldung()};
    return Loese(g, GanzzahligeKoeffizienten(*l.polynom));
}

// The arguments are an equation when one of them holds "=", or when a single one holds an x:
// no coefficient text contains either, so the coefficient form is read as before.
bool IstGleichung(const std::vector<std::string>& felder) {
    for (const std::string& f : felder)
        if (f.find('=') != std::string::npos) return true;
    return felder.size() == 1 && felder[0].find_first_of("xX") != std::string::npos;
}

std::string Verbunden(const std::vector<std::string>& felder) {
    std::string s;
    for (const std::string& f : felder) s += (s.empty() ? "" : " ") + f;
    return s;
}

std::string Json(const GleichungsLoeser& g, const Ergebnis& e) {
    if (!e.ok) return "{\"fehler\": " + JsonText(e.text) + "}";
    // The numbers are written here with their 17 digits; the texts go through the JSON library.
    std::string s = "{\"loesungen\": [";
    for (int i = 1; i <= g.anzahlLoesungen(); ++i) {
        if (i > 1) s += ", ";
        s += "{\"x\": " + Zahltext(g.loesung(i), kMaschinenzahl) + ", \"vielfachheit\": " + std::to_string(g.vielfachheit(i)) + "}";
    }
    return s + "], \"text\": " + JsonText(e.text) + "}";
}

} // namespace

Ausgabe GleichungLoesen(const std::vector<std::string>& felder, bool json) {
    if (felder.empty()) return {2, "", "keine Koeffizienten angegeben"};
    const bool gleichung = IstGleichung(felder);
    if (!gleichung && felder.size() > MaxGrad + 1) return {2, "", "höchstens 11 Koeffizienten (Grad 10)"};
    GleichungsLoeser g;
    const Ergebnis e = gleichung ? LoeseGleichung(g, Verbunden(felder)) : Loese(g, felder);
    const int code = e.ok ? 0 : 1;
    if (json) return {code, Json(g, e) + "\n", ""};
    if (e.ok) return {code, e.text + "\n", ""};
    return {code, "", e.text + "\n"};
}

Ausgabe GleichungszeileLoesen(const std::string& zeile) {
    GleichungsLoeser g;
    const std::vector<std::string> felder = Woerter(zeile);
    if (zeile.find('=') != std::string::npos) {
        const Ergebnis e = LoeseGleichung(g, zeile);
        return {e.ok ? 0 : 1, Json(g, e) + "\n", ""};
    }
    if (felder.size() > MaxGrad + 1)
        return {1, "{\"fehler\": " + JsonText("Höchstens 11 Koeffizienten (Grad 10)") + "}\n", ""};
    const Ergebnis e = Loese(g, felder);
    return {e.ok ? 0 : 1, Json(g, e) + "\n", ""};
}

} // namespace quadrova::werkzeug
