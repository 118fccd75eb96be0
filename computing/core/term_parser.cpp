#include "core/term_parser.h"

#include "core/int_helpers.h"
#include "core/number_text.h"
#include "core/term_printing.h"
#include "core/utf8.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quadrova {

namespace {

constexpr std::array<std::string_view, 6> kPotenz = {"1", "x", "x^2", "x^3", "x^4", "x^5"};

bool istVorzeichen(char c) {
    return c == '+' || c == '-';
}

// Typographic characters that carry meaning in a typed term, and the ASCII they stand for.
struct Ersatz {
    std::string_view utf8, ascii;
};
constexpr std::array<Ersatz, 14> kErsatz = {{
    {"\u2212", "-"},
    {"\u2013", "-"},
    {"\u00B7", "*"},
    {"\u00D7", "*"},
    {"\u2070", "^0"},
    {"\u00B9", "^1"},
    {"\u00B2", "^2"},
    {"\u00B3", "^3"},
    {"\u2074", "^4"},
    {"\u2075", "^5"},
    {"\u2076", "^6"},
    {"\u2077", "^7"},
    {"\u2078", "^8"},
    {"\u2079", "^9"},
}};

// Upper-case X becomes the variable, and the typographic minus, dots and superscripts become the
// ASCII the parser understands, so that no character is dropped together with its meaning.
std::string Vereinheitlichen(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == 'X') {
            r += 'x';
            ++i;
            continue;
        }
        bool ersetzt = false;
        if (static_cast<unsigned char>(s[i]) >= 0x80) {
            for (const auto& e : kErsatz) {
                if (s.substr(i).starts_with(e.utf8)) {
                    r += e.ascii;
                    i += e.utf8.size();
                    ersetzt = true;
                    break;
                }
            }
        }
        if (!ersetzt) r += s[i++];
    }
    return r;
}

// The reasons of the rejections, one per check; the first failing check of a parse names it.
constexpr std::string_view kGrundXZiffer = "Nach x darf keine Ziffer folgen: Hochzahlen werden mit ^ geschrieben "
                                           "(x^3), Koeffizienten stehen vor dem x (3x).";
constexpr std::string_view kGrundStern = "Zwischen zwei Zahlen darf kein * stehen.";
constexpr std::string_view kGrundGrad = "Der Grad darf höchstens 5 sein.";
constexpr std::string_view kGrundPotenz =
    "Das Zeichen ^ muss direkt hinter x stehen und eine Hochzahl von 1 bis 5 tragen.";
constexpr std::string_view kGrundZuLang = "Der Funktionsterm ist zu lang.";
constexpr std::string_view kGrundUnlesbar = "Der Funktionsterm lässt sich nicht lesen.";

// One parse: whether it still holds, the reason of its first failing check, and the loop guard's
// count, which runs on across the parses of one analysis run.
struct Lesung {
    bool ok = true;
    std::string grund;
    int& schritte;
};

// Fails the parse; only the first failing check of a parse names the reason.
void Ablehnen(Lesung& l, std::string_view grund) {
    if (l.ok || l.grund.empty()) l.grund = grund;
    l.ok = false;
}

void Schritt(Lesung& l) {
    if (!Schleifenschritt(l.schritte)) Ablehnen(l, kGrundZuLang);
}

// Rule of the term alphabet: besides the digits, "x", "+", "-", "*" and "^" only blanks, tabs and
// no-break spaces may stand in a term (and they are dropped). Anything else would be dropped
// together with its meaning ("2y", "1e5", "2,5"), so it fails the parse. Returns the position of
// the first other character, or npos.
std::size_t ErstesFremdzeichen(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (istZiffer(c) || c == 'x' || c == '+' || c == '-' || c == '*' || c == '^' || c == ' ' || c == '\t')
            continue;
        if (s.substr(i).starts_with("\u00A0")) {
            ++i;
            continue;
        }
        return i;
    }
    return std::string_view::npos;
}

// "x" directly followed by a digit.
bool XvorZiffer(std::string_view s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == 'x' && istZiffer(s[i + 1])) return true;
    }
    return false;
}

// "*" between two digits: juxtaposed numbers would join into one.
bool SternZwischenZiffern(std::string_view s) {
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '*' && istZiffer(s[i - 1]) && istZiffer(s[i + 1])) return true;
    }
    return false;
}

// Some "x^" followed by a run of digits whose value is 6 or more: a power above 5 was meant.
bool HochzahlUeber5(std::string_view s) {
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] != 'x' || s[i + 1] != '^' || !istZiffer(s[i + 2])) continue;
        std::size_t k = i + 2;
        while (k < s.size() && s[k] == '0') ++k;
        std::size_t ende = k;
        while (ende < s.size() && istZiffer(s[ende])) ++ende;
        if (ende - k > 1 || (ende - k == 1 && s[k] >= '6')) return true;
    }
    return false;
}

