/*
 * Turns the lines of a condition text into Bedingung records. Each line is normalised (blanks
 * dropped, typographic characters mapped to ASCII), then a Leser walks it left to right while the
 * parse functions choose the kind from its first word or letter. Numbers are read as exact
 * rationals, with decimal commas and fractions. Each line keeps only its first failure, quoting
 * the text read so far. A failing line becomes a Lesefehler without stopping the rest, so one call
 * reports every bad line.
 */
#include "steckbrief/conditions.h"

#include <array>
#include <utility>

namespace quadrova::steckbrief {

namespace {

constexpr std::string_view kZahlErwartet = "eine Zahl (ganz, Bruch wie 3/4 oder Dezimalzahl wie 2,5)";
// Shown when the line starts with none of the known keywords or letters.
constexpr std::string_view kBedingungErwartet =
    "eine Bedingung wie f(a) = b, f'(a) = b, f''(a) = b, f'''(a) = b, P(a|b), N(a), H(a|b), T(a|b), "
    "E(a|b), W(a|b), S(a|b), W(a), Tangente in a: y = mx + c, achsensymmetrisch oder punktsymmetrisch";

// Typographic variants that a pupil's keyboard or a copied task produces, as the reader's ASCII.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kErsetzungen{{
    {"\u2212", "-"},  // minus sign
    {"\u2013", "-"},  // en dash, what word processors make of "-"
    {"\u2032", "'"},  // prime
    {"\u2033", "''"}, // double prime
    {"\u2019", "'"},  // right single quotation mark
    {"\u00b4", "'"},  // acute accent
    {"\u00b7", "*"},  // middle dot
    {"\u00a0", ""},   // no-break space
    {"\u202f", ""},   // narrow no-break space
}};

// Drops spaces, tabs and carriage returns everywhere, not only at the ends, so "f ( 2 ) = 3" reads
// like "f(2)=3" and "zur y-Achse" is matched as "zury-achse". Each position tries the replacement
// table first; an unmatched byte is copied unchanged.
std::string Normalisieren(std::string_view s) {
    std::string n;
    n.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        bool ersetzt = false;
        for (const auto& [von, nach] : kErsetzungen) {
            // substr clips at the end of s, so a variant longer than the rest of the line simply
            // does not match.
            if (s.substr(i, von.size()) == von) {
                n += nach;
                i += von.size();
                ersetzt = true;
                break;
            }
        }
        if (!ersetzt) n += s[i++];
    }
    return n;
}

// Inner blanks stay: the trimmed original line is what b.text and the error messages show.
std::string_view Trimmen(std::string_view s) {
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && leer(s.back())) s.remove_suffix(1);
    return s;
}

// ASCII letters only; other bytes, including those of multi-byte characters, pass through
// unchanged.
char Klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Reads the normalised line from left to right; the first failure is kept with its position.
class Leser {
public:
    // Holds a reference, so the string must outlive the Leser; BedingungLesen keeps its normalised
    // copy alive for the whole parse.
    explicit Leser(const std::string& s) : m_s(s) {}

    bool amEnde() const { return m_pos >= m_s.size(); }
    char jetzt() const { return amEnde() ? '\0' : m_s[m_pos]; }

    bool nimm(char c) {
        if (jetzt() != c) return false;
        ++m_pos;
        return true;
    }

    // Case-insensitive.
    bool nimmWort(std::string_view w) {
        // Checking the remaining length first keeps the loop inside the string. w must be lower
        // case, since only the input side is lowered.
        if (m_s.size() - m_pos < w.size()) return false;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (Klein(m_s[m_pos + i]) != w[i]) return false;
        }
        m_pos += w.size();
        return true;
    }

    bool erwarte(char c) {
        if (nimm(c)) return true;
        return scheitern("»" + std::string(1, c) + "«");
    }

    // The failure is recorded only when characters remain.
    bool erwarteEnde() { return amEnde() || scheitern("das Zeilenende"); }

    // A later failure never overwrites the first. Example: "f(2=3" fails at "=" with "erwartet »)«
    // nach »f(2«".
    bool scheitern(std::string_view was) {
        if (m_fehler.empty()) {
            m_fehler = m_pos == 0 ? "erwartet am Zeilenanfang " + std::string(was)
                                  : "erwartet " + std::string(was) + " nach »" + m_s.substr(0, m_pos) + "«";
        }
        return false;
    }

    // [+|-] decimal [/ decimal], where decimal is digits with at most one "," or ".".
    bool zahl(mpq_class& wert) {
        // On failure the position goes back before the sign, so the message quotes the text up to
        // where the number began.
        const std::size_t start = m_pos;
        bool negativ = false;
        if (nimm('-')) {
            negativ = true;
        } else {
            nimm('+');
        }
        mpq_class zaehler;
        mpq_class nenner(1);
        bool ok = dezimal(zaehler);
        if (ok && nimm('/')) ok = dezimal(nenner);
        if (!ok) {
            m_pos = start;
            return scheitern(kZahlErwartet);
        }
        // A zero denominator, as in 3/0 or 1/0,0, gets its own message.
        if (sgn(nenner) == 0) {
            m_pos = start;
            return scheitern("einen Bruch mit einem Nenner ungleich 0");
        }
        wert = zaehler / nenner;
        if (negativ) wert = -wert;
        return true;
    }

    std::string fehler() const { return m_fehler; }

