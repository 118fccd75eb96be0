// quadrova-report: one curve analysis on the command line, exactly as the main window's start
// command runs it with the term typed into the input field.
//
//   stdout  the final text of the output area and one line feed (nothing when it is empty)
//   stderr  every plain message box of the run, one per line; a rejected term as two lines, the
//           reason and the request for a correct term
//   exit    0 report written, 1 input rejected, 2 usage error
//
// The typeset formats (html, pdf) are written by quadrova-document, which this tool becomes
// through exec: the text path never loads Qt's GUI libraries and keeps its start-up time.

#include "cli/options.h"
#include "core/recording_surface.h"
#include "report/analysis_driver.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

void Schreibe(std::FILE* f, std::string_view s) {
    std::fwrite(s.data(), 1, s.size(), f);
}

int Beenden(const quadrova::cli::Abbruch& a) {
    Schreibe(stdout, a.out);
    Schreibe(stderr, a.err);
    return a.code;
}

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
    if (const auto* abbruch = std::get_if<quadrova::cli::Abbruch>(&gelesen)) return Beenden(*abbruch);
    const auto& aufruf = *std::get_if<quadrova::cli::Aufruf>(&gelesen);
    if (aufruf.format == Format::Html || aufruf.format == Format::Pdf) return Dokumentwerkzeug(argv);
    if (aufruf.format == Format::Json) return Beenden(quadrova::cli::Aufruffehler("--format json: noch nicht verfügbar"));

    quadrova::AnalysisState st;
    quadrova::RecordingSurface ui;
    ui.eingabe = aufruf.terme.front();
    ui.antwort = aufruf.naeherung;
    st.ExtrasAktiviert = aufruf.extras;
    quadrova::Start(st, ui);

    for (const std::string& m : ui.meldungen) Schreibe(stderr, m + "\n");
    for (const std::string& grund : ui.ablehnungen)
        Schreibe(stderr, grund + "\n" + std::string(quadrova::kBitteKorrekt) + "\n");
    if (ui.ausgabe.empty()) return 1;
    if (!aufruf.datei) {
        Schreibe(stdout, ui.ausgabe + "\n");
        return 0;
    }
    std::string grund;
    if (quadrova::cli::AtomarSchreiben(*aufruf.datei, ui.ausgabe + "\n", grund)) return 0;
    Schreibe(stderr, "quadrova-report: " + *aufruf.datei + " lässt sich nicht schreiben: " + grund + "\n");
    return 2;
}
