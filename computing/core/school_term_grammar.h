#pragma once
// The grammar of terms in school notation (core/school_term.h), over a ring of values: the exact
// polynomials of a single function, or the polynomials in x over the rational functions of one
// parameter of a family. The ring supplies the values and answers what the grammar asks of them:
//
//   struct Ring {
//       using Wert = …;
//       static constexpr bool kParameter;            // whether a letter other than x is read
//       static Wert Zahl(const mpq_class&), X(), Parameter();
//       static bool HatX(const Wert&), IstNull(const Wert&), ZuVieleZiffern(const Wert&);
//       static std::optional<mpq_class> AlsZahl(const Wert&); // free of x and of the parameter
//       static int Grad(const Wert&), ParameterGrad(const Wert&);
//       static Wert Kehrwert(const Wert&), Potenz(const Wert&, unsigned long);
//   };
//
// and Wert has +=, -=, *= and ==. Used only by the readers' own source files.

#include "core/school_term.h"
#include "core/utf8.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quadrova::schulterm {


enum class Art { Zahl, X, Parameter, Plus, Minus, Mal, Geteilt, Hoch, Hochzahl, Auf, Zu, Ende };

struct Token {
    Art art = Art::Ende;
    std::size_t anfang = 0, ende = 0; // bytes of the text
    std::size_t stelle = 0;           // first character, counted from 0
    std::size_t zeichen = 0;          // length in characters
    mpq_class zahl;                   // Zahl: its value; Hochzahl: the exponent
    bool bruchzeichen = false;        // Zahl typed as one of ½ ¼ …
    char klammer = 0;                 // Auf/Zu: '(' or '['; Parameter: its letter
};

// Thrown from the depth of the grammar and caught once at the top.
struct Abbruch {
    SchulTermFehler fehler;
};

struct Einzelzeichen {
    char32_t code;
    Art art;
    int zaehler, nenner; // Zahl: the vulgar fraction; Hochzahl: the digit in zaehler
};

// The characters beyond ASCII that the school notation knows.
inline constexpr std::array<Einzelzeichen, 33> kZeichen = {{
    {U'\u2212', Art::Minus, 0, 0}, {U'\u00B7', Art::Mal, 0, 0},    {U'\u22C5', Art::Mal, 0, 0},
    {U'\u00D7', Art::Mal, 0, 0},   {U'\u00BD', Art::Zahl, 1, 2},    {U'\u00BC', Art::Zahl, 1, 4},
    {U'\u00BE', Art::Zahl, 3, 4},  {U'\u2153', Art::Zahl, 1, 3},    {U'\u2154', Art::Zahl, 2, 3},
    {U'\u2155', Art::Zahl, 1, 5},  {U'\u2156', Art::Zahl, 2, 5},    {U'\u2157', Art::Zahl, 3, 5},
    {U'\u2158', Art::Zahl, 4, 5},  {U'\u2159', Art::Zahl, 1, 6},    {U'\u215A', Art::Zahl, 5, 6},
    {U'\u215B', Art::Zahl, 1, 8},  {U'\u215C', Art::Zahl, 3, 8},    {U'\u215D', Art::Zahl, 5, 8},
    {U'\u215E', Art::Zahl, 7, 8},  {U'\u2070', Art::Hochzahl, 0, 0}, {U'\u00B9', Art::Hochzahl, 1, 0},
    {U'\u00B2', Art::Hochzahl, 2, 0}, {U'\u00B3', Art::Hochzahl, 3, 0}, {U'\u2074', Art::Hochzahl, 4, 0},
    {U'\u2075', Art::Hochzahl, 5, 0}, {U'\u2076', Art::Hochzahl, 6, 0}, {U'\u2077', Art::Hochzahl, 7, 0},
    {U'\u2078', Art::Hochzahl, 8, 0}, {U'\u2079', Art::Hochzahl, 9, 0}, {U'\u207B', Art::Minus, -1, 0},
    {U'\u00A0', Art::Ende, 0, 0},  {U'\u202F', Art::Ende, 0, 0},    {U'\u2009', Art::Ende, 0, 0},
}};

