#include "family/family_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quadrova::schar {

using exact::Algebraisch;
using exact::Scharterm;
using exact::Schreibweise;
using exact::Variable;

std::string ZahlText(const Algebraisch& a, Schreibweise s) {
    if (const auto q = exact::AlsBruch(a)) return Scharterm::Zahl(*q).Text('t', s);
    if (const auto f = exact::GeschlosseneForm(a)) return s == Schreibweise::Maschine ? f->maschine : f->anzeige;
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a.Naeherung());
    return (s == Schreibweise::Maschine ? "" : "≈ ") + std::string(buf.data(), r.ptr);
}

const char* ArtName(Art a) {
    switch (a) {
    case Art::Hochpunkt: return "Hochpunkt";
    case Art::Tiefpunkt: return "Tiefpunkt";
    case Art::Wendepunkt: return "Wendepunkt";
    case Art::Sattelpunkt: return "Sattelpunkt";
    }
    return "";
}

std::string OrtskurveGleichung(const Ortskurve& o, char p, Schreibweise s) {
    if (o.explizit) return "y = " + o.explizit->GliedweiseText(p, s);
    return o.gleichungF.GliedweiseText(p, s) + " = 0";
}

std::string OrtskurveBereich(const Ortskurve& o, Schreibweise s) {
    return o.bildX ? BedingungText(*o.bildX, 'x', s) : std::string();
}

namespace {

const char* Und(Schreibweise s) {
    return s == Schreibweise::Maschine ? " and " : " und ";
}

} // namespace

std::string BedingungText(const Abschnitt& a, char v, Schreibweise s) {
    const std::string p(1, v);
    const bool m = s == Schreibweise::Maschine;
    if (a.IstPunkt()) return p + " = " + ZahlText(a.unten->wert, s);
    std::vector<std::string> teile;
    if (!m && a.unten && a.oben) {
        teile.push_back(ZahlText(a.unten->wert, s) + (a.unten->offen ? " < " : " ≤ ") + p +
                        (a.oben->offen ? " < " : " ≤ ") + ZahlText(a.oben->wert, s));
    } else {
        if (a.unten) teile.push_back(p + (a.unten->offen ? " > " : (m ? " >= " : " ≥ ")) + ZahlText(a.unten->wert, s));
        if (a.oben) teile.push_back(p + (a.oben->offen ? " < " : (m ? " <= " : " ≤ ")) + ZahlText(a.oben->wert, s));
    }
    std::vector<Algebraisch> ohne = a.ohne;
    std::sort(ohne.begin(), ohne.end());
    for (const auto& o : ohne) teile.push_back(p + (m ? " != " : " ≠ ") + ZahlText(o, s));
    std::string out;
    for (std::size_t i = 0; i < teile.size(); ++i) out += (i == 0 ? "" : Und(s)) + teile[i];
    return out;
}

std::string BereichText(const Bereich& b, char v, Schreibweise s) {
    Abschnitt a;
    if (b.unten) a.unten = Ende{exact::AusBruch(b.unten->wert), b.unten->offen};
    if (b.oben) a.oben = Ende{exact::AusBruch(b.oben->wert), b.oben->offen};
    for (const auto& q : b.ausgenommen) a.ohne.push_back(exact::AusBruch(q));
    return BedingungText(a, v, s);
}