// Every power sign must read x^d with exactly one digit d from 1 to 5.
bool PotenzzeichenFalsch(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '^') continue;
        if (i == 0 || s[i - 1] != 'x') return true;
        if (i + 1 >= s.size() || s[i + 1] < '1' || s[i + 1] > '5') return true;
        if (i + 2 < s.size() && istZiffer(s[i + 2])) return true;
    }
    return false;
}

// The value of one signed coefficient text; a term outside the 32-bit range fails the parse.
// Val reads whole numbers exactly up to 2^53, and its rounding cannot move a value across the
// (representable) limits, so the range test on the double is exact.
bool TermWert(std::string_view t, std::int64_t& wert) {
    const double v = Val(t);
    if (!(v >= static_cast<double>(INT32_MIN) && v <= static_cast<double>(INT32_MAX))) return false;
    wert = static_cast<std::int64_t>(v);
    return true;
}

// Peels off every term with the power text p, highest power first, each read leftwards from its
// power to its sign. Sums stay exact in 64 bits; the range of the sum is checked once at the end,
// so the outcome does not depend on the order of the terms.
void PotenzTermeLesen(Lesung& l, std::string& s, std::string_view p, std::int64_t& koeff) {
    // The text without the terms read so far is `vorn` followed by s from `weiter` on. Removing a
    // term joins a sign to what stood before it, which never forms a new power text, so the search
    // goes on from `weiter`, and no removal moves the rest of the text.
    std::string vorn;
    vorn.reserve(s.size());
    std::size_t weiter = 0;
    auto zeichen = [&](std::size_t v) { return v < vorn.size() ? vorn[v] : s[weiter + (v - vorn.size())]; };
    while (l.ok) {
        const std::size_t fund = s.find(p, weiter);
        if (fund == std::string::npos) break;
        Schritt(l);
        const std::size_t q = vorn.size() + (fund - weiter); // position of the power text
        if (q == 0) {
            Ablehnen(l, kGrundUnlesbar); // no sign in front of the term
            break;
        }
        std::size_t anfang = q - 1; // position of the term's sign
        std::int64_t wert = 0;
        const char c = zeichen(anfang);
        if (istVorzeichen(c)) {
            wert = c == '-' ? -1 : 1;
        } else {
            // Walk left over the coefficient's digits to its sign.
            std::string t(1, c);
            while (l.ok && !istVorzeichen(zeichen(anfang))) {
                Schritt(l);
                if (anfang == 0) {
                    Ablehnen(l, kGrundUnlesbar);
                    break;
                }
                --anfang;
                t.insert(t.begin(), zeichen(anfang));
            }
            if (!l.ok) break;
            if (!TermWert(t, wert)) {
                Ablehnen(l, kGrundBereich);
                break;
            }
        }
        koeff += wert;
        if (anfang < vorn.size()) {
            vorn.resize(anfang);
        } else {
            vorn.append(s, weiter, anfang - vorn.size());
        }
        weiter = fund + p.size();
    }
    vorn.append(s, weiter, std::string::npos);
    s = std::move(vorn);
}

// The constant terms, taken one by one from the end of the text.
void KonstanteLesen(Lesung& l, std::string& s, std::int64_t& koeff) {
    while (!s.empty() && l.ok) {
        Schritt(l);
        std::size_t p = s.size() - 1;
        while (l.ok && !istVorzeichen(s[p])) {
            Schritt(l);
            if (p == 0) {
                Ablehnen(l, kGrundUnlesbar);
                break;
            }
            --p;
        }
        if (!l.ok) break;
        std::int64_t wert = 0;
        if (!TermWert(std::string_view(s).substr(p), wert)) {
            Ablehnen(l, kGrundBereich);
            break;
        }
        koeff += wert;
        s.resize(p);
    }
}

} // namespace

bool Schleifenschritt(int& schritte) {
    if (schritte < INT_MAX) ++schritte;
    return schritte <= 500;
}

std::string FehlzeichenKillen(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        if (istZiffer(c) || c == '+' || c == '-' || c == 'x' || c == '*' || c == '^') r += c;
    }
    return r;
}

