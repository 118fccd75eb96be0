#include "document/family_content.h"

#include "document/text_format.h"
#include "family/family_text.h"

#include <cctype>
#include <string_view>

namespace quadrova::doc {

namespace {

// "f_t(x)", "f_0(x)", "f_−1(x)", "S_y(0 | 0)": the name's index set below the line. An index runs
// to the bracket, a blank or a prime.
std::string Tiefgestellt(const std::string& html) {
    std::string out;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const bool name = (html[i] == 'f' || html[i] == 'S') && i + 1 < html.size() && html[i + 1] == '_' &&
                          (i == 0 || html[i - 1] == ' ' || html[i - 1] == '(' || html[i - 1] == ',');
        if (!name) {
            out += html[i];
            continue;
        }
        std::size_t e = i + 2;
        while (e < html.size() && html[e] != '(' && html[e] != ' ' && html[e] != ',' &&
               std::string_view(html).substr(e, 3) != "\u2032" && std::string_view(html).substr(e, 3) != "\u2033" &&
               std::string_view(html).substr(e, 3) != "\u2034")
            ++e;
        // names and letters italic as in the single function's document, numbers upright
        const std::string index = html.substr(i + 2, e - i - 2);
        const bool buchstabe = index.size() == 1 && std::isalpha(static_cast<unsigned char>(index[0])) != 0;
        out += std::string("<i>") + html[i] + "</i><sub>" + (buchstabe ? "<i>" + index + "</i>" : index) + "</sub>";
        i = e - 1;
    }
    return out;
}

std::string Zeile(std::string_view z) {
    return PunkteBinden(Tiefgestellt(Html(z)));
}

std::size_t Einzug(std::string_view z) {
    return z.find_first_not_of(' ');
}

} // namespace

// The family's text is a title line, then sections: a line at the margin ending in a colon (or
// "Titel: Inhalt" in one line) heads a section, its indented lines are its content; within the
// case distinction a line at the margin "Für t > 0:" heads one case, whose lines become a list.
Dokument ScharAufbauen(const schar::Scharanalyse& a) {
    Dokument d;
    const std::string text = schar::ScharBericht(*a.ergebnis, a.antworten);
    std::vector<std::string_view> zeilen;
    for (std::string_view s = text; !s.empty();) {
        const std::size_t e = s.find('\n');
        zeilen.push_back(s.substr(0, e));
        if (e == std::string_view::npos) break;
        s.remove_prefix(e + 1);
    }
    // "Untersuchung der Funktionenschar f_t mit f_t(x) = … für t > 0."
    if (!zeilen.empty()) {
        std::string_view kopf = zeilen.front();
        if (const std::size_t mit = kopf.find(" mit "); mit != std::string_view::npos) kopf.remove_prefix(mit + 5);
        if (kopf.ends_with('.')) kopf.remove_suffix(1);
        d.funktion = Zeile(kopf);
        d.gegenstand = "die Funktionenschar " + Zeile(std::string("f_") + a.ergebnis->parameter);
    }
    std::vector<std::string> fall; // the lines of the case being read
    std::string fallKopf;
    const auto fallSchliessen = [&] {
        if (fallKopf.empty()) return;
        d.abschnitte.back().bloecke.push_back(Absatz({"<b>" + fallKopf + "</b>"}));
        d.abschnitte.back().bloecke.push_back(Liste(std::move(fall)));
        fall.clear();
        fallKopf.clear();
    };
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const std::string_view z = zeilen[i];
        if (z.empty()) continue;
        const std::size_t einzug = Einzug(z);
        if (einzug == 0 && !d.abschnitte.empty() && d.abschnitte.back().titel == "Fallunterscheidung" && z.starts_with("Für ")) {
            fallSchliessen();
            if (z.ends_with(':')) fallKopf = Zeile(z);
            else d.abschnitte.back().bloecke.push_back(Absatz({Zeile(z)}));
            continue;
        }
        if (einzug == 0) {
            fallSchliessen();
            Abschnitt neu;
            const std::size_t doppelpunkt = z.find(": ");
            neu.titel = Zeile(z.substr(0, doppelpunkt == std::string_view::npos ? z.size() - (z.ends_with(':') ? 1 : 0) : doppelpunkt));
            if (doppelpunkt != std::string_view::npos) neu.bloecke.push_back(Absatz({Zeile(z.substr(doppelpunkt + 2))}));
            d.abschnitte.push_back(std::move(neu));
            continue;
        }
        if (d.abschnitte.empty()) continue;
        // A step below a line (4 blanks) is set in from it.
        std::string inhalt = (einzug > 2 ? "&#160;&#160;&#160;&#160;" : "") + Zeile(z.substr(einzug));
        if (!fallKopf.empty()) {
            fall.push_back(std::move(inhalt));
            continue;
        }
        auto& bloecke = d.abschnitte.back().bloecke;
        if (bloecke.empty() || bloecke.back().art != Block::Art::Absatz) bloecke.push_back(Absatz({}));
        bloecke.back().zeilen.push_back(std::move(inhalt));
    }
    fallSchliessen();
    // The sketch after the loci, before the common points and the conditions.
    Abschnitt skizze;
    skizze.titel = "Skizze";
    Block b;
    b.art = Block::Art::Skizze;
    skizze.bloecke.push_back(std::move(b));
    auto nach = d.abschnitte.end();
    for (auto it = d.abschnitte.begin(); it != d.abschnitte.end(); ++it)
        if (it->titel.starts_with("Gemeinsame Punkte")) nach = it;
    d.abschnitte.insert(nach, std::move(skizze));
    d.skizze = true;
    return d;
}

} // namespace quadrova::doc
