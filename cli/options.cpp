/*
 * Reads quadrova-report's command line into an Aufruf or an Abbruch and writes a finished output
 * to stdout or, complete or not at all, to a file. Lesen walks the arguments once: an option takes
 * its value from the next argument or after '=', and anything else that does not start with '--',
 * apart from '-o', is a term. The checks that combine options run after the loop. Beenden prints
 * an Abbruch; Ausgeben writes a result through AtomarSchreiben and turns a failed file write into
 * code 2.
 */
#include "cli/options.h"

#include "cli/cli_output.h"
#include "core/build_config.h"

#include "cli/view_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrova::cli {

namespace {

// Printed alone on stdout for --help and appended to every usage error.
constexpr std::string_view kUsage =
    "Aufruf: quadrova-report [--json] [--extras] [--no-approx] [--vollstaendig] TERM\n"
    "        quadrova-report --format text|json|html|pdf [-o DATEI] [--extras] [--no-approx] [--vollstaendig]\n"
    "                        [--dezimalpunkt] [--platz] TERM...\n"
    "        quadrova-report --format svg [-o DATEI] [--ansicht LINKS:RECHTS:UNTEN:OBEN] TERM\n"
    "        quadrova-report [--json|--format text|json|html|pdf] [--bereich \"t > 0\"] [--bedingung \"P(3|0)\"]... TERM...\n"
    "Schreibt die Kurvenuntersuchung des Polynoms TERM (3. bis 5. Grades, ganzzahlige Koeffizienten),\n"
    "für einen Term mit einem Parameter (x^3 - t x^2) die Untersuchung der Funktionenschar.\n"
    "  --json          das Ergebnis als JSON-Objekt (Schema 1) statt des Berichtstextes (wie --format json)\n"
    "  --extras        Tangentengleichungen und Flächen anhängen\n"
    "  --no-approx     die Frage nach Näherungsverfahren mit \"Nein danke\" beantworten\n"
    "  --vollstaendig  exakte Werte und Eigenschaften (Symmetrie, Grenzverhalten, Monotonie, Krümmung)\n"
    "                  anhängen (im html/pdf-Dokument immer enthalten)\n"
    "  --format F      text (Vorgabe), json, html (eine Datei mit Skizze), pdf (A4) oder svg (die Skizze)\n"
    "  --ansicht A     svg: der gezeigte Ausschnitt, z. B. -2:7:-40:10 (Vorgabe: wie im Skizzenfenster)\n"
    "  -o DATEI        in DATEI schreiben statt auf die Standardausgabe\n"
    "  --dezimalpunkt  html/pdf: Dezimalpunkt statt Dezimalkomma\n"
    "  --platz         Arbeitsblatt: Platz zum Rechnen unter jeder Aufgabe\n"
    "  --bereich B     Funktionenschar: Bereich des Parameters, z. B. \"t > 0\" oder \"t != 0 und t < 5\"\n"
    "  --bedingung B   Funktionenschar: für welche Werte des Parameters gilt B? z. B. \"P(3|0)\", \"f'(1) = 0\"\n"
    "                  (mehrfach möglich)\n"
    "  --help          diese Hilfe\n"
    "  --version       die Version\n"
    "  --              Ende der Optionen (für einen Term, der selbst mit \"--\" beginnt)\n"
    "Mit mehreren Termen erzeugen html und pdf ein Arbeitsblatt (Aufgaben und Lösungen).\n";

// Only these exact lower-case names are accepted; anything else, an empty value included, gives
// nullopt and then a usage error.
std::optional<Format> FormatAus(std::string_view s) {
    if (s == "text") return Format::Text;
    if (s == "json") return Format::Json;
    if (s == "html") return Format::Html;
    if (s == "pdf") return Format::Pdf;
    if (s == "svg") return Format::Svg;
    return std::nullopt;
}

} // namespace

// A usage error has code 2, nothing on stdout, and the reason followed by the whole usage on
// stderr.
Abbruch Aufruffehler(const std::string& grund) {
    return {2, "", "quadrova-report: " + grund + "\n" + std::string(kUsage)};
}

