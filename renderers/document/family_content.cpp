#include "document/family_content.h"

#include "document/text_format.h"
#include "family/family_sections.h"

#include <cctype>

namespace quadrova::doc {

namespace {

using schar::Scharabschnitt;
using schar::Scharblock;

// The family's names with the index below the line ("f_t", "f_−1", "S_y"), letters italic and
// numbers upright as in the single function's document; a point held on one line.
schar::Scharschreibweise DokumentScharschreibweise(Zahlformat z) {
    return {[](std::string_view s) { return Html(s); },
            [](std::string_view name, std::string_view index) {
                const bool buchstabe = index.size() == 1 && std::isalpha(static_cast<unsigned char>(index[0])) != 0;
                const std::string i = Html(index);
                return "<i>" + Html(name) + "</i><sub>" + (buchstabe ? "<i>" + i + "</i>" : i) + "</sub>";
            },
            [](const std::string& name, const std::string& x, const std::string& y) {
                // No break inside a point; the word joiner forbids the one after its bar.
                std::string innen = x + " |\u2060 " + y;
                for (std::size_t p = innen.find(' '); p != std::string::npos; p = innen.find(' ', p)) innen.replace(p, 1, "\u00A0");
                return name + "(" + innen + ")";
            },
            [z](double v) { return Zahl(v, z); }};
}

std::string Zeile(const schar::Scharzeile& z) {
    // A step below its line is set in from it.
    std::string einzug;
    for (int k = 0; k < z.stufe; ++k) einzug += "&#160;&#160;&#160;&#160;";
    return einzug + z.text;
}

std::vector<std::string> Zeilen(const std::vector<schar::Scharzeile>& z) {
    std::vector<std::string> out;
    out.reserve(z.size());
    for (const auto& l : z) out.push_back(Zeile(l));
    return out;
}

Abschnitt Skizze() {
    Abschnitt skizze;
    skizze.titel = "Skizze";
    Block b;
    b.art = Block::Art::Skizze;
    skizze.bloecke.push_back(std::move(b));
    return skizze;
}

} // namespace

// Each section of the family's discussion a section of the document: its lines a paragraph, each
// case its head in bold and its lines as a list; the sketch after the loci, before the common points.
Dokument ScharAufbauen(const schar::Scharanalyse& a, Zahlformat z) {
    const schar::Schardiskussion s = schar::ScharAbschnitte(*a.ergebnis, a.antworten, DokumentScharschreibweise(z));
    Dokument d;
    d.funktion = s.funktion + s.geltung;
    d.gegenstand = "die Funktionenschar " + s.name;
    for (const Scharabschnitt& t : s.abschnitte) {
        if (t.teil == Scharabschnitt::Teil::GemeinsamePunkte) d.abschnitte.push_back(Skizze());
        Abschnitt neu;
        neu.titel = t.titel;
        for (const Scharblock& b : t.bloecke) {
            switch (b.art) {
            case Scharblock::Art::Zeilen: neu.bloecke.push_back(Absatz(Zeilen(b.zeilen))); break;
            case Scharblock::Art::Satz: neu.bloecke.push_back(Absatz({b.kopf})); break;
            case Scharblock::Art::Fall:
                neu.bloecke.push_back(Absatz({"<b>" + b.kopf + ":</b>"}));
                neu.bloecke.push_back(Liste(Zeilen(b.zeilen)));
                break;
            }
        }
        d.abschnitte.push_back(std::move(neu));
    }
    d.skizze = true;
    return d;
}

} // namespace quadrova::doc