private:
    // Digits before and after one comma or point are joined into one digit string, and the
    // decimals are counted. "2,5" gives 25 / 10^1, canonicalised to 5/2; ",5" gives 5/10 = 1/2.
    bool dezimal(mpq_class& wert) {
        std::string ziffern;
        std::size_t nachkomma = 0;
        while (IstZiffer(jetzt())) ziffern += m_s[m_pos++];
        if (jetzt() == ',' || jetzt() == '.') {
            const std::size_t merk = m_pos++;
            while (IstZiffer(jetzt())) {
                ziffern += m_s[m_pos++];
                ++nachkomma;
            }
            if (nachkomma == 0) m_pos = merk; // "2," is no number: the comma is left unread
        }
        // A number without digits, or with more than kMaxZiffern of them, counts as no number.
        if (ziffern.empty() || ziffern.size() > kMaxZiffern) return false;
        mpz_class zehnerpotenz;
        mpz_ui_pow_ui(zehnerpotenz.get_mpz_t(), 10, nachkomma);
        wert = mpq_class(mpz_class(ziffern, 10), zehnerpotenz);
        wert.canonicalize();
        return true;
    }

    const std::string& m_s;
    std::size_t m_pos = 0;
    std::string m_fehler;
};

// f(a) = b with any number of primes up to kMaxGrad.
bool Funktionswert(Leser& l, Bedingung& b) {
    // The caller has already seen 'f' at the start of the line.
    l.nimm('f');
    int striche = 0;
    while (l.nimm('\'')) ++striche;
    // More primes than kMaxGrad are refused before the bracket is read.
    if (striche > kMaxGrad) return l.scheitern("höchstens fünf Ableitungsstriche");
    b.art = Art::Wert;
    b.ableitung = striche;
    mpq_class y;
    if (!(l.erwarte('(') && l.zahl(b.x) && l.erwarte(')') && l.erwarte('=') && l.zahl(y) && l.erwarteEnde()))
        return false;
    b.y = y;
    return true;
}

// P(a|b), N(a), H(a|b), H(a), ...
bool Punkt(Leser& l, Bedingung& b) {
    // The caller passes only lines starting with one of these seven letters, so the table always
    // sets b.art.
    const char name = l.jetzt();
    l.nimm(name);
    static constexpr std::array<std::pair<char, Art>, 7> kArten{{{'P', Art::Punkt},
                                                                 {'N', Art::Nullstelle},
                                                                 {'H', Art::Hochpunkt},
                                                                 {'T', Art::Tiefpunkt},
                                                                 {'E', Art::Extrempunkt},
                                                                 {'W', Art::Wendepunkt},
                                                                 {'S', Art::Sattelpunkt}}};
    for (const auto& [buchstabe, art] : kArten) {
        if (buchstabe == name) b.art = art;
    }
    if (!(l.erwarte('(') && l.zahl(b.x))) return false;
    // The ordinate is required for P, must be 0 for N, and is optional for the other kinds.
    if (l.nimm('|')) {
        mpq_class y;
        if (!l.zahl(y)) return false;
        // A zero has the ordinate 0; N(3|0) says the same as N(3).
        if (b.art == Art::Nullstelle && sgn(y) != 0) return l.scheitern("den y-Wert 0 einer Nullstelle");
        b.y = y;
    } else if (b.art == Art::Punkt) {
        return l.scheitern("»|« und den y-Wert");
    } else if (l.jetzt() != ')') {
        return l.scheitern("»|« oder »)«");
    }
    if (b.art == Art::Nullstelle) b.y = mpq_class(0);
    return l.erwarte(')') && l.erwarteEnde();
}

