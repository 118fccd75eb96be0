#include "document/text_format.h"

#include "core/number_format.h"
#include "core/set_format.h"
#include "core/term_printing.h"

#include <cctype>
#include <cmath>
#include <algorithm>
#include <utility>
#include <vector>

namespace quadrova::doc {

namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kFesterRaum = "\u00A0"; // no-break space
constexpr std::string_view kWortbinder = "\u2060"; // word joiner: no break here, nothing to see

bool Buchstabe(char c) {
    // Bytes of UTF-8 sequences count as letters: they only occur inside German words here.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

bool Ziffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Runs of blanks become one; no blank after an opening or before a closing bracket, nor before
// a full stop or comma that ends a clause (the classic text puts one there for its layout).
std::string Glaetten(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ') {
            if (r.empty() || r.back() == ' ' || r.back() == '(' || r.back() == '[' || r.back() == '{') continue;
            const char n = i + 1 < s.size() ? s[i + 1] : '\0';
            const char nn = i + 2 < s.size() ? s[i + 2] : '\0';
            if (n == ')' || n == ']' || n == '}' || n == ';') continue;
            if ((n == '.' || n == ',') && (nn == ' ' || nn == '\0' || nn == '\n')) continue;
        }
        r += c;
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// After the blank at i comes "und" or "oder": the hyphen before it stands for a word's end.
bool Ergaenzung(std::string_view s, std::size_t i) {
    const std::string_view rest = s.substr(std::min(i, s.size()));
    return rest.starts_with(" und ") || rest.starts_with(" oder ");
}

// Whether a minus after the text `vor` is the sign of a number: nothing before it, or a relation,
// an opening bracket or a separator.
bool MinusAlsVorzeichen(std::string_view vor) {
    while (!vor.empty() && vor.back() == ' ') vor.remove_suffix(1);
    if (vor.empty()) return true;
    return std::string_view("=([{|;:,").find(vor.back()) != std::string_view::npos;
}

// The sentence's typography, its points not yet bound.
std::string SatzOhneBindung(std::string_view satz, Zahlformat z) {
    const std::string s = Glaetten(satz);
    std::string r;
    int mengenTiefe = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char vor = i > 0 ? s[i - 1] : ' ';
        const char nach = i + 1 < s.size() ? s[i + 1] : ' ';
        if (c == '{') ++mengenTiefe;
        if (c == '}' && mengenTiefe > 0) --mengenTiefe;
        if (c == 'x' && !Buchstabe(vor) && !Buchstabe(nach)) {
            r += "<i>x</i>";
            if (nach == '^') {
                std::size_t j = i + 2;
                while (j < s.size() && Ziffer(s[j])) ++j;
                r += "<sup>" + s.substr(i + 2, j - i - 2) + "</sup>";
                i = j - 1;
            }
        } else if (c == '-') {
            // A hyphen joins two words ("p-q-Formel", "x-Achse") or stands for the end of a word
            // that follows ("Null- und Wendepunkt"); everything else is a minus.
            if (Buchstabe(vor) && (Buchstabe(nach) || Ergaenzung(s, i + 1))) {
                r += '-';
                continue;
            }
            r += kMinus;
            // The sign of a number is written against it: "y = −32", not "y = − 32".
            if (nach == ' ' && MinusAlsVorzeichen(r.substr(0, r.size() - kMinus.size())) && i + 2 < s.size() &&
                (Ziffer(s[i + 2]) || s[i + 2] == 'x'))
                ++i;
        } else if (c == '.' && Ziffer(vor) && Ziffer(nach)) {
            r += z.komma ? ',' : '.';
        } else if (c == ',' && mengenTiefe > 0 && z.komma && nach == ' ') {
            r += ';';
        } else if (c == '<' || c == '>' || c == '&') {
            r += Html(std::string_view(&s[i], 1));
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

std::string PunkteBinden(std::string_view html) {
    // Positions of '|' outside tags, and each one's enclosing brackets at its own depth.
    std::string r(html);
    std::vector<std::pair<std::size_t, std::size_t>> punkte;
    bool imTag = false;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i] == '<') imTag = true;
        if (r[i] == '>') imTag = false;
        if (imTag || r[i] != '|') continue;
        std::size_t a = i;
        for (int tiefe = 0; a > 0;) {
            --a;
            if (r[a] == ')') ++tiefe;
            if (r[a] == '(' && tiefe-- == 0) break;
        }
        std::size_t e = i;
        for (int tiefe = 0; e < r.size(); ++e) {
            if (r[e] == '(') ++tiefe;
            if (r[e] == ')' && tiefe-- == 0) break;
        }
        if (r[a] != '(' || e == r.size()) continue;
        // The name before the bracket belongs to the point: "F (7 | 49)", "T₁(1 | 2)".
        if (a >= 2 && r[a - 1] == ' ' && Buchstabe(r[a - 2])) --a;
        punkte.emplace_back(a, e);
    }
    // From the back, so that the positions in front stay valid.
    for (auto p = punkte.rbegin(); p != punkte.rend(); ++p) {
        std::string innen;
        bool tag = false;
        for (std::size_t i = p->first; i <= p->second; ++i) {
            const char c = r[i];
            if (c == '<') tag = true;
            if (c == '>') tag = false;
            if (!tag && c == ' ') innen += kFesterRaum;
            else if (!tag && c == '|') (innen += c) += kWortbinder; // a break is allowed after '|' otherwise
            else innen += c;
        }
        r.replace(p->first, p->second - p->first + 1, innen);
    }
    return r;
}

Zahlschreibweise Dokumentzahl(Zahlformat z, Rundung r) {
    return {.rundung = r, .komma = z.komma, .unicodeMinus = true};
}

std::string Zahl(double v, Zahlformat z) {
    return Zahltext(v, Dokumentzahl(z));
}

std::string TabellenZahl(double v, Zahlformat z) {
    return Zahltext(v, Dokumentzahl(z, {.nachkomma = 3}));
}

std::string Html(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '&') r += "&amp;";
        else r += c;
    }
    return r;
}