std::variant<Aufruf, Abbruch> Lesen(int argc, const char* const* argv) {
    Aufruf a;
    bool optionenZuEnde = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Value of an option given as "--format pdf" or "--format=pdf".
        auto wert = [&](std::string_view name) -> std::optional<std::string> {
            // With the '=' form the value may be empty: '--bereich=' gives an empty string.
            if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
                return std::string(arg.substr(name.size() + 1));
            // Otherwise the next argument is the value, whatever it is, and i moves past it;
            // '--format --json' takes '--json' as the format name and fails.
            if (i + 1 < argc) return std::string(argv[++i]);
            return std::nullopt;
        };
        // Only "--" and the one letter "-o" start an option, so a term like "-x^3+x" needs no
        // quoting beyond the shell's.
        if (!optionenZuEnde && arg == "-o") {
            // Only the exact argument '-o' is this option, and its file name is always the next
            // argument; a missing or empty name is a usage error.
            const auto d = wert("-o");
            if (!d || d->empty()) return Aufruffehler("-o braucht einen Dateinamen");
            a.datei = *d;
            continue;
        }
        // After '--' every argument, even '-o' or '--json', is a term.
        if (optionenZuEnde || !arg.starts_with("--")) {
            a.terme.emplace_back(arg);
            continue;
        }
        // '--json' and '--format' both set format, so the last of them wins; a repeated '-o',
        // '--bereich' or '--ansicht' also keeps its last value, while each '--bedingung' adds one
        // question.
        if (arg == "--") optionenZuEnde = true;
        else if (arg == "--json") a.format = Format::Json;
        else if (arg == "--extras") a.extras = true;
        else if (arg == "--no-approx") a.naeherung = false;
        else if (arg == "--vollstaendig") a.vollstaendig = true;
        else if (arg == "--platz") a.platz = true;
        else if (arg == "--dezimalpunkt") a.dezimalpunkt = true;
        else if (arg == "--bereich" || arg.starts_with("--bereich=")) {
            const auto w = wert("--bereich");
            if (!w) return Aufruffehler("--bereich braucht eine Bedingung wie \"t > 0\"");
            a.bereich = *w;
        } else if (arg == "--bedingung" || arg.starts_with("--bedingung=")) {
            const auto w = wert("--bedingung");
            if (!w) return Aufruffehler("--bedingung braucht eine Bedingung wie \"P(3|0)\"");
            a.bedingungen.push_back(*w);
        } else if (arg == "--help") return Abbruch{0, std::string(kUsage), ""};
        else if (arg == "--version") return Abbruch{0, std::string("Quadrova ") + config::version + "\n", ""};
        else if (arg == "--format" || arg.starts_with("--format=")) {
            const auto w = wert("--format");
            const auto f = w ? FormatAus(*w) : std::nullopt;
            if (!f) return Aufruffehler("--format erwartet text, json, html, pdf oder svg");
            a.format = *f;
        } else if (arg == "--ansicht" || arg.starts_with("--ansicht=")) {
            const auto w = wert("--ansicht");
            // A missing value and one that AtomarSchreiben's sibling AnsichtLesen rejects both
            // leave ansicht empty and get the same usage error.
            a.ansicht = w ? werkzeug::AnsichtLesen(*w) : std::nullopt;
            if (!a.ansicht) return Aufruffehler("--ansicht erwartet LINKS:RECHTS:UNTEN:OBEN mit LINKS < RECHTS und UNTEN < OBEN");
        } else {
            return Aufruffehler("unbekannte Option " + std::string(arg));
        }
    }
    // These checks come after the loop, so the order of options does not matter: '--ansicht' may
    // come before '--format svg'.
    if (a.terme.empty()) return Aufruffehler("TERM fehlt");
    if (a.ansicht && a.format != Format::Svg) return Aufruffehler("--ansicht gilt nur mit --format svg");
    const bool dokument = a.format == Format::Html || a.format == Format::Pdf;
    // Several terms are allowed only for html and pdf, which set them as a worksheet; text, json
    // and svg take exactly one.
    if (a.terme.size() > 1 && !dokument)
        return Aufruffehler("nur ein TERM erlaubt (Terme mit Leerzeichen in Anführungszeichen setzen; "
                            "mehrere Terme ergeben mit --format html oder pdf ein Arbeitsblatt)");
    return a;
}

// Example: for bericht.pdf, mkstemp creates a uniquely named bericht.pdf.XXXXXX file in the same
// folder, so the final rename replaces the target in a single step.
bool AtomarSchreiben(const std::string& pfad, const std::string& daten, std::string& grund) {
    std::string vorlage = pfad + ".XXXXXX";
    const int fd = mkstemp(vorlage.data());
    if (fd < 0) {
        grund = std::strerror(errno);
        return false;
    }
    std::size_t geschrieben = 0;
    bool ok = true;
    // write may take only part of the data, so the loop goes on from geschrieben and retries a
    // call cut off by a signal; 0 bytes or any other error stops it.
    while (ok && geschrieben < daten.size()) {
        const ssize_t n = write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else geschrieben += static_cast<std::size_t>(n);
    }
    // fsync runs before the rename, so the data is on disk before the name points to it.
    if (ok && fsync(fd) != 0) ok = false;
    if (!ok) grund = std::strerror(errno);
    // A failed close is checked too, but it sets grund only when nothing failed before it.
    if (close(fd) != 0 && ok) {
        grund = std::strerror(errno);
        ok = false;
    }
    // mkstemp creates the file for its owner only; a report is an ordinary file.
    if (ok) {
        // The umask can only be read by setting it, so it is set to 0 and restored at once; with
        // umask 022 the file gets 0644.
        const mode_t maske = umask(0);
        umask(maske);
        ok = chmod(vorlage.c_str(), 0666 & ~maske) == 0 && std::rename(vorlage.c_str(), pfad.c_str()) == 0;
        if (!ok) grund = std::strerror(errno);
    }
    // On any failure after mkstemp the temporary file is removed, and the target is left as it
    // was.
    if (!ok) std::remove(vorlage.c_str());
    return ok;
}

// Both streams are written, so --help text ends up on stdout and a usage error on stderr.
int Beenden(const Abbruch& a) {
    Schreibe(stdout, a.out);
    Schreibe(stderr, a.err);
    return a.code;
}

// Without -o the code passes through unchanged; with -o a failed write turns any code into 2.
int Ausgeben(const Aufruf& aufruf, const std::string& daten, int code) {
    if (!aufruf.datei) {
        Schreibe(stdout, daten);
        return code;
    }
    std::string grund;
    if (AtomarSchreiben(*aufruf.datei, daten, grund)) return code;
    Schreibe(stderr, "quadrova-report: " + *aufruf.datei + " lässt sich nicht schreiben: " + grund + "\n");
    return 2;
}

} // namespace quadrova::cli
