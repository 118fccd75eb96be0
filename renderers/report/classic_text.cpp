#include "report/classic_text.h"

#include "core/build_config.h"
#include "core/int_helpers.h"
#include "core/number_text.h"
#include "core/sentence.h"
#include "core/set_format.h"
#include "core/term_printing.h"
#include "analysis/expanded_term.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace quadrova {

namespace {

constexpr const char* kLf1 = "\n";
constexpr const char* kLf2 = "\n\n";
constexpr const char* kLf3 = "\n\n\n";

// Row labels of f, f', f'' (8 characters each).
constexpr std::array<const char*, 3> kZeilen = {"  f(x) |", "  f'(x)|", " f''(x)|"};

// The kind words of the description, by Punktart (the accusative after "zum").
constexpr std::array<const char*, 10> kArtWorte = {"",
                                                   "Wendepunkt ",
                                                   "Sattelpunkt ",
                                                   "Nullpunkt ",
                                                   "Null- und Wendepunkt ",
                                                   "Null- und Sattelpunkt ",
                                                   "lokalen Hochpunkt ",
                                                   "lokalen Tiefpunkt ",
                                                   "Nullpunkt und lokalen Hochpunkt ",
                                                   "Nullpunkt und lokalen Tiefpunkt "};

std::string Buchstabe(char c) {
    return std::string(1, c);
}

std::string Menge(const KritischeStellen& k) {
    std::vector<double> feld;
    feld.reserve(k.stellen.size() + 1);
    feld.push_back(static_cast<double>(k.stellen.size()));
    for (const KritischeStelle& s : k.stellen) feld.push_back(s.x);
    return Feld2Menge(feld);
}

std::string Kopf(const Analyseergebnis& r, const char* mittel) {
    return "Untersuchung der Funktion f mit f(x) = " + Koeff2Term(r.f) + " mit " + mittel + ".";
}

std::string Ableitungssatz(const Analyseergebnis& r, int i) {
    return "Die " + Str(i) + ". Ableitung hat den Funktionsterm " +
           Koeff2Term(r.ableitungen[static_cast<std::size_t>(i)]);
}

template <typename Mengen>
std::string Zusammenfassung(const Mengen& mengen, bool unvollstaendig) {
    std::string t = kLf3;
    if (unvollstaendig) t += "Unvollständige ";
    t += "Zusammenfassung der Nullstellenmengen N(i) der i-Ableitungen (i=0, 1, 2, 3):";
    t += kLf2;
    for (int i = 0; i <= 3; ++i) t += "N(" + Str(i) + ") = " + MengeText(mengen(i)) + kLf1;
    return t;
}

// The critical points and the interval; "erkannt" on the school road before the approximation.
std::string Kritischsatz(const KritischeStellen& k, bool erkannt) {
    std::string t = kLf2;
    t += erkannt ? "Teilmenge der erkannten kritischen Stellen: " : "Menge der kritischen Stellen: ";
    t += Menge(k) + kLf1;
    t += erkannt ? "Alle erkannten kritischen Stellen liegen im Inneren des Intervalls [ "
                 : "Alle kritischen Stellen liegen im Inneren des Intervalls [ ";
    t += Str(k.xlinks) + "; " + Str(k.xrechts) + " ] ." + kLf2;
    return t;
}

// The header row of both tables: the columns as cells.
std::string Kopfzeile(const std::vector<double>& spalten) {
    std::string t = "   x   |  ";
    for (double x : spalten) t += Norm(x, 6);
    return t;
}

std::string Auswertungstext(const Auswertung& a) {
    std::string t = Kritischsatz(a.kritisch, false);
    t += VorzeichentabelleText(a.vorzeichen);
    t += kLf1;
    t += WertetabelleText(a.werte);
    t += kLf1;
    t += BeschreibungText(a.beschreibung);
    if (a.extras) t += ZusaetzeText(*a.extras);
    return t;
}

} // namespace

std::string MengeText(const Nullstellenmenge& m) {
    if (m.alleReellen) return "ganz R";
    std::vector<double> feld;
    feld.reserve(m.werte.size() + 1);
    feld.push_back(static_cast<double>(m.werte.size()));
    feld.insert(feld.end(), m.werte.begin(), m.werte.end());
    return Feld2Menge(feld);
}

std::string Schulteil(const Analyseergebnis& r) {
    std::string t = Kopf(r, "schulüblichen Mitteln");
    for (int i = 0; i <= 3; ++i) {
        t += kLf2;
        if (i > 0) t += Ableitungssatz(r, i) + " ; ";
        t += "Bestimmung der Nullstellen:";
        for (const Satz& satz : r.schulweg[static_cast<std::size_t>(i)].saetze) t += kLf1 + SatzText(satz);
    }
    const bool unvollstaendig = r.schulfern;
    t += Zusammenfassung([&](int i) -> const Nullstellenmenge& { return r.schulweg[static_cast<std::size_t>(i)].menge; },
                         unvollstaendig);
    return t;
}

