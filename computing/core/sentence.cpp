/*
 * Builds report sentences part by part and renders them as the classic report text. Each factory
 * function sets one Art and its payload field, and operator<< appends words or parts in order.
 * SatzText switches on each part's Art and concatenates the pieces from Str, Koeff2Gl and
 * Mengentext, adding no separators of its own.
 */
#include "core/sentence.h"

#include "core/number_text.h"
#include "core/set_format.h"
#include "core/term_printing.h"

#include <optional>
#include <utility>

namespace quadrova {

Satzteil Zahlteil(double v) {
    Satzteil t;
    t.art = Satzteil::Art::Zahl;
    t.zahl = v;
    return t;
}

Satzteil Ganzteil(std::int64_t v) {
    Satzteil t;
    t.art = Satzteil::Art::Ganzzahl;
    t.ganz = v;
    return t;
}

Satzteil Potenzteil(int k) {
    Satzteil t;
    t.art = Satzteil::Art::Potenz;
    t.ganz = k;
    return t;
}

Satzteil Minusteil() {
    Satzteil t;
    t.art = Satzteil::Art::Minus;
    return t;
}

Satzteil Vorzeichenteil() {
    Satzteil t;
    t.art = Satzteil::Art::Vorzeichen;
    return t;
}

Satzteil Mengenteil(std::vector<double> glieder) {
    Satzteil t;
    t.art = Satzteil::Art::Menge;
    t.glieder = std::move(glieder);
    return t;
}

Satzteil Gleichungsteil(const IntVec& a) {
    Satzteil t;
    t.art = Satzteil::Art::Gleichung;
    t.koeffizienten = a;
    return t;
}

// A counted array that Mengenglieder cannot list (count -1, every real number) becomes a Wort part
// holding Feld2Menge's text. Any other count becomes a Menge part of its members.
Satzteil Mengenteil(std::span<const double> gezaehlt) {
    Satzteil t;
    const std::optional<std::vector<double>> glieder = Mengenglieder(gezaehlt);
    if (!glieder) {
        t.wort = Feld2Menge(gezaehlt);
        return t;
    }
    return Mengenteil(*glieder);
}

Satz& Satz::operator<<(std::string_view wort) {
    // Art defaults to Wort, so only the text needs setting.
    Satzteil t;
    t.wort = wort;
    teile.push_back(std::move(t));
    return *this;
}

Satz& Satz::operator<<(Satzteil teil) {
    teile.push_back(std::move(teil));
    return *this;
}

std::string SatzText(const Satz& s) {
    std::string r;
    for (const Satzteil& t : s.teile) {
        switch (t.art) {
        case Satzteil::Art::Wort:
            r += t.wort;
            break;
        case Satzteil::Art::Zahl:
            r += Str(t.zahl);
            break;
        case Satzteil::Art::Ganzzahl:
            r += Str(t.ganz);
            break;
        case Satzteil::Art::Potenz:
            // An exponent of 1 prints a bare x; any other value, 0 included, prints x^k.
            r += t.ganz == 1 ? "x" : "x^" + Str(t.ganz);
            break;
        case Satzteil::Art::Minus:
            r += '-';
            break;
        case Satzteil::Art::Vorzeichen:
            // Unlike Minus, Vorzeichen adds a trailing blank, giving "- x".
            r += "- ";
            break;
        case Satzteil::Art::Gleichung:
            r += Koeff2Gl(t.koeffizienten);
            break;
        case Satzteil::Art::Menge:
            // Mengentext rounds each member with Runden and uses the default Zahlschreibweise with
            // ", " between members, as Feld2Menge does, so both kinds of set part read alike.
            r += Mengentext(t.glieder, Zahlschreibweise{}, ", ");
            break;
        }
    }
    return r;
}

std::vector<std::string> SatzTexte(const Saetze& s) {
    std::vector<std::string> r;
    r.reserve(s.size());
    for (const Satz& satz : s) r.push_back(SatzText(satz));
    return r;
}

} // namespace quadrova
