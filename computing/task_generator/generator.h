#pragma once
// "Aufgaben erzeugen": sets of polynomials of degree 2 to 5 with chosen properties for worksheets,
// every function proved to have its properties by the exact checker before it is handed out.
//
//   Auftrag a;
//   a.niveau = Niveau::Mittel;
//   a.anzahl = 10;
//   a.seed = 7;
//   Erzeugung e = Erzeugen(a); // e.aufgaben, or e.meldungen saying why there are fewer
//
// A seed gives the same set on every platform. Candidates come from constructions (construction.h)
// with parameters drawn from small bounded ranges; a set never holds two functions of one shape
// (canonical_form.h) unless gleicheFormErlaubt. With two groups, task i of group A and of group B
// are asked for with the same degree and properties.

#include "task_generator/polynomial.h"
#include "task_generator/properties.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova::aufgaben {

enum class Niveau { Leicht, Mittel, Abitur };

struct NiveauName {
    Niveau n;
    std::string_view name; // "leicht"
    std::string_view text; // "leicht" as the window shows it
};
inline constexpr NiveauName kNiveaus[] = {
    {Niveau::Leicht, "leicht", "leicht"},
    {Niveau::Mittel, "mittel", "mittel"},
    {Niveau::Abitur, "abitur", "Abitur"},
};
std::optional<Niveau> NiveauAusName(std::string_view name);

inline constexpr int kAnzahlMax = 50;
inline constexpr int kGruppenMax = 2;

struct Auftrag {
    std::optional<int> grad;         // 2 … 5; empty: the level's degrees, else one that suits
    int anzahl = 5;                  // tasks per group, 1 … kAnzahlMax
    std::optional<Niveau> niveau;    // empty with no properties either: mittel
    std::vector<Eigenschaft> eigenschaften;
    std::uint64_t seed = 1;
    int gruppen = 1;                 // 1 or 2
    int koordinaten = 10;            // all points within [-k; k]
    bool gleicheFormErlaubt = false; // allow shifted, stretched or mirrored copies in one set
};

struct Aufgabe {
    char gruppe = 'A';
    int nummer = 1;                         // within its group
    Koeffizienten f;
    std::string term;                       // textbook notation (term_text.h)
    std::vector<Eigenschaft> verlangt;      // the properties it was made for
    std::vector<Eigenschaft> eigenschaften; // every property it has, as the checker proved
};

struct Erzeugung {
    std::vector<Aufgabe> aufgaben;       // group A first, then group B
    std::vector<std::string> meldungen;  // why there are fewer than asked for (German sentences)
    bool abgelehnt = false;              // the request was impossible; nothing was searched
    long kandidaten = 0;                 // candidates built and checked
};

// The German sentence why the request cannot be met by any polynomial, or empty.
std::optional<std::string> Unmoeglich(const Auftrag& a);

Erzeugung Erzeugen(const Auftrag& a);

// The properties and bounds of task i (counted from 0) of a request: the level's bundle and the
// properties asked for; what the window and the tests read to know what a task promises.
struct Aufgabenvorgabe {
    int grad = 3;
    std::vector<Eigenschaft> verlangt;
    Grenzen grenzen;
};
Aufgabenvorgabe VorgabeFuer(const Auftrag& a, int i);

} // namespace quadrova::aufgaben
