#pragma once
// The command line of quadrova-report, read once for the text tool and for the document tool
// that it hands the typeset formats to.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quadrova::cli {

enum class Format { Text, Json, Html, Pdf, Svg };

struct Aufruf {
    Format format = Format::Text;
    std::optional<std::string> datei; // -o DATEI
    bool extras = false;
    bool naeherung = true;
    bool vollstaendig = false;
    bool platz = false;
    bool dezimalpunkt = false;
    // svg: the part of the plane shown, left, right, bottom, top; none: the sketch window's start view.
    std::optional<std::array<double, 4>> ansicht;
    std::vector<std::string> terme;
    std::optional<std::string> bereich;  // --bereich: the parameter's domain of a family
    std::vector<std::string> bedingungen; // --bedingung: questions on the parameter
};

// Help, version or a usage error: what to print and the exit code.
struct Abbruch {
    int code = 0;
    std::string out, err;
};

std::variant<Aufruf, Abbruch> Lesen(int argc, const char* const* argv);

// The usage error of a valid command line that asks for something the tool cannot do.
Abbruch Aufruffehler(const std::string& grund);

// Writes the data to the file through a temporary file beside it and a rename, so the file is
// either complete or untouched; false with the system's reason otherwise.
bool AtomarSchreiben(const std::string& pfad, const std::string& daten, std::string& grund);

// Prints the help, version or usage error and gives its exit code.
int Beenden(const Abbruch& a);

// The output goes to stdout, or with -o into the file, complete or not at all: code, or 2 with a
// message when the file cannot be written.
int Ausgeben(const Aufruf& aufruf, const std::string& daten, int code);

} // namespace quadrova::cli
