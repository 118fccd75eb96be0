// quadrova-steckbrief: a Steckbrief task on the command line.
//
//   quadrova-steckbrief [--json] --grad N BEDINGUNG...
//   quadrova-steckbrief [--json] --grad N < bedingungen.txt   (one condition per line)
//
//   stdout  the written solution, or with --json one JSON object
//   stderr  the messages of an unreadable task (with --json they are the object's "fehler")
//   exit    0 solved (whatever kind of system), 1 unreadable task, 2 usage error

#include "cli/cli_output.h"
#include "cli/steckbrief_writer.h"
#include "steckbrief/steckbrief.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Aufruf: quadrova-steckbrief [--json] --grad N [BEDINGUNG ...]\n"
    "Bestimmt die ganzrationale Funktion N. Grades (N = 2 bis 5) aus den Bedingungen, exakt und mit\n"
    "dem Lösungsweg. Jede BEDINGUNG ist ein Argument; ohne BEDINGUNG werden die Bedingungen zeilenweise\n"
    "von der Standardeingabe gelesen.\n"
    "Bedingungen: f(a) = b, f'(a) = b, f''(a) = b, f'''(a) = b, P(a|b), N(a), H(a|b), T(a|b), E(a|b),\n"
    "  W(a|b), S(a|b), W(a), E(a), ..., Tangente in a: y = mx + c, achsensymmetrisch, punktsymmetrisch\n"
    "  --json   Ergebnis als JSON-Objekt\n"
    "  --help   diese Hilfe\n"
    "Beispiel: quadrova-steckbrief --grad 3 \"N(0)\" \"H(2|4)\" \"W(1)\"\n";

using quadrova::cli::Schreibe;

int Aufruffehler(const std::string& grund) {
    return quadrova::cli::Aufruffehler("quadrova-steckbrief", grund, kUsage);
}

std::optional<int> Grad(std::string_view s) {
    if (s.size() != 1 || s[0] < '0' || s[0] > '9') return std::nullopt;
    const int n = s[0] - '0';
    if (n < quadrova::steckbrief::kMinGrad || n > quadrova::steckbrief::kMaxGrad) return std::nullopt;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    bool json = false;
    std::optional<int> grad;
    std::string bedingungen;
    bool mitBedingung = false;

    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        // Conditions never start with "--"; a negative number inside one is no option.
        if (arg.starts_with("--")) {
            if (arg == "--json") {
                json = true;
            } else if (arg == "--help") {
                Schreibe(stdout, kUsage);
                return 0;
            } else if (arg == "--grad" || arg.starts_with("--grad=")) {
                std::string_view wert;
                if (arg == "--grad") {
                    if (a + 1 >= argc) return Aufruffehler("--grad braucht eine Zahl");
                    wert = argv[++a];
                } else {
                    wert = arg.substr(7);
                }
                grad = Grad(wert);
                if (!grad) return Aufruffehler("der Grad muss 2, 3, 4 oder 5 sein, nicht »" + std::string(wert) + "«");
            } else {
                return Aufruffehler("unbekannte Option " + std::string(arg));
            }
            continue;
        }
        bedingungen += std::string(arg) + "\n";
        mitBedingung = true;
    }
    if (!grad) return Aufruffehler("--grad N fehlt");
    if (!mitBedingung) bedingungen.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());

    const quadrova::werkzeug::Ausgabe a = quadrova::werkzeug::SteckbriefSchreiben(*grad, bedingungen, json);
    Schreibe(stdout, a.out);
    Schreibe(stderr, a.err);
    return a.code;
}
