/*
 * Reads a family term through the shared school-term grammar, run over a ring of polynomials in x
 * whose coefficients are rational functions of t, and reads the parameter's domain into a Bereich.
 * Domain text is split into conjunction parts, each part into sides and relation signs, and each
 * comparison between the letter and a number narrows the bounds. Emptiness is checked only once,
 * after every part has been applied. Every failure comes back as a German message in the result
 * rather than as an exception.
 */
#include "family/family_term.h"

#include "core/school_term_grammar.h"

#include <algorithm>
#include <array>

namespace quadrova::schar {

using exact::Scharterm;
using exact::Variable;

namespace {

// The ring of a family: polynomials in x whose coefficients are rational functions of t.
struct ScharRing {
    using Wert = Scharterm;
    static constexpr bool kParameter = true;
    static Wert Zahl(const mpq_class& q) { return Scharterm::Zahl(q); }
    static Wert X() { return Scharterm::Var(Variable::X); }
    static Wert Parameter() { return Scharterm::Var(Variable::T); }
    static bool HatX(const Wert& w) { return w.Hat(Variable::X); }
    static bool IstNull(const Wert& w) { return w.IstNull(); }
    static std::optional<mpq_class> AlsZahl(const Wert& w) { return w.AlsZahl(); }
    // The max with 0 keeps the reported degree in x from going negative, so a constant term and
    // the zero term both count as degree 0.
    static int Grad(const Wert& w) { return std::max(w.Grad(Variable::X), 0); }
    // Degrees in t of the term and of its denominator are added, so 1/t counts 1 and t²/(t+1)
    // counts 3.
    static int ParameterGrad(const Wert& w) {
        return std::max(w.Grad(Variable::T), 0) + std::max(w.Nenner().Grad(Variable::T), 0);
    }
    static Wert Kehrwert(const Wert& w) { return Scharterm::Zahl(1) / w; }
    static Wert Potenz(const Wert& w, unsigned long e) { return w.Potenz(e); }
    // The expanded numerator's whole coefficients; a family's coefficients are products of the
    // typed ones, so the bound is four times a single number's.
    static bool ZuVieleZiffern(const Wert& w) {
        // get_str includes a leading minus sign, so a negative coefficient reaches the limit one
        // digit earlier.
        for (const auto& c : w.Zaehler().GanzeKoeffizienten(Variable::X))
            if (c.get_str().size() > 4 * kSchulTermZiffernMax) return true;
        return false;
    }
};

} // namespace

// The letter is taken from the reader on both paths, so a parameter seen before a failed reading
// is still reported.
ScharTermLesung ScharTermLesen(std::string_view text) {
    schulterm::Leser<ScharRing> l(text);
    try {
        Scharterm f = l.Lesen();
        return {std::move(f), l.Parameter(), std::nullopt};
    } catch (const schulterm::Abbruch& a) {
        return {std::nullopt, l.Parameter(), a.fehler};
    }
}

// An open bound excludes its own value: with "t > 0", t = 0 fails the first test. Excluded values
// are checked last.
bool Bereich::Enthaelt(const mpq_class& t) const {
    if (unten && (t < unten->wert || (unten->offen && t == unten->wert))) return false;
    if (oben && (t > oben->wert || (oben->offen && t == oben->wert))) return false;
    return std::find(ausgenommen.begin(), ausgenommen.end(), t) == ausgenommen.end();
}

namespace {

enum class Rel { Kleiner, KleinerGleich, Groesser, GroesserGleich, Gleich, Ungleich, Element };

struct Zeichen {
    std::string_view text;
    Rel rel;
};

// Longer signs first, so that "<=" is not read as "<".
constexpr std::array<Zeichen, 13> kRelationen = {{
    {"<=", Rel::KleinerGleich}, {">=", Rel::GroesserGleich}, {"=<", Rel::KleinerGleich},
    {"=>", Rel::GroesserGleich}, {"!=", Rel::Ungleich},      {"<>", Rel::Ungleich},
    {"≤", Rel::KleinerGleich},  {"≥", Rel::GroesserGleich}, {"≠", Rel::Ungleich},
    {"∈", Rel::Element},        {"<", Rel::Kleiner},         {">", Rel::Groesser},
    {"=", Rel::Gleich},
}};

// U+00A0 is two bytes in UTF-8, hence the removal of 2. Blanks are trimmed before the no-break
// spaces, not after them.
std::string_view Getrimmt(std::string_view s) {
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && leer(s.back())) s.remove_suffix(1);
    // U+00A0 at either end
    while (s.starts_with("\u00A0")) s.remove_prefix(2);
    while (s.ends_with("\u00A0")) s.remove_suffix(2);
    return s;
}

// The parts of a conjunction: "und", "and", ",", ";", "∧", "&&".
std::vector<std::string_view> Teile(std::string_view s) {
    // " und " and " and " need blanks around them so that letters inside a word do not split it. A
    // trailing "," leaves an empty last part, which BereichLesen reports.
    std::vector<std::string_view> out;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t laenge = 0;
        for (const std::string_view w : {" und ", " and ", ",", ";", "∧", "&&"})
            if (s.substr(i).starts_with(w)) laenge = w.size();
        if (laenge == 0) {
            ++i;
            continue;
        }
        out.push_back(s.substr(anfang, i - anfang));
        i += laenge;
        anfang = i;
    }
    out.push_back(s.substr(anfang));
    return out;
}

