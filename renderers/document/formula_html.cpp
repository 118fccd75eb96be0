#include "document/formula_html.h"

#include <string>

namespace quadrova::doc {

namespace {

std::u32string Dekodieren(std::string_view s) {
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        r += c;
        i += static_cast<std::size_t>(n);
    }
    return r;
}

std::string Kodieren(char32_t c) {
    std::string r;
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
    return r;
}

bool Ziffer(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool Buchstabe(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The index of an n-th root: "⁴√5", "⁵√2" (superscript digits before the root sign).
int Hochziffer(char32_t c) {
    switch (c) {
    case U'\u00B2': return 2;
    case U'\u00B3': return 3;
    case U'\u2074': return 4;
    case U'\u2075': return 5;
    default: return -1;
    }
}

// A line break under a root's bar would cut the bar: the blanks of a radicand do not break.
std::string OhneUmbruch(const std::string& html) {
    std::string r;
    bool imTag = false;
    for (const char c : html) {
        if (c == '<') imTag = true;
        if (c == '>') imTag = false;
        if (c == ' ' && !imTag) r += "\u00A0";
        else r += c;
    }
    return r;
}

constexpr std::size_t kLangerZaehler = 16; // characters of the numerator as written, brackets included

constexpr const char* kBalken = "<span style=\"text-decoration: overline\">";

class Setzer {
public:
    Setzer(std::u32string s, Zahlformat z) : m_s(std::move(s)), m_z(z) {}

    // The whole text from position i to the end (or to the closing bracket of a group at depth 0).
    std::string Folge(std::size_t& i, bool bisKlammer) {
        std::string r;
        while (i < m_s.size()) {
            if (bisKlammer && m_s[i] == U')') break;
            if (AtomBeginnt(i)) {
                const std::size_t anfang = i;
                Produkt p = ProduktLesen(i);
                if (i + 1 < m_s.size() && m_s[i] == U'/' && AtomBeginnt(i + 1)) {
                    // A raised numerator is small print: beyond a short sum ("(3 + √5)/2") it would be
                    // unreadable, so a long one stays on the line in its brackets.
                    const bool lang = i - anfang > kLangerZaehler;
                    ++i;
                    const Produkt nenner = ProduktLesen(i);
                    if (lang) r += p.html + "/\u2060" + nenner.html; // a word joiner keeps "/5" on the line
                    else r += "<sup>" + p.ohneKlammern + "</sup>\u2044<sub>" + nenner.ohneKlammern + "</sub>";
                } else {
                    r += p.html;
                }
                continue;
            }
            r += Zeichen(i);
        }
        return r;
    }

private:
    struct Produkt {
        std::string html;         // as written
        std::string ohneKlammern; // a single bracket group without its brackets (for a fraction)
    };

    bool AtomBeginnt(std::size_t i) const {
        if (i >= m_s.size()) return false;
        const char32_t c = m_s[i];
        return c == U'(' || Ziffer(c) || c == U'\u221A' || c == U'\u221B' ||
               (Hochziffer(c) > 0 && i + 1 < m_s.size() && m_s[i + 1] == U'\u221A');
    }

    // Adjacent atoms without a blank between them: "4√2", "15∛25", "(1 + √5)".
    Produkt ProduktLesen(std::size_t& i) {
        Produkt p;
        int atome = 0;
        bool gruppe = false;
        std::string innen;
        while (AtomBeginnt(i)) {
            gruppe = m_s[i] == U'(';
            p.html += Atom(i, innen);
            ++atome;
        }
        p.ohneKlammern = atome == 1 && gruppe ? innen : p.html;
        return p;
    }

    std::string Atom(std::size_t& i, std::string& innen) {
        const char32_t c = m_s[i];
        if (c == U'(') {
            ++i;
            innen = Folge(i, true);
            if (i < m_s.size()) ++i; // ")"
            return "(" + innen + ")";
        }
        if (Ziffer(c)) {
            std::string r;
            while (i < m_s.size() &&
                   (Ziffer(m_s[i]) || (m_s[i] == U'.' && i + 1 < m_s.size() && Ziffer(m_s[i + 1]) && !r.empty()))) {
                r += m_s[i] == U'.' ? (m_z.komma ? ',' : '.') : static_cast<char>(m_s[i]);
                ++i;
            }
            return r;
        }
        // A root: index, sign, and the radicand under the bar (its brackets only grouped it).
        std::string r;
        if (const int n = Hochziffer(c); n > 0) {
            r += "<sup>" + std::to_string(n) + "</sup>\u221A";
            i += 2;
        } else {
            r += Kodieren(c);
            ++i;
        }
        std::string radikand;
        if (i < m_s.size() && m_s[i] == U'(') {
            ++i;
            radikand = OhneUmbruch(Folge(i, true));
            if (i < m_s.size()) ++i;
        } else {
            while (i < m_s.size() && Ziffer(m_s[i])) radikand += static_cast<char>(m_s[i++]);
        }
        return r + kBalken + radikand + "</span>";
    }

    std::string Zeichen(std::size_t& i) {
        const char32_t c = m_s[i];
        if (c == U'S' && i + 2 < m_s.size() && m_s[i + 1] == U'_' && m_s[i + 2] == U'y') {
            i += 3;
            return "<i>S</i><sub><i>y</i></sub>";
        }
        const bool allein = (i == 0 || !Buchstabe(m_s[i - 1])) && (i + 1 == m_s.size() || !Buchstabe(m_s[i + 1]));
        ++i;
        if (c == U'x' && allein) return "<i>x</i>";
        return Html(Kodieren(c));
    }

    std::u32string m_s;
    Zahlformat m_z;
};

} // namespace

std::string SchemaHtml(std::string_view zeile, Zahlformat z) {
    Setzer s(Dekodieren(zeile), z);
    std::size_t i = 0;
    return PunkteBinden(s.Folge(i, false));
}

} // namespace quadrova::doc
