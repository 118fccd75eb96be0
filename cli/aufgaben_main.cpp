// quadrova-aufgaben: sets of functions with chosen properties for worksheets.
//
//   stdout  the set as text or JSON; html and pdf: the worksheet (or -o DATEI, one per group)
//   stderr  why there are fewer tasks than asked for, or why the request is impossible
//   exit    0 every task found, 1 fewer tasks (or none, or an impossible request), 2 usage error
//
// The worksheet is the one quadrova-report makes of several terms: this tool runs
// quadrova-document from its own folder with the generated terms, so the tasks and their
// solutions come from the same analysis as every other document.

#include "cli/aufgaben_options.h"
#include "cli/cli_output.h"
#include "task_generator/task_output.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it nowhere else

namespace {

using quadrova::cli::Schreibe;

std::string Dokumentwerkzeug() {
    std::string pfad(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", pfad.data(), pfad.size());
    pfad.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return pfad.substr(0, pfad.rfind('/') + 1) + "quadrova-document";
}

// Runs quadrova-document on the terms of one group; its exit code (2 when it cannot start).
int Arbeitsblatt(const std::string& format, const std::optional<std::string>& datei, const std::vector<std::string>& terme) {
    const std::string werkzeug = Dokumentwerkzeug();
    std::vector<std::string> args{"quadrova-document", "--format", format};
    if (datei) {
        args.emplace_back("-o");
        args.push_back(*datei);
    }
    args.emplace_back("--");
    args.insert(args.end(), terme.begin(), terme.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, werkzeug.c_str(), nullptr, nullptr, argv.data(), environ);
    if (fehler != 0) {
        Schreibe(stderr, "quadrova-aufgaben: das Dokumentwerkzeug " + werkzeug + " lässt sich nicht starten: " +
                             std::strerror(fehler) + "\n");
        return 2;
    }
    int status = 0;
    while (waitpid(kind, &status, 0) < 0)
        if (errno != EINTR) return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

} // namespace

int main(int argc, char** argv) {
    using quadrova::cli::AufgabenFormat;
    auto gelesen = quadrova::cli::AufgabenLesen(argc, argv);
    if (const auto* abbruch = std::get_if<quadrova::cli::AufgabenAbbruch>(&gelesen)) {
        Schreibe(stdout, abbruch->out);
        Schreibe(stderr, abbruch->err);
        return abbruch->code;
    }
    auto& aufruf = *std::get_if<quadrova::cli::AufgabenAufruf>(&gelesen);
    if (!aufruf.seedGegeben) {
        std::random_device zufall;
        aufruf.auftrag.seed = (static_cast<std::uint64_t>(zufall()) << 32U) ^ zufall();
    }
    const auto& auftrag = aufruf.auftrag;
    const quadrova::aufgaben::Erzeugung e = quadrova::aufgaben::Erzeugen(auftrag);
    const std::size_t verlangt = static_cast<std::size_t>(auftrag.anzahl) * static_cast<std::size_t>(auftrag.gruppen);
    int code = e.aufgaben.size() == verlangt ? 0 : 1;
    if (aufruf.format != AufgabenFormat::Json)
        for (const std::string& m : e.meldungen) Schreibe(stderr, "quadrova-aufgaben: " + m + "\n");

    if (aufruf.format == AufgabenFormat::Text || aufruf.format == AufgabenFormat::Json) {
        const std::string daten = aufruf.format == AufgabenFormat::Json ? quadrova::aufgaben::AlsJson(e, auftrag) + "\n"
                                                                        : quadrova::aufgaben::AlsText(e, auftrag);
        if (!aufruf.datei) {
            Schreibe(stdout, daten);
            return code;
        }
        std::FILE* f = std::fopen(aufruf.datei->c_str(), "wb");
        if (f == nullptr) {
            Schreibe(stderr, "quadrova-aufgaben: " + *aufruf.datei + " lässt sich nicht schreiben: " +
                                 std::strerror(errno) + "\n");
            return 2;
        }
        Schreibe(f, daten);
        return std::fclose(f) == 0 ? code : 2;
    }

    if (e.aufgaben.empty()) return 1;
    if (!aufruf.seedGegeben) Schreibe(stderr, "quadrova-aufgaben: Seed " + quadrova::aufgaben::SeedText(auftrag.seed) + "\n");
    const std::string format = aufruf.format == AufgabenFormat::Pdf ? "pdf" : "html";
    for (char g = 'A'; g < 'A' + auftrag.gruppen; ++g) {
        std::vector<std::string> terme;
        for (const auto& t : e.aufgaben)
            if (t.gruppe == g) terme.push_back(t.term);
        if (terme.empty()) continue;
        std::optional<std::string> datei = aufruf.datei;
        if (datei && auftrag.gruppen > 1) datei = quadrova::aufgaben::GruppenDatei(*datei, g);
        const int c = Arbeitsblatt(format, datei, terme);
        if (c > code) code = c;
    }
    return code;
}