std::string ErkanntTeil(const KritischeStellen& erkannt) {
    return Kritischsatz(erkannt, true) + kLf1 + std::string(107, '_') + kLf1;
}

std::string Naeherungsteil(const Analyseergebnis& r) {
    std::string t = kLf2 + Kopf(r, "Approximationsverfahren");
    for (int i = 1; i <= 3; ++i) t += kLf2 + Ableitungssatz(r, i);
    if (r.naeherung) {
        t += Zusammenfassung(
            [&](int i) -> const Nullstellenmenge& { return r.naeherung->nullstellen[static_cast<std::size_t>(i)]; },
            false);
    }
    if (r.auswertung) t += Auswertungstext(*r.auswertung);
    return t;
}

std::string KlassischerText(const Analyseergebnis& r) {
    std::string t = r.ausmultipliziert ? AusmultipliziertZeile(r) + kLf1 : std::string();
    t += Schulteil(r);
    switch (r.weg) {
    case Berichtsweg::Schulweg:
        if (r.auswertung) t += Auswertungstext(*r.auswertung);
        break;
    case Berichtsweg::SchulwegUnvollstaendig:
        t += kLf2;
        t += kKeineBeschreibung;
        break;
    case Berichtsweg::Naeherungsweg:
        if (r.naeherung && r.naeherung->erkannt) t += ErkanntTeil(*r.naeherung->erkannt);
        t += Naeherungsteil(r);
        break;
    }
    return t;
}

std::string Vorzkette(double x) {
    if (x > 0) return "+++++++++";
    if (x < 0) return "---------";
    return "____||___";
}

std::string VorzeichentabelleText(const Vorzeichentafel& v) {
    const std::string striche(9 * (v.spalten.size() + 1), '-');
    std::string t = kLf1;
    t += "Vorzeichentabelle nach Intervallen";
    t += kLf1 + striche + kLf1 + Kopfzeile(v.spalten) + kLf1;
    for (std::size_t i = 0; i <= 2; ++i) {
        t += striche + kLf1 + kZeilen[i];
        for (int s : v.anStellen[i]) t += Vorzkette(s);
        t += std::string("|") + kLf1;
    }
    t += striche + kLf2;
    t += "Das Verfahren zur Ermittlung der Vorzeichenbereiche (unter Umständen ohne Berechnung eines "
         "einzigen Funktionswertes) ";
    t += kLf1;
    t += std::string("ist in ") + config::homepage + "/Media/Themen/Kurvendiskussion.html" +
         " ausführlich beschrieben.";
    return t;
}

std::string WertetabelleText(const Wertetafel& w) {
    const std::string striche(9 * (w.spalten.size() + 1), '-');
    std::string t = kLf1;
    t += "Wertetabelle für die kritischen Stellen";
    t += kLf1 + striche + kLf1 + Kopfzeile(w.spalten) + kLf1 + striche + kLf1;
    t += "  f(x) |  ";
    for (double y : w.f) t += Norm(y, 6);
    t += kLf1 + striche + kLf1;
    t += "  f'(x)|  ";
    for (double m : w.fStrich) t += Norm(m, 6);
    t += kLf1 + striche + kLf1;
    return t;
}

std::string WorthuelseText(const Beschreibungspunkt& p, const Drehworte& w) {
    std::string t = p.richtung == Richtung::Fallend ? "fällt " : "steigt ";
    t += p.drehung == Drehung::Rechts ? w.rechts : w.linksZumPunkt;
    t += " zum ";
    t += kArtWorte[static_cast<std::size_t>(p.art)];
    return t;
}

// The start and end point write "( x | y )" with a blank inside both brackets, the inner points
// "(x | y )" with none after the opening one: the required wording, pinned by the golden files.
std::string RandLinksText(const Beschreibungspunkt& p, const Drehworte& w) {
    return "beginnt im Anfangspunkt " + Buchstabe(p.buchstabe) + " ( " + Str(p.x) + " | " + Str(Runden(p.y)) +
           " ) " + std::string(p.drehung == Drehung::Links ? w.links : w.rechts) + " und " +
           (p.richtung == Richtung::Fallend ? "fallend " : "steigend ") + "mit der Steigung " +
           Str(Runden(p.steigung)) + " ,";
}

std::string RandRechtsText(const Beschreibungspunkt& p, const Drehworte& w) {
    return "endet schließlich " + std::string(p.drehung == Drehung::Links ? w.links : w.rechts) + " und " +
           (p.richtung == Richtung::Steigend ? "steigend " : "fallend ") + "mit der Steigung " +
           Str(Runden(p.steigung)) + " im Endpunkt " + Buchstabe(p.buchstabe) + " ( " + Str(p.x) + " | " +
           Str(Runden(p.y)) + " ) .";
}

