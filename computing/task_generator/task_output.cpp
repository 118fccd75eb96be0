/*
 * Renders a generated set for output: AlsText as numbered lines per group with each task's
 * property texts, AlsJson with the seed, each task's coefficients as exact fraction strings, its
 * property names and the messages. SeedText and GruppenDatei give the seed as text and a file name
 * per group.
 */
#include "task_generator/task_output.h"

#include "core/json_writer.h"
#include "core/number_text.h"

#include <charconv>

namespace quadrova::aufgaben {

namespace {

std::string Texte(const std::vector<Eigenschaft>& v) {
    std::string t;
    // Follows the order of v and skips values missing from the table.
    for (Eigenschaft e : v)
        for (const auto& n : kEigenschaften)
            if (n.e == e) t += (t.empty() ? "" : ", ") + std::string(n.text);
    return t;
}

} // namespace

std::string AlsText(const Erzeugung& e, const Auftrag& a) {
    std::string t = "Seed " + SeedText(a.seed) + "\n";
    // 0 differs from every group letter, so with two groups the first task always opens its
    // heading.
    char gruppe = 0;
    for (const Aufgabe& x : e.aufgaben) {
        if (a.gruppen > 1 && x.gruppe != gruppe) {
            gruppe = x.gruppe;
            t += std::string("\nGruppe ") + gruppe + "\n";
        }
        t += Str(x.nummer) + ". f(x) = " + x.term + "\n";
        t += "   Eigenschaften: " + (x.eigenschaften.empty() ? std::string("keine") : Texte(x.eigenschaften)) + "\n";
    }
    return t;
}

std::string SeedText(std::uint64_t seed) {
    // 24 characters hold the 20 digits of the largest 64-bit unsigned value.
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, seed).ptr;
    return {puffer, ende};
}

std::string GruppenDatei(const std::string& datei, char gruppe) {
    const std::size_t schraeg = datei.rfind('/');
    const std::size_t punkt = datei.rfind('.');
    // A dot counts only after the last slash and not as the name's first character:
    // "out/blatt.txt" with 'B' gives "out/blatt_B.txt", "dir/.cfg" gives "dir/.cfg_B".
    const bool endung = punkt != std::string::npos && punkt > 0 && (schraeg == std::string::npos || punkt > schraeg + 1);
    const std::size_t stelle = endung ? punkt : datei.size();
    return datei.substr(0, stelle) + "_" + gruppe + datei.substr(stelle);
}

std::string AlsJson(const Erzeugung& e, const Auftrag& a) {
    JsonSchreiber w;
    w.ObjektAnfang();
    w.Feld("seed", a.seed);
    w.Schluessel("aufgaben").ArrayAnfang();
    for (const Aufgabe& x : e.aufgaben) {
        w.ObjektAnfang();
        w.Feld("gruppe", std::string(1, x.gruppe));
        w.Feld("nummer", x.nummer);
        w.Feld("term", x.term);
        w.Schluessel("koeffizienten").ArrayAnfang();
        // get_str writes exact fractions such as -3/2, not floating-point values.
        for (const auto& c : x.f) w.Wert(c.get_str());
        w.ArrayEnde();
        w.Schluessel("eigenschaften").ArrayAnfang();
        for (Eigenschaft p : x.eigenschaften) w.Wert(Name(p));
        w.ArrayEnde();
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Schluessel("meldungen").Werte(e.meldungen);
    w.ObjektEnde();
    return w.Fertig();
}

} // namespace quadrova::aufgaben
