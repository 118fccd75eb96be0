/*
 * Renders a KomplettesSchema as German report sections. Each section builds its words and numbers
 * through a Schreibweise, so one wording serves both the plain report and any notation that
 * supplies its own formel, dezimal, text, punkt and grenze. A number with a formula tree is
 * written in closed form. Any other number falls back to its rounded decimal, with enclosure
 * bounds only where grenze is set. SchemaText joins seven sections in a fixed order under
 * kUeberschrift, and MitSchema appends that block after a report.
 */
#include "scheme/scheme_text.h"

#include "core/exact/formula_tree.h"
#include "core/point_names.h"

#include <array>
#include <utility>
#include <vector>

namespace quadrova::schema {

namespace {

// The typographic minus sign U+2212, not the ASCII hyphen.
constexpr const char* kMinus = "\u2212";

// Zero counts as negative here and gives "−∞".
std::string Unendlich(int vorzeichen) {
    return vorzeichen > 0 ? "+\u221e" : std::string(kMinus) + "\u221e";
}

// The closed form, or the decimal text where there is none.
std::string Zahl(const ExakteZahl& z, const Schreibweise& w) {
    return z.baum ? w.formel(*z.baum) : w.dezimal(z.wert);
}

// A coordinate or bound: the closed form, or "≈ decimal" where there is none.
std::string Wert(const ExakteZahl& z, const Schreibweise& w) {
    return z.baum ? w.formel(*z.baum) : w.text("\u2248 ") + w.dezimal(z.wert);
}

// The word opens a line in PunkteText; the letter is handed to Punktnamen for numbering.
struct PunktName {
    const char* wort;
    const char* buchstabe;
};

// Wendepunkt, and any unlisted value, falls through to the final return.
PunktName Name(PunktArt art) {
    switch (art) {
    case PunktArt::Hochpunkt: return {"Hochpunkt", "H"};
    case PunktArt::Tiefpunkt: return {"Tiefpunkt", "T"};
    case PunktArt::Sattelpunkt: return {"Sattelpunkt", "S"};
    case PunktArt::Wendepunkt: break;
    }
    return {"Wendepunkt", "W"};
}

// The bound k/10^s as a plain decimal, trailing zeros dropped: "-1.639212".
std::string Dezimal(const mpz_class& k, int s) {
    // Only the magnitude is formatted here; the sign is added at the end. Example: k = -1639212, s
    // = 6 gives digits "1639212", t = "1", fraction "639212", result "-1.639212".
    std::string ziffern = mpz_class(abs(k)).get_str();
    const auto stellen = static_cast<std::size_t>(s);
    // Left-pads so at least one integer digit stays: k = 5, s = 3 becomes "0005", giving "0.005".
    if (ziffern.size() <= stellen) ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    std::string t = ziffern.substr(0, ziffern.size() - stellen);
    std::string nachkomma = ziffern.substr(ziffern.size() - stellen);
    while (!nachkomma.empty() && nachkomma.back() == '0') nachkomma.pop_back();
    // When every fractional digit was zero the point is dropped: k = 1200, s = 2 gives "12".
    if (!nachkomma.empty()) t += "." + nachkomma;
    return k < 0 ? "-" + t : t;
}

// "; x ∈ [0.347296; 0.347297]" for a number without closed form where the notation writes
// enclosures; empty otherwise.
std::string Einschluss(const char* name, const ExakteZahl& z, const Schreibweise& w) {
    // Empty when the notation has no grenze or the number carries no enclosure; bounds are the
    // scaled integers unten and oben over 10^stellen.
    if (!w.grenze || !z.einschluss) return {};
    const exact::Einschluss& e = *z.einschluss;
    return w.text(std::string(name) + " \u2208 [") + w.grenze(Dezimal(e.unten, e.stellen)) + w.text("; ") +
           w.grenze(Dezimal(e.oben, e.stellen)) + w.text("]");
}

// " (keine geschlossene Form mit reellen Wurzeln; x ∈ […], y ∈ […])"
std::string OhneForm(const ExakteZahl* x, const ExakteZahl* y, const Schreibweise& w) {
    std::string grenzen;
    // Null pointers and empty enclosures are skipped; the first kept enclosure is prefixed "; ",
    // later ones ", ".
    for (const auto& [name, z] : {std::pair{"x", x}, std::pair{"y", y}}) {
        if (z == nullptr) continue;
        const std::string e = Einschluss(name, *z, w);
        if (e.empty()) continue;
        grenzen += w.text(grenzen.empty() ? "; " : ", ") + e;
    }
    // The parenthesis is written even when no enclosure was added.
    return w.text(std::string(" (") + kKeineGeschlosseneForm) + grenzen + w.text(")");
}

// "H(1 + √2 | −4 − 4√2) ≈ H(2.41421 | −9.65685)"; integers need no decimals beside them, and a point
// without closed form is given rounded.
std::string PunktText(const ExakterPunkt& p, const std::string& name, const Schreibweise& w) {
    const std::string n = w.text(name);
    const std::string gerundet = w.punkt(n, w.dezimal(p.x.wert), w.dezimal(p.y.wert));
    // If either coordinate lacks a tree, the whole point is given only rounded, marked "≈" and
    // followed by OhneForm.
    if (!p.x.baum || !p.y.baum) return w.text("\u2248 ") + gerundet + OhneForm(&p.x, &p.y, w);
    std::string t = w.punkt(n, w.formel(*p.x.baum), w.formel(*p.y.baum));
    // The rounded copy is appended unless both coordinates are flagged ganz.
    if (!p.x.ganz || !p.y.ganz) t += w.text(" \u2248 ") + gerundet;
    return t;
}

std::string IntervallText(const Intervall& a, const Schreibweise& w) {
    // A missing bound means the stretch runs to infinity, written with outward brackets: "]−∞;
    // 2]".
    const std::string links = a.links ? w.text("[") + Wert(*a.links, w) : w.text("]" + Unendlich(-1));
    const std::string rechts = a.rechts ? Wert(*a.rechts, w) + w.text("]") : w.text(Unendlich(1) + "[");
    return links + w.text("; ") + rechts;
}

// "W1 auf I1 und auf I3 und W2 auf I2": the kind of the leftmost stretch first.
std::string Intervalle(const std::vector<Intervall>& abschnitte, const char* positiv, const char* negativ,
                       const Schreibweise& w) {
    if (abschnitte.empty()) return {};
    std::string out;
    // Two passes: first the sign of the leftmost stretch, then the opposite one. Example: signs +,
    // −, + give "steigend auf I1 und auf I3 und fallend auf I2".
    const int erstes = abschnitte.front().vorzeichen;
    for (const int vz : {erstes, -erstes}) {
        std::string teil;
        for (const auto& a : abschnitte) {
            if (a.vorzeichen != vz) continue;
            teil += w.text(teil.empty() ? std::string(vz > 0 ? positiv : negativ) + " auf " : " und auf ");
            teil += IntervallText(a, w);
        }
        if (teil.empty()) continue;
        out += out.empty() ? teil : w.text(" und ") + teil;
    }
    return out;
}

std::string Vielfachheit(int v) {
    static const std::array<const char*, 6> kWort = {"", "einfache", "doppelte", "dreifache", "vierfache", "fünffache"};
    // 1 to 5 get a word, for example 2 gives "doppelte"; any other value is written as digits,
    // such as "6-fache".
    return v >= 1 && v <= 5 ? kWort[static_cast<std::size_t>(v)] : std::to_string(v) + "-fache";
}

} // namespace

const Schreibweise& Berichtsschreibweise() {
    // Built once on first call. grenze stays empty, so this notation writes no enclosures.
    static const Schreibweise kBericht{
        [](const exact::Term& t) { return exact::Anzeige(t); },
        [](double v) { return Zahltext(v, kDezimal); },
        [](std::string_view s) { return std::string(s); },
        [](const std::string& name, const std::string& x, const std::string& y) {
            return name + "(" + x + " | " + y + ")";
        },
        {}};
    return kBericht;
}

const Schreibweise& BerichtsschreibweiseMitEinschluss() {
    // Copies the report notation and only adds grenze, so the two differ solely in enclosures.
    static const Schreibweise kMitEinschluss = [] {
        Schreibweise w = Berichtsschreibweise();
        w.grenze = [](std::string_view t) { return Zeichensetzung(t, kDezimal); };
        return w;
    }();
    return kMitEinschluss;
}

std::string NullstellenText(const KomplettesSchema& s, const Schreibweise& w) {
    std::string out;
    for (const auto& n : s.nullstellen) {
        // Only zeros of f itself are listed; zeros of the derivatives are left out.
        if (n.ableitung != 0) continue;
        if (!out.empty()) out += "\n";
        out += w.text(n.x.baum ? "x = " : "x \u2248 ") + Zahl(n.x, w);
        std::string rest = ": " + Vielfachheit(n.vielfachheit) + " Nullstelle, ";
        // Odd multiplicity means a sign change. For example, 2 gives "doppelte Nullstelle, ohne
        // Vorzeichenwechsel".
        rest += n.vielfachheit % 2 == 1 ? "mit Vorzeichenwechsel" : "ohne Vorzeichenwechsel";
        out += w.text(rest);
        // Only x is passed, so at most the x enclosure appears.
        if (!n.x.baum) out += OhneForm(&n.x, nullptr, w);
    }
    return out.empty() ? w.text("f hat keine reellen Nullstellen.") : out;
}

std::string PunkteText(const KomplettesSchema& s, const Schreibweise& w) {
    // Two minima are T₁ and T₂, as in the sketch.
    std::vector<std::string> arten;
    // The letters are collected first so Punktnamen can number repeated kinds. namen is then
    // indexed in step with s.punkte, so it needs one name per point.
    for (const auto& p : s.punkte) arten.emplace_back(Name(p.art).buchstabe);
    const std::vector<std::string> namen = Punktnamen(arten);
    std::string out;
    for (std::size_t i = 0; i < s.punkte.size(); ++i) {
        if (!out.empty()) out += "\n";
        out += w.text(std::string(Name(s.punkte[i].art).wort) + " ") + PunktText(s.punkte[i], namen[i], w);
    }
    return out.empty() ? w.text("Der Graph hat keine Extrem-, Wende- oder Sattelpunkte.") : out;
}

std::string SymmetrieText(const KomplettesSchema& s, const Schreibweise& w) {
    const Symmetrie& y = s.symmetrie;
    // The y-axis case is tested first, so a graph flagged for both is reported as axis-symmetric
    // only.
    std::string out = w.text(y.zurYAchse     ? "Der Graph ist achsensymmetrisch zur y-Achse."
                             : y.zumUrsprung ? "Der Graph ist punktsymmetrisch zum Ursprung."
                                             : "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.");
    auto punkt = [&](const char* name, const ExakterPunkt& p) {
        return w.punkt(w.text(name), Zahl(p.x, w), Zahl(p.y, w));
    };
    // Each further symmetry that is present adds its own line.
    if (y.wendepunkt)
        out += "\n" + w.text("Der Graph ist punktsymmetrisch zu seinem Wendepunkt ") + punkt("W", *y.wendepunkt) + w.text(".");
    if (y.achse) out += "\n" + w.text("Der Graph ist achsensymmetrisch zur Geraden x = ") + Zahl(*y.achse, w) + w.text(".");
    if (y.zentrum) out += "\n" + w.text("Der Graph ist punktsymmetrisch zum Punkt ") + punkt("P", *y.zentrum) + w.text(".");
    return out;
}

std::string GrenzwertText(const KomplettesSchema& s, const Schreibweise& w) {
    // The limit signs follow Unendlich, so a sign of 0 or less is shown as "−∞".
    return w.text("Für x \u2192 +\u221e gilt f(x) \u2192 " + Unendlich(s.grenzwertPlus) + ", für x \u2192 " + Unendlich(-1) +
                  " gilt f(x) \u2192 " + Unendlich(s.grenzwertMinus) + ".");
}

std::string MonotonieText(const KomplettesSchema& s, const Schreibweise& w) {
    return w.text("f ist ") + Intervalle(s.monotonie, "streng monoton steigend", "streng monoton fallend", w) + w.text(".");
}

std::string KruemmungText(const KomplettesSchema& s, const Schreibweise& w) {
    return w.text("Der Graph ist ") + Intervalle(s.kruemmung, "linksgekrümmt", "rechtsgekrümmt", w) + w.text(".");
}

// Uses Wert, so an intercept without closed form is shown as "≈ decimal".
std::string YAchsenText(const KomplettesSchema& s, const Schreibweise& w) {
    // "S_y" is the subscript of the school notation written on one line.
    return w.punkt(w.text("S_y"), w.text("0"), Wert(s.yAchsenabschnitt, w));
}

std::string SchemaText(const KomplettesSchema& s) {
    // All sections use the default report notation, so this text never shows enclosures.
    const std::array<std::pair<const char*, std::string>, 7> abschnitte = {{
        {"Symmetrie", SymmetrieText(s)},
        {"Verhalten für x \u2192 \u00b1\u221e", GrenzwertText(s)},
        {"Schnittpunkt mit der y-Achse", YAchsenText(s)},
        {"Nullstellen mit Vielfachheit", NullstellenText(s)},
        {"Extrem-, Wende- und Sattelpunkte", PunkteText(s)},
        {"Monotonie", MonotonieText(s)},
        {"Krümmung", KruemmungText(s)},
    }};
    std::string out = kUeberschrift;
    // Each section follows a blank line as "title:" and its text, so there is no trailing line
    // feed.
    for (const auto& [titel, text] : abschnitte) out += "\n\n" + std::string(titel) + ":\n" + text;
    return out;
}

std::string MitSchema(const std::string& bericht, const KomplettesSchema& s) {
    return bericht + "\n\n" + SchemaText(s);
}

} // namespace quadrova::schema
