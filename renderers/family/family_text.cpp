/*
 * Writes the numbers, conditions, domains and reports of a function family in two ways. One goes
 * through a Scharschreibweise, such as the plain-text notation Klartext. The other goes through
 * exact::Schreibweise: Schule is routed to Klartext, and Maschine writes ASCII relations, "and"
 * and exact machine forms. Every condition is produced by Bedingung, with the number writer and
 * the text writer passed in, and a domain is first converted to an Abschnitt. ScharBericht lays
 * out the sections from ScharAbschnitte as indented plain text.
 */
#include "family/family_text.h"

#include "family/family_sections.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quadrova::schar {

using exact::Algebraisch;
using exact::Scharterm;
using exact::Schreibweise;

const Scharschreibweise& Klartext() {
    // A function-local static, built once on first call and returned by reference so a Schrift can
    // keep it.
    static const Scharschreibweise kKlartext{
        [](std::string_view s) { return std::string(s); },
        [](std::string_view name, std::string_view index) { return std::string(name) + "_" + std::string(index); },
        [](const std::string& name, const std::string& x, const std::string& y) { return name + "(" + x + " | " + y + ")"; },
        [](double v) {
            // std::to_chars without a format gives the shortest round-trip form, such as "1.25",
            // which fits well within 32 characters.
            std::array<char, 32> buf{};
            const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
            return std::string(buf.data(), r.ptr);
        }};
    return kKlartext;
}

std::string ZahlText(const Algebraisch& a, const Scharschreibweise& n) {
    // Tries an exact fraction first, then a closed form, then a decimal with "≈". The letter 't'
    // does not matter because the term is a constant.
    if (const auto q = exact::AlsBruch(a)) return n.text(Scharterm::Zahl(*q).Text('t', Schreibweise::Schule));
    if (const auto f = exact::GeschlosseneForm(a)) return n.text(f->anzeige);
    return n.text("≈ ") + n.dezimal(a.Naeherung());
}

std::string ZahlText(const Algebraisch& a, Schreibweise s) {
    if (s == Schreibweise::Schule) return ZahlText(a, Klartext());
    if (const auto q = exact::AlsBruch(a)) return Scharterm::Zahl(*q).Text('t', s);
    // The machine path writes the closed form's maschine string and falls back to a decimal
    // without "≈".
    if (const auto f = exact::GeschlosseneForm(a)) return f->maschine;
    return Klartext().dezimal(a.Naeherung());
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
    // An explicit locus reads "y = …"; otherwise the implicit equation reads "… = 0".
    if (o.explizit) return "y = " + o.explizit->GliedweiseText(p, s);
    return o.gleichungF.GliedweiseText(p, s) + " = 0";
}

std::string OrtskurveBereich(const Ortskurve& o, Schreibweise s) {
    return o.bildX ? BedingungText(*o.bildX, 'x', s) : std::string();
}