namespace {

std::string Vielfach(int k) {
    static const std::array<const char*, 6> kWort = {"", "einfach", "doppelt", "dreifach", "vierfach", "fünffach"};
    return k >= 1 && k <= 5 ? kWort[static_cast<std::size_t>(k)] : std::to_string(k) + "-fach";
}

const char* Buchstabe(Art a) {
    switch (a) {
    case Art::Hochpunkt: return "H";
    case Art::Tiefpunkt: return "T";
    case Art::Wendepunkt: return "W";
    case Art::Sattelpunkt: return "S";
    }
    return "";
}

// A polynomial in x ordered by powers of x, each coefficient a function of t: "x³ + (1 − 2t)x² + t²".
std::string Term(const Scharterm& f, char p) {
    if (!f.Hat(Variable::X)) return f.Text(p, Schreibweise::Schule);
    static const std::array<const char*, 10> kHoch = {"", "", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (int k = f.Grad(Variable::X); k >= 0; --k) {
        const Scharterm c = f.Koeffizient(Variable::X, k);
        if (c.IstNull()) continue;
        std::string ct = c.Text(p, Schreibweise::Schule);
        bool negativ = ct.starts_with("−");
        if (negativ && (k == 0 || ct.find(' ') == std::string::npos)) {
            ct = ct.substr(std::string("−").size());
        } else {
            negativ = false;
        }
        const std::string potenz = k == 0 ? "" : (k == 1 ? "x" : "x" + std::string(k < 10 ? kHoch[static_cast<std::size_t>(k)] : ("^" + std::to_string(k)).c_str()));
        if (!potenz.empty()) {
            if (ct == "1") ct.clear();
            else if (ct.find_first_of(" /") != std::string::npos) {
                ct.insert(0, 1, '(');
                ct += ')';
            }
        }
        out += out.empty() ? (negativ ? "−" : "") : (negativ ? " − " : " + ");
        out += ct + potenz;
    }
    return out.empty() ? "0" : out;
}

std::string Unendlich(int grad, int vz, const std::string& name) {
    if (grad < 0) return "  " + name + " ist die Nullfunktion.\n";
    if (grad == 0) return "  " + name + " ist konstant.\n";
    const auto richtung = [](int s) { return s > 0 ? "+∞" : "−∞"; };
    return "  Für x → +∞ gilt " + name + " → " + richtung(vz) + ", für x → −∞ gilt " + name + " → " +
           richtung(grad % 2 == 0 ? vz : -vz) + ".\n";
}

// The zeros and points of one case.
std::string FallInhalt(const Fall& f, char p, const std::string& name) {
    std::string out = Unendlich(f.grad, f.vorzeichenLK, name);
    if (f.grad <= 0) return out;
    if (f.nullstellen.empty()) {
        out += "  Keine reelle Nullstelle.\n";
    } else {
        out += "  Nullstellen: ";
        for (std::size_t i = 0; i < f.nullstellen.size(); ++i) {
            const Stelle& n = f.nullstellen[i];
            out += (i == 0 ? "" : "; ") + std::string("x = ") + n.x.Text(p, Schreibweise::Schule) + " (" +
                   Vielfach(n.vielfachheit) + (n.weg == Weg::PQFormel ? ", p-q-Formel" : "") + ")";
        }
        out += "\n";
    }
    for (const auto& o : f.offen)
        out += "  Die Lösungen von " + Term(o, p) +
               " = 0 brauchen mehr als Quadratwurzeln in " + std::string(1, p) + " und werden hier nicht angegeben.\n";
    if (f.punkte.empty()) out += "  Keine Extrem-, Wende- oder Sattelpunkte.\n";
    for (const auto& pt : f.punkte)
        out += std::string("  ") + ArtName(pt.art) + " " + Buchstabe(pt.art) + "(" + pt.x.Text(p, Schreibweise::Schule) +
               " | " + pt.y.Text(p, Schreibweise::Schule) + ")\n";
    return out;
}

// The school steps to the zeros of f^(k): the product rule over the factorisation, a linear
// factor solved, the p-q formula with its radicand as a condition on t.
std::string Zerlegung(const Nullstellenzerlegung& z, const std::string& name, char p) {
    std::string out;
    std::string produkt;
    const std::string vor = z.vorfaktor.Text(p, Schreibweise::Schule);
    if (vor != "1") produkt = (vor == "−1" ? "−" : (vor.find(' ') != std::string::npos ? "(" + vor + ")·" : vor + "·"));
    for (const auto& f : z.faktoren) {
        const std::string t = Term(f.faktor, p);
        produkt += ((t.find(' ') != std::string::npos || z.faktoren.size() > 1 || f.exponent > 1) && t != "x" ? "(" + t + ")" : t);
        static const std::array<const char*, 10> kHochzahl = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        if (f.exponent > 1)
            for (const char c : std::to_string(f.exponent)) produkt += kHochzahl[static_cast<std::size_t>(c - '0')];
    }
    if (z.faktoren.empty()) return "";
    out += "  " + name + " = " + produkt;
    if (z.faktoren.size() > 1 || z.faktoren.front().exponent > 1)
        out += "; nach dem Satz vom Nullprodukt ist " + name + " = 0 genau dann, wenn ein Faktor 0 ist";
    out += ".\n";
    for (const auto& f : z.faktoren) {
        const std::string t = Term(f.faktor, p);
        if (f.weg == Weg::Linear && t == "x") {
            continue; // x = 0 needs no step
        } else if (f.weg == Weg::Linear) {
            out += "    " + t + " = 0 ⟺ x = " + f.x.front().Text(p, Schreibweise::Schule) + "\n";
        } else if (f.weg == Weg::PQFormel) {
            const std::string d = f.diskriminante.Text(p, Schreibweise::Schule);
            out += "    ";
            out += t;
            out += " = 0: p-q-Formel mit D = (p/2)² − q = ";
            out += d;
            out += "; für D > 0 zwei Lösungen x = ";
            out += f.x.front().Text(p, Schreibweise::Schule);
            out += " und x = ";
            out += f.x.back().Text(p, Schreibweise::Schule);
            out += ", für D = 0 eine, für D < 0 keine\n";
        } else {
            out += "    " + t + " = 0 ist nicht mit Quadratwurzeln in " + std::string(1, p) + " lösbar.\n";
        }
    }
    return out;
}

} // namespace

namespace {

std::string SymmetrieSatz(const Symmetrie& y, const std::string& p) {
    const char* was = y.achse ? "achsensymmetrisch zur y-Achse" : "punktsymmetrisch zum Ursprung";
    if (y.fuerAlle) return "Für alle " + p + " ist der Graph " + was + ".";
    std::string s = "Nur für ";
    for (std::size_t i = 0; i < y.werte.size(); ++i)
        s += (i == 0 ? "" : " und ") + p + " = " + ZahlText(y.werte[i], Schreibweise::Schule);
    return s + " ist der Graph " + was + ".";
}

} // namespace

std::string BedingungAntwortText(const Scharergebnis& e, const Bedingungsantwort& a) {
    if (!a.fehler.empty()) return a.fehler;
    const char p = e.parameter;
    const std::string ps(1, p);
    static const std::array<const char*, 4> kStrich = {"", "′", "″", "‴"};
    const std::string gleichung = "f_" + ps + kStrich[static_cast<std::size_t>(a.ableitung)] + "(" +
                                  Scharterm::Zahl(a.a).Text(p, Schreibweise::Schule) + ") = " +
                                  a.wert.Text(p, Schreibweise::Schule) + " = " +
                                  Scharterm::Zahl(a.b).Text(p, Schreibweise::Schule);
    if (a.fuerAlle) return gleichung + " gilt für alle " + ps + ".";
    std::string text = gleichung + " ⟺ " + a.gleichung.Zaehler().GliedweiseText(p, Schreibweise::Schule) + " = 0";
    if (a.loesungen.empty())
        return text + ": keine Lösung " + (e.bereich.IstAlles() ? std::string() : "im Bereich ") + "für " + ps + ".";
    text += " ⟺ ";
    for (std::size_t i = 0; i < a.loesungen.size(); ++i)
        text += (i == 0 ? "" : " oder ") + ps + " = " + ZahlText(a.loesungen[i], Schreibweise::Schule);
    return text + ".";
}

std::string ScharBericht(const Scharergebnis& e, const std::vector<Bedingungsantwort>& antworten) {
    const char p = e.parameter;
    const std::string ps(1, p);
    const std::string f = "f_" + ps;
    std::string out = "Untersuchung der Funktionenschar " + f + " mit " + f + "(x) = " + Term(e.f, p);
    const std::string bereich = BereichText(e.bereich, p, Schreibweise::Schule);
    out += bereich.empty() ? " für alle " + ps + ", für die der Term definiert ist.\n\n" : " für " + bereich + ".\n\n";

    out += "Ableitungen:\n";
    static const std::array<const char*, 3> kStrich = {"′", "″", "‴"};
    for (std::size_t k = 1; k < 4 && k < e.ableitungen.size(); ++k)
        out += "  " + f + kStrich[k - 1] + "(x) = " + Term(e.ableitungen[k], p) + "\n";
    out += "\nSymmetrie:\n";
    for (const auto& s : e.symmetrie) out += "  " + SymmetrieSatz(s, ps) + "\n";
    if (e.symmetrie.empty())
        out += "  Für kein " + ps + " ist der Graph achsensymmetrisch zur y-Achse oder punktsymmetrisch zum Ursprung.\n";
    const Scharterm sy = e.f.Einsetzen(Variable::X, Scharterm());
    out += "\nSchnittpunkt mit der y-Achse: S_y(0 | " + sy.Text(p, Schreibweise::Schule) + ")\n";

    if (e.zerlegungen.size() == 3) {
        out += "\nNullstellen von f_" + ps + ", f_" + ps + "′ und f_" + ps + "″ (zerlegt über den rationalen Termen in " + ps + "):\n";
        out += Zerlegung(e.zerlegungen[0], "f_" + ps + "(x)", p);
        out += Zerlegung(e.zerlegungen[1], "f_" + ps + "′(x)", p);
        out += Zerlegung(e.zerlegungen[2], "f_" + ps + "″(x)", p);
    }

    out += "\nFallunterscheidung:\n";
    for (const Fall& fall : e.faelle) {
        const std::string bedingung = BedingungText(fall.abschnitt, p, Schreibweise::Schule);
        if (fall.unbehandelt) {
            out += "\nFür ";
            out += bedingung;
            out += " (ein Sonderfall mit irrationalem ";
            out += ps;
            out += ") wird die Schar hier nicht eigens untersucht.\n";
            continue;
        }
        if (fall.sonderwert) {
            const std::string wert = Scharterm::Zahl(*fall.sonderwert).Text(p, Schreibweise::Schule);
            const std::string g = "f_" + wert;
            out += "\nFür ";
            out += ps;
            out += " = ";
            out += wert;
            out += " ist ";
            out += g;
            out += "(x) = ";
            out += Term(*fall.glied, p);
            out += ":\n";
            out += FallInhalt(fall, p, g + "(x)");
            continue;
        }
        out += "\n" + (bedingung.empty() ? "Für alle " + ps : "Für " + bedingung) + ":\n";
        out += FallInhalt(fall, p, f + "(x)");
    }
    if (!e.ortskurven.empty()) out += "\nOrtskurven:\n";
    for (const auto& o : e.ortskurven) {
        std::string art = ArtName(o.art);
        const std::string bereich = OrtskurveBereich(o, Schreibweise::Schule);
        out += "  Ortskurve der " + art + "e (" + BedingungText(o.abschnitt, p, Schreibweise::Schule) +
               "): " + OrtskurveGleichung(o, p, Schreibweise::Schule) + (bereich.empty() ? "" : " für " + bereich) + "\n";
    }
    out += "\nGemeinsame Punkte aller Graphen: ";
    if (e.gemeinsamePunkte.empty()) out += "keine";
    for (std::size_t i = 0; i < e.gemeinsamePunkte.size(); ++i)
        out += (i == 0 ? "" : ", ") + std::string("(") + e.gemeinsamePunkte[i].x.Text(p, Schreibweise::Schule) + " | " +
               e.gemeinsamePunkte[i].y.Text(p, Schreibweise::Schule) + ")";
    out += "\n";
    for (const auto& a : antworten) out += "\nBedingung " + a.eingabe + ":\n  " + BedingungAntwortText(e, a) + "\n";
    return out;
}

} // namespace quadrova::schar
