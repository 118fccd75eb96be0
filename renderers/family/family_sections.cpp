/*
 * Builds the discussion of a function family as a Schardiskussion of titled sections, blocks and
 * indented lines, with every name, point and number written through a Scharschreibweise, so one
 * structure serves both the plain text and the typeset document. ScharAbschnitte walks a
 * Scharergebnis in school order: derivatives, symmetry, y-intercept, the factorised zeros of f, f′
 * and f″, the cases, the locus curves and the common points, then one section per condition
 * answer. The anonymous helpers turn terms into school notation (Term, Schule), cases into lines
 * (Faelle, FallInhalt, Unendlich) and factorisations into steps (Zerlegung). A Schrift bundles the
 * notation with the parameter letter and is handed down by reference.
 */
#include "family/family_sections.h"

#include "family/family_text.h"

#include <array>

namespace quadrova::schar {

using exact::Scharterm;
using exact::Schreibweise;
using exact::Variable;

namespace {

// Index 0 of the table is unused. For example, k = 2 gives "doppelt" and k = 7 gives "7-fach"; k ≤
// 0 also falls back to the numeric form.
std::string Vielfach(int k) {
    static const std::array<const char*, 6> kWort = {"", "einfach", "doppelt", "dreifach", "vierfach", "fünffach"};
    return k >= 1 && k <= 5 ? kWort[static_cast<std::size_t>(k)] : std::to_string(k) + "-fach";
}

// Returns the one-letter point name that stands before the coordinates, as in "H(0 | 0)". The
// empty fallback is reached only for a value outside the four enumerators.
const char* Buchstabe(Art a) {
    switch (a) {
    case Art::Hochpunkt: return "H";
    case Art::Tiefpunkt: return "T";
    case Art::Wendepunkt: return "W";
    case Art::Sattelpunkt: return "S";
    }
    return "";
}

std::string Schule(const Scharterm& t, char p) {
    return t.Text(p, Schreibweise::Schule);
}

// A polynomial in x ordered by powers of x, each coefficient a function of t: "x³ + (1 − 2t)x² + t²".
std::string Term(const Scharterm& f, char p) {
    // A term without x is a constant in x and is written whole.
    if (!f.Hat(Variable::X)) return Schule(f, p);
    // The table is indexed by the power. Entries 0 and 1 stay empty because x⁰ and x¹ are written
    // without an exponent.
    static const std::array<const char*, 10> kHoch = {"", "", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    // Walks from the highest power of x down to 0 and skips zero coefficients, so the powers
    // appear in descending order.
    for (int k = f.Grad(Variable::X); k >= 0; --k) {
        const Scharterm c = f.Koeffizient(Variable::X, k);
        if (c.IstNull()) continue;
        std::string ct = Schule(c, p);
        // The leading minus becomes the joining " − " only for the constant term or for a
        // coefficient without a blank. A coefficient such as "−1 + t" keeps its sign and is
        // bracketed below. For example, "−t" at k = 2 gives " − tx²".
        bool negativ = ct.starts_with("−");
        if (negativ && (k == 0 || ct.find(' ') == std::string::npos)) {
            ct = ct.substr(std::string("−").size());
        } else {
            negativ = false;
        }
        // Powers from 10 upward fall back to "x^10" and similar, because the table only reaches 9.
        const std::string potenz = k == 0 ? "" : (k == 1 ? "x" : "x" + std::string(k < 10 ? kHoch[static_cast<std::size_t>(k)] : ("^" + std::to_string(k)).c_str()));
        if (!potenz.empty()) {
            // A coefficient of exactly 1 is dropped before a power, so a stripped "−1" at k = 2
            // gives " − x²". A coefficient with a blank or a slash is bracketed so that it
            // multiplies the whole power: "1 − 2t" gives "(1 − 2t)x²".
            if (ct == "1") ct.clear();
            else if (ct.find_first_of(" /") != std::string::npos) {
                ct.insert(0, 1, '(');
                ct += ')';
            }
        }
        // The first term takes a bare "−"; later terms are joined with spaced signs.
        out += out.empty() ? (negativ ? "−" : "") : (negativ ? " − " : " + ");
        out += ct + potenz;
    }
    // If every coefficient is zero, nothing was appended and the result is "0".
    return out.empty() ? "0" : out;
}

// The writing of one discussion: its notation and its parameter.
struct Schrift {
    // This is a reference, so a Schrift must not outlive the notation it was built from.
    const Scharschreibweise& n;
    char p;
    // Initialised from p, which only works because p is declared before ps.
    std::string ps = std::string(1, p);

    std::string T(std::string_view s) const { return n.text(s); }
    std::string F(std::string_view index) const { return n.name("f", index); } // "f_t", "f_0"
    // Term orders the term by powers of x through schar::Term. Wert writes the term as
    // Scharterm::Text gives it.
    std::string Term(const Scharterm& f) const { return n.text(schar::Term(f, p)); }
    std::string Wert(const Scharterm& f) const { return n.text(Schule(f, p)); }
    std::string Wert(const Wurzelterm& w) const { return n.text(w.Text(p, Schreibweise::Schule)); }
};

Scharblock Zeilen(std::vector<Scharzeile> z) {
    return {Scharblock::Art::Zeilen, {}, std::move(z)};
}

// grad < 0 marks the zero function and grad 0 a constant. Otherwise vz is the sign of the leading
// coefficient: the limit for x → +∞ follows vz, and for x → −∞ it flips for odd degree. For
// example, grad 3 and vz −1 give −∞, then +∞.
Scharzeile Unendlich(int grad, int vz, const std::string& name, const Schrift& s) {
    if (grad < 0) return {name + s.T(" ist die Nullfunktion.")};
    if (grad == 0) return {name + s.T(" ist konstant.")};
    const auto richtung = [](int v) { return v > 0 ? "+∞" : "−∞"; };
    return {s.T("Für x → +∞ gilt ") + name + s.T(std::string(" → ") + richtung(vz) + ", für x → −∞ gilt ") + name +
            s.T(std::string(" → ") + richtung(grad % 2 == 0 ? vz : -vz) + ".")};
}

// The zeros and points of one case; name is its function's written "f_t(x)".
std::vector<Scharzeile> FallInhalt(const Fall& f, const std::string& name, const Schrift& s) {
    std::vector<Scharzeile> out = {Unendlich(f.grad, f.vorzeichenLK, name, s)};
    // The zero function and constants get only the limit line, with no lines for zeros or points.
    if (f.grad <= 0) return out;
    if (f.nullstellen.empty()) {
        out.push_back({s.T("Keine reelle Nullstelle.")});
    } else {
        std::string z = s.T("Nullstellen: ");
        for (std::size_t i = 0; i < f.nullstellen.size(); ++i) {
            const Stelle& n = f.nullstellen[i];
            // Each zero carries its multiplicity word, plus a note on the p-q formula when it was
            // found that way.
            z += s.T((i == 0 ? "" : "; ") + std::string("x = ") + n.x.Text(s.p, Schreibweise::Schule) + " (" +
                     Vielfach(n.vielfachheit) + (n.weg == Weg::PQFormel ? ", p-q-Formel" : "") + ")");
        }
        out.push_back({std::move(z)});
    }
    // Each factor in offen has roots that need more than square roots in the parameter; it is
    // named but not solved.
    for (const auto& o : f.offen)
        out.push_back({s.T("Die Lösungen von " + Term(o, s.p) + " = 0 brauchen mehr als Quadratwurzeln in " + s.ps +
                           " und werden hier nicht angegeben.")});
    if (f.punkte.empty()) out.push_back({s.T("Keine Extrem-, Wende- oder Sattelpunkte.")});
    for (const auto& pt : f.punkte)
        out.push_back({s.T(std::string(ArtName(pt.art)) + " ") +
                       s.n.punkt(s.T(Buchstabe(pt.art)), s.T(pt.x.Text(s.p, Schreibweise::Schule)),
                                 s.T(pt.y.Text(s.p, Schreibweise::Schule)))});
    return out;
}

// The school steps to the zeros of f^(k): the product rule over the factorisation, a linear
// factor solved, the p-q formula with its radicand as a condition on t. name is the written "f_t′(x)".
void Zerlegung(const Nullstellenzerlegung& z, const std::string& name, const Schrift& s, std::vector<Scharzeile>& out) {
    // An empty factorisation yields no line at all, not even the product.
    if (z.faktoren.empty()) return;
    std::string produkt;
    const std::string vor = Schule(z.vorfaktor, s.p);
    // A prefactor of 1 is omitted and −1 becomes a bare minus. A prefactor with a blank is
    // bracketed before the product dot, while "2" becomes "2·".
    if (vor != "1") produkt = (vor == "−1" ? "−" : (vor.find(' ') != std::string::npos ? "(" + vor + ")·" : vor + "·"));
    for (const auto& f : z.faktoren) {
        const std::string t = Term(f.faktor, s.p);
        // A factor is bracketed when it contains a blank, when there are several factors or when
        // it is raised, except for a bare "x". For example, the factors x and x − t give "x(x −
        // t)", and x with exponent 3 gives "x³".
        produkt += ((t.find(' ') != std::string::npos || z.faktoren.size() > 1 || f.exponent > 1) && t != "x" ? "(" + t + ")" : t);
        static const std::array<const char*, 10> kHochzahl = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        if (f.exponent > 1)
            for (const char c : std::to_string(f.exponent)) produkt += kHochzahl[static_cast<std::size_t>(c - '0')];
    }
    std::string zeile = name + s.T(" = " + produkt);
    // The zero-product sentence is added only when there is more than one factor or a power; a
    // single plain factor needs no rule.
    if (z.faktoren.size() > 1 || z.faktoren.front().exponent > 1)
        zeile += s.T("; nach dem Satz vom Nullprodukt ist ") + name + s.T(" = 0 genau dann, wenn ein Faktor 0 ist");
    out.push_back({zeile + s.T(".")});
    for (const auto& f : z.faktoren) {
        const std::string t = Term(f.faktor, s.p);
        // A linear factor written exactly "x" has the obvious zero x = 0 and gets no step.
        if (f.weg == Weg::Linear && t == "x") continue; // x = 0 needs no step
        if (f.weg == Weg::Linear) {
            // stufe 1 sets the solving step one level below the product line. A linear factor uses
            // its first root, while the p-q step uses the first and last entries of f.x as its two
            // roots.
            out.push_back({s.T(t + " = 0 ⟺ x = " + f.x.front().Text(s.p, Schreibweise::Schule)), 1});
        } else if (f.weg == Weg::PQFormel) {
            out.push_back({s.T(t + " = 0: p-q-Formel mit D = (p/2)² − q = " + Schule(f.diskriminante, s.p) +
                               "; für D > 0 zwei Lösungen x = " + f.x.front().Text(s.p, Schreibweise::Schule) +
                               " und x = " + f.x.back().Text(s.p, Schreibweise::Schule) + ", für D = 0 eine, für D < 0 keine"),
                           1});
        } else {
            out.push_back({s.T(t + " = 0 ist nicht mit Quadratwurzeln in " + s.ps + " lösbar."), 1});
        }
    }
}

std::string SymmetrieSatz(const Symmetrie& y, const Schrift& s) {
    const char* was = y.achse ? "achsensymmetrisch zur y-Achse" : "punktsymmetrisch zum Ursprung";
    // If the symmetry holds for every parameter value, it is one sentence. Otherwise the parameter
    // values are listed, joined by "und".
    if (y.fuerAlle) return s.T("Für alle " + s.ps + " ist der Graph " + was + ".");
    std::string out = s.T("Nur für ");
    for (std::size_t i = 0; i < y.werte.size(); ++i)
        out += s.T((i == 0 ? "" : " und ") + s.ps + " = ") + ZahlText(y.werte[i], s.n);
    return out + s.T(std::string(" ist der Graph ") + was + ".");
}

// The prime marks are indexed by the derivative order, from 0 to 3.
const std::array<const char*, 4> kStrich = {"", "′", "″", "‴"};

Scharblock Faelle(const Fall& fall, const Schrift& s) {
    const std::string bedingung = BedingungText(fall.abschnitt, s.p, s.n);
    // An unhandled case becomes a Satz block that carries its condition and no lines.
    if (fall.unbehandelt)
        return {Scharblock::Art::Satz,
                s.T("Für ") + bedingung + s.T(" (ein Sonderfall mit irrationalem " + s.ps + ") wird die Schar hier nicht eigens untersucht."),
                {}};
    // A special value writes the concrete function with that value as index, for example "f_0(x) =
    // …", using the case's own glied rather than e.f.
    if (fall.sonderwert) {
        const std::string wert = Schule(Scharterm::Zahl(*fall.sonderwert), s.p);
        const std::string g = s.F(wert) + s.T("(x)");
        return {Scharblock::Art::Fall, s.T("Für " + s.ps + " = " + wert + " ist ") + g + s.T(" = " + Term(*fall.glied, s.p)),
                FallInhalt(fall, g, s)};
    }
    // An empty condition means the case covers every parameter value, so the head reads "Für alle
    // t".
    return {Scharblock::Art::Fall, s.T(bedingung.empty() ? "Für alle " + s.ps : "Für ") + bedingung,
            FallInhalt(fall, s.F(s.ps) + s.T("(x)"), s)};
}

} // namespace

// The error text stands alone. Otherwise the equation f^(k)(a) = value = b is written; if it holds
// identically, the text ends there. If not, it is rewritten as numerator = 0 and the solutions are
// listed, joined by "oder", or "keine Lösung" is stated, adding "im Bereich" when the domain is
// restricted.
std::string BedingungAntwortText(const Scharergebnis& e, const Bedingungsantwort& a, const Scharschreibweise& n) {
    const Schrift s{n, e.parameter};
    if (!a.fehler.empty()) return s.T(a.fehler);
    const std::string gleichung = s.F(s.ps) + s.T(kStrich[static_cast<std::size_t>(a.ableitung)] + std::string("(") +
                                                  Schule(Scharterm::Zahl(a.a), s.p) + ") = " + Schule(a.wert, s.p) + " = " +
                                                  Schule(Scharterm::Zahl(a.b), s.p));
    if (a.fuerAlle) return gleichung + s.T(" gilt für alle " + s.ps + ".");
    std::string text = gleichung + s.T(" ⟺ " + a.gleichung.Zaehler().GliedweiseText(s.p, Schreibweise::Schule) + " = 0");
    if (a.loesungen.empty())
        return text + s.T(": keine Lösung " + (e.bereich.IstAlles() ? std::string() : "im Bereich ") + "für " + s.ps + ".");
    text += s.T(" ⟺ ");
    for (std::size_t i = 0; i < a.loesungen.size(); ++i)
        text += s.T((i == 0 ? "" : " oder ") + s.ps + " = ") + ZahlText(a.loesungen[i], n);
    return text + s.T(".");
}

Schardiskussion ScharAbschnitte(const Scharergebnis& e, const std::vector<Bedingungsantwort>& antworten, const Scharschreibweise& n) {
    using Teil = Scharabschnitt::Teil;
    const Schrift s{n, e.parameter};
    Schardiskussion d;
    d.name = s.F(s.ps);
    d.funktion = d.name + s.T("(x) = ") + s.Term(e.f);
    const std::string bereich = BereichText(e.bereich, s.p, n);
    // The default phrase is used when the domain text is empty. Both forms start with a blank so
    // they follow the function directly.
    d.geltung = bereich.empty() ? s.T(" für alle " + s.ps + ", für die der Term definiert ist") : s.T(" für ") + bereich;

    std::vector<Scharzeile> ableitungen;
    // Lists at most f′, f″ and f‴: k runs from 1 through 3 and stays below the number of
    // derivatives in e. Index 0 is f itself.
    for (std::size_t k = 1; k < 4 && k < e.ableitungen.size(); ++k)
        ableitungen.push_back({d.name + s.T(kStrich[k] + std::string("(x) = ")) + s.Term(e.ableitungen[k])});
    d.abschnitte.push_back({Teil::Ableitungen, s.T("Ableitungen"), false, {Zeilen(std::move(ableitungen))}});

    std::vector<Scharzeile> symmetrie;
    for (const auto& y : e.symmetrie) symmetrie.push_back({SymmetrieSatz(y, s)});
    if (e.symmetrie.empty())
        symmetrie.push_back({s.T("Für kein " + s.ps + " ist der Graph achsensymmetrisch zur y-Achse oder punktsymmetrisch zum Ursprung.")});
    d.abschnitte.push_back({Teil::Symmetrie, s.T("Symmetrie"), false, {Zeilen(std::move(symmetrie))}});

    // The y-intercept substitutes a default-constructed Scharterm for x. einzeilig is true, so the
    // plain text puts its single line after the title.
    const Scharterm sy = e.f.Einsetzen(Variable::X, Scharterm());
    d.abschnitte.push_back({Teil::SchnittpunktY, s.T("Schnittpunkt mit der y-Achse"), true,
                            {Zeilen({{n.punkt(n.name("S", "y"), s.T("0"), s.Wert(sy))}})}});

    // The factorisation section appears only with exactly three factorisations, taken as f, f′ and
    // f″ for k = 0, 1, 2 to match the title.
    if (e.zerlegungen.size() == 3) {
        std::vector<Scharzeile> schritte;
        for (std::size_t k = 0; k < 3; ++k)
            Zerlegung(e.zerlegungen[k], d.name + s.T(kStrich[k] + std::string("(x)")), s, schritte);
        d.abschnitte.push_back({Teil::Nullstellen,
                                s.T("Nullstellen von ") + d.name + s.T(", ") + d.name + s.T("′ und ") + d.name +
                                    s.T("″ (zerlegt über den rationalen Termen in " + s.ps + ")"),
                                false,
                                {Zeilen(std::move(schritte))}});
    }

    Scharabschnitt faelle{Teil::Faelle, s.T("Fallunterscheidung"), false, {}};
    // Adds one block per case, in the order of e.faelle.
    for (const Fall& fall : e.faelle) faelle.bloecke.push_back(Faelle(fall, s));
    d.abschnitte.push_back(std::move(faelle));

    // The locus section is omitted when there are no locus curves. The common-points section below
    // is always present and says "keine" when the list is empty.
    if (!e.ortskurven.empty()) {
        std::vector<Scharzeile> kurven;
        for (const auto& o : e.ortskurven) {
            // bildX, when present, is the range of x over which the locus holds, written as a
            // condition on 'x'.
            const std::string bild = o.bildX ? BedingungText(*o.bildX, 'x', n) : std::string();
            kurven.push_back({s.T("Ortskurve der " + std::string(ArtName(o.art)) + "e (") + BedingungText(o.abschnitt, s.p, n) +
                              s.T("): " + OrtskurveGleichung(o, s.p, Schreibweise::Schule)) + (bild.empty() ? "" : s.T(" für ") + bild)});
        }
        d.abschnitte.push_back({Teil::Ortskurven, s.T("Ortskurven"), false, {Zeilen(std::move(kurven))}});
    }

    std::string gemeinsam = e.gemeinsamePunkte.empty() ? s.T("keine") : "";
    for (std::size_t i = 0; i < e.gemeinsamePunkte.size(); ++i)
        gemeinsam += (i == 0 ? "" : s.T(", ")) +
                     n.punkt("", s.Wert(e.gemeinsamePunkte[i].x), s.Wert(e.gemeinsamePunkte[i].y));
    d.abschnitte.push_back({Teil::GemeinsamePunkte, s.T("Gemeinsame Punkte aller Graphen"), true, {Zeilen({{gemeinsam}})}});

    // Adds one section per answer, titled by the condition as it was entered.
    for (const auto& a : antworten)
        d.abschnitte.push_back({Teil::Bedingung, s.T("Bedingung " + a.eingabe), false, {Zeilen({{BedingungAntwortText(e, a, n)}})}});
    return d;
}

} // namespace quadrova::schar