std::string ZeichenReduzieren(std::string_view s, std::string_view a, std::string_view b) {
    if (a.empty() || s.find(a) == std::string_view::npos) return std::string(s);
    // "Replace the leftmost occurrence and search again from the start" in one pass: `fertig`
    // never contains a, so the leftmost occurrence of the whole text is the first one that ends
    // at the end of `fertig` after a character was moved over. The replacement goes back in
    // front of the unread rest, where it is read again like any other text.
    std::string fertig;
    fertig.reserve(s.size());
    std::vector<char> zurueck; // replaced text still to read, next character last
    std::size_t i = 0;
    // A rule whose replacement keeps producing a (such as "x" -> "xx") would never end; it stops
    // once the text or the number of replacements grows far beyond what the parser's rules need
    // (they shrink the text, or grow it at most 5/3-fold with one replacement per power sign).
    const std::size_t maxErsetzungen = (s.size() + 1) * (s.size() + 1) + 1024;
    const std::size_t maxLaenge = 64 * (s.size() + 1) + b.size();
    std::size_t ersetzungen = 0;
    while (!zurueck.empty() || i < s.size()) {
        if (!zurueck.empty()) {
            fertig += zurueck.back();
            zurueck.pop_back();
        } else {
            fertig += s[i++];
        }
        if (fertig.back() == a.back() && fertig.ends_with(a)) {
            if (++ersetzungen > maxErsetzungen || fertig.size() + zurueck.size() > maxLaenge) {
                std::string rest(zurueck.rbegin(), zurueck.rend());
                return fertig + rest + std::string(s.substr(i));
            }
            fertig.resize(fertig.size() - a.size());
            for (auto it = b.rbegin(); it != b.rend(); ++it) zurueck.push_back(*it);
        }
    }
    return fertig;
}

Termlesung TermLesen(std::string_view eingabe, int& schritte) {
    Lesung l{.schritte = schritte};
    std::array<std::int64_t, 6> koeff{};
    auto abgelehnt = [&l] { return Termlesung{.ok = false, .grund = l.grund}; };

    std::string s = Vereinheitlichen(eingabe);
    if (XvorZiffer(s)) {
        Ablehnen(l, kGrundXZiffer);
        return abgelehnt();
    }
    if (const std::size_t i = ErstesFremdzeichen(s); i != std::string::npos) {
        Ablehnen(l, "Das Zeichen »" + SichtbaresZeichen(s, i) + "« ist im Funktionsterm nicht erlaubt.");
        return abgelehnt();
    }
    s = FehlzeichenKillen(s); // only blanks, tabs and no-break spaces are left to drop

    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kVorzeichen = {{
        {"++", "+"},
        {"+-", "-"},
        {"-+", "-"},
        {"--", "+"},
        {"*+", "*"},
        {"+*", "*"},
        {"***", "**"},
        {"**", "^"},
    }};
    for (const auto& [a, b] : kVorzeichen) s = ZeichenReduzieren(s, a, b);
    if (SternZwischenZiffern(s)) {
        Ablehnen(l, kGrundStern);
        return abgelehnt();
    }
    s = ZeichenReduzieren(s, "*", "");
    if (XvorZiffer(s)) {
        Ablehnen(l, kGrundXZiffer);
        return abgelehnt();
    }
    s = ZeichenReduzieren(s, "^+", "^");
    s = ZeichenReduzieren(s, "^^", "^");
    if (PotenzzeichenFalsch(s)) {
        Ablehnen(l, HochzahlUeber5(s) ? kGrundGrad : kGrundPotenz);
        return abgelehnt();
    }
    s = ZeichenReduzieren(s, "x^1", "x");

    // Powers become runs of x, so that products of powers merge into one run, and back.
    static constexpr std::array<std::string_view, 6> kLauf = {"", "x", "xx", "xxx", "xxxx", "xxxxx"};
    for (int k = 2; k <= 5; ++k) s = ZeichenReduzieren(s, kPotenz[k], kLauf[k]);
    if (s.find("xxxxxx") != std::string::npos) {
        Ablehnen(l, kGrundGrad);
        return abgelehnt();
    }
    for (int k = 5; k >= 2; --k) s = ZeichenReduzieren(s, kLauf[k], kPotenz[k]);

    s.insert(0, 1, '+');
    for (int k = 5; k >= 1 && l.ok; --k) PotenzTermeLesen(l, s, kPotenz[k], koeff[k]);
    if (l.ok) KonstanteLesen(l, s, koeff[0]);
    for (auto k : koeff) {
        if (l.ok && (k < INT32_MIN || k > INT32_MAX)) Ablehnen(l, kGrundBereich);
    }
    if (!l.ok) return abgelehnt();

    Termlesung t{.ok = true};
    for (int k = 0; k <= 5; ++k) t.koeffizienten[k] = koeff[k];
    t.grad = Grad(t.koeffizienten);
    t.kanonisch = Koeff2Term(t.koeffizienten);
    return t;
}

} // namespace quadrova
