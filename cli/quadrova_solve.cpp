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
#include "core/number_format.h"
#include "core/school_equation.h"
#include "equation_solver/equation_solver.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quadrova::GleichungsLoeser;
using quadrova::KoeffTexte;
using quadrova::Lesung;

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
    const quadrova::SchulTermLesung l = quadrova::SchulGleichungLesen(gleichung);
    if (!l.polynom) return {false, l.fehler->meldung()};
    return Loese(g, quadrova::GanzzahligeKoeffizienten(*l.polynom));
}

// The arguments are an equation when one of them holds "=", or when a single one holds an x:
// no coefficient text contains either, so today's coefficient form is read as before.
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
        s += "{\"x\": " + quadrova::Zahltext(g.loesung(i), quadrova::kMaschinenzahl) +
             ", \"vielfachheit\": " + std::to_string(g.vielfachheit(i)) + "}";
    }
    return s + "], \"text\": " + JsonText(e.text) + "}";
}

std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < zeile.size()) {
        const std::size_t a = zeile.find_first_not_of(" \t\r", i);
        if (a == std::string::npos) break;
        const std::size_t b = std::min(zeile.find_first_of(" \t\r", a), zeile.size());
        w.push_back(zeile.substr(a, b - a));
        i = b;
    }
    return w;
}

int AusStdin() {
    GleichungsLoeser g;
    bool abgelehnt = false;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        const std::vector<std::string> felder = Woerter(zeile);
        std::string out;
        if (zeile.find('=') != std::string::npos) {
            const Ergebnis e = LoeseGleichung(g, zeile);
            abgelehnt = abgelehnt || !e.ok;
            out = Json(g, e);
        } else if (felder.size() > quadrova::MaxGrad + 1) {
            out = "{\"fehler\": " + JsonText("Höchstens 11 Koeffizienten (Grad 10)") + "}";
            abgelehnt = true;
        } else {
            const Ergebnis e = Loese(g, felder);
            abgelehnt = abgelehnt || !e.ok;
            out = Json(g, e);
        }
        out += '\n';
        Schreibe(stdout, out);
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
    if (felder.empty()) return Aufruffehler("keine Koeffizienten angegeben");
    const bool gleichung = IstGleichung(felder);
    if (!gleichung && felder.size() > quadrova::MaxGrad + 1)
        return Aufruffehler("höchstens 11 Koeffizienten (Grad 10)");

    GleichungsLoeser g;
    const Ergebnis e = gleichung ? LoeseGleichung(g, Verbunden(felder)) : Loese(g, felder);
    if (json) {
        Schreibe(stdout, Json(g, e) + "\n");
    } else {
        Schreibe(e.ok ? stdout : stderr, e.text + "\n");
    }
    return e.ok ? 0 : 1;
}
