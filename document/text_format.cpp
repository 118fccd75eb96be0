#include "document/text_format.h"

#include "core/number_text.h"
#include "core/term_printing.h"

#include <cctype>
#include <cmath>

namespace quadrova::doc {

namespace {

constexpr std::string_view kMinus = "\u2212";

bool Buchstabe(char c) {
    // Bytes of UTF-8 sequences count as letters: they only occur inside German words here.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

bool Ziffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Decimal sign and minus of a plain number text.
std::string Zeichen(std::string_view s, Zahlformat z) {
    std::string r;
    for (char c : s) {
        if (c == '-') r += kMinus;
        else if (c == '.' && z.komma) r += ',';
        else r += c;
    }
    return r;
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

} // namespace

std::string Zahl(double v, Zahlformat z) {
    return Zeichen(Str(v), z);
}

std::string TabellenZahl(double v, Zahlformat z) {
    const double gerundet = std::round(v * 1000) / 1000;
    return Zahl(gerundet == 0 ? 0.0 : gerundet, z);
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
            // A hyphen joins two words ("p-q-Formel", "x-Achse"); everything else is a minus.
            r += Buchstabe(vor) && Buchstabe(nach) ? std::string("-") : std::string(kMinus);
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

std::string TermHtml(const IntVec& c) {
    return SatzHtml(Koeff2Term(c), Zahlformat{});
}

} // namespace quadrova::doc
