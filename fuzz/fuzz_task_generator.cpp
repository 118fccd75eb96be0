// The task generator on random requests: degree, level, a mask of properties, count, groups,
// bounds and seed from the bytes. Every function handed out has the properties asked for (decided
// again from its coefficients), reads back from its term, and a set shorter than asked for, or an
// empty one, always comes with a message. The search is bounded, so no request hangs.

#include "core/school_term.h"
#include "task_generator/canonical_form.h"
#include "task_generator/generator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

void Pruefe(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quadrova::aufgaben;
    if (size < 7) return 0;
    Auftrag a;
    if (data[0] % 5 != 0) a.grad = 2 + data[0] % 4;
    if (data[1] % 4 != 0) a.niveau = kNiveaus[(data[1] % 4) - 1].n;
    for (std::size_t i = 0; i < std::size(kEigenschaften); ++i)
        if ((data[2] >> i) & 1U) a.eigenschaften.push_back(kEigenschaften[i].e);
    a.anzahl = 1 + data[3] % 3;
    a.gruppen = 1 + data[4] % 2;
    a.koordinaten = 1 + data[5] % 20;
    a.gleicheFormErlaubt = (data[6] & 1U) != 0;
    a.seed = 0;
    for (std::size_t i = 7; i < size && i < 15; ++i) a.seed = (a.seed << 8U) | data[i];

    const Erzeugung e = Erzeugen(a);
    if (e.abgelehnt) {
        Pruefe(e.aufgaben.empty() && e.meldungen.size() == 1 && e.kandidaten == 0);
        return 0;
    }
    const std::size_t verlangt = static_cast<std::size_t>(a.anzahl) * static_cast<std::size_t>(a.gruppen);
    Pruefe(e.aufgaben.size() <= verlangt);
    if (e.aufgaben.size() < verlangt) Pruefe(!e.meldungen.empty());
    std::set<Koeffizienten> formen;
    for (const Aufgabe& t : e.aufgaben) {
        const auto hat = EigenschaftenVon(t.f);
        for (Eigenschaft p : t.verlangt) Pruefe(std::find(hat.begin(), hat.end(), p) != hat.end());
        for (Eigenschaft p : a.eigenschaften) Pruefe(std::find(t.verlangt.begin(), t.verlangt.end(), p) != t.verlangt.end());
        Pruefe(hat == t.eigenschaften);
        if (a.grad) Pruefe(static_cast<int>(t.f.size()) - 1 == *a.grad);
        const auto gelesen = quadrova::SchulTermLesen(t.term);
        Pruefe(gelesen.polynom.has_value() && gelesen.polynom->Koeffizienten() == t.f);
        Pruefe(formen.insert(a.gleicheFormErlaubt ? t.f : Form(t.f)).second);
    }
    return 0;
}
