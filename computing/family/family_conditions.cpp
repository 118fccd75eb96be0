/*
 * Reads a condition such as P(a|b) or f″(a) = b into a derivative order and two rational numbers.
 * It substitutes a into the matching stored derivative, then solves the numerator of that value
 * minus b over the reals in t. Roots outside the domain, or where f_t or the equation's
 * denominator vanishes, are dropped. A numerator that is zero identically means the condition
 * holds for every t.
 */
#include "family/family_conditions.h"

#include "family/family_cases.h"

#include <array>
#include <optional>

namespace quadrova::schar {

using exact::Scharterm;
using exact::Variable;

namespace {

// Any text that SchulTermLesen reduces to a constant polynomial counts as a number.
std::optional<mpq_class> Zahl(std::string_view s) {
    const SchulTermLesung l = SchulTermLesen(s);
    if (!l.polynom || !l.polynom->IstKonstant()) return std::nullopt;
    return l.polynom->Koeffizient(0);
}

struct Gelesen {
    int ableitung = 0;
    mpq_class a, b;
};

// Only spaces and tabs are removed.
std::string OhneLeer(std::string_view s) {
    std::string out;
    for (const char c : s)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

// "P(a|b)", "(a|b)", "f(a) = b", "f'(a) = b", "f''(a)=b", "f'''(a)=b", "f_t'(a) = b".
std::optional<Gelesen> Lesen(std::string_view roh, char p) {
    std::string s = OhneLeer(roh);
    // Unicode primes become apostrophes and ';' becomes '|'. Each pattern is replaced until none
    // of it remains.
    for (const auto& [von, nach] : std::array<std::pair<std::string_view, std::string_view>, 4>{
             {{"′", "'"}, {"″", "''"}, {"‴", "'''"}, {";", "|"}}})
        for (std::size_t i; (i = s.find(von)) != std::string::npos;) s.replace(i, von.size(), nach);
    Gelesen g;
    if (s.starts_with("P(") || s.starts_with("(")) {
        const std::size_t auf = s.find('('), strich = s.find('|'), zu = s.rfind(')');
        // The '|' must follow the '(' and the ')' must be the last character.
        if (strich == std::string::npos || zu != s.size() - 1 || strich < auf) return std::nullopt;
        const auto a = Zahl(s.substr(auf + 1, strich - auf - 1));
        const auto b = Zahl(s.substr(strich + 1, zu - strich - 1));
        if (!a || !b) return std::nullopt;
        g.a = *a, g.b = *b;
        return g;
    }
    if (!s.starts_with("f")) return std::nullopt;
    std::size_t i = 1;
    // An optional subscript is accepted only with the family's own letter. With parameter a,
    // "f_a'(2)=0" continues at index 3.
    if (s.size() > 2 && s[1] == '_' && s[2] == p) i = 3;
    while (i < s.size() && s[i] == '\'') ++g.ableitung, ++i;
    // At most three primes are allowed, so the order indexes the four stored derivatives f to f‴.
    if (g.ableitung > 3 || i >= s.size() || s[i] != '(') return std::nullopt;
    const std::size_t zu = s.find(')', i), gleich = s.find('=', i);
    // With the blanks removed, '=' must directly follow the first ')'. For example, "f'(1)=0"
    // gives the order 1, a = 1 and b = 0.
    if (zu == std::string::npos || gleich != zu + 1) return std::nullopt;
    const auto a = Zahl(s.substr(i + 1, zu - i - 1));
    const auto b = Zahl(s.substr(gleich + 1));
    if (!a || !b) return std::nullopt;
    g.a = *a, g.b = *b;
    return g;
}

} // namespace

Bedingungsantwort BedingungLoesen(const Scharergebnis& e, std::string_view bedingung) {
    Bedingungsantwort r;
    r.eingabe = std::string(bedingung);
    const auto g = Lesen(bedingung, e.parameter);
    if (!g) {
        r.fehler = "Die Bedingung »" + r.eingabe +
                   "« ist nicht lesbar; erwartet wird zum Beispiel P(3|0), f(1) = 2 oder f'(1) = 0";
        return r;
    }
    r.ableitung = g->ableitung;
    r.a = g->a;
    r.b = g->b;
    // Lesen has limited the order to 0 through 3.
    const Scharterm& d = e.ableitungen[static_cast<std::size_t>(g->ableitung)];
    r.wert = d.Einsetzen(Variable::X, Scharterm::Zahl(g->a));
    r.gleichung = r.wert - Scharterm::Zahl(g->b);
    const Scharterm n = r.gleichung.Zaehler();
    if (n.IstNull()) {
        r.fuerAlle = true;
        return r;
    }
    // A nonzero numerator that is free of t has no solution, and loesungen stays empty.
    if (n.Hat(Variable::T))
        for (auto& z : exact::ReelleNullstellen(n.GanzeKoeffizienten(Variable::T))) {
            if (!BereichEnthaelt(e.bereich, z.x)) continue;
            // where f_t itself is not defined the equation says nothing
            if (exact::VorzeichenBei(e.f.Nenner().GanzeKoeffizienten(Variable::T), z.x) == 0 ||
                exact::VorzeichenBei(r.gleichung.Nenner().GanzeKoeffizienten(Variable::T), z.x) == 0)
                continue;
            r.loesungen.push_back(std::move(z.x));
        }
    return r;
}

} // namespace quadrova::schar