inline bool IstLeer(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F' || c == U'\u2009';
}

inline std::size_t Ziffern(const mpz_class& z) {
    return z == 0 ? 1 : mpz_class(abs(z)).get_str().size();
}

inline bool ZuVieleZiffern(const mpq_class& q) {
    return Ziffern(q.get_num()) > kSchulTermZiffernMax || Ziffern(q.get_den()) > kSchulTermZiffernMax;
}

// A term typed as one product: konstante · Π basis^exponent, each basis with x, in the order typed
// (equal bases joined). The product rule reasons from these factors.
template <class Wert>
struct Produktform {
    Wert konstante;
    std::vector<std::pair<Wert, unsigned>> faktoren;
};

template <class Ring>
class Leser {
public:
    using Wert = typename Ring::Wert;
    explicit Leser(std::string_view text) : text_(text) {}

    // The parameter's letter, 0 when the term has none.
    char Parameter() const { return parameter_; }
    // Set when the term is one product of at least two factors with x, or a power of a bracket.
    const std::optional<Produktform<Wert>>& Faktoren() const { return faktoren_; }

    Wert Lesen() {
        Zerlegen();
        if (t_.front().art == Art::Ende) throw Abbruch{{"Der Funktionsterm ist leer", "", 1, 0}};
        Produktform<Wert> fak{Ring::Zahl(1), {}};
        bool einProdukt = false;
        Wert f = Term(&fak, &einProdukt);
        if (einProdukt && IstFaktorisiert(fak)) faktoren_ = std::move(fak);
        if (Jetzt().art == Art::Zu) Fehler("Zu dieser Klammer fehlt die öffnende", pos_, pos_);
        if (Jetzt().art != Art::Ende) Fehler("Hier fehlt ein Rechenzeichen", pos_ - 1, pos_);
        if (Ring::ZuVieleZiffern(f))
                throw Abbruch{{"Ein Koeffizient des ausmultiplizierten Terms hat mehr als 30 Ziffern",
                               std::string(text_.substr(t_[erstes_].anfang)), t_[erstes_].stelle + 1,
                               t_.back().stelle - t_[erstes_].stelle}};
        return f;
    }

private:
    // ---- characters to tokens ----

    void Zerlegen() {
        std::size_t i = KopfUeberspringen();
        std::size_t stelle = stelleNach_;
        while (i < text_.size()) {
            const Utf8Zeichen z = Utf8Lesen(text_, i);
            if (z.laenge == 0) ZeichenFehler("Dieses Zeichen ist kein gültiges UTF-8", i, stelle);
            if (IstLeer(z.code)) {
                i += z.laenge, ++stelle;
                continue;
            }
            Token t;
            t.anfang = i;
            t.stelle = stelle;
            t.zeichen = 1;
            t.ende = i + z.laenge;
            if (z.code >= U'0' && z.code <= U'9') {
                ZahlLesen(t);
            } else if (!Ascii(z.code, t) && !Sonderzeichen(z.code, t) && !Buchstabe(z.code, t)) {
                ZeichenFehler("Dieses Zeichen ist im Funktionsterm nicht erlaubt", i, stelle);
            }
            i = t.ende;
            stelle += t.zeichen;
            t_.push_back(std::move(t));
        }
        Token ende;
        ende.anfang = ende.ende = text_.size();
        ende.stelle = stelle;
        t_.push_back(ende);
    }

