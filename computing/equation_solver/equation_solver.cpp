/*
 * Reads the eleven coefficient fields into exact rationals and doubles, bounds the real zeros and
 * solves the equation through the numeric kernel, then writes the German answer texts.
 * GleichungEinlesen and Setzen fill exakt and both end in SetzenExakt, which sets grad, Pnom row 0
 * and the search interval xlinks to xrechts. Ableiten fills the derivative rows of Pnom;
 * NullstellenBerechnen fills Nullstellen and Vielfachheit from a Kaskade that is kept from one
 * equation to the next. The text methods read grad, Pnom row 0 and these tables, so Antwort needs
 * a reading and a solving before it.
 */
#include "equation_solver/equation_solver.h"

#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/numeric/derivative_cascade.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <limits>
#include <vector>

namespace quadrova {

namespace {

using numerik::GanzPolynom;
using numerik::ZertifiziertesPolynom;

// The equation's primitive integer polynomial with positive leading coefficient in machine
// integers, when every coefficient of it stays below 2^31 (the common case: then the derivative
// table is exact in doubles and the exact polynomial is built only when a sign needs it).
bool KleinesPolynom(const std::array<mpq_class, MaxGrad + 1>& exakt, int grad, std::array<std::int64_t, MaxGrad + 1>& a) {
    constexpr std::int64_t kGrenze = std::int64_t{1} << 31;
    // hauptnenner becomes the least common multiple of the denominators: 1/2 and 1/3 give 6; an
    // overflow sends the caller to the exact path.
    std::int64_t hauptnenner = 1;
    for (int i = 0; i <= grad; ++i) {
        const mpq_class& c = exakt[static_cast<std::size_t>(i)];
        if (!mpz_fits_slong_p(c.get_num_mpz_t()) || !mpz_fits_slong_p(c.get_den_mpz_t())) return false;
        const std::int64_t n = mpz_get_si(c.get_den_mpz_t());
        if (__builtin_mul_overflow(hauptnenner / std::gcd(hauptnenner, n), n, &hauptnenner)) return false;
    }
    std::int64_t inhalt = 0;
    for (int i = 0; i <= grad; ++i) {
        const mpq_class& c = exakt[static_cast<std::size_t>(i)];
        auto& ai = a[static_cast<std::size_t>(i)];
        // Numerator times hauptnenner / denominator is the coefficient scaled to an integer: 1/2
        // with 6 gives 3.
        if (__builtin_mul_overflow(mpz_get_si(c.get_num_mpz_t()), hauptnenner / mpz_get_si(c.get_den_mpz_t()), &ai))
            return false;
        if (ai <= -kGrenze * kGrenze || ai >= kGrenze * kGrenze) return false; // keeps |ai| and the gcd in range
        inhalt = std::gcd(inhalt, ai);
    }
    // std::gcd is never negative, and inhalt is not 0 because the leading coefficient is not;
    // negating it makes the leading coefficient positive: -2x + 4 has inhalt -2 and becomes x - 2.
    if (a[static_cast<std::size_t>(grad)] < 0) inhalt = -inhalt;
    for (int i = 0; i <= grad; ++i) {
        auto& ai = a[static_cast<std::size_t>(i)];
        ai /= inhalt;
        // The primitive coefficients must also stay below 2^31, else the exact path is taken.
        if (ai <= -kGrenze || ai >= kGrenze) return false;
    }
    // Entries above grad are set to 0 so a holds just this polynomial.
    for (int i = grad + 1; i <= MaxGrad; ++i) a[static_cast<std::size_t>(i)] = 0;
    return true;
}

// The equation's exact polynomial a_0 ... a_grad, primitive with positive leading coefficient.
GanzPolynom ExaktesPolynom(const std::array<mpq_class, MaxGrad + 1>& exakt, int grad) {
    return GanzPolynom::AusRational(std::vector<mpq_class>(exakt.begin(), exakt.begin() + grad + 1));
}

} // namespace

std::string strabs(double x) {
    const double b = std::fabs(x);
    return b == 1 ? std::string() : Str(b);
}

std::string xhoch(int k) {
    if (k == 0) return " ";
    if (k == 1) return "x ";
    if (k >= 2 && k <= MaxGrad) return "x^" + Str(k) + " ";
    return {};
}

// Indexed by multiplicity; the entries 0 and 1 are never read.
std::string VielfachheitText(int m) {
    static constexpr std::array<const char*, MaxGrad + 1> worte{
        "", "", "doppelte", "dreifache", "vierfache", "fünffache",
        "sechsfache", "siebenfache", "achtfache", "neunfache", "zehnfache"};
    if (m < 2 || m > MaxGrad) return {};
    return std::string(" (") + worte[static_cast<std::size_t>(m)] + " Lösung)";
}

GleichungsLoeser::GleichungsLoeser() {
    // leer[i] holds i line feeds: leer[0] is empty, leer[2] is two line feeds.
    for (std::size_t i = 1; i < leer.size(); ++i) leer[i] = leer[i - 1] + '\n';
}

GleichungsLoeser::~GleichungsLoeser() = default;

void GleichungsLoeser::Init() {
    for (auto& zeile : Nullstellen) zeile.fill(0);
    Vielfachheit.fill(0);
}

Lesung GleichungsLoeser::GleichungEinlesen(const KoeffTexte& texte) {
    std::array<Dezimalzahl, MaxGrad + 1> zahlen{};
    fehlerFeld = -1;
    fehlerText.clear();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A blank field keeps its default number.
        if (FeldLeer(texte[i])) continue;
        auto z = FeldLesen(texte[i], {.exponent = true});
        if (!z) {
            fehlerFeld = static_cast<int>(i);
            fehlerText = texte[i];
            // A field that is no number clears Pnom and grad, so the text methods show no
            // equation.
            for (auto& zeile : Pnom) zeile.fill(0);
            grad = 0;
            return Lesung::KeineZahl;
        }
        zahlen[i] = std::move(*z.zahl);
    }
    KoeffWerte werte{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        werte[i] = zahlen[i].wert;
        // Only a finite number is built exactly: an exponent like 1e3080000001 would take minutes.
        exakt[i] = std::isfinite(werte[i]) ? AlsBruch(zahlen[i]) : mpq_class(0);
    }
    return SetzenExakt(werte);
}

