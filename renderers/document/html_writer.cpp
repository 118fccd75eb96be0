/*
 * Writes a Dokument as HTML for both the browser page and Qt's typesetting, and asks the caller's
 * SkizzenHtml for each sketch. Each section becomes an h2 heading followed by its blocks, and wide
 * tables are cut into parts that each repeat the label column. A worksheet is built as parts: the
 * task page, then one part per solution. ArbeitsblattKoerper joins these parts with page breaks,
 * and HtmlDatei wraps any body in a full page that carries both style sheets.
 */
#include "document/html_writer.h"

#include "core/number_text.h"

#include <algorithm>

namespace quadrova::doc {

namespace {

// Shared by the browser page and Qt's layout: Qt reads the subset it knows and ignores the rest.
constexpr const char* kStil = R"(
body { font-family: "DejaVu Sans", "Helvetica", "Arial", sans-serif; font-size: 10pt; color: #000; }
h1 { font-size: 20pt; font-weight: bold; margin-top: 0; margin-bottom: 4pt; }
h2 { font-size: 13pt; font-weight: bold; margin-top: 16px; margin-bottom: 6px; }
h3 { font-size: 10pt; font-weight: bold; margin-top: 8px; margin-bottom: 2px; }
p { margin-top: 2pt; margin-bottom: 4pt; }
p.funktion { font-size: 14pt; margin-bottom: 6pt; }
p.kopf { font-size: 9pt; color: #444; margin-bottom: 10pt; }
p.aufgabe { font-size: 11pt; margin-top: 8pt; }
p.legende { font-size: 8pt; color: #444; }
p.massstab { font-size: 9pt; }
ul { margin-top: 2pt; margin-bottom: 4pt; }
table.tab { border-collapse: collapse; margin-top: 4pt; margin-bottom: 4pt; }
table.tab td, table.tab th { border: 1px solid #000; padding: 3px 7px; text-align: center; font-size: 9pt; white-space: nowrap; }
table.tab th { background-color: #eee; }
td.kopfspalte { text-align: left; font-weight: bold; background-color: #eee; }
td.strecke { color: #000; }
)";

// Only the browser page: paper, print breaks and a readable screen column.
constexpr const char* kBrowserStil = R"(
@page { size: A4; margin: 2cm 2cm 2.5cm 2cm; }
body { max-width: 17cm; margin: 1cm auto; line-height: 1.35; }
h2 { page-break-after: avoid; break-after: avoid; }
table, figure, svg { page-break-inside: avoid; break-inside: avoid; }
.neueseite { page-break-before: always; break-before: page; }
figure { margin: 6pt 0; }
div.platz { height: 9cm; }
@media screen { .neueseite { border-top: 1px dashed #999; margin-top: 2em; padding-top: 1em; } }
)";

// Columns of one printed table: a long row of points is continued in a further table below, so
// that no cell has to wrap on A4. A sign table breaks only after a stretch, and the next part
// starts with the following point.
constexpr std::size_t kSpaltenJeTeil = 13;

// Writes columns [von, bis) of the table, with the label column 0 in front of them in every row.
// The head row uses th cells. The label column gets class kopfspalte, and each column whose stelle
// entry is false gets class strecke.
std::string TabellenTeil(const Tabelle& t, std::size_t von, std::size_t bis) {
    std::string h = "<table class=\"tab\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (std::size_t r = 0; r < t.zeilen.size(); ++r) {
        h += "<tr>";
        const auto& zeile = t.zeilen[r];
        for (std::size_t c = 0; c < zeile.size(); ++c) {
            if (c > 0 && (c < von || c >= bis)) continue;
            const char* tag = r == 0 ? "th" : "td";
            std::string klasse;
            if (c == 0) klasse = " class=\"kopfspalte\"";
            else if (c - 1 < t.stelle.size() && !t.stelle[c - 1]) klasse = " class=\"strecke\"";
            h += std::string("<") + tag + klasse + ">" + zeile[c] + "</" + tag + ">";
        }
        h += "</tr>\n";
    }
    return h + "</table>\n";
}

// Splits the table into parts that each repeat the label column: up to 13 columns for a sign table
// (some stelle false), 9 for a value table. Since stelle[c - 1] describes column c, stelle[bis -
// 2] is the part's last column; if that is a point, the part drops it and ends on a stretch.
// Example: with 30 columns, the second part from 14 would end on point 26 (bis 27), so bis becomes
// 26 and the third part starts with that point.
std::string TabelleHtml(const Tabelle& t) {
    const std::size_t spalten = t.zeilen.empty() ? 0 : t.zeilen[0].size();
    const bool strecken = std::find(t.stelle.begin(), t.stelle.end(), false) != t.stelle.end();
    const std::size_t je = strecken ? kSpaltenJeTeil : kSpaltenJeTeil - 4;
    std::string h;
    for (std::size_t von = 1; von < spalten;) {
        std::size_t bis = std::min(von + je, spalten);
        if (strecken && bis < spalten && t.stelle[bis - 2]) --bis;
        h += TabellenTeil(t, von, bis);
        von = bis;
    }
    return h;
}

std::string BlockHtml(const Block& b, int nummer, const SkizzenHtml& skizze) {
    switch (b.art) {
    case Block::Art::Absatz: {
        if (b.zeilen.empty()) return "";
        std::string h = "<p>";
        for (std::size_t i = 0; i < b.zeilen.size(); ++i) h += (i > 0 ? "<br/>\n" : "") + b.zeilen[i];
        return h + "</p>\n";
    }
    case Block::Art::Liste: {
        std::string h = "<ul>\n";
        for (const std::string& z : b.zeilen) h += "<li>" + z + "</li>\n";
        return h + "</ul>\n";
    }
    case Block::Art::Tabelle:
        return TabelleHtml(b.tabelle);
    case Block::Art::Skizze:
        return skizze(nummer);
    }
    return "";
}

// nummer is passed to every block, so a Skizze block asks for this document's own sketch.
std::string Abschnitte(const Dokument& d, int nummer, const SkizzenHtml& skizze) {
    std::string h;
    for (const Abschnitt& a : d.abschnitte) {
        h += "<h2>" + a.titel + "</h2>\n";
        for (const Block& b : a.bloecke) h += BlockHtml(b, nummer, skizze);
    }
    return h;
}

// The date and the program under the title.
std::string Erstellt(const Kopf& k) {
    return "<p class=\"kopf\">" + k.datum + "<br/>\nerstellt mit Quadrova</p>\n";
}

std::string KopfHtml(const Kopf& k, const std::string& funktion) {
    return "<h1>" + k.titel + "</h1>\n<p class=\"funktion\">" + funktion + "</p>\n" + Erstellt(k);
}

} // namespace

std::string DokumentKoerper(const Dokument& d, const Kopf& k, int nummer, const SkizzenHtml& skizze) {
    return KopfHtml(k, d.funktion) + Abschnitte(d, nummer, skizze);
}

std::vector<std::string> ArbeitsblattTeile(const std::vector<Dokument>& d, const Kopf& k, bool platz,
                                           const SkizzenHtml& skizze) {
    // The task page numbers the tasks from 1 and names what each one examines (gegenstand)
    // together with its function.
    std::string h = "<h1>" + k.titel + "</h1>\n" + Erstellt(k);
    h += "<h2>Aufgaben</h2>\n";
    for (std::size_t i = 0; i < d.size(); ++i) {
        h += "<p class=\"aufgabe\"><b>" + Str(static_cast<int>(i + 1)) + ".</b> Untersuche " + d[i].gegenstand + " mit " +
             d[i].funktion + ".</p>\n";
        // An empty table of fixed height: the one way to reserve room that Qt's layout and
        // browsers both honour.
        if (platz)
            h += "<table class=\"platz\" width=\"100%\" height=\"340\" border=\"0\"><tr><td>&#160;</td></tr></table>\n";
    }
    std::vector<std::string> teile{h};
    // Each solution is its own part, and only the first carries the Lösungen heading. The sketch
    // number is the task's index from 0, so it matches the order of the reports.
    for (std::size_t i = 0; i < d.size(); ++i) {
        std::string l = i == 0 ? "<h1>Lösungen</h1>\n" : "";
        l += "<h2>Lösung zu Aufgabe " + Str(static_cast<int>(i + 1)) + "</h2>\n";
        l += "<p class=\"funktion\">" + d[i].funktion + "</p>\n";
        l += Abschnitte(d[i], static_cast<int>(i), skizze);
        teile.push_back(l);
    }
    return teile;
}

std::string ArbeitsblattKoerper(const std::vector<Dokument>& d, const Kopf& k, bool platz,
                                const SkizzenHtml& skizze) {
    // Each solution starts on a new page; the break sits on the first element, where browsers
    // honour it.
    const std::vector<std::string> teile = ArbeitsblattTeile(d, k, platz, skizze);
    // teile always begins with the task part, so an empty list of documents yields just the task
    // page.
    std::string h = teile[0];
    for (std::size_t i = 1; i < teile.size(); ++i) {
        // The page-break class and style are spliced into each solution's first tag, before its
        // closing '>'. That tag is the h1 for the first solution and the h2 for the others.
        const std::size_t ende = teile[i].find('>');
        h += teile[i].substr(0, ende) + " class=\"neueseite\" style=\"page-break-before: always\"" + teile[i].substr(ende);
    }
    return h;
}

std::string HtmlDatei(const std::string& titel, const std::string& koerper) {
    // Both style sheets are always embedded. The browser rules come after the shared ones, so they
    // win where both set the same property on the same selector.
    return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + titel +
           "</title>\n<meta name=\"generator\" content=\"Quadrova\"/>\n<style>" + kStil + kBrowserStil +
           "</style>\n</head>\n<body>\n" + koerper + "</body>\n</html>\n";
}

const char* SatzStil() {
    return kStil;
}

} // namespace quadrova::doc
