// quadrova-report: one curve analysis on the command line, exactly as the main window's start
// command runs it with the term typed into the input field.
//
//   stdout  the final text of the output area and one line feed (nothing when it is empty); with
//           --json the analysis result as one JSON object and a line feed, {"fehler": [...]} for
//           a rejected term
//   stderr  every plain message box of the run, one per line; a rejected term as two lines, the
//           reason and the request for a correct term (without --json)
//   exit    0 report written, 1 input rejected, 2 usage error
//
// The typeset formats (html, pdf) and the sketch (svg) are written by quadrova-document, which this tool becomes
// through exec: the text path never loads Qt's GUI libraries and keeps its start-up time.

#include "cli/cli_output.h"
#include "family/family_analysis.h"
#include "cli/options.h"
#include "cli/report_writer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

using quadrova::cli::Schreibe;

// Replaces this process by quadrova-document from the same folder, with the same arguments.
int Dokumentwerkzeug(char** argv) {
    std::string pfad(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", pfad.data(), pfad.size());
    pfad.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    pfad = pfad.substr(0, pfad.rfind('/') + 1) + "quadrova-document";
    execv(pfad.c_str(), argv);
    Schreibe(stderr, "quadrova-report: das Dokumentwerkzeug " + pfad + " lässt sich nicht starten: " +
                         std::strerror(errno) + "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using quadrova::cli::Format;
    const auto gelesen = quadrova::cli::Lesen(argc, argv);
    if (const auto* abbruch = std::get_if<quadrova::cli::Abbruch>(&gelesen))
        return quadrova::cli::Beenden(*abbruch);
    const auto& aufruf = *std::get_if<quadrova::cli::Aufruf>(&gelesen);
    const bool schar = std::any_of(aufruf.terme.begin(), aufruf.terme.end(), [](const std::string& t) { return quadrova::schar::IstSchar(t); });
    if (!schar && (aufruf.bereich || !aufruf.bedingungen.empty()))
        return quadrova::cli::Beenden(quadrova::cli::Aufruffehler(
            "--bereich und --bedingung gelten nur für eine Funktionenschar (einen Term mit Parameter)"));
    if (aufruf.format == Format::Html || aufruf.format == Format::Pdf || aufruf.format == Format::Svg)
        return Dokumentwerkzeug(argv);
    const quadrova::werkzeug::Ausgabe a = quadrova::werkzeug::BerichtSchreiben(
        aufruf.terme.front(), {.json = aufruf.format == Format::Json, .extras = aufruf.extras,
                               .naeherung = aufruf.naeherung, .vollstaendig = aufruf.vollstaendig,
                               .bereich = aufruf.bereich.value_or(""), .bedingungen = aufruf.bedingungen});
    Schreibe(stderr, a.err);
    // A rejected term has no report to write (with --json its error object goes to stdout).
    if (a.out.empty()) return a.code;
    return quadrova::cli::Ausgeben(aufruf, a.out, a.code);
}