Lesung GleichungsLoeser::Setzen(const KoeffWerte& werte) {
    for (std::size_t i = 0; i < werte.size(); ++i)
        exakt[i] = std::isfinite(werte[i]) ? mpq_class(werte[i]) : mpq_class(0);
    return SetzenExakt(werte);
}

Lesung GleichungsLoeser::SetzenExakt(const KoeffWerte& werte) {
    // Cleared first so every return leaves a consistent Pnom row 0 and grad.
    for (auto& zeile : Pnom) zeile.fill(0);
    grad = 0;
    for (double a : werte)
        if (!std::isfinite(a)) return Lesung::ZuGross;

    // The degree comes from the exact coefficients.
    for (int i = 0; i <= MaxGrad; ++i)
        if (exakt[static_cast<std::size_t>(i)] != 0) grad = i;
    for (int i = 0; i <= grad; ++i) Pnom[0][static_cast<std::size_t>(i)] = werte[static_cast<std::size_t>(i)];
    if (grad == 0) return Lesung::KeinGrad;

    // Every real zero z satisfies |z| <= max(1, sum of |a_i / a_grad| for i < grad).
    double summe = 0;
    for (int i = 0; i < grad; ++i) summe += std::fabs(werte[static_cast<std::size_t>(i)]);
    // For x^2 - 3x + 2 the sum is 5, so the search runs from -5 to 5 and holds the zeros 1 and 2;
    // the lower bound 2 applies when the sum is small.
    xrechts = std::fmax(2.0, summe / std::fabs(werte[static_cast<std::size_t>(grad)]));
    xlinks = -xrechts;
    // A bound beyond the doubles: zeros may lie where no double is (1e300 + 1e-300 x = 0).
    if (!std::isfinite(xrechts)) {
        Pnom[0].fill(0);
        grad = 0;
        return Lesung::ZuGross;
    }
    return Lesung::Ok;
}