struct Vergleich {
    std::vector<std::string_view> seiten;
    std::vector<Rel> rel;
};

// n relation signs give n+1 sides: "0 < t < 5" yields sides {"0", "t", "5"} and relations {<, <}.
Vergleich Zerlegen(std::string_view s) {
    Vergleich v;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < s.size();) {
        const Zeichen* z = nullptr;
        for (const auto& k : kRelationen)
            if (s.substr(i).starts_with(k.text)) {
                z = &k;
                break;
            }
        if (z == nullptr) {
            ++i;
            continue;
        }
        v.seiten.push_back(Getrimmt(s.substr(anfang, i - anfang)));
        v.rel.push_back(z->rel);
        i += z->text.size();
        anfang = i;
    }
    v.seiten.push_back(Getrimmt(s.substr(anfang)));
    return v;
}

// Any text that the school-term reader turns into a constant polynomial counts as a number, so a
// fraction such as "1/2" is accepted.
std::optional<mpq_class> Zahl(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const SchulTermLesung l = SchulTermLesen(s);
    if (!l.polynom || !l.polynom->IstKonstant()) return std::nullopt;
    return l.polynom->Koeffizient(0);
}

// Used when the number stands on the left: "0 < t" is read as "t > 0".
Rel Gespiegelt(Rel r) {
    switch (r) {
    case Rel::Kleiner: return Rel::Groesser;
    case Rel::KleinerGleich: return Rel::GroesserGleich;
    case Rel::Groesser: return Rel::Kleiner;
    case Rel::GroesserGleich: return Rel::KleinerGleich;
    default: return r;
    }
}

// Narrows b by "t rel q"; false for a relation that bounds nothing.
void Einschraenken(Bereich& b, Rel r, const mpq_class& q) {
    // Only a tighter bound replaces the stored one, and at an equal value the open one wins, so "t
    // ≥ 2 und t > 2" gives t > 2.
    const auto unten = [&](bool offen) {
        if (!b.unten || q > b.unten->wert || (q == b.unten->wert && offen)) b.unten = Schranke{q, offen};
    };
    const auto oben = [&](bool offen) {
        if (!b.oben || q < b.oben->wert || (q == b.oben->wert && offen)) b.oben = Schranke{q, offen};
    };
    switch (r) {
    case Rel::Groesser: unten(true); break;
    case Rel::GroesserGleich: unten(false); break;
    case Rel::Kleiner: oben(true); break;
    case Rel::KleinerGleich: oben(false); break;
    // "t = q" closes the range on both sides at q.
    case Rel::Gleich: unten(false), oben(false); break;
    case Rel::Ungleich: b.ausgenommen.push_back(q); break;
    // "∈" narrows nothing; BereichLesen accepts it only as "t ∈ ℝ".
    case Rel::Element: break;
    }
}