namespace {

// The condition in the machine syntax (maschine) or in the school notation, its numbers written by
// zahl and its relations by text.
std::string Bedingung(const Abschnitt& a, char v, bool maschine, const std::function<std::string(const Algebraisch&)>& zahl,
                      const std::function<std::string(std::string_view)>& text) {
    const std::string p(1, v);
    const bool m = maschine;
    // A point condition is written as "t = a" alone; excluded values are not added.
    if (a.IstPunkt()) return text(p + " = ") + zahl(a.unten->wert);
    std::vector<std::string> teile;
    // The school notation merges two bounds into a double inequality such as "0 < t ≤ 2". The
    // machine notation always writes separate relations joined by " and ", as in "t > 0 and t <=
    // 2".
    if (!m && a.unten && a.oben) {
        teile.push_back(zahl(a.unten->wert) + text((a.unten->offen ? " < " : " ≤ ") + p + (a.oben->offen ? " < " : " ≤ ")) +
                        zahl(a.oben->wert));
    } else {
        if (a.unten) teile.push_back(text(p + (a.unten->offen ? " > " : (m ? " >= " : " ≥ "))) + zahl(a.unten->wert));
        if (a.oben) teile.push_back(text(p + (a.oben->offen ? " < " : (m ? " <= " : " ≤ "))) + zahl(a.oben->wert));
    }
    // The excluded values are copied and sorted, so they are written in ascending order whatever
    // the input order.
    std::vector<Algebraisch> ohne = a.ohne;
    std::sort(ohne.begin(), ohne.end());
    for (const auto& o : ohne) teile.push_back(text(p + (m ? " != " : " ≠ ")) + zahl(o));
    std::string out;
    // With no parts, the result is the empty string, which callers read as a domain without
    // restriction.
    for (std::size_t i = 0; i < teile.size(); ++i) out += (i == 0 ? "" : text(m ? " and " : " und ")) + teile[i];
    return out;
}

Abschnitt AlsAbschnitt(const Bereich& b) {
    Abschnitt a;
    // The bounds and exceptions of a Bereich are fractions; AusBruch turns them into algebraic
    // numbers for the Abschnitt.
    if (b.unten) a.unten = Ende{exact::AusBruch(b.unten->wert), b.unten->offen};
    if (b.oben) a.oben = Ende{exact::AusBruch(b.oben->wert), b.oben->offen};
    for (const auto& q : b.ausgenommen) a.ohne.push_back(exact::AusBruch(q));
    return a;
}

} // namespace

std::string BedingungText(const Abschnitt& a, char v, const Scharschreibweise& n) {
    return Bedingung(a, v, false, [&n](const Algebraisch& x) { return ZahlText(x, n); }, n.text);
}

std::string BedingungText(const Abschnitt& a, char v, Schreibweise s) {
    if (s == Schreibweise::Schule) return BedingungText(a, v, Klartext());
    // The machine notation passes relations through unchanged.
    return Bedingung(a, v, true, [](const Algebraisch& x) { return ZahlText(x, Schreibweise::Maschine); },
                     [](std::string_view t) { return std::string(t); });
}

std::string BereichText(const Bereich& b, char v, const Scharschreibweise& n) {
    return BedingungText(AlsAbschnitt(b), v, n);
}

std::string BereichText(const Bereich& b, char v, Schreibweise s) {
    return BedingungText(AlsAbschnitt(b), v, s);
}

std::string BedingungAntwortText(const Scharergebnis& e, const Bedingungsantwort& a) {
    return BedingungAntwortText(e, a, Klartext());
}

// The sections joined as lines: a title at the margin, its lines indented by two blanks and each
// step by two more, a case's head at the margin after a blank line.
std::string ScharBericht(const Scharergebnis& e, const std::vector<Bedingungsantwort>& antworten) {
    const Schardiskussion d = ScharAbschnitte(e, antworten, Klartext());
    std::string out = "Untersuchung der Funktionenschar " + d.name + " mit " + d.funktion + d.geltung + ".\n";
    const auto zeilen = [&out](const std::vector<Scharzeile>& z) {
        // stufe 0 is indented by two blanks and stufe 1 by four.
        for (const Scharzeile& l : z) out += std::string(2 * static_cast<std::size_t>(l.stufe + 1), ' ') + l.text + "\n";
    };
    for (const Scharabschnitt& a : d.abschnitte) {
        out += "\n" + a.titel;
        // A single-line section takes the first line of its first block, which ScharAbschnitte
        // always supplies for such sections.
        if (a.einzeilig) {
            out += ": " + a.bloecke.front().zeilen.front().text + "\n";
            continue;
        }
        out += ":\n";
        for (const Scharblock& b : a.bloecke) {
            // Sentence and case heads are preceded by a blank line; plain line blocks follow the
            // title directly.
            if (b.art == Scharblock::Art::Satz) out += "\n" + b.kopf + "\n";
            if (b.art == Scharblock::Art::Fall) out += "\n" + b.kopf + ":\n";
            zeilen(b.zeilen);
        }
    }
    return out;
}

} // namespace quadrova::schar
