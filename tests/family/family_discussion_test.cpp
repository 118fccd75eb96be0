// The family discussion proved: every formula satisfies its equation identically in t (exact
// arithmetic in ℚ(t) with the square root adjoined), every locus holds identically, and at many
// rational values of t of each case the statements agree with an independent exact discussion of
// the member (its real zeros from FLINT and Calcium, the kinds from the sign changes of f′ and f″).

#include "family/family_cases.h"
#include "family/family_conditions.h"
#include "family/family_discussion.h"
#include "family/family_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using quadrova::exact::Algebraisch;
using quadrova::exact::Scharterm;
using quadrova::exact::Schreibweise;
using quadrova::exact::Variable;
using namespace quadrova::schar;

// A family term together with the domain text for its parameter; an empty domain string means no
// restriction is written.
struct Schar {
    const char* term;
    const char* bereich;
};

// Typical textbook families: t in several coefficients, factored, t in a denominator, a
// discriminant that changes sign, quartics with square roots in t.
const Schar kSchar[] = {
    {"x^3 - t x^2", ""},
    {"x^3 - t x^2", "t > 0"},
    {"t x^3 - 3x", ""},
    {"1/t x^3 - x", ""},
    {"(x - t)^2 (x + 1)", ""},
    {"x^4 - 2k x^2", ""},
    {"x^3 + t x^2 + x", ""},
    {"-1/4 x^4 + t x^2", "t >= 1"},
    {"x^3 - 3t^2 x + 2", ""},
    {"(x^2 - t)(x - 1)", ""},
    {"x^3/(t^2 + 1) - t x", ""},
    {"t x^4 - x^2", "t != 0"},
    {"x^4 - t x^3", ""},
};

// The term is read first because it yields the parameter's name, which the domain reader needs in
// order to recognise the parameter in the condition text.
Scharergebnis Untersuchen(const Schar& s) {
    const auto l = ScharTermLesen(s.term);
    EXPECT_TRUE(l.term) << s.term;
    const auto b = BereichLesen(s.bereich, l.parameter);
    EXPECT_TRUE(b.bereich) << s.bereich;
    return ScharUntersuchen(*l.term, l.parameter, *b.bereich);
}

// A missing bound leaves that side unbounded; an open bound excludes its own value. For a lower
// bound 0, t = 0 is excluded when the bound is open and included when it is closed. Points listed
// in ohne are excluded as well.
bool Enthaelt(const Abschnitt& a, const Algebraisch& t) {
    if (a.unten && (t < a.unten->wert || (a.unten->offen && t == a.unten->wert))) return false;
    if (a.oben && (t > a.oben->wert || (a.oben->offen && t == a.oben->wert))) return false;
    return std::none_of(a.ohne.begin(), a.ohne.end(), [&](const Algebraisch& o) { return o == t; });
}

TEST(ScharUntersuchung, EveryFormulaSatisfiesItsEquationIdenticallyInT) {
    for (const auto& s : kSchar) {
        SCOPED_TRACE(std::string(s.term) + " | " + s.bereich);
        const Scharergebnis e = Untersuchen(s);
        for (const Fall& fall : e.faelle) {
            if (fall.unbehandelt) continue;
            // A case with its own member (a special value of t) is checked against that member,
            // every other case against the general term.
            const Scharterm f = fall.glied ? *fall.glied : e.f;
            const Scharterm f1 = f.Ableitung(Variable::X), f2 = f1.Ableitung(Variable::X);
            for (const Stelle& n : fall.nullstellen) EXPECT_TRUE(Einsetzen(f, n.x).IstNull()) << n.x.Text('t', Schreibweise::Maschine);
            for (const Punkt& p : fall.punkte) {
                EXPECT_TRUE((Einsetzen(f, p.x) - p.y).IstNull());
                // A saddle point is checked against both f′ and f″, being a stationary point and
                // an inflection at once.
                if (p.art != Art::Wendepunkt) EXPECT_TRUE(Einsetzen(f1, p.x).IstNull());
                if (p.art == Art::Wendepunkt || p.art == Art::Sattelpunkt) EXPECT_TRUE(Einsetzen(f2, p.x).IstNull());
            }
        }
        // Each locus equation must vanish identically when x and y are replaced by the point's
        // coordinates as terms in t.
        for (const Ortskurve& o : e.ortskurven) EXPECT_TRUE(EinsetzenXY(o.gleichungF, o.x, o.y).IstNull())
            << OrtskurveGleichung(o, e.parameter, Schreibweise::Maschine);
        // A common point lies on every member, so f(x) − y must vanish as a term in t.
        for (const GemeinsamerPunkt& g : e.gemeinsamePunkte) EXPECT_TRUE((Einsetzen(e.f, g.x) - g.y).IstNull());
    }
}

