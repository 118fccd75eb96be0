#pragma once
// The typeset report as structured content: the sections of the school scheme in their order,
// each a list of paragraphs, lists, tables and the sketch, every text an HTML fragment. Built from
// one finished analysis; the HTML file, the PDF and the print all render this one structure.

#include "document/formula_html.h"
#include "document/text_format.h"
#include "analysis/analysis_result.h"

#include <string>
#include <utility>
#include <vector>

namespace quadrova::doc {

struct Tabelle {
    // Row 0 is the head; cell 0 of each row is the row's label.
    std::vector<std::vector<std::string>> zeilen;
    // For the columns after the label: true for a point, false for the stretch between two points.
    std::vector<bool> stelle;
};

struct Block {
    enum class Art { Absatz, Liste, Tabelle, Skizze };
    Art art = Art::Absatz;
    std::vector<std::string> zeilen; // Absatz: its lines; Liste: its items
    Tabelle tabelle;
};

// A paragraph of lines, and a list of items.
inline Block Absatz(std::vector<std::string> zeilen) {
    Block b;
    b.zeilen = std::move(zeilen);
    return b;
}
inline Block Liste(std::vector<std::string> punkte) {
    Block b;
    b.art = Block::Art::Liste;
    b.zeilen = std::move(punkte);
    return b;
}

struct Abschnitt {
    std::string titel;
    std::vector<Block> bloecke;
};

struct Dokument {
    std::string funktion; // "f(x) = x³ − 6x²" as HTML
    std::string gegenstand = "die Funktion <i>f</i>"; // what a worksheet's task asks to examine
    std::vector<Abschnitt> abschnitte;
    bool skizze = false; // a Skizze block refers to the analysis that built the document
};

// The document of a finished analysis of an accepted term; the result carries the complete scheme
// (Analyseoptionen::exakt or SchemaErgaenzen). Its closed forms are written by `formel`.
Dokument Aufbauen(const Analyseergebnis& r, Zahlformat z, const FormelHtml& formel);

// The sections the document can have, in the order of the school scheme.
inline constexpr const char* kAbschnitte[] = {"Ableitungen",
                                              "Symmetrie",
                                              "Verhalten für x → ±∞",
                                              "Schnittpunkt mit der y-Achse",
                                              "Nullstellen",
                                              "Extrem-, Wende- und Sattelpunkte",
                                              "Monotonie und Krümmung",
                                              "Vorzeichentabelle",
                                              "Wertetabelle",
                                              "Beschreibung des Graphen",
                                              "Skizze",
                                              "Tangenten",
                                              "Flächen"};

} // namespace quadrova::doc