    // A leading "f(x) =" or "y =" names the function and is not part of the term. Returns the byte
    // where the term starts; stelleNach_ counts the characters skipped.
    std::size_t KopfUeberspringen() {
        std::size_t i = 0, zeichen = 0;
        const auto leer = [&] {
            while (i < text_.size()) {
                const Utf8Zeichen z = Utf8Lesen(text_, i);
                if (z.laenge == 0 || !IstLeer(z.code)) return;
                i += z.laenge, ++zeichen;
            }
        };
        const auto folgt = [&](char c) {
            leer();
            if (i >= text_.size() || text_[i] != c) return false;
            ++i, ++zeichen;
            return true;
        };
        // A family is named with its parameter as index: "f_t(x) =".
        const auto index = [&] {
            if (!Ring::kParameter || i + 1 >= text_.size() || text_[i] != '_') return true;
            const char b = text_[i + 1];
            if (b < 'a' || b > 'z') return true;
            i += 2, zeichen += 2;
            return true;
        };
        if ((folgt('f') && index() && folgt('(') && folgt('x') && folgt(')') && folgt('=')) ||
            (i = 0, zeichen = 0, folgt('y') && folgt('='))) {
            stelleNach_ = zeichen;
            return i;
        }
        return 0;
    }

    // Digits with an optional decimal comma or point: an exact rational.
    void ZahlLesen(Token& t) {
        std::string ziffern;
        std::size_t nachkomma = 0;
        bool komma = false;
        std::size_t i = t.anfang;
        for (; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c >= '0' && c <= '9') {
                ziffern += c;
                if (komma) ++nachkomma;
            } else if ((c == ',' || c == '.') && !komma && i + 1 < text_.size() && text_[i + 1] >= '0' &&
                       text_[i + 1] <= '9') {
                komma = true;
            } else {
                break;
            }
        }
        t.art = Art::Zahl;
        t.ende = i;
        t.zeichen = i - t.anfang;
        mpz_class nenner;
        mpz_ui_pow_ui(nenner.get_mpz_t(), 10, nachkomma);
        t.zahl = mpq_class(mpz_class(ziffern, 10), nenner);
        t.zahl.canonicalize();
        if (ZuVieleZiffern(t.zahl)) {
            t_.push_back(t);
            Fehler("Diese Zahl hat mehr als 30 Ziffern", t_.size() - 1, t_.size() - 1);
        }
    }

    // A letter other than x is the family's parameter where the ring has one: one letter, and
    // never e (Euler's number) or y (the function's value).
    bool Buchstabe(char32_t c, Token& t) {
        if (!Ring::kParameter || c > 0x7f || !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) return false;
        const char b = static_cast<char>(c);
        const std::size_t stelle = t.stelle;
        if (b == 'e' || b == 'y' || b == 'X')
            ZeichenFehler(b == 'e' ? "Der Buchstabe e steht für die Eulersche Zahl und kann kein Parameter sein"
                                   : "Dieser Buchstabe kann kein Parameter sein",
                          t.anfang, stelle);
        if (parameter_ != 0 && parameter_ != b)
            ZeichenFehler("Eine Funktionenschar hat nur einen Parameter; ein zweiter ist nicht möglich", t.anfang,
                          stelle);
        parameter_ = b;
        t.art = Art::Parameter;
        t.klammer = b;
        return true;
    }

    bool Ascii(char32_t c, Token& t) {
        switch (c) {
        case U'x': t.art = Art::X; return true;
        case U'+': t.art = Art::Plus; return true;
        case U'-': t.art = Art::Minus; return true;
        case U'*': t.art = Art::Mal; return true;
        case U'/':
        case U':': t.art = Art::Geteilt; return true;
        case U'^': t.art = Art::Hoch; return true;
        case U'(':
        case U'[': t.art = Art::Auf, t.klammer = static_cast<char>(c); return true;
        case U')': t.art = Art::Zu, t.klammer = '('; return true;
        case U']': t.art = Art::Zu, t.klammer = '['; return true;
        default: return false;
        }
    }

    // Vulgar fractions, signs and superscripts; a run of superscript digits is one exponent.
    bool Sonderzeichen(char32_t c, Token& t) {
        for (const auto& e : kZeichen) {
            if (e.code != c || e.art == Art::Ende) continue;
            t.art = e.art;
            if (e.art == Art::Minus && e.zaehler == -1) {
                // A superscript minus starts a negative exponent.
                t.art = Art::Hochzahl;
                t.zahl = -1;
                return true;
            }
            if (e.art == Art::Zahl) t.zahl = mpq_class(e.zaehler, e.nenner), t.bruchzeichen = true;
            if (e.art == Art::Hochzahl) HochzahlenLesen(t);
            return true;
        }
        return false;
    }

    void HochzahlenLesen(Token& t) {
        std::string ziffern;
        std::size_t i = t.anfang;
        while (i < text_.size()) {
            const Utf8Zeichen z = Utf8Lesen(text_, i);
            const Einzelzeichen* e = nullptr;
            for (const auto& k : kZeichen)
                if (k.code == z.code && k.art == Art::Hochzahl) e = &k;
            if (z.laenge == 0 || e == nullptr) break;
            ziffern += static_cast<char>('0' + e->zaehler);
            i += z.laenge;
        }
        t.ende = i;
        t.zeichen = 0;
        for (std::size_t k = t.anfang; k < i; k += Utf8Lesen(text_, k).laenge) ++t.zeichen;
        t.zahl = mpq_class(mpz_class(ziffern, 10));
    }

    // ---- tokens to the polynomial ----

    const Token& Jetzt() const { return t_[pos_]; }

    [[noreturn]] void Fehler(const char* grund, std::size_t von, std::size_t bis) const {
        const Token& a = t_[von];
        const Token& b = t_[bis];
        throw Abbruch{{grund, std::string(text_.substr(a.anfang, b.ende - a.anfang)), a.stelle + 1,
                       b.stelle + b.zeichen - a.stelle}};
    }

    [[noreturn]] void ZeichenFehler(const char* grund, std::size_t byte, std::size_t stelle) const {
        throw Abbruch{{grund, SichtbaresZeichen(text_, byte), stelle + 1, 1}};
    }

    // Where an operand must stand: the reason names what was found instead.
    [[noreturn]] void OperandFehlt() const {
        if (Jetzt().art == Art::Ende)
            Fehler("Der Term endet, wo noch eine Zahl, x oder eine Klammer fehlt", pos_ - 1, pos_ - 1);
        if (Jetzt().art == Art::Zu) Fehler("Vor dieser Klammer fehlt eine Zahl, x oder ein Term", pos_, pos_);
        if (pos_ > 0 && t_[pos_ - 1].art != Art::Auf)
            Fehler("Zwei Rechenzeichen folgen aufeinander", pos_ - 1, pos_);
        Fehler("Hier wird eine Zahl, x oder eine Klammer erwartet", pos_, pos_);
    }

    // A product is "factored" for the product rule when it has two different factors with x, or
    // one that is a power of a bracket other than x itself.
    static bool IstFaktorisiert(const Produktform<Wert>& f) {
        if (f.faktoren.size() >= 2) return true;
        return f.faktoren.size() == 1 && f.faktoren[0].second >= 2 && !(f.faktoren[0].first == Ring::X());
    }

    // The top level hands in fak and einProdukt: the factors of its one summand, if it has one.
    Wert Term(Produktform<Wert>* fak = nullptr, bool* einProdukt = nullptr) {
        Wert summe = Ring::Zahl(0);
        bool minus = false;
        if (Jetzt().art == Art::Plus || Jetzt().art == Art::Minus) {
            minus = Jetzt().art == Art::Minus;
            ++pos_;
        }
        for (bool erstes = true;; erstes = false) {
            Wert p = Produkt(erstes ? fak : nullptr);
            if (minus)
                summe -= p;
            else
                summe += p;
            if (Jetzt().art != Art::Plus && Jetzt().art != Art::Minus) {
                if (einProdukt != nullptr) *einProdukt = erstes;
                if (fak != nullptr && minus) {
                    Wert negativ = Ring::Zahl(0);
                    negativ -= fak->konstante;
                    fak->konstante = std::move(negativ);
                }
                return summe;
            }
            minus = Jetzt().art == Art::Minus;
            ++pos_;
        }
    }

    // fak, when given, collects the factors: those free of x into its constant, powers of a base
    // with x as factors (equal bases joined).
    Wert Produkt(Produktform<Wert>* fak = nullptr) {
        const std::size_t anfang = pos_;
        const auto faktor = [&](const Wert& wert) {
            if (fak == nullptr) return;
            if (!Ring::HatX(basis_)) {
                fak->konstante *= wert;
                return;
            }
            for (auto& [basis, exponent] : fak->faktoren) {
                if (basis == basis_) {
                    exponent += exponent_;
                    return;
                }
            }
            fak->faktoren.emplace_back(basis_, exponent_);
        };
        Wert p = Potenz();
        faktor(p);
        for (;;) {
            const Art a = Jetzt().art;
            if (a == Art::Mal) {
                ++pos_;
                const Wert q = Potenz();
                faktor(q);
                Mal(p, q, anfang);
            } else if (a == Art::Geteilt) {
                const std::size_t zeichen = pos_++;
                const Wert d = Potenz();
                if (Ring::HatX(d))
                    Fehler("Division durch einen Term mit x ist bei Polynomen nicht möglich", zeichen, pos_ - 1);
                if (Ring::IstNull(d)) Fehler("Division durch 0 ist nicht möglich", zeichen, pos_ - 1);
                if (fak != nullptr) fak->konstante *= Ring::Kehrwert(d);
                Mal(p, Ring::Kehrwert(d), anfang);
            } else if (a == Art::X || a == Art::Parameter || a == Art::Auf ||
                       (a == Art::Zahl && Jetzt().bruchzeichen && !VorherZahl())) {
                const Wert q = Potenz(); // written side by side: "2x", "(x-1)(x+2)", "½x³"
                faktor(q);
                Mal(p, q, anfang);
            } else if (a == Art::Zahl) {
                Fehler("Zwischen diesen Faktoren fehlt ein Rechenzeichen", pos_ - 1, pos_);
            } else {
                return p;
            }
        }
    }

    bool VorherZahl() const { return pos_ > 0 && t_[pos_ - 1].art == Art::Zahl; }

    void Mal(Wert& p, const Wert& q, std::size_t anfang) const {
        const bool null = Ring::IstNull(p) || Ring::IstNull(q);
        if (Ring::Grad(p) + Ring::Grad(q) > kSchulTermGradMax && !null)
            Fehler("Der Grad des Terms ist größer als 10", anfang, pos_ - 1);
        if (Ring::ParameterGrad(p) + Ring::ParameterGrad(q) > kSchulTermGradMax && !null)
            Fehler("Der Grad im Parameter ist größer als 10", anfang, pos_ - 1);
        p *= q;
    }

    // Sets basis_ and exponent_ to the base and exponent of the power read.
    Wert Potenz() {
        const std::size_t anfang = pos_;
        Wert b = Basis();
        if (Jetzt().art == Art::Hochzahl) {
            const Token& h = Jetzt();
            ++pos_;
            if (h.zahl < 0) Fehler("Negative Exponenten sind bei Polynomen nicht möglich", pos_ - 1, pos_ - 1);
            Wert w = Hoch(b, h.zahl.get_num(), anfang);
            Merken(std::move(b), h.zahl.get_num());
            return w;
        }
        if (Jetzt().art != Art::Hoch) {
            Merken(b, 1);
            return b;
        }
        const std::size_t hoch = pos_++;
        if (Jetzt().art == Art::Minus) {
            ++pos_;
            Basis();
            Fehler("Negative Exponenten sind bei Polynomen nicht möglich", hoch, pos_ - 1);
        }
        const Wert e = Basis();
        if (Ring::HatX(e)) Fehler("Ein Exponent mit x ist bei Polynomen nicht möglich", hoch, pos_ - 1);
        if (!Ring::AlsZahl(e))
            Fehler("Ein Parameter im Exponenten ist bei Funktionenscharen ganzrationaler Funktionen nicht möglich",
                   hoch, pos_ - 1);
        const mpq_class w = *Ring::AlsZahl(e);
        if (w < 0) Fehler("Negative Exponenten sind bei Polynomen nicht möglich", hoch, pos_ - 1);
        if (w.get_den() != 1) Fehler("Gebrochene Exponenten sind bei Polynomen nicht möglich", hoch, pos_ - 1);
        if (Jetzt().art == Art::Hoch || Jetzt().art == Art::Hochzahl)
            Fehler("Eine Potenz einer Potenz bitte mit Klammern schreiben", hoch, pos_);
        Wert ergebnis = Hoch(b, w.get_num(), anfang);
        Merken(std::move(b), w.get_num());
        return ergebnis;
    }

    // A base with x and exponent 0 is the constant 1.
    void Merken(Wert b, const mpz_class& e) {
        if (e == 0) b = Ring::Zahl(1);
        basis_ = std::move(b);
        exponent_ = static_cast<unsigned>(e.get_ui());
    }

    Wert Hoch(const Wert& b, const mpz_class& e, std::size_t anfang) const {
        // A power of a number may grow past the digit bound only by a large exponent; 0, 1 and −1
        // stay small whatever the exponent.
        const std::optional<mpq_class> zahl = Ring::AlsZahl(b);
        const bool klein = Ring::IstNull(b) || (zahl && abs(*zahl) == 1);
        if (!klein) {
            const std::size_t stellen = zahl ? Ziffern(zahl->get_num()) + Ziffern(zahl->get_den()) : 0;
            if (!zahl && e * Ring::Grad(b) > kSchulTermGradMax)
                Fehler("Der Grad des Terms ist größer als 10", anfang, pos_ - 1);
            if (!zahl && e * Ring::ParameterGrad(b) > kSchulTermGradMax)
                Fehler("Der Grad im Parameter ist größer als 10", anfang, pos_ - 1);
            if (zahl && e * (stellen - 1) > 4 * kSchulTermZiffernMax)
                Fehler("Diese Potenz hat mehr als 30 Ziffern", anfang, pos_ - 1);
        }
        if (klein && e > 2) return Ring::Potenz(b, e.get_ui() % 2 == 0 ? 2 : 1); // (±1)^e and 0^e
        return Ring::Potenz(b, e.get_ui());
    }

    Wert Basis() {
        const Token& t = Jetzt();
        switch (t.art) {
        case Art::Zahl: ++pos_; return Ring::Zahl(t.zahl);
        case Art::X: ++pos_; return Ring::X();
        case Art::Parameter: ++pos_; return Ring::Parameter();
        case Art::Auf: {
            const std::size_t auf = pos_++;
            Wert innen = Term();
            if (Jetzt().art == Art::Ende) Fehler("Diese Klammer wird nicht geschlossen", auf, auf);
            if (Jetzt().art != Art::Zu) Fehler("Hier fehlt ein Rechenzeichen", pos_ - 1, pos_);
            if (Jetzt().klammer != t.klammer) Fehler("Diese Klammer passt nicht zur geöffneten", auf, pos_);
            ++pos_;
            return innen;
        }
        case Art::Hochzahl:
            Fehler("Vor dieser Hochzahl fehlt die Basis", pos_, pos_);
        default:
            OperandFehlt();
        }
    }

    std::string_view text_;
    std::optional<Produktform<Wert>> faktoren_;
    Wert basis_ = Ring::Zahl(1);
    unsigned exponent_ = 1;
    std::vector<Token> t_;
    std::size_t pos_ = 0;
    std::size_t erstes_ = 0;
    std::size_t stelleNach_ = 0;
    char parameter_ = 0;
};

} // namespace quadrova::schulterm