// Every extreme and inflection point that moves with t lies on a locus of its kind, drawn over its
// case: the locus of x = ±1/√t, y = ∓2/√t is 2x + y = 0, found without eliminating t (it once had
// none, because the relation between x and y carries no t to eliminate).
TEST(ScharUntersuchung, EveryMovingPointHasItsLocus) {
    for (const auto& s : kSchar) {
        SCOPED_TRACE(std::string(s.term) + " | " + s.bereich);
        const Scharergebnis e = Untersuchen(s);
        for (const Fall& fall : e.faelle) {
            // Special values, unhandled cases and cases whose section is a single point are
            // skipped, since nothing moves along them.
            if (fall.sonderwert || fall.unbehandelt || fall.abschnitt.IstPunkt()) continue;
            for (const Punkt& p : fall.punkte) {
                // Points that neither depend on t nor carry a square root stand still and need no
                // locus.
                if (!p.x.a.Hat(Variable::T) && !p.x.HatWurzel()) continue;
                const bool gefunden = std::any_of(e.ortskurven.begin(), e.ortskurven.end(), [&](const Ortskurve& o) {
                    return o.art == p.art && EinsetzenXY(o.gleichungF, p.x, p.y).IstNull();
                });
                EXPECT_TRUE(gefunden) << ArtName(p.art) << " " << p.x.Text('t', Schreibweise::Maschine);
            }
        }
    }
}

// ---- the independent discussion of one member ----

struct Erwartet {
    std::vector<std::pair<Algebraisch, int>> nullstellen;
    std::vector<std::pair<Art, Algebraisch>> punkte;
};

// The sign of p just right of each of its zeros, from the sign at +∞ and the multiplicities.
std::vector<int> RechteVorzeichen(const std::vector<quadrova::exact::Nullstelle>& z, int lc) {
    // This walks from the largest zero down and relies on z being ascending. Right of the largest
    // zero the sign is lc, and each odd multiplicity flips it. For x²(x − 1) with lc 1: right of 1
    // the sign is +1, and right of 0 it is −1.
    std::vector<int> s(z.size());
    int v = lc;
    for (std::size_t i = z.size(); i-- > 0;) {
        s[i] = v;
        if (z[i].vielfachheit % 2 == 1) v = -v;
    }
    return s;
}