std::string GleichungsLoeser::Meldung(Lesung l) const {
    switch (l) {
    case Lesung::Ok:
        return {};
    case Lesung::KeinGrad:
        return "Bitte eine Gleichung mindestens ersten Grades eingeben";
    case Lesung::ZuGross:
        return "Die Koeffizienten sind zu groß.";
    case Lesung::KeineZahl:
        // Field 0 is named as the absolute term, any other by its power.
        return Ablehnungssatz(fehlerFeld == 0 ? "Der Koeffizient des absoluten Glieds"
                                              : "Der Koeffizient von x^" + Str(fehlerFeld),
                              fehlerText, Ablehnung::KeineZahl);
    }
    return {};
}

// Row i is the derivative of row i - 1: entry k = (k + 1) * entry k + 1. x^3 gives rows {0,0,0,1},
// {0,0,3}, {0,6}. k runs one column past the degree of row i and writes a 0 there; the index read
// stays within the MaxGrad + 3 columns.
void GleichungsLoeser::Ableiten() {
    for (int i = 1; i <= grad; ++i)
        for (int k = 0; k <= grad - i + 1; ++k) {
            const auto ui = static_cast<std::size_t>(i);
            const auto uk = static_cast<std::size_t>(k);
            Pnom[ui][uk] = (k + 1) * Pnom[ui - 1][uk + 1];
        }
}

double GleichungsLoeser::fn(int p, double x) const {
    const auto& zeile = Pnom[static_cast<std::size_t>(p)];
    double s = 0;
    // Horner from column grad + 1, which is 0 in row 0 and in every row that Ableiten wrote.
    for (int k = grad + 1; k >= 0; --k) s = x * s + zeile[static_cast<std::size_t>(k)];
    return s;
}

bool GleichungsLoeser::IstNullstelle(int p, double x) const {
    if (grad < 1 || p < 0 || p > grad) return false;
    GanzPolynom f = ExaktesPolynom(exakt, grad);
    // Derivatives of the primitive polynomial differ from those of the equation by a non-zero
    // constant factor only, so their zeros agree.
    for (int i = 0; i < p; ++i) f = f.Ableitung();
    return f.VorzeichenBei(x) == 0;
}

void GleichungsLoeser::NullstellenBerechnen() {
    // Init and the counter reset come first, so an equation without degree leaves empty rows.
    Init();
    exakteAuswertungen = 0;
    if (grad < 1) return;
    // The distinct zeros are those of the square-free part s; each belongs to exactly one factor
    // f_m of the decomposition p = c prod f_m^m, which gives its multiplicity.
    std::vector<std::pair<GanzPolynom, int>> teile;
    if (!kaskade) kaskade = std::make_unique<numerik::Kaskade>();
    numerik::Kaskade& k = *kaskade;
    std::array<std::int64_t, MaxGrad + 1> klein{};
    // Machine-integer path when KleinesPolynom succeeds and QuadratfreiModulo accepts the
    // polynomial; otherwise the exact GMP polynomial is used.
    if (KleinesPolynom(exakt, grad, klein) && numerik::QuadratfreiModulo(klein.data(), grad)) {
        numerik::NullstellenKaskade(k, klein, grad);
    } else {
        const GanzPolynom p = ExaktesPolynom(exakt, grad);
        if (p.IstQuadratfrei()) {
            numerik::NullstellenKaskade(k, p);
        } else {
            // The product s of the square-free factors has the same distinct zeros as p, each
            // simple.
            teile = p.QuadratfreieZerlegung();
            GanzPolynom s = teile.front().first;
            for (std::size_t i = 1; i < teile.size(); ++i) s = s.Produkt(teile[i].first);
            numerik::NullstellenKaskade(k, s);
        }
    }

    // The derivatives' zeros are known as brackets narrowed only as far as the search below them
    // needed: a point of each bracket stands for its zero.
    for (int j = 1; j < k.grad && j <= MaxGrad; ++j) {
        auto& zeile = Nullstellen[static_cast<std::size_t>(j)];
        for (const auto& z : k.zeilen[static_cast<std::size_t>(j)]) {
            // Column 0 holds the count, so each row keeps at most MaxGrad zeros.
            if (zeile[0] >= MaxGrad) break;
            zeile[0] += 1;
            zeile[static_cast<std::size_t>(zeile[0])] = numerik::Schaetzung(z);
        }
    }
    // The first table entry is the polynomial whose zeros were searched: s, p or its
    // machine-integer form.
    const ZertifiziertesPolynom& f = k.tabelle.front();
    std::vector<ZertifiziertesPolynom> faktoren;
    faktoren.reserve(teile.size());
    for (const auto& t : teile) faktoren.emplace_back(t.first);
    auto& zeile = Nullstellen[0];
    for (const auto& stelle : k.zeilen[0]) {
        const numerik::Klammer& z = stelle.k;
        const int i = static_cast<int>(zeile[0]) + 1;
        if (i > MaxGrad) break;
        zeile[0] = i;
        // Naechste narrows the bracket to the double nearest the exact zero.
        zeile[static_cast<std::size_t>(i)] = numerik::Naechste(f, z);
        // Multiplicity 1 unless a factor of the decomposition has its zero in the bracket; teile
        // is empty for a square-free equation. For (x - 1)^2 (x + 2) near 1 the factor x + 2 keeps
        // its sign and x - 1 changes it, so m = 2.
        int m = 1;
        for (std::size_t t = 0; t < faktoren.size(); ++t) {
            const int lo = faktoren[t].VorzeichenBei(z.lo);
            // A bracket that is a single point needs one sign only.
            const int hi = z.hi == z.lo ? lo : faktoren[t].VorzeichenBei(z.hi);
            if (lo == 0 || lo != hi) {
                m = teile[t].second;
                break;
            }
        }
        Vielfachheit[static_cast<std::size_t>(i)] = m;
    }
    // Exact evaluations are summed over the kernel's tables and the factor sign checks.
    for (int j = 0; j < k.grad; ++j) exakteAuswertungen += k.tabelle[static_cast<std::size_t>(j)].exakteAuswertungen;
    for (const auto& t : faktoren) exakteAuswertungen += t.exakteAuswertungen;
}