// m x + c in any order of its terms: "3x-1", "-x", "1/2*x+3", "2-x", "4".
bool Geradenterm(Leser& l, mpq_class& m, mpq_class& c) {
    // Adds each term into m when it carries x and into c otherwise, so "2-x+1" gives m = -1 and c
    // = 3. Only the first term may come without a sign.
    bool erster = true;
    m = 0;
    c = 0;
    // The body runs at least once, so an empty right-hand side fails in zahl instead of giving the
    // line y = 0.
    while (erster || !l.amEnde()) {
        int vorzeichen = 1;
        if (l.nimm('-')) {
            vorzeichen = -1;
        } else if (!l.nimm('+') && !erster) {
            return l.scheitern("»+«, »−« oder das Zeilenende");
        }
        mpq_class faktor(1);
        const bool mitZahl = l.jetzt() != 'x';
        if (mitZahl && !l.zahl(faktor)) return false;
        faktor *= vorzeichen;
        const bool mitX = mitZahl ? (l.nimm('*') ? l.erwarte('x') : l.nimm('x')) : l.nimm('x');
        // A "*" not followed by x leaves mitX false but records a failure, which only the kept
        // message reveals.
        if (!l.fehler().empty()) return false;
        (mitX ? m : c) += faktor;
        erster = false;
    }
    return true;
}

// Tangente in a: y = m x + c (also "t(x) = ...", "x = a").
bool Tangente(Leser& l, Bedingung& b) {
    b.art = Art::Tangente;
    // Both words are optional: "Tangente in x=2:", "Tangente in 2:" and "Tangente 2:" all read
    // alike.
    l.nimmWort("in");
    l.nimmWort("x=");
    if (!(l.zahl(b.x) && l.erwarte(':'))) return false;
    if (!l.nimmWort("y=") && !l.nimmWort("t(x)=")) return l.scheitern("»y =« oder »t(x) =«");
    return Geradenterm(l, b.m, b.c);
}

// The qualifying words are optional; anything else after the keyword fails at the line-end check.
bool Symmetrie(Leser& l, std::string_view zusatz) {
    l.nimmWort(zusatz);
    return l.erwarteEnde();
}

} // namespace

// For example "Zeile 3 »f(2=3«: erwartet »)« nach »f(2«."
std::string Lesefehler::meldung() const {
    return "Zeile " + std::to_string(zeile) + " »" + text + "«: " + erwartet + ".";
}

std::optional<Bedingung> BedingungLesen(std::string_view zeile, int nr, Lesefehler& fehler) {
    Bedingung b;
    b.text = std::string(Trimmen(zeile));
    b.zeile = nr;
    const std::string normal = Normalisieren(zeile);
    Leser l(normal);
    bool ok = false;
    // Keywords are tried before the single letters, so "Tangente ..." is not taken as T(...). The
    // letters are compared case-sensitively, so "p(1|2)" is refused while keywords match in any
    // case.
    const char erstes = l.jetzt();
    if (l.nimmWort("tangente")) {
        ok = Tangente(l, b);
    } else if (l.nimmWort("achsensymmetrisch")) {
        b.art = Art::Achsensymmetrie;
        ok = Symmetrie(l, "zury-achse");
    } else if (l.nimmWort("punktsymmetrisch")) {
        b.art = Art::Punktsymmetrie;
        ok = Symmetrie(l, "zumursprung");
    } else if (erstes == 'f') {
        ok = Funktionswert(l, b);
    } else if (std::string_view("PNHTEWS").find(erstes) != std::string_view::npos && erstes != '\0') {
        ok = Punkt(l, b);
    } else {
        l.scheitern(kBedingungErwartet);
    }
    if (ok) return b;
    // The error names the trimmed original line, not the normalised text the Leser quotes.
    fehler = Lesefehler{nr, b.text, l.fehler()};
    return std::nullopt;
}

Gelesen BedingungenLesen(std::string_view text) {
    Gelesen g;
    int nr = 0;
    // Using <= lets a text ending in a newline yield an empty last line, which is then skipped. nr
    // counts every line, blank ones too.
    for (std::size_t start = 0; start <= text.size();) {
        ++nr;
        std::size_t ende = text.find('\n', start);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view zeile = text.substr(start, ende - start);
        start = ende + 1;
        // A line of only blanks or no-break spaces is skipped without an error.
        if (Normalisieren(zeile).empty()) continue;
        Lesefehler f;
        if (auto b = BedingungLesen(zeile, nr, f)) {
            g.bedingungen.push_back(std::move(*b));
        } else {
            g.fehler.push_back(std::move(f));
        }
    }
    return g;
}

} // namespace quadrova::steckbrief
