// quadrova-solve: the equation solver on the command line, as the window "Gleichungs-Löser" solves
// an equation typed into its eleven fields.
//
//   quadrova-solve [--json] A0 A1 ... An    A0 + A1 x + ... + An x^n = 0, n <= 10, field texts
//   quadrova-solve [--json] "1/3x^3 = x"    an equation in school notation (one argument with x
//                                           or "=", or arguments of which one holds "=")
//   quadrova-solve --json -                 one equation per line of stdin, one JSON object per line
//
//   stdout  the window's answer text, or with --json {"loesungen": [{"x": ..., "vielfachheit": m}, ...],
//           "text": "..."} (x with 17 significant digits), or {"fehler": "..."} for a rejected input
//   exit    0 solved, 1 input rejected (with -: any line rejected), 2 usage error

#include "cli/cli_output.h"
#include "cli/solve_writer.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: quadrova-solve [--json] A0 A1 ... An\n"
    "        quadrova-solve [--json] GLEICHUNG\n"
    "        quadrova-solve --json -\n"
    "Löst die Gleichung A0 + A1·x + ... + An·x^n = 0 (n höchstens 10); die Koeffizienten werden wie\n"
    "im Fenster \"Gleichungs-Löser\" eingegeben, die niedrigste Potenz zuerst.\n"
    "Eine GLEICHUNG in Schulschreibweise (\"x^2 - 2 = 0\", \"1/3x^3 = x\", ohne \"=\" gleich 0 gesetzt)\n"
    "wird mit dem Hauptnenner multipliziert und so gelöst; Grad höchstens 10.\n"
    "  --json  Ausgabe als JSON-Objekt mit den Lösungen, ihren Vielfachheiten und dem Antworttext\n"
    "  -       (nur mit --json) je Zeile der Standardeingabe eine Gleichung, die Koeffizienten durch\n"
    "          Leerzeichen getrennt oder eine Zeile mit \"=\" als Gleichung; je Zeile ein JSON-Objekt\n"
    "  --help  diese Hilfe\n"
    "  --      Ende der Optionen\n";

using quadrova::cli::Schreibe;

int Aufruffehler(const std::string& grund) {
    return quadrova::cli::Aufruffehler("quadrova-solve", grund, kUsage);
}

int AusStdin() {
    bool abgelehnt = false;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        const quadrova::werkzeug::Ausgabe a = quadrova::werkzeug::GleichungszeileLoesen(zeile);
        abgelehnt = abgelehnt || a.code != 0;
        Schreibe(stdout, a.out);
    }
    return abgelehnt ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool optionenZuEnde = false;
    std::vector<std::string> felder;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        // Only "--" starts an option, so negative coefficients need no quoting.
        if (!optionenZuEnde && arg.starts_with("--")) {
            if (arg == "--") {
                optionenZuEnde = true;
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--help") {
                Schreibe(stdout, kUsage);
                return 0;
            } else {
                return Aufruffehler("unbekannte Option " + std::string(arg));
            }
            continue;
        }
        felder.emplace_back(arg);
    }
    if (felder.size() == 1 && felder[0] == "-" && !optionenZuEnde) {
        if (!json) return Aufruffehler("\"-\" (Standardeingabe) nur mit --json");
        return AusStdin();
    }
    const quadrova::werkzeug::Ausgabe a = quadrova::werkzeug::GleichungLoesen(felder, json);
    if (a.code == 2) return Aufruffehler(a.err);
    Schreibe(stdout, a.out);
    Schreibe(stderr, a.err);
    return a.code;
}
