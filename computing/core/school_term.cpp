/*
 * Runs the shared grammar over the ring of rational polynomials in x and, when the grammar found a
 * product form, copies its constant and factors into the public result. Every Abbruch thrown
 * inside the grammar is caught here, so a reading holds either polynom or fehler, never both.
 */
#include "core/school_term.h"

#include "core/school_term_grammar.h"

namespace quadrova {

using exact::RationalesPolynom;

namespace {

// The ring of a single function: polynomials in x with rational coefficients.
struct PolynomRing {
    using Wert = RationalesPolynom;
    static constexpr bool kParameter = false;
    static Wert Zahl(const mpq_class& q) { return RationalesPolynom::Konstante(q); }
    static Wert X() { return RationalesPolynom::X(); }
    static Wert Parameter() { return {}; } // never read: kParameter is false
    static bool HatX(const Wert& w) { return !w.IstKonstant(); }
    static bool IstNull(const Wert& w) { return w.IstNull(); }
    static std::optional<mpq_class> AlsZahl(const Wert& w) {
        if (!w.IstKonstant()) return std::nullopt;
        return w.Koeffizient(0);
    }
    static int Grad(const Wert& w) { return w.Grad(); }
    static int ParameterGrad(const Wert&) { return 0; }
    // The grammar calls this only after it has refused divisors with x or equal to 0, so the
    // constant coefficient is the whole non-zero divisor.
    static Wert Kehrwert(const Wert& w) { return RationalesPolynom::Konstante(1 / w.Koeffizient(0)); }
    static Wert Potenz(const Wert& w, unsigned long e) { return w.Potenz(e); }
    static bool ZuVieleZiffern(const Wert& w) {
        for (const auto& c : w.Koeffizienten())
            if (schulterm::ZuVieleZiffern(c)) return true;
        return false;
    }
};

} // namespace

std::string SchulTermFehler::meldung() const {
    // Errors without a snippet, such as the empty term, give only the reason.
    if (ausschnitt.empty()) return grund + ".";
    return grund + ": »" + ausschnitt + "« an Stelle " + std::to_string(stelle);
}

SchulTermLesung SchulTermLesen(std::string_view text) {
    try {
        schulterm::Leser<PolynomRing> l(text);
        RationalesPolynom f = l.Lesen();
        std::optional<SchulFaktorisierung> faktoren;
        if (const auto& form = l.Faktoren()) {
            faktoren.emplace();
            // The constant collects only factors free of x, so its degree-0 coefficient is all of
            // it.
            faktoren->konstante = form->konstante.Koeffizient(0);
            for (const auto& [basis, exponent] : form->faktoren) faktoren->faktoren.push_back({basis, exponent});
        }
        return {std::move(f), std::move(faktoren), std::nullopt};
    } catch (const schulterm::Abbruch& a) {
        return {std::nullopt, std::nullopt, a.fehler};
    }
}

} // namespace quadrova
