// quadrova-report: one curve analysis on the command line, exactly as the main window's start
// command runs it with the term typed into the input field.
//
//   stdout  the final text of the output area and one line feed (nothing when it is empty); with
//           --json the analysis result as one JSON object and a line feed, {"fehler": [...]} for
//           a rejected term
//   stderr  every plain message box of the run, one per line; a rejected term as two lines, the
//           reason and the request for a correct term (without --json)
//   exit    0 report written, 1 input rejected, 2 usage error

#include "cli/cli_output.h"
#include "core/build_config.h"
#include "core/recording_surface.h"
#include "report/analysis_driver.h"
#include "scheme/complete_scheme.h"
#include "scheme/scheme_text.h"
#include "scheme/exact_json.h"
#include "report/analysis_json.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: quadrova-report [--json] [--extras] [--no-approx] [--vollstaendig] TERM\n"
    "Schreibt die Kurvenuntersuchung des Polynoms TERM (3. bis 5. Grades, ganzzahlige Koeffizienten).\n"
    "  --json       das Ergebnis als JSON-Objekt (Schema 1) statt des Berichtstextes\n"
    "  --extras     Tangentengleichungen und Flächen anhängen\n"
    "  --no-approx  die Frage nach Näherungsverfahren mit \"Nein danke\" beantworten\n"
    "  --vollstaendig  exakte Werte und Eigenschaften (Symmetrie, Grenzverhalten, Monotonie, Krümmung) anhängen\n"
    "  --help       diese Hilfe\n"
    "  --version    die Version\n"
    "  --           Ende der Optionen (für einen Term, der selbst mit \"--\" beginnt)\n";

using quadrova::cli::Schreibe;

int Aufruffehler(const std::string& grund) {
    return quadrova::cli::Aufruffehler("quadrova-report", grund, kUsage);
}

} // namespace

int main(int argc, char** argv) {
    bool extras = false;
    bool json = false;
    bool naeherung = true;
    bool vollstaendig = false;
    bool optionenZuEnde = false;
    std::optional<std::string> term;

    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        // Only "--" starts an option, so a term like "-x^3+x" needs no quoting beyond the shell's.
        if (!optionenZuEnde && arg.starts_with("--")) {
            if (arg == "--") {
                optionenZuEnde = true;
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--extras") {
                extras = true;
            } else if (arg == "--no-approx") {
                naeherung = false;
            } else if (arg == "--vollstaendig") {
                vollstaendig = true;
            } else if (arg == "--help") {
                Schreibe(stdout, kUsage);
                return 0;
            } else if (arg == "--version") {
                Schreibe(stdout, std::string("Quadrova ") + quadrova::config::version + "\n");
                return 0;
            } else {
                return Aufruffehler("unbekannte Option " + std::string(arg));
            }
            continue;
        }
        if (term)
            return Aufruffehler("nur ein TERM erlaubt (Terme mit Leerzeichen in Anführungszeichen setzen)");
        term = std::string(arg);
    }
    if (!term) return Aufruffehler("TERM fehlt");

    quadrova::AnalysisState st;
    quadrova::RecordingSurface ui;
    ui.eingabe = *term;
    ui.antwort = naeherung;
    st.ExtrasAktiviert = extras;
    quadrova::Analyseergebnis ergebnis;
    quadrova::Start(st, ui, ergebnis);

    if (json) {
        if (!ergebnis.eingelesen) {
            std::vector<std::string> zeilen = ui.meldungen;
            for (const std::string& grund : ui.ablehnungen) {
                zeilen.push_back(grund);
                zeilen.emplace_back(quadrova::kBitteKorrekt);
            }
            Schreibe(stdout, quadrova::FehlerAlsJson(zeilen) + "\n");
            return 1;
        }
        for (const std::string& m : ui.meldungen) Schreibe(stderr, m + "\n");
        // The exact values stand beside the analysis result: they come from the exact library.
        std::string text;
        try {
            auto j = nlohmann::ordered_json::parse(quadrova::AlsJson(ergebnis));
            j["exakt"] = quadrova::schema::ExaktJson(quadrova::schema::BerechneSchema(st.Poly));
            text = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        } catch (const std::exception& e) {
            Schreibe(stderr, std::string("Interner Fehler: ") + e.what() + "\n");
            return 1;
        }
        Schreibe(stdout, text + "\n");
        return 0;
    }
    for (const std::string& m : ui.meldungen) Schreibe(stderr, m + "\n");
    for (const std::string& grund : ui.ablehnungen)
        Schreibe(stderr, grund + "\n" + std::string(quadrova::kBitteKorrekt) + "\n");
    if (ui.ausgabe.empty()) return 1;
    if (vollstaendig) ui.ausgabe = quadrova::schema::MitSchema(ui.ausgabe, quadrova::schema::BerechneSchema(st.Poly));
    Schreibe(stdout, ui.ausgabe + "\n");
    return 0;
}
