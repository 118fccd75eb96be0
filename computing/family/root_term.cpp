/*
 * Handles values a + b·√w whose a, b and w are family terms in t. Sums and products keep one
 * common radicand, and evaluation at a rational t gives an algebraic number. Text is written in
 * school or machine notation. Substitution into polynomials in x, and in x and y, uses Horner's
 * scheme over these values.
 */
#include "family/root_term.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quadrova::schar {

using exact::Scharterm;
using exact::Schreibweise;
using exact::Variable;

Wurzelterm Wurzelterm::Rational(Scharterm a) {
    Wurzelterm r;
    r.a = std::move(a);
    return r;
}

namespace {
// Two values with roots of different radicands meet only in a rational one.
const Scharterm& GemeinsameWurzel(const Wurzelterm& p, const Wurzelterm& q) {
    // A value without a root takes the other's radicand, so a rational operand never blocks the
    // arithmetic.
    if (!p.HatWurzel()) return q.w;
    if (!q.HatWurzel() || p.w == q.w) return p.w;
    throw std::logic_error("zwei verschiedene Wurzeln");
}
} // namespace

Wurzelterm operator+(const Wurzelterm& p, const Wurzelterm& q) {
    return {p.a + q.a, p.b + q.b, GemeinsameWurzel(p, q)};
}

Wurzelterm operator-(const Wurzelterm& p, const Wurzelterm& q) {
    return {p.a - q.a, p.b - q.b, GemeinsameWurzel(p, q)};
}

Wurzelterm operator*(const Wurzelterm& p, const Wurzelterm& q) {
    const Scharterm& w = GemeinsameWurzel(p, q);
    // (a + b√w)(c + d√w) = (ac + bdw) + (ad + bc)√w.
    return {p.a * q.a + p.b * q.b * w, p.a * q.b + p.b * q.a, w};
}

// Returns nothing when any of a, b or w has no value at t. When b is zero at t no root is taken,
// so a negative radicand is harmless there.
std::optional<exact::Algebraisch> Wurzelterm::Bei(const mpq_class& t) const {
    const auto av = a.Bei(Variable::T, t);
    const auto bv = b.Bei(Variable::T, t);
    const auto wv = w.Bei(Variable::T, t);
    if (!av || !bv || !wv) return std::nullopt;
    exact::Algebraisch r = exact::AusBruch(*av->AlsZahl());
    if (bv->IstNull()) return r;
    const auto wurzel = exact::AusBruch(*wv->AlsZahl()).Wurzel(2);
    if (!wurzel) return std::nullopt;
    return r + exact::AusBruch(*bv->AlsZahl()) * *wurzel;
}

namespace {

bool IstZahlText(const std::string& s) {
    return s.find_first_not_of("0123456789") == std::string::npos;
}

std::string Wurzel(const Scharterm& w, char p, Schreibweise s) {
    const std::string innen = w.Text(p, s);
    if (s == Schreibweise::Maschine) return "sqrt(" + innen + ")";
    // The brackets are dropped only for an all-digit or one-character radicand: "√3" and "√t", but
    // "√(3t)".
    return IstZahlText(innen) || innen.size() == 1 ? "√" + innen : "√(" + innen + ")";
}

// Whether a blank stands outside every bracket: a sum that needs brackets before a factor.
bool SummeAussen(const std::string& s) {
    // Depends on Text writing sums with blanks around their operators.
    int tiefe = 0;
    for (const char c : s) {
        if (c == '(') ++tiefe;
        if (c == ')') --tiefe;
        if (c == ' ' && tiefe == 0) return true;
    }
    return false;
}

std::vector<mpq_class> Koeffizienten(const Scharterm& q) {
    std::vector<mpq_class> k;
    for (int i = 0; i <= std::max(q.Grad(Variable::T), 0); ++i)
        k.push_back(q.Koeffizient(Variable::T, i).AlsZahl().value_or(0));
    return k;
}

// b·√w written as (numerator)·√w/(denominator) with whole coefficients: "√(3t)/t", "2√3/9".
std::string Wurzelprodukt(const Scharterm& b, const Scharterm& w, char p, Schreibweise s, bool& negativ) {
    const bool m = s == Schreibweise::Maschine;
    const std::string minus = m ? "-" : "−";
    Scharterm z = b.Zaehler(), n = b.Nenner();
    // kgv is the lcm of every coefficient denominator in numerator and denominator, and ggt the
    // gcd of the scaled integers. Multiplying both by kgv/ggt leaves the ratio unchanged:
    // coefficients 1/2 and 3/4 become 2 and 3.
    mpz_class kgv = 1, ggt = 0;
    for (const Scharterm* q : {&z, &n})
        for (const auto& c : Koeffizienten(*q)) mpz_lcm(kgv.get_mpz_t(), kgv.get_mpz_t(), c.get_den_mpz_t());
    for (const Scharterm* q : {&z, &n})
        for (const auto& c : Koeffizienten(*q)) {
            const mpz_class ganz(c * kgv);
            mpz_gcd(ggt.get_mpz_t(), ggt.get_mpz_t(), ganz.get_mpz_t());
        }
    // ggt stays 0 only if every coefficient is zero, and 1 then avoids a zero denominator.
    const Scharterm faktor = Scharterm::Zahl(mpq_class(kgv, ggt == 0 ? mpz_class(1) : ggt));
    z = z * faktor;
    n = n * faktor;
    std::string zt = z.Text(p, s);
    // The sign is lifted off so that Text can write it as " − " between a and the root part.
    negativ = zt.starts_with(minus);
    if (negativ) zt = zt.substr(minus.size());
    std::string out = zt == "1" ? Wurzel(w, p, s)
                                : (SummeAussen(zt) ? "(" + zt + ")" : zt) + (m ? "*" : "") + Wurzel(w, p, s);
    const std::string nt = n.Text(p, s);
    if (nt != "1") out += "/" + (IstZahlText(nt) || (nt.size() == 1) ? nt : "(" + nt + ")");
    return out;
}

} // namespace

std::string Wurzelterm::Text(char p, Schreibweise s) const {
    if (!HatWurzel()) return a.Text(p, s);
    const std::string minus = s == Schreibweise::Maschine ? "-" : "−";
    bool negativ = false;
    const std::string wurzelteil = Wurzelprodukt(b, w, p, s, negativ);
    if (a.IstNull()) return (negativ ? minus : "") + wurzelteil;
    return a.Text(p, s) + (negativ ? " " + minus + " " : " + ") + wurzelteil;
}

Wurzelterm Einsetzen(const Scharterm& p, const Wurzelterm& v) {
    Wurzelterm r;
    r.w = v.w;
    for (int k = p.Grad(Variable::X); k >= 0; --k)
        r = r * v + Wurzelterm{p.Koeffizient(Variable::X, k), Scharterm(), v.w};
    return r;
}

Wurzelterm EinsetzenXY(const Scharterm& f, const Wurzelterm& u, const Wurzelterm& v) {
    Wurzelterm r;
    // The radicand is taken from whichever of u and v has a root. Two different radicands make the
    // operators throw.
    r.w = u.HatWurzel() ? u.w : v.w;
    // Horner's scheme in y, where each coefficient is a polynomial in x evaluated at u.
    for (int k = f.Grad(Variable::Y); k >= 0; --k) r = r * v + Einsetzen(f.Koeffizient(Variable::Y, k), u);
    return r;
}

} // namespace quadrova::schar