// Zeros and points of one member are derived only from the real zeros of g, g′ and g″, with no
// knowledge of the family.
Erwartet Mitglied(const Scharterm& g) {
    Erwartet e;
    const Scharterm g1 = g.Ableitung(Variable::X), g2 = g1.Ableitung(Variable::X);
    // Zeros are read from the numerator's integer coefficients in x.
    const auto koeff = [](const Scharterm& p) { return p.Zaehler().GanzeKoeffizienten(Variable::X); };
    for (auto& z : quadrova::exact::ReelleNullstellen(koeff(g))) e.nullstellen.emplace_back(z.x, z.vielfachheit);
    const auto lc = [](const Scharterm& p) { return sgn(*p.Koeffizient(Variable::X, p.Grad(Variable::X)).AlsZahl()); };
    // A derivative without x has no zeros to isolate.
    if (g1.Hat(Variable::X)) {
        const auto z1 = quadrova::exact::ReelleNullstellen(koeff(g1));
        const auto rechts = RechteVorzeichen(z1, lc(g1));
        for (std::size_t i = 0; i < z1.size(); ++i) {
            // An odd multiplicity means f′ changes sign there; equal signs on both sides give a
            // saddle. For x³, f′ = 3x² has 0 as a double zero, with + on both sides, so 0 is a
            // saddle point.
            const int links = z1[i].vielfachheit % 2 == 1 ? -rechts[i] : rechts[i];
            const Art art = links == rechts[i] ? Art::Sattelpunkt : (links < 0 ? Art::Tiefpunkt : Art::Hochpunkt);
            e.punkte.emplace_back(art, z1[i].x);
        }
    }
    // Only odd-multiplicity zeros of f″ where f′ ≠ 0 are inflection points here; where f′ also
    // vanishes, the point is already listed as a saddle.
    if (g2.Hat(Variable::X))
        for (auto& z : quadrova::exact::ReelleNullstellen(koeff(g2)))
            if (z.vielfachheit % 2 == 1 && quadrova::exact::VorzeichenBei(koeff(g1), z.x) != 0)
                e.punkte.emplace_back(Art::Wendepunkt, z.x);
    // Sorting by x puts the points in the order of the case's own list, which Vergleichen compares
    // entry by entry.
    std::sort(e.punkte.begin(), e.punkte.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return e;
}

void Vergleichen(const Fall& fall, const mpq_class& t, const Scharterm& glied, bool allgemein) {
    SCOPED_TRACE("t = " + t.get_str());
    const Erwartet soll = Mitglied(glied);
    // A case that brings its own member has its formulas evaluated at 0 instead of at t.
    const mpq_class bei = allgemein ? t : mpq_class(0);
    std::vector<std::pair<Algebraisch, int>> ist;
    for (const Stelle& n : fall.nullstellen) ist.emplace_back(*n.x.Bei(bei), n.vielfachheit);
    // Zeros and points are compared one by one only when the case leaves nothing open; the degree
    // is always compared.
    if (fall.offen.empty()) {
        ASSERT_EQ(ist.size(), soll.nullstellen.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_TRUE(ist[i].first == soll.nullstellen[i].first) << i;
            EXPECT_EQ(ist[i].second, soll.nullstellen[i].second) << i;
        }
        ASSERT_EQ(fall.punkte.size(), soll.punkte.size());
        for (std::size_t i = 0; i < fall.punkte.size(); ++i) {
            EXPECT_EQ(fall.punkte[i].art, soll.punkte[i].first) << i;
            EXPECT_TRUE(*fall.punkte[i].x.Bei(bei) == soll.punkte[i].second) << i;
        }
    }
    EXPECT_EQ(fall.grad, glied.Grad(Variable::X));
}

TEST(ScharUntersuchung, EachCaseAgreesWithTheMembersOwnDiscussionOnTheWholeCase) {
    for (const auto& s : kSchar) {
        SCOPED_TRACE(std::string(s.term) + " | " + s.bereich);
        const Scharergebnis e = Untersuchen(s);
        ASSERT_FALSE(e.faelle.empty());
        // values k/8 from -6 to 6 and the cases' own probes: each defined value in exactly one case
        std::vector<mpq_class> werte;
        // These are t = −6 to 6 in steps of 1/8. canonicalize is needed because mpq_class built
        // from two integers is not reduced; 4/8 becomes 1/2, so comparisons and printing see the
        // reduced fraction.
        for (int k = -48; k <= 48; ++k) werte.emplace_back(k, 8);
        for (auto& w : werte) w.canonicalize();
        for (const mpq_class& t : werte) {
            const auto glied = e.f.Bei(Variable::T, t);
            // glied is empty when the member is undefined at t, as at t = 0 for "1/t x^3 - x".
            // Such values, like values outside the domain, must fall in no case.
            const bool imBereich = e.bereich.Enthaelt(t) && glied.has_value();
            const Algebraisch ta = quadrova::exact::AusBruch(t);
            const Fall* treffer = nullptr;
            int anzahl = 0;
            for (const Fall& f : e.faelle)
                if (Enthaelt(f.abschnitt, ta)) treffer = &f, ++anzahl;
            ASSERT_EQ(anzahl, imBereich ? 1 : 0) << t.get_str();
            if (!imBereich || treffer->unbehandelt) continue;
            Vergleichen(*treffer, t, treffer->glied ? *treffer->glied : *glied, !treffer->glied);
        }
    }
}

// For x³ − t x², f′ = 3x² − 2tx vanishes at 2t/3, and f(2t/3) = 8t³/27 − 4t³/9 = −4t³/27. Putting
// t = 3x/2 gives the locus y = −x³/2, and t > 0 gives x > 0. P(3|0) requires 27 − 9t = 0, so t =
// 3.
TEST(ScharUntersuchung, TheTextbookExampleGivesTheFormulasOfTheBook) {
    const Scharergebnis e = Untersuchen({"x^3 - t x^2", "t > 0"});
    ASSERT_EQ(e.faelle.size(), 1U);
    const Fall& f = e.faelle.front();
    EXPECT_EQ(BedingungText(f.abschnitt, 't', Schreibweise::Maschine), "t > 0");
    ASSERT_EQ(f.punkte.size(), 3U);
    EXPECT_EQ(f.punkte[2].art, Art::Tiefpunkt);
    EXPECT_EQ(f.punkte[2].x.Text('t', Schreibweise::Maschine), "2*t/3");
    EXPECT_EQ(f.punkte[2].y.Text('t', Schreibweise::Maschine), "-4*t^3/27");
    const auto tief = std::find_if(e.ortskurven.begin(), e.ortskurven.end(),
                                   [](const Ortskurve& o) { return o.art == Art::Tiefpunkt; });
    ASSERT_NE(tief, e.ortskurven.end());
    EXPECT_EQ(OrtskurveGleichung(*tief, 't', Schreibweise::Maschine), "y = -1/2*x^3");
    EXPECT_EQ(OrtskurveBereich(*tief, Schreibweise::Maschine), "x > 0");
    const Bedingungsantwort p = BedingungLoesen(e, "P(3|0)");
    ASSERT_EQ(p.loesungen.size(), 1U);
    EXPECT_EQ(ZahlText(p.loesungen[0], Schreibweise::Maschine), "3");
}

TEST(ScharUntersuchung, ConditionsOnTAreSolvedExactlyWithinTheDomain) {
    struct Fall {
        Schar schar;
        const char* bedingung;
        std::vector<const char*> loesungen;
    };
    // Worked checks: for x^4 − 2k x^2, P(2|−8) gives 16 − 8k = −8, so k = 3. For x^3 − t^2 x,
    // P(2|0) gives 8 − 2t^2 = 0, so t = ±2, and the domain t < 0 keeps −2.
    const Fall faelle[] = {
        {{"x^3 - t x^2", ""}, "f'(1) = 0", {"3/2"}},
        {{"x^3 - t x^2", ""}, "P(3|0)", {"3"}},
        {{"x^4 - 2k x^2", "k > 0"}, "P(2|-8)", {"3"}},
        {{"x^4 - 2k x^2", ""}, "f''(1) = 0", {"3"}},
        {{"t x^3 - 3x", ""}, "f(1) = t^0 - 4", {}},
        {{"t x^3 - 3x", "t > 0"}, "f(2) = 2", {"1"}},
        {{"x^3 - t^2 x", "t < 0"}, "P(2|0)", {"-2"}},
        {{"x^3 - t^2 x", ""}, "P(2|0)", {"-2", "2"}},
        {{"x^2 - t", ""}, "P(0|-2)", {"2"}},
        {{"x^3 - 2t x", ""}, "f'(1) = 1", {"1"}},
        {{"x^2 - t^2", ""}, "f(0) = -2", {"-sqrt(2)", "sqrt(2)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.schar.term) + " " + f.bedingung);
        const Scharergebnis e = Untersuchen(f.schar);
        const Bedingungsantwort a = BedingungLoesen(e, f.bedingung);
        // Only the case "f(1) = t^0 - 4" contains '^' here, and it must be rejected with an error.
        if (std::string(f.bedingung).find('^') != std::string::npos) {
            EXPECT_FALSE(a.fehler.empty()); // the value side is a number, never a term in t
            continue;
        }
        ASSERT_TRUE(a.fehler.empty()) << a.fehler;
        ASSERT_EQ(a.loesungen.size(), f.loesungen.size());
        for (std::size_t i = 0; i < a.loesungen.size(); ++i) {
            EXPECT_EQ(ZahlText(a.loesungen[i], Schreibweise::Maschine), f.loesungen[i]);
            // substituted back, the equation holds
            if (const auto q = quadrova::exact::AlsBruch(a.loesungen[i])) {
                const auto wert = a.gleichung.Bei(Variable::T, *q);
                ASSERT_TRUE(wert);
                EXPECT_TRUE(wert->IstNull());
            }
        }
    }
}

TEST(ScharUntersuchung, SpecialValuesAreDiscussedAsMembers) {
    const Scharergebnis e = Untersuchen({"x^3 - t x^2", ""});
    // At t = 0 the member is x³, whose only stationary point, 0, is a double zero of f′ and hence
    // a saddle; the report must introduce that member by name.
    const auto null = std::find_if(e.faelle.begin(), e.faelle.end(), [](const Fall& f) { return f.sonderwert && *f.sonderwert == 0; });
    ASSERT_NE(null, e.faelle.end());
    ASSERT_EQ(null->punkte.size(), 1U);
    EXPECT_EQ(null->punkte[0].art, Art::Sattelpunkt);
    EXPECT_NE(ScharBericht(e).find("Für t = 0 ist f_0(x) = x³:"), std::string::npos);
}

} // namespace
