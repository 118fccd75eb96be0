#include "scheme/scheme_text.h"

#include "core/point_names.h"

#include <array>
#include <utility>
#include <vector>

namespace quadrova::schema {

namespace {

constexpr const char* kMinus = "\u2212";

std::string Unendlich(int vorzeichen) {
    return vorzeichen > 0 ? "+\u221e" : std::string(kMinus) + "\u221e";
}

// A coordinate or bound: the closed form, or "≈ decimal" where there is none.
std::string Wert(const ExakteZahl& z) {
    return z.baum ? Anzeige(z) : "\u2248 " + Anzeige(z);
}

struct PunktName {
    const char* wort;
    const char* buchstabe;
};

PunktName Name(PunktArt art) {
    switch (art) {
    case PunktArt::Hochpunkt: return {"Hochpunkt", "H"};
    case PunktArt::Tiefpunkt: return {"Tiefpunkt", "T"};
    case PunktArt::Sattelpunkt: return {"Sattelpunkt", "S"};
    case PunktArt::Wendepunkt: break;
    }
    return {"Wendepunkt", "W"};
}

std::string Koordinaten(const std::string& name, const std::string& x, const std::string& y) {
    return name + "(" + x + " | " + y + ")";
}

// "H(1 + √2 | −4 − 4√2) ≈ H(2.41421 | −9.65685)"; integers need no decimals beside them, and a point
// without closed form is given rounded.
std::string PunktText(const ExakterPunkt& p, const std::string& name) {
    const std::string gerundet =
        Koordinaten(name, Zahltext(p.x.wert, kDezimal), Zahltext(p.y.wert, kDezimal));
    if (!p.x.baum || !p.y.baum) return "\u2248 " + gerundet + " (" + kKeineGeschlosseneForm + ")";
    std::string t = Koordinaten(name, Anzeige(p.x), Anzeige(p.y));
    if (!p.x.ganz || !p.y.ganz) t += " \u2248 " + gerundet;
    return t;
}

std::string IntervallText(const Intervall& a) {
    const std::string links = a.links ? "[" + Wert(*a.links) : "]" + Unendlich(-1);
    const std::string rechts = a.rechts ? Wert(*a.rechts) + "]" : Unendlich(1) + "[";
    return links + "; " + rechts;
}

// "W1 auf I1 und auf I3 und W2 auf I2": the kind of the leftmost stretch first.
std::string Intervalle(const std::vector<Intervall>& abschnitte, const char* positiv, const char* negativ) {
    if (abschnitte.empty()) return {};
    std::string out;
    const int erstes = abschnitte.front().vorzeichen;
    for (const int vz : {erstes, -erstes}) {
        std::string teil;
        for (const auto& a : abschnitte) {
            if (a.vorzeichen != vz) continue;
            teil += teil.empty() ? std::string(vz > 0 ? positiv : negativ) + " auf " : " und auf ";
            teil += IntervallText(a);
        }
        if (teil.empty()) continue;
        out += out.empty() ? teil : " und " + teil;
    }
    return out;
}

std::string Vielfachheit(int v) {
    static const std::array<const char*, 6> kWort = {"", "einfache", "doppelte", "dreifache", "vierfache", "fünffache"};
    return v >= 1 && v <= 5 ? kWort[static_cast<std::size_t>(v)] : std::to_string(v) + "-fache";
}

} // namespace

std::string NullstellenText(const KomplettesSchema& s) {
    std::string out;
    for (const auto& n : s.nullstellen) {
        if (n.ableitung != 0) continue;
        if (!out.empty()) out += "\n";
        out += n.x.baum ? "x = " + Anzeige(n.x) : "x \u2248 " + Anzeige(n.x);
        out += ": " + Vielfachheit(n.vielfachheit) + " Nullstelle, ";
        out += n.vielfachheit % 2 == 1 ? "mit Vorzeichenwechsel" : "ohne Vorzeichenwechsel";
        if (!n.x.baum) out += std::string(" (") + kKeineGeschlosseneForm + ")";
    }
    return out.empty() ? "f hat keine reellen Nullstellen." : out;
}

std::string PunkteText(const KomplettesSchema& s) {
    // Two minima are T₁ and T₂, as in the sketch.
    std::vector<std::string> arten;
    for (const auto& p : s.punkte) arten.emplace_back(Name(p.art).buchstabe);
    const std::vector<std::string> namen = Punktnamen(arten);
    std::string out;
    for (std::size_t i = 0; i < s.punkte.size(); ++i) {
        if (!out.empty()) out += "\n";
        out += std::string(Name(s.punkte[i].art).wort) + " " + PunktText(s.punkte[i], namen[i]);
    }
    return out.empty() ? "Der Graph hat keine Extrem-, Wende- oder Sattelpunkte." : out;
}

std::string SymmetrieText(const KomplettesSchema& s) {
    const Symmetrie& y = s.symmetrie;
    std::string out = y.zurYAchse     ? "Der Graph ist achsensymmetrisch zur y-Achse."
                      : y.zumUrsprung ? "Der Graph ist punktsymmetrisch zum Ursprung."
                                      : "Der Graph hat keine Symmetrie zur y-Achse oder zum Ursprung.";
    if (y.wendepunkt)
        out += "\nDer Graph ist punktsymmetrisch zu seinem Wendepunkt " +
               Koordinaten("W", Anzeige(y.wendepunkt->x), Anzeige(y.wendepunkt->y)) + ".";
    if (y.achse) out += "\nDer Graph ist achsensymmetrisch zur Geraden x = " + Anzeige(*y.achse) + ".";
    if (y.zentrum)
        out += "\nDer Graph ist punktsymmetrisch zum Punkt " +
               Koordinaten("P", Anzeige(y.zentrum->x), Anzeige(y.zentrum->y)) + ".";
    return out;
}

std::string GrenzwertText(const KomplettesSchema& s) {
    return "Für x \u2192 +\u221e gilt f(x) \u2192 " + Unendlich(s.grenzwertPlus) + ", für x \u2192 " + Unendlich(-1) +
           " gilt f(x) \u2192 " + Unendlich(s.grenzwertMinus) + ".";
}

std::string MonotonieText(const KomplettesSchema& s) {
    return "f ist " + Intervalle(s.monotonie, "streng monoton steigend", "streng monoton fallend") + ".";
}

std::string KruemmungText(const KomplettesSchema& s) {
    return "Der Graph ist " + Intervalle(s.kruemmung, "linksgekrümmt", "rechtsgekrümmt") + ".";
}

std::string YAchsenText(const KomplettesSchema& s) {
    // "S_y" is the subscript of the school notation written on one line.
    return "S_y(0 | " + Zahltext(s.yAchsenabschnitt, kDezimal) + ")";
}

std::string SchemaText(const KomplettesSchema& s) {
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
    for (const auto& [titel, text] : abschnitte) out += "\n\n" + std::string(titel) + ":\n" + text;
    return out;
}

std::string MitSchema(const std::string& bericht, const KomplettesSchema& s) {
    return bericht + "\n\n" + SchemaText(s);
}

} // namespace quadrova::schema