std::string SatzHtml(std::string_view satz, Zahlformat z) {
    return PunkteBinden(SatzOhneBindung(satz, z));
}

std::string TermHtml(const IntVec& c, Zahlformat z) {
    int m = 0;
    for (int k = 5; k >= 1; --k) {
        if (c[static_cast<std::size_t>(k)] != 0) {
            m = k;
            break;
        }
    }
    std::string t;
    auto vorzeichen = [&t](std::int64_t a) {
        if (!t.empty()) t += a < 0 ? " " + std::string(kMinus) + " " : " + ";
        else if (a < 0) t += kMinus;
    };
    for (int k = m; k >= 1; --k) {
        const std::int64_t a = c[static_cast<std::size_t>(k)];
        if (a == 0) continue;
        vorzeichen(a);
        t += Mabs(a) + "<i>x</i>";
        if (k >= 2) t += "<sup>" + std::to_string(k) + "</sup>";
    }
    if (c[0] != 0) {
        vorzeichen(c[0]);
        t += Zahltext(std::fabs(static_cast<double>(c[0])), Dokumentzahl(z));
    }
    return t.empty() ? "0" : t;
}

std::string SatzHtml(const Satz& satz, Zahlformat z) {
    const Zahlschreibweise zahl = Dokumentzahl(z);
    std::string r;
    for (const Satzteil& t : satz.teile) {
        switch (t.art) {
        case Satzteil::Art::Wort:
            r += Html(t.wort);
            break;
        case Satzteil::Art::Zahl:
            r += Zahltext(t.zahl, zahl);
            break;
        case Satzteil::Art::Ganzzahl:
            r += Zahltext(t.ganz, zahl);
            break;
        case Satzteil::Art::Potenz:
            r += "<i>x</i>";
            if (t.ganz != 1) r += "<sup>" + std::to_string(t.ganz) + "</sup>";
            break;
        case Satzteil::Art::Minus:
        case Satzteil::Art::Vorzeichen:
            r += kMinus;
            break;
        case Satzteil::Art::Gleichung:
            r += TermHtml(t.koeffizienten, z) + " = 0";
            break;
        case Satzteil::Art::Menge:
            r += Mengentext(t.glieder, zahl, z.komma ? "; " : ", ");
            break;
        }
    }
    return PunkteBinden(Glaetten(r));
}

} // namespace quadrova::doc
