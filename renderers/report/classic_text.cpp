/*
 * Builds the plain-text German report. KlassischerText joins the expanded-term line, the
 * school-road section with its four zero-finding blocks and summary, then, depending on the road,
 * the evaluation, a notice, or the recognised critical points followed by the approximation
 * section. The evaluation chains the sign table, the value table, the description of the graph and
 * the optional extras: tangents, the tangent intersection and the areas. Sentences are built as
 * Satz objects from parts and turned into text by SatzText. Table cells are nine characters wide
 * so the rows line up under the dashed rules.
 */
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
    // Feld2Menge takes the count first and the values after it. Points at −1 and 3 become {2, −1,
    // 3}.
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

// Mengen is any callable from a derivative index to a zero set, so the school and approximation
// sets share one format. The three leading line feeds set the summary apart.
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
    // The label cell is 8 characters plus two blanks. Each column is formatted by Norm(x, 6), the
    // same as the value rows below it.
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

Satzteil Nullstellenteil(const Nullstellenmenge& m) {
    // A derivative that vanishes everywhere is written as "ganz R" instead of a list of values.
    if (!m.alleReellen) return Mengenteil(m.werte);
    Satzteil t;
    t.wort = "ganz R";
    return t;
}

std::string MengeText(const Nullstellenmenge& m) {
    return SatzText(Satz{{Nullstellenteil(m)}});
}

Satz FlaechenKopf() {
    Satz s;
    s << "Inhalt der zwischen Kurve und " << Potenzteil(1) << "-Achse eingeschlossenen Fläche";
    return s;
}

std::string Schulteil(const Analyseergebnis& r) {
    std::string t = Kopf(r, "schulüblichen Mitteln");
    for (int i = 0; i <= 3; ++i) {
        t += kLf2;
        // Block 0 has no derivative sentence, because the header already gives f's term.
        if (i > 0) t += Ableitungssatz(r, i) + " ; ";
        t += "Bestimmung der Nullstellen:";
        for (const Satz& satz : r.schulweg[static_cast<std::size_t>(i)].saetze) t += kLf1 + SatzText(satz);
    }
    // The summary is marked incomplete when r.schulfern is set.
    const bool unvollstaendig = r.schulfern;
    t += Zusammenfassung([&](int i) -> const Nullstellenmenge& { return r.schulweg[static_cast<std::size_t>(i)].menge; },
                         unvollstaendig);
    return t;
}

std::string ErkanntTeil(const KritischeStellen& erkannt) {
    // A rule of 107 underscores separates the recognised points from the approximation section.
    return Kritischsatz(erkannt, true) + kLf1 + std::string(107, '_') + kLf1;
}

std::string Naeherungsteil(const Analyseergebnis& r) {
    std::string t = kLf2 + Kopf(r, "Approximationsverfahren");
    // Only derivatives 1 to 3 are listed, since the header already shows f.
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
    // A road value not listed here adds nothing after the school section.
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
    // Each cell is 9 characters wide, the width of a table column. Zero gets its own marked cell
    // of the same width.
    if (x > 0) return "+++++++++";
    if (x < 0) return "---------";
    return "____||___";
}

