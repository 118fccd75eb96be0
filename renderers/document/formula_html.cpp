#include "document/formula_html.h"

#include "core/exact/formula_tree.h"
#include "scheme/complete_scheme.h"

#include <cctype>
#include <utility>

namespace quadrova::doc {

namespace {

bool Buchstabe(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string Worte(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (s.substr(i).starts_with("S_y")) {
            r += "<i>S</i><sub><i>y</i></sub>";
            i += 2;
        } else if (c == 'x' && (i == 0 || !Buchstabe(s[i - 1])) && (i + 1 == s.size() || !Buchstabe(s[i + 1]))) {
            r += "<i>x</i>";
        } else {
            r += Html(std::string_view(&s[i], 1));
        }
    }
    return r;
}

} // namespace

schema::Schreibweise DokumentSchreibweise(Zahlformat z, FormelHtml formel) {
    // A whole number is no formula: it stays text of the line, with its minus sign.
    auto schreiben = [formel = std::move(formel)](const exact::Term& t) {
        return t.art == exact::Term::Art::Zahl ? exact::Anzeige(t) : formel(t);
    };
    return {std::move(schreiben),
            [z](double v) {
                // The scheme's rounding with the chosen decimal sign.
                Zahlschreibweise d = schema::kDezimal;
                d.komma = z.komma;
                return Zahltext(v, d);
            },
            Worte,
            // No break inside a point; after its bar a break would be allowed, the word joiner
            // forbids it.
            [](const std::string& name, const std::string& x, const std::string& y) {
                return name + "(" + x + "\u00A0|\u2060\u00A0" + y + ")";
            },
            {}};
}

} // namespace quadrova::doc
