#include "core/exact/formula_mathml.h"

namespace quadrova::exact {

namespace {

void Mathml(const Term& t, std::string& out);

void Operator(const char* zeichen, std::string& out) {
    (out += "<mo>") += zeichen;
    out += "</mo>";
}

void Ganz(const mpz_class& z, std::string& out) {
    (out += "<mn>") += z.get_str();
    out += "</mn>";
}

// A group that the layout treats as one piece: the arguments of <mfrac> and <mroot>.
void Gruppe(const Term& t, std::string& out) {
    out += "<mrow>";
    Mathml(t, out);
    out += "</mrow>";
}

// Brackets only where the display text has them: a sum as a factor or after a minus. A fraction's
// bar and a root's bar group their parts without brackets.
void Faktor(const Term& t, std::string& out) {
    if (!IstSumme(t)) {
        Mathml(t, out);
        return;
    }
    out += "<mrow>";
    Operator("(", out);
    Mathml(t, out);
    Operator(")", out);
    out += "</mrow>";
}

void Produkt(const Term& t, bool betrag, std::string& out) {
    if (t.zahl < 0 && !betrag) Operator("\u2212", out);
    if (abs(t.zahl) != 1) Ganz(abs(t.zahl), out);
    for (std::size_t i = 0; i < t.teile.size(); ++i) {
        if (i > 0) Operator("\u00b7", out);
        Faktor(*t.teile[i], out);
    }
}

void Bruch(const Term& zaehler, const Term* nenner, const mpz_class& zahl, bool betrag, std::string& out);

// The positive counterpart of a term that NegativGeschrieben calls negative.
void Betrag(const Term& t, std::string& out) {
    switch (t.art) {
    case Term::Art::Zahl: Ganz(abs(t.zahl), out); return;
    case Term::Art::Produkt: Produkt(t, true, out); return;
    case Term::Art::Minus: Faktor(*t.teile[0], out); return;
    case Term::Art::Bruch: Bruch(*t.teile[0], nullptr, t.zahl, true, out); return;
    case Term::Art::Quotient: Bruch(*t.teile[0], t.teile[1].get(), 0, true, out); return;
    default: Mathml(t, out);
    }
}

// A negative numerator that is no sum is written as a minus before the fraction: −√5/2 is
// "− (√5 over 2)", as school books set it.
void Bruch(const Term& zaehler, const Term* nenner, const mpz_class& zahl, bool betrag, std::string& out) {
    const bool vorne = NegativGeschrieben(zaehler) && !IstSumme(zaehler);
    if (vorne && !betrag) Operator("\u2212", out);
    out += "<mfrac><mrow>";
    if (vorne) Betrag(zaehler, out);
    else Mathml(zaehler, out);
    out += "</mrow>";
    if (nenner != nullptr) Gruppe(*nenner, out);
    else Ganz(zahl, out);
    out += "</mfrac>";
}

void Mathml(const Term& t, std::string& out) {
    switch (t.art) {
    case Term::Art::Zahl:
        if (t.zahl < 0) Operator("\u2212", out);
        Ganz(abs(t.zahl), out);
        return;
    case Term::Art::Summe:
        Mathml(*t.teile[0], out);
        for (std::size_t i = 1; i < t.teile.size(); ++i) {
            const Term& u = *t.teile[i];
            if (NegativGeschrieben(u)) {
                Operator("\u2212", out);
                Betrag(u, out);
            } else {
                Operator("+", out);
                Mathml(u, out);
            }
        }
        return;
    case Term::Art::Produkt: Produkt(t, false, out); return;
    case Term::Art::Wurzel:
        if (t.index == 2) {
            out += "<msqrt>";
            Mathml(*t.teile[0], out);
            out += "</msqrt>";
            return;
        }
        out += "<mroot>";
        Gruppe(*t.teile[0], out);
        Ganz(t.index, out);
        out += "</mroot>";
        return;
    case Term::Art::Bruch: Bruch(*t.teile[0], nullptr, t.zahl, false, out); return;
    case Term::Art::Minus:
        Operator("\u2212", out);
        Faktor(*t.teile[0], out);
        return;
    case Term::Art::Quotient: Bruch(*t.teile[0], t.teile[1].get(), 0, false, out); return;
    }
}

} // namespace

std::string MathMl(const Term& t) {
    std::string out = "<math><mrow>";
    Mathml(t, out);
    return out + "</mrow></math>";
}

} // namespace quadrova::exact