std::optional<std::string> GleichungsLoeser::GleichungAusgeben() const {
    const auto& a = Pnom[0];
    int i = 0;
    while (i <= grad && a[static_cast<std::size_t>(i)] == 0) ++i;
    if (i > grad) return std::nullopt;
    const double ai = a[static_cast<std::size_t>(i)];
    std::string s;
    // Only the first term carries a glued " -": {-6, 11, -6, 1} gives " -6 + 11x - 6x^2 + x^3   =
    // 0 ".
    if (ai < 0) s += " -";
    if (i == 0)
        s += Str(std::fabs(ai)) + " ";
    else
        s += strabs(ai) + xhoch(i);
    for (int k = i + 1; k <= grad; ++k) {
        const double ak = a[static_cast<std::size_t>(k)];
        if (ak == 0) continue;
        s += ak > 0 ? "+ " : "- ";
        s += strabs(ak) + xhoch(k);
    }
    return s + "  =  0 ";
}

std::string GleichungsLoeser::NullstellenAusgeben() const {
    const int anzahl = anzahlLoesungen();
    std::string s;
    for (int i = 1; i <= anzahl; ++i) {
        s += "          x" + Str(i) + "  =  " + Str(loesung(i)) + VielfachheitText(vielfachheit(i));
        // Each solution but the last ends in " ," and a line feed, the last in " .".
        s += i < anzahl ? " ," + leer[1] : std::string(" .");
    }
    return s;
}

std::string GleichungsLoeser::EingabeEcho() const {
    return leer[1] + "Eingegebene Gleichung:   " + GleichungAusgeben().value_or("");
}

std::string GleichungsLoeser::Antwort() const {
    std::string s = leer[1] + "Die Gleichung    " + GleichungAusgeben().value_or("");
    const int anzahl = anzahlLoesungen();
    if (anzahl == 0) return s + "hat keine Lösungen.";
    if (anzahl == 1) return s + "hat als einzige Lösung " + NullstellenAusgeben();
    // Several solutions are listed after an empty line, a single one on the same line.
    return s + "hat die Lösungen " + leer[2] + NullstellenAusgeben();
}

} // namespace quadrova