std::string BeschreibungKopf(const Verlaufsbeschreibung& b) {
    return "Der auf das abgeschlossene Intervall [ " + Str(b.xlinks) + " ; " + Str(b.xrechts) +
           " ] eingeschränkte Graph von f";
}

std::string AnfangspunktText(const Beschreibungspunkt& p, const Drehworte& w) {
    return RandLinksText(p, w);
}

std::string InnenpunktText(const Beschreibungspunkt& p, const Drehworte& w) {
    return WorthuelseText(p, w) + Buchstabe(p.buchstabe) + " (" + Str(p.x) + " | " + Str(Runden(p.y)) +
           " ) mit Steigung " + Str(Runden(p.steigung)) + " ,";
}

std::string EndpunktText(const Beschreibungspunkt& p, const Drehworte& w) {
    return "und " + RandRechtsText(p, w);
}

std::string BeschreibungText(const Verlaufsbeschreibung& b) {
    std::string d = BeschreibungKopf(b);
    d += kLf1;
    d += " -  ";
    d += AnfangspunktText(b.anfang);
    for (const Beschreibungspunkt& p : b.punkte) {
        d += kLf1;
        d += " -  ";
        d += InnenpunktText(p);
    }
    d += kLf1;
    // One blank more before the last item: the required layout, pinned by the golden files.
    d += " -   ";
    d += EndpunktText(b.ende);
    return d;
}

std::string TangentenText(const std::vector<Tangente>& tangenten) {
    std::string text = kLf2;
    text += "Gleichungen der in den kritischen Punkten angelegten Tangenten";
    text += kLf2;
    for (const Tangente& g : tangenten) text += "   " + TangentenZeile(g) + kLf1;
    return text;
}

std::string TangentenZeile(const Tangente& g) {
    std::string line(1, g.buchstabe);
    line += ": y = ";
    if (!IstNull(g.m)) {
        if (g.m == 1) {
            line += "x ";
        } else if (g.m == -1) {
            line += "- x ";
        } else {
            line += Str(g.m) + "x ";
        }
    }
    if (!IstNull(g.b)) {
        if (g.b > 0 && !IstNull(g.m)) line += "+ ";
        if (g.b < 0) line += "- ";
        line += Str(std::fabs(g.b));
    }
    if (IstNull(g.m) && IstNull(g.b)) line += " 0";
    return line;
}

std::string TangentenschnittText(double q) {
    return kLf1 + TangentenschnittSatz(q) + kLf1;
}

std::string TangentenschnittSatz(double q) {
    std::string t;
    if (q > 0) t = "- " + Str(q);
    if (q < 0) t = "+ " + Str(-q);
    // "an der Stelle  x" with two blanks is the required wording (pinned by the golden files).
    return "Die im Punkte P(z, f(z)) angelegte Tangente schneidet den Graphen an der Stelle  x = -2z " + t + ".";
}

std::array<std::string, 3> FlaechenZeilen(const Zusaetze& z) {
    std::string oben = "   A_" + std::string(kFlaechenworte.oberhalb) + "  = ";
    std::string unten = "   A_" + std::string(kFlaechenworte.unterhalb) + " = ";
    const char* plus = "";
    for (const Flaechenstueck& s : z.flaechen) {
        std::string integral = " Int(f,";
        integral += Str(s.x1);
        integral += ",";
        integral += Str(s.x2);
        integral += ") ";
        if (s.oberhalb) {
            oben += plus;
            oben += integral;
            plus = "+";
        } else {
            unten += " -";
            unten += integral;
        }
    }
    if (!IstNull(z.oberhalb)) oben += " = ";
    if (!IstNull(z.unterhalb)) unten += " = ";
    oben += Str(z.oberhalb);
    unten += Str(z.unterhalb);
    // "Gesamtinhalt=" without a blank before "=" is the report's wording.
    return {std::move(oben), std::move(unten), "   " + std::string(kFlaechenworte.gesamt) + "= " + Str(z.oberhalb + z.unterhalb)};
}

std::string FlaechenText(const Zusaetze& z) {
    const std::array<std::string, 3> zeilen = FlaechenZeilen(z);
    std::string text = kLf2;
    text += kFlaechenKopf;
    text += kLf2;
    text += zeilen[0] + kLf1;
    text += zeilen[1] + kLf1;
    text += zeilen[2];
    return text;
}

std::string ZusaetzeText(const Zusaetze& z) {
    std::string t = TangentenText(z.tangenten);
    if (z.tangentenschnittQ) t += TangentenschnittText(*z.tangentenschnittQ);
    t += FlaechenText(z);
    return t;
}

} // namespace quadrova
