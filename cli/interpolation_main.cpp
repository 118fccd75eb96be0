// quadrova-interpolation: the interpolation window on the command line.
//
//   quadrova-interpolation [--json] [--strecken] [--stelle A]... X0 Y0 X1 Y1 ...
//
//   stdout  the coefficient fields x^0 ... (as far as the window shows them), the values at 0 and
//           at each --stelle, the stretch factor and the term handed to the curve analysis; with
//           --json {"koeffizienten": [...], "werte": [...], "streckfaktor": "...",
//           "kurvenuntersuchung": "..." or null}, or {"fehler": "..."} for a rejected field
//   exit    0 computed, 1 a field rejected or two equal abscissas, 2 usage error

#include "cli/cli_output.h"
#include "cli/interpolation_writer.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: quadrova-interpolation [--json] [--strecken] [--stelle A]... X0 Y0 X1 Y1 ...\n"
    "Bestimmt das Interpolationspolynom durch bis zu 10 Stützpunkte (Xi|Yi), wie das Fenster\n"
    "\"Interpolation\"; die Werte werden wie in dessen Feldern eingegeben (Dezimalkomma oder -punkt).\n"
    "  --strecken  \"Berechnen und ggf. Strecken\": auf ganze Koeffizienten strecken\n"
    "  --stelle A  auch den Wert des Polynoms an der Stelle A ausgeben (bis zu 9 Stellen)\n"
    "  --json      Ausgabe als JSON-Objekt\n"
    "  --help      diese Hilfe\n"
    "  --          Ende der Optionen\n";

int Aufruffehler(const std::string& grund) {
    return quadrova::cli::Aufruffehler("quadrova-interpolation", grund, kUsage);
}

} // namespace

int main(int argc, char** argv) {
    quadrova::werkzeug::Interpolationswunsch w;
    bool optionenZuEnde = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Only "--" starts an option, so negative values need no quoting.
        if (optionenZuEnde || !arg.starts_with("--")) {
            w.punkte.emplace_back(arg);
            continue;
        }
        if (arg == "--") optionenZuEnde = true;
        else if (arg == "--json") w.json = true;
        else if (arg == "--strecken") w.strecken = true;
        else if (arg == "--help") {
            quadrova::cli::Schreibe(stdout, kUsage);
            return 0;
        } else if (arg == "--stelle") {
            if (i + 1 >= argc) return Aufruffehler("--stelle braucht einen Wert");
            w.stellen.emplace_back(argv[++i]);
        } else {
            return Aufruffehler("unbekannte Option " + std::string(arg));
        }
    }
    const quadrova::werkzeug::Ausgabe a = quadrova::werkzeug::InterpolationSchreiben(w);
    if (a.code == 2) return Aufruffehler(a.err);
    quadrova::cli::Schreibe(stdout, a.out);
    quadrova::cli::Schreibe(stderr, a.err);
    return a.code;
}