std::string VorzeichentabelleText(const Vorzeichentafel& v) {
    // One 9-character stretch per column plus one for the label. Three columns give a rule of 36
    // dashes.
    const std::string striche(9 * (v.spalten.size() + 1), '-');
    std::string t = kLf1;
    t += "Vorzeichentabelle nach Intervallen";
    t += kLf1 + striche + kLf1 + Kopfzeile(v.spalten) + kLf1;
    for (std::size_t i = 0; i <= 2; ++i) {
        t += striche + kLf1 + kZeilen[i];
        // The rows show the signs at the critical points (anStellen). The signs on the stretches
        // between them are not printed here.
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
    // The index follows Punktart's order, so the ten words must match the enum. Keine maps to the
    // empty word.
    t += kArtWorte[static_cast<std::size_t>(p.art)];
    return t;
}

// The start and end point write "( x | y )" with a blank inside both brackets, the inner points
// "(x | y )" with none after the opening one: the required wording, pinned by the golden files.
// The ordinate and the slope are written as the report rounds them (Runden), in every notation.
Satz RandLinksSatz(const Beschreibungspunkt& p, const Drehworte& w) {
    Satz s;
    s << "beginnt im Anfangspunkt " << Buchstabe(p.buchstabe) << " ( " << Zahlteil(p.x) << " | "
      << Zahlteil(Runden(p.y)) << " ) " << (p.drehung == Drehung::Links ? w.links : w.rechts) << " und "
      << (p.richtung == Richtung::Fallend ? "fallend " : "steigend ") << "mit der Steigung "
      << Zahlteil(Runden(p.steigung)) << " ,";
    return s;
}

Satz RandRechtsSatz(const Beschreibungspunkt& p, const Drehworte& w, std::string_view davor) {
    Satz s;
    s << davor << "endet schließlich " << (p.drehung == Drehung::Links ? w.links : w.rechts) << " und "
      << (p.richtung == Richtung::Steigend ? "steigend " : "fallend ") << "mit der Steigung "
      << Zahlteil(Runden(p.steigung)) << " im Endpunkt " << Buchstabe(p.buchstabe) << " ( " << Zahlteil(p.x)
      << " | " << Zahlteil(Runden(p.y)) << " ) .";
    return s;
}

Satz BeschreibungKopf(const Verlaufsbeschreibung& b) {
    Satz s;
    s << "Der auf das abgeschlossene Intervall [ " << Zahlteil(b.xlinks) << " ; " << Zahlteil(b.xrechts)
      << " ] eingeschränkte Graph von f";
    return s;
}

Satz AnfangspunktSatz(const Beschreibungspunkt& p, const Drehworte& w) {
    return RandLinksSatz(p, w);
}

Satz InnenpunktSatz(const Beschreibungspunkt& p, const Drehworte& w) {
    Satz s;
    s << WorthuelseText(p, w) << Buchstabe(p.buchstabe) << " (" << Zahlteil(p.x) << " | " << Zahlteil(Runden(p.y))
      << " ) mit Steigung " << Zahlteil(Runden(p.steigung)) << " ,";
    return s;
}

Satz EndpunktSatz(const Beschreibungspunkt& p, const Drehworte& w) {
    return RandRechtsSatz(p, w, "und ");
}

std::string BeschreibungText(const Verlaufsbeschreibung& b) {
    std::string d = SatzText(BeschreibungKopf(b));
    d += kLf1;
    d += " -  ";
    d += SatzText(AnfangspunktSatz(b.anfang));
    for (const Beschreibungspunkt& p : b.punkte) {
        d += kLf1;
        d += " -  ";
        d += SatzText(InnenpunktSatz(p));
    }
    d += kLf1;
    // One blank more before the last item: the required layout, pinned by the golden files.
    d += " -   ";
    d += SatzText(EndpunktSatz(b.ende));
    return d;
}

std::string TangentenText(const std::vector<Tangente>& tangenten) {
    std::string text = kLf2;
    text += "Gleichungen der in den kritischen Punkten angelegten Tangenten";
    text += kLf2;
    for (const Tangente& g : tangenten) text += "   " + SatzText(TangentenZeile(g)) + kLf1;
    return text;
}

Satz TangentenZeile(const Tangente& g) {
    Satz line;
    line << std::string_view(&g.buchstabe, 1) << ": y = ";
    // Slopes of 1 and −1 write just x or −x. Any other nonzero slope writes its number before x.
    if (!IstNull(g.m)) {
        if (g.m == 1) {
            line << Potenzteil(1) << " ";
        } else if (g.m == -1) {
            line << Vorzeichenteil() << Potenzteil(1) << " ";
        } else {
            line << Zahlteil(g.m) << Potenzteil(1) << " ";
        }
    }
    if (!IstNull(g.b)) {
        // A plus appears only after an x term. A negative constant alone gets the number's sign,
        // and after an x term it gets a spaced minus. The magnitude is written through fabs, so m
        // = 2, b = −3 reads as 2x, a spaced minus, then 3.
        if (g.b > 0 && !IstNull(g.m)) line << "+ ";
        // Without a term in x the minus is the sign of the number.
        if (g.b < 0 && IstNull(g.m)) line << Vorzeichenteil();
        if (g.b < 0 && !IstNull(g.m)) line << Minusteil() << " ";
        line << Zahlteil(std::fabs(g.b));
    }
    // With both parts zero, the line ends in a written 0, so the equation never stays empty.
    if (IstNull(g.m) && IstNull(g.b)) line << " " << Ganzteil(0);
    return line;
}

std::string TangentenschnittText(double q) {
    return kLf1 + SatzText(TangentenschnittSatz(q)) + kLf1;
}

Satz TangentenschnittSatz(double q) {
    Satz s;
    // "an der Stelle  x" with two blanks is the required wording (pinned by the golden files).
    s << "Die im Punkte P(z, f(z)) angelegte Tangente schneidet den Graphen an der Stelle  " << Potenzteil(1)
      << " = " << Ganzteil(-2) << "z ";
    // The sign of q is folded into the operator: q = 1.5 gives "−2z − 1.5", and q = 0 adds nothing
    // after "−2z".
    if (q > 0) s << Minusteil() << " " << Zahlteil(q);
    if (q < 0) s << "+ " << Zahlteil(-q);
    s << ".";
    return s;
}

std::array<std::string, 3> FlaechenZeilen(const Zusaetze& z) {
    std::string oben = "   A_" + std::string(kFlaechenworte.oberhalb) + "  = ";
    std::string unten = "   A_" + std::string(kFlaechenworte.unterhalb) + " = ";
    const char* plus = "";
    // Pieces above the axis are joined by "+", with none before the first. Each piece below gets
    // its own leading " -".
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
    // " = " is added only when the total is nonzero, so an empty side reads as its label followed
    // by the total.
    if (!IstNull(z.oberhalb)) oben += " = ";
    if (!IstNull(z.unterhalb)) unten += " = ";
    oben += Str(z.oberhalb);
    unten += Str(z.unterhalb);
    // "Gesamtinhalt=" without a blank before "=" is the report's wording.
    return {std::move(oben), std::move(unten), "   " + std::string(kFlaechenworte.gesamt) + "= " + Str(z.oberhalb + z.unterhalb)};
}

std::string FlaechenText(const Zusaetze& z) {
    // Three lines follow the heading, and the last has no line feed.
    const std::array<std::string, 3> zeilen = FlaechenZeilen(z);
    std::string text = kLf2;
    text += SatzText(FlaechenKopf());
    text += kLf2;
    text += zeilen[0] + kLf1;
    text += zeilen[1] + kLf1;
    text += zeilen[2];
    return text;
}

std::string ZusaetzeText(const Zusaetze& z) {
    // Tangents come first, then the intersection when q exists, and the areas last.
    std::string t = TangentenText(z.tangenten);
    if (z.tangentenschnittQ) t += TangentenschnittText(*z.tangentenschnittQ);
    t += FlaechenText(z);
    return t;
}

} // namespace quadrova
