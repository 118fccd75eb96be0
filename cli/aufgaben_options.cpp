/*
 * Turns the quadrova-aufgaben arguments into either an AufgabenAufruf or an AufgabenAbbruch
 * holding help text (exit 0, text for stdout) or a usage error (exit 2, reason plus usage for
 * stderr). Arguments are read left to right, and each value option takes "--name wert" or
 * "--name=wert". Values are range-checked. A repeated option overwrites the earlier value, except
 * --eigenschaft, which appends. Once all arguments are read, one cross-check rejects html or pdf
 * with more than one group unless -o is given.
 */
#include "cli/aufgaben_options.h"

#include <charconv>
#include <string_view>

namespace quadrova::cli {

namespace {

// Printed alone by --help and appended to every usage error by Fehler.
constexpr std::string_view kUsage =
    "Aufruf: quadrova-aufgaben [--grad N] [--anzahl K] [--niveau leicht|mittel|abitur] [--eigenschaft E]...\n"
    "                          [--seed S] [--gruppen 2] [--grenze G] [--gleiche-form]\n"
    "                          [--format text|json|html|pdf] [-o DATEI]\n"
    "Erzeugt Funktionen mit gewählten Eigenschaften für Arbeitsblätter; jede Eigenschaft ist exakt geprüft.\n"
    "  --grad N         Grad 2 bis 5 (Vorgabe: nach Niveau, leicht 3, mittel 3 und 4, abitur 4 und 5)\n"
    "  --anzahl K       Aufgaben je Gruppe, 1 bis 50 (Vorgabe 5)\n"
    "  --niveau N       leicht: ganzzahlige Koeffizienten und Nullstellen; mittel: ganzzahlige Extrempunkte,\n"
    "                   Brüche als Koeffizienten, Nullstellen höchstens mit Quadratwurzeln; abitur: 4. und\n"
    "                   5. Grad mit Sattelpunkt oder doppelter Nullstelle und ganzzahligen Extrempunkten\n"
    "  --eigenschaft E  ganzzahlige_nullstellen, ganzzahlige_extrempunkte, ganzzahlige_wendepunkte,\n"
    "                   doppelte_nullstelle, sattelpunkt, achsensymmetrisch, punktsymmetrisch,\n"
    "                   ganzzahlige_koeffizienten (mehrfach möglich)\n"
    "  --seed S         dieselbe Zahl gibt dieselben Aufgaben (Vorgabe: zufällig, wird ausgegeben)\n"
    "  --gruppen 2      zwei verschiedene Sätze gleicher Schwierigkeit (Gruppe A und B)\n"
    "  --grenze G       alle Nullstellen, Extrem- und Wendepunkte zwischen -G und G (Vorgabe 10)\n"
    "  --gleiche-form   verschobene, gestreckte oder gespiegelte Formen derselben Funktion erlauben\n"
    "  --format F       text (Vorgabe), json, html oder pdf (Arbeitsblatt mit Aufgaben und Lösungen;\n"
    "                   mit zwei Gruppen je eine Datei DATEI_A und DATEI_B)\n"
    "  -o DATEI         in DATEI schreiben statt auf die Standardausgabe\n"
    "  --help           diese Hilfe\n";

// Exit code 2 with empty stdout, so a usage error never mixes into the data output.
AufgabenAbbruch Fehler(const std::string& grund) {
    return {2, "", "quadrova-aufgaben: " + grund + "\n" + std::string(kUsage)};
}

// The whole string must be a decimal integer: "12a" stops at 'a', so p misses the end and gives
// nullopt. A leading '+' or a space is rejected. A value beyond long long sets ec to
// result_out_of_range.
std::optional<long long> Ganz(std::string_view s) {
    long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

std::variant<AufgabenAufruf, AufgabenAbbruch> AufgabenLesen(int argc, const char* const* argv) {
    AufgabenAufruf a;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Returns at once, so arguments after --help are never checked; an error in an earlier
        // argument would already have returned.
        if (arg == "--help" || arg == "-h") return AufgabenAbbruch{0, std::string(kUsage), ""};
        if (arg == "--gleiche-form") {
            a.auftrag.gleicheFormErlaubt = true;
            continue;
        }
        // "--name wert" or "--name=wert"
        std::string_view name = arg;
        std::optional<std::string> wert;
        // Only arguments starting with "--" are split at '=', so "-o=x" keeps the name "-o=x" and
        // is reported as unknown.
        if (const std::size_t gleich = arg.find('='); arg.starts_with("--") && gleich != std::string_view::npos) {
            name = arg.substr(0, gleich);
            wert = std::string(arg.substr(gleich + 1));
        }
        const std::string_view optionen[] = {"--grad", "--anzahl", "--niveau", "--eigenschaft", "--seed",
                                             "--gruppen", "--grenze", "--format", "-o"};
        bool bekannt = false;
        for (std::string_view o : optionen) bekannt = bekannt || o == name;
        if (!bekannt) return Fehler("unbekannte Angabe »" + std::string(arg) + "«");
        if (!wert) {
            // The next argument becomes the value even if it looks like an option: "--grad
            // --anzahl" takes "--anzahl" as the degree and fails the range check.
            if (i + 1 >= argc) return Fehler(std::string(name) + " braucht einen Wert");
            wert = argv[++i];
        }
        const std::string& w = *wert;
        // Both bounds are inclusive and are checked on the long long before narrowing, so a number
        // too large for int never reaches the cast.
        auto zahl = [&](long long von, long long bis) -> std::optional<int> {
            const auto v = Ganz(w);
            if (!v || *v < von || *v > bis) return std::nullopt;
            return static_cast<int>(*v);
        };
        if (name == "--grad") {
            const auto v = zahl(2, 5);
            if (!v) return Fehler("der Grad muss eine ganze Zahl von 2 bis 5 sein: »" + w + "«");
            a.auftrag.grad = *v;
        } else if (name == "--anzahl") {
            const auto v = zahl(1, aufgaben::kAnzahlMax);
            if (!v) return Fehler("die Anzahl muss eine ganze Zahl von 1 bis 50 sein: »" + w + "«");
            a.auftrag.anzahl = *v;
        } else if (name == "--gruppen") {
            const auto v = zahl(1, aufgaben::kGruppenMax);
            if (!v) return Fehler("es gibt 1 oder 2 Gruppen: »" + w + "«");
            a.auftrag.gruppen = *v;
        } else if (name == "--grenze") {
            const auto v = zahl(1, 1000);
            if (!v) return Fehler("die Grenze muss eine ganze Zahl von 1 bis 1000 sein: »" + w + "«");
            a.auftrag.koordinaten = *v;
        } else if (name == "--niveau") {
            const auto n = aufgaben::NiveauAusName(w);
            if (!n) return Fehler("unbekanntes Niveau »" + w + "« (leicht, mittel oder abitur)");
            a.auftrag.niveau = n;
        } else if (name == "--eigenschaft") {
            const auto e = aufgaben::EigenschaftAusName(w);
            if (!e) return Fehler("unbekannte Eigenschaft »" + w + "«");
            a.auftrag.eigenschaften.push_back(*e);
        } else if (name == "--seed") {
            // Parsed as std::uint64_t instead of through Ganz, so the full 64-bit range is
            // accepted; from_chars for an unsigned type rejects a leading '-'.
            std::uint64_t s = 0;
            const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), s);
            if (ec != std::errc() || p != w.data() + w.size())
                return Fehler("der Seed muss eine natürliche Zahl sein: »" + w + "«");
            a.auftrag.seed = s;
            // Tells main not to draw a random seed and not to print the seed.
            a.seedGegeben = true;
        } else if (name == "--format") {
            if (w == "text") a.format = AufgabenFormat::Text;
            else if (w == "json") a.format = AufgabenFormat::Json;
            else if (w == "html") a.format = AufgabenFormat::Html;
            else if (w == "pdf") a.format = AufgabenFormat::Pdf;
            else return Fehler("unbekanntes Format »" + w + "« (text, json, html oder pdf)");
        } else {
            // Only "-o" reaches this branch, because every other known name is handled above.
            a.datei = w;
        }
    }
    // Checked after the loop, so the order of --format, --gruppen and -o on the command line does
    // not matter.
    const bool blatt = a.format == AufgabenFormat::Html || a.format == AufgabenFormat::Pdf;
    if (blatt && a.auftrag.gruppen > 1 && !a.datei)
        return Fehler("zwei Gruppen als html oder pdf brauchen -o DATEI (je Gruppe eine Datei)");
    return a;
}

} // namespace quadrova::cli
