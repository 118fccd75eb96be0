/*
 * Runs the interpolation window's computation from command-line texts and formats the field texts
 * as lines or as one JSON object. InterpolationSchreiben first checks the counts against the
 * window's limits and returns code 2. It then copies the texts into the window's input fields,
 * runs the computation and reports a rejected field with code 1.
 */
#include "cli/interpolation_writer.h"

#include "interpolation/interpolation_run.h"

#include <nlohmann/json.hpp>

namespace quadrova::werkzeug {

namespace {

namespace ip = interpolation;

// Encodes the string as a JSON string literal, without escaping non-ASCII; invalid UTF-8 is
// replaced instead of throwing.
std::string JsonText(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Ausgabe InterpolationSchreiben(const Interpolationswunsch& w) {
    // Example: six texts give three points and n = 3; five texts or none stop here before any text
    // is read as a number.
    if (w.punkte.empty() || w.punkte.size() % 2 != 0)
        return {2, "", "die Stützpunkte sind Paare X Y: eine gerade Zahl von Werten"};
    if (w.punkte.size() > 2 * static_cast<std::size_t>(ip::kMaxPunkte)) return {2, "", "höchstens 10 Stützpunkte"};
    if (w.stellen.size() > ip::kMaxPunkte - 1) return {2, "", "höchstens 9 Stellen"};

    ip::InterpolationsDaten d;
    d.n = static_cast<int>(w.punkte.size() / 2);
    d.Strecken = w.strecken;
    ip::Eingaben e;
    for (std::size_t i = 0; i < w.punkte.size() / 2; ++i) {
        e.x[i] = w.punkte[2 * i];
        e.y[i] = w.punkte[2 * i + 1];
    }
    // Field 0 is the window's read-only "0".
    e.argumente[0] = "0";
    // Stelle i goes into argument field i + 1, so two --stelle fill fields 0, 1 and 2 and give
    // three values.
    for (std::size_t i = 0; i < w.stellen.size(); ++i) e.argumente[i + 1] = w.stellen[i];

    const ip::Lauf lauf = ip::Interpolation(d, e);
    if (!lauf.anzeige) {
        if (w.json) return {1, "{\"fehler\": " + JsonText(lauf.meldung) + "}\n", ""};
        return {1, "", lauf.meldung + "\n"};
    }
    const ip::Anzeige& a = *lauf.anzeige;
    const std::size_t werte = w.stellen.size() + 1;
    // The term is built only when the window allows the export; otherwise it stays empty, the JSON
    // gets null and the text leaves out its line.
    const std::string term = a.exportMoeglich ? ip::ExportTerm(d.pkoeff) : std::string();
    if (w.json) {
        // The field texts as the window shows them, so that nothing is rounded twice.
        std::string s = "{\"koeffizienten\": [";
        // Only the coefficients up to sichtbarBis are listed, as far as the window shows them.
        for (int k = 0; k <= a.sichtbarBis; ++k) s += (k > 0 ? ", " : "") + JsonText(a.koeffizienten[static_cast<std::size_t>(k)]);
        s += "], \"werte\": [";
        for (std::size_t i = 0; i < werte; ++i) s += (i > 0 ? ", " : "") + JsonText(a.werte[i]);
        s += "], \"streckfaktor\": " + JsonText(a.streckanzeige);
        s += ", \"kurvenuntersuchung\": " + (a.exportMoeglich ? JsonText(term) : std::string("null")) + "}\n";
        return {0, s, ""};
    }
    std::string s;
    for (int k = 0; k <= a.sichtbarBis; ++k)
        s += "x^" + std::to_string(k) + ": " + a.koeffizienten[static_cast<std::size_t>(k)] + "\n";
    for (std::size_t i = 0; i < werte; ++i)
        s += "p(" + e.argumente[i] + ") = " + a.werte[i] + "\n";
    if (!a.streckanzeige.empty()) s += a.streckanzeige + "\n";
    if (a.exportMoeglich) s += "Kurvenuntersuchung: " + term + "\n";
    return {0, s, ""};
}

} // namespace quadrova::werkzeug