// A range open on either side is never empty. "t ≥ 3 und t ≤ 3 und t ≠ 3" is empty through its
// exclusion.
bool Leer(const Bereich& b) {
    if (!b.unten || !b.oben) return false;
    if (b.unten->wert > b.oben->wert) return true;
    if (b.unten->wert == b.oben->wert)
        return b.unten->offen || b.oben->offen ||
               std::find(b.ausgenommen.begin(), b.ausgenommen.end(), b.unten->wert) != b.ausgenommen.end();
    return false;
}

std::string Unlesbar(const std::string& zitat, const std::string& p) {
    std::string m = "Die Bedingung ";
    m += zitat;
    m += " ist nicht lesbar; gemeint ist ";
    m += p;
    m += " ∈ ℝ?";
    return m;
}

std::string FehltParameter(const std::string& zitat, const std::string& p) {
    std::string m = "In der Bedingung ";
    m += zitat;
    m += " fehlt der Parameter ";
    m += p;
    m += " neben dem Vergleichszeichen";
    return m;
}

} // namespace

BereichLesung BereichLesen(std::string_view text, char parameter) {
    Bereich b;
    const std::string p(1, parameter);
    const std::string ganz(Getrimmt(text));
    // Empty or blank text gives the whole real line with no error.
    if (ganz.empty()) return {b, ""};
    for (const std::string_view roh : Teile(text)) {
        const std::string_view teil = Getrimmt(roh);
        const std::string zitat = "»" + std::string(teil) + "«";
        if (teil.empty()) return {std::nullopt, "Im Bereich des Parameters fehlt eine Bedingung: »" + ganz + "«"};
        const Vergleich v = Zerlegen(teil);
        if (v.rel.empty())
            return {std::nullopt, "Die Bedingung " + zitat + " enthält kein Vergleichszeichen (<, >, ≤, ≥, ≠, ∈)"};
        // A single "∈" always has two sides, so seiten[1] exists. Only "t ∈ ℝ", "t ∈ R" and "t ∈
        // IR" pass, and they add no condition.
        if (v.rel.size() == 1 && v.rel[0] == Rel::Element) {
            if (v.seiten[0] != p || (v.seiten[1] != "ℝ" && v.seiten[1] != "R" && v.seiten[1] != "IR"))
                return {std::nullopt, Unlesbar(zitat, p)};
            continue;
        }
        // "t > 0", "0 < t" and the chain "0 < t < 5": the letter stands once, numbers beside it.
        for (std::size_t i = 0; i < v.rel.size(); ++i) {
            const std::string_view links = v.seiten[i], rechts = v.seiten[i + 1];
            Rel r = v.rel[i];
            std::string_view zahltext;
            if (links == p)
                zahltext = rechts;
            else if (rechts == p)
                zahltext = links, r = Gespiegelt(r);
            else
                return {std::nullopt, FehltParameter(zitat, p)};
            // "∈" inside a chain, or with a number beside the letter, is rejected.
            if (r == Rel::Element)
                return {std::nullopt, Unlesbar(zitat, p)};
            const auto q = Zahl(zahltext);
            if (!q)
                return {std::nullopt, "In der Bedingung " + zitat + " ist »" + std::string(zahltext) +
                                          "« keine Zahl"};
            Einschraenken(b, r, *q);
        }
    }
    // Emptiness is tested only after all parts are applied, since each part alone may be
    // satisfiable.
    if (Leer(b))
        return {std::nullopt, "Der Bereich »" + ganz + "« enthält keinen Wert von " + p +
                                  "; die Bedingungen widersprechen sich"};
    return {b, ""};
}

} // namespace quadrova::schar
