/*
 * Turns a textbook discussion and the complete scheme into German report text. Small helpers
 * format signs, exact numbers and equations; each section function builds one block whose lines
 * are joined by "\n" with no trailing line feed. LehrbuchText gathers the blocks as title and body
 * pairs in a fixed order, adds vertex, tangents and areas only when they are present, and joins
 * everything with blank lines after a two-line head. A number with a closed form is written with
 * "=", and one known only as a decimal is written with "≈".
 */
#include "report/textbook_text.h"

#include "core/number_format.h"
#include "core/school_term_text.h"
#include "scheme/scheme_text.h"

#include <array>
#include <utility>
#include <vector>

namespace quadrova {

namespace {

// Names for derivative orders 0 to 3; AbleitungenText indexes this array by the position in
// d.ableitungen, so at most four entries can be named.
constexpr std::array<const char*, 4> kAbleitung = {"f(x)", "f'(x)", "f''(x)", "f'''(x)"};

// Puts "\n" only between lines, so an empty vector yields "" and one line yields itself.
std::string Zeilen(const std::vector<std::string>& z) {
    std::string out;
    for (const auto& s : z) out += (out.empty() ? "" : "\n") + s;
    return out;
}

std::string Vz(int v) {
    // Zero prints as "0"; a negative value prints the typographic minus sign, not a hyphen.
    return v > 0 ? "+" : v < 0 ? "\u2212" : "0";
}

std::string Vorzeichenzeile(const std::array<int, 3>& v) {
    // Example: {1, -1, 0} gives "f: +   f': −   f'': 0".
    return "f: " + Vz(v[0]) + "   f': " + Vz(v[1]) + "   f'': " + Vz(v[2]);
}

std::string Exakt(const schema::ExakteZahl& z) {
    // Without a closed-form tree the display is only a decimal, so it is marked with "≈ ".
    return z.baum ? schema::Anzeige(z) : "\u2248 " + schema::Anzeige(z);
}

// "m = 16√3/9 ≈ 3.0792", "m ≈ 3.0792"
std::string Gleich(const std::string& name, const schema::ExakteZahl& z) {
    // ZahlMitDezimal already starts with "≈ " when there is no closed form, so only a space
    // follows the name: "m ≈ 3.0792" rather than "m = ≈ 3.0792".
    return z.baum ? name + " = " + ZahlMitDezimal(z) : name + " " + ZahlMitDezimal(z);
}

} // namespace

// Three cases: no closed form gives "≈ decimal"; a whole closed form stands alone; any other
// closed form is followed by its decimal, as in "16√3/9 ≈ 3.0792".
std::string ZahlMitDezimal(const schema::ExakteZahl& z) {
    if (!z.baum) return "\u2248 " + Zahltext(z.wert, schema::kDezimal);
    std::string t = schema::Anzeige(z);
    if (!z.ganz) t += " \u2248 " + Zahltext(z.wert, schema::kDezimal);
    return t;
}

std::string LehrbuchKopf(const Lehrbuchdiskussion& d) {
    // Entry 0 of ableitungen is f itself, so the list must not be empty.
    return "Ausmultipliziert: f(x) = " + SchulPolynom(d.ableitungen[0]);
}

std::string AbleitungenText(const Lehrbuchdiskussion& d) {
    std::string out;
    // Starts at 1 because entry 0 is f and goes into the head; the first line gets no leading line
    // feed.
    for (std::size_t i = 1; i < d.ableitungen.size(); ++i)
        out += (i == 1 ? "" : "\n") + std::string(kAbleitung[i]) + " = " + SchulPolynom(d.ableitungen[i]);
    return out;
}

std::string ScheitelText(const Scheitelpunkt& s) {
    // f(x) = a(x − xs)² + ys with the signs folded in
    exact::RationalesPolynom innen({-s.xs, mpq_class(1)});
    // The leading factor is left out for 1 and reduced to a bare minus sign for −1.
    std::string form = s.a == 1 ? "" : s.a == -1 ? "\u2212" : SchulZahl(s.a);
    // For xs = 0 the form reads x² rather than a bracket around x alone.
    form += s.xs == 0 ? "x\u00B2" : "(" + SchulPolynom(innen) + ")\u00B2";
    // The sign of ys becomes the operator and its absolute value the term, so ys = −3/2 gives " −
    // 3/2"; ys = 0 adds nothing.
    if (s.ys != 0) form += (s.ys < 0 ? " \u2212 " : " + ") + mpq_class(abs(s.ys)).get_str();
    return "Scheitelpunkt S(" + SchulZahl(s.xs) + " | " + SchulZahl(s.ys) + "), Scheitelpunktform f(x) = " + form +
           "; die Parabel ist nach " + (s.a > 0 ? "oben" : "unten") + " geöffnet.";
}

std::string LehrbuchVorzeichenText(const Lehrbuchdiskussion& d) {
    std::string out;
    const std::size_t c = d.spalten.size();
    // c columns split the line into c + 1 stretches, so s runs 0..c and reads d.strecken[s]; each
    // column line follows the stretch to its left. For c = 2: x < x0, x = x0, x0 < x < x1, x = x1,
    // x > x1.
    for (std::size_t s = 0; s <= c; ++s) {
        std::string lage;
        // With no columns one stretch covers the whole line.
        if (c == 0) lage = "für alle x";
        else if (s == 0) lage = "x < " + Exakt(d.spalten[0].x);
        else if (s == c) lage = "x > " + Exakt(d.spalten[c - 1].x);
        else lage = Exakt(d.spalten[s - 1].x) + " < x < " + Exakt(d.spalten[s].x);
        out += (out.empty() ? "" : "\n") + lage + ":   " + Vorzeichenzeile(d.strecken[s]);
        // A zero known only as a decimal is "x ≈ −1.51851", never "x = ≈ −1.51851".
        if (s < c) out += std::string("\n") + (d.spalten[s].x.baum ? "x = " : "x \u2248 ") + schema::Anzeige(d.spalten[s].x) + ":   " + Vorzeichenzeile(d.spalten[s].vorzeichen);
    }
    return out;
}

std::string LehrbuchWerteText(const Lehrbuchdiskussion& d) {
    std::string out;
    for (const auto& [x, y] : d.wertetafel) {
        // x is turned into an exact integer through its decimal text, so SchulZahl formats it like
        // the other exact numbers.
        const std::string xt = SchulZahl(mpq_class(mpz_class(std::to_string(x))));
        out += (out.empty() ? "" : "\n") + ("f(" + xt + ") = " + SchulZahl(y));
        // Values that are not integers also get their decimal.
        if (y.get_den() != 1) out += " \u2248 " + Zahltext(y.get_d(), schema::kDezimal);
    }
    return out;
}

std::string LehrbuchTangentenText(const std::vector<Lehrbuchtangente>& t) {
    std::string out;
    for (const auto& g : t)
        out += (out.empty() ? "" : "\n") + ("Tangente in " + g.name + "(" + Exakt(g.x) + " | " + Exakt(g.y) +
                                             "): y = mx + b mit " + Gleich("m", g.m) +
                                             " und " + Gleich("b", g.b));
    // An empty list yields a fixed sentence, so the section is never blank.
    return out.empty() ? "Der Graph hat keine Extrem-, Wende- oder Sattelpunkte." : out;
}

std::string LehrbuchFlaechenText(const std::vector<Lehrbuchflaeche>& f) {
    std::string out;
    for (const auto& a : f)
        out += (out.empty() ? "" : "\n") + ("Zwischen x = " + Exakt(a.von) + " und x = " + Exakt(a.bis) +
                                             " liegt der Graph " + (a.oberhalb ? "oberhalb" : "unterhalb") +
                                             " der x-Achse; Flächeninhalt " + Gleich("A", a.inhalt));
    // As above: fewer than two zeros leave no area, and a sentence replaces the empty block.
    return out.empty() ? "Der Graph schließt mit der x-Achse keine Fläche ein (weniger als zwei Nullstellen)." : out;
}

// Dereferences r.lehrbuch and r.schema and reads gleichungen[0] to [2], the conditions for f, f'
// and f''; all of them must exist.
std::string LehrbuchText(const Analyseergebnis& r) {
    const Lehrbuchdiskussion& d = *r.lehrbuch;
    const schema::KomplettesSchema& s = *r.schema;
    const schema::Schreibweise& mitEinschluss = schema::BerichtsschreibweiseMitEinschluss();
    // Fixed sections come first; the vertex, when present, falls between the special points and
    // monotonicity.
    std::vector<std::pair<std::string, std::string>> abschnitte = {
        {"Ableitungen", AbleitungenText(d)},
        {"Symmetrie", schema::SymmetrieText(s)},
        {"Verhalten für x \u2192 \u00b1\u221e", schema::GrenzwertText(s)},
        {"Schnittpunkt mit der y-Achse", schema::YAchsenText(s)},
        {"Nullstellen", Zeilen(d.gleichungen[0].saetze) + "\n" + schema::NullstellenText(s, mitEinschluss)},
        {"Extrem-, Wende- und Sattelpunkte",
         "Notwendige Bedingung für Extrem- und Sattelpunkte:\n" + Zeilen(d.gleichungen[1].saetze) +
             "\nNotwendige Bedingung für Wendepunkte:\n" + Zeilen(d.gleichungen[2].saetze) +
             "\nDer Vorzeichenwechsel von f' bzw. f'' entscheidet:\n" + schema::PunkteText(s, mitEinschluss)},
    };
    if (d.scheitel) abschnitte.emplace_back("Scheitelpunkt", ScheitelText(*d.scheitel));
    abschnitte.emplace_back("Monotonie", schema::MonotonieText(s));
    abschnitte.emplace_back("Krümmung", schema::KruemmungText(s));
    abschnitte.emplace_back("Vorzeichentabelle", LehrbuchVorzeichenText(d));
    abschnitte.emplace_back("Wertetabelle", LehrbuchWerteText(d));
    if (d.tangenten) abschnitte.emplace_back("Tangenten in den besonderen Punkten", LehrbuchTangentenText(*d.tangenten));
    if (d.flaechen) abschnitte.emplace_back("Flächen zwischen Graph und x-Achse", LehrbuchFlaechenText(*d.flaechen));
    // Each section adds a blank line, its title with a colon, then its body.
    std::string out = LehrbuchKopf(d) + "\nKurvenuntersuchung der Funktion f mit f(x) = " + SchulPolynom(d.ableitungen[0]);
    for (const auto& [titel, text] : abschnitte) {
        out += "\n\n";
        out += titel;
        out += ":\n";
        out += text;
    }
    return out;
}

} // namespace quadrova
