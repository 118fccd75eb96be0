// Every generated function against its claims: the properties it lists are decided again by the
// independent check (plain GMP, tests/task_generator/independent_check.h), its term is read back by
// the school term reader, its points keep the bounds, no two functions of a set share a shape.

#include "independent_check.h"

#include "core/school_term.h"
#include "task_generator/canonical_form.h"
#include "task_generator/generator.h"
#include "task_generator/random_draw.h"
#include "task_generator/term_text.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

using namespace quadrova::aufgaben;
using quadrova::testing::GleicheForm;
using quadrova::testing::InnerhalbDerGrenzen;
using quadrova::testing::UnabhaengigeEigenschaften;
using E = Eigenschaft;

// One parametrised request: an optional degree or level, the properties asked for, and anzahl
// tasks in each of gruppen groups. The test expects at most anzahl · gruppen tasks.
struct Fall {
    const char* name;
    std::optional<int> grad;
    std::optional<Niveau> niveau;
    std::vector<Eigenschaft> eigenschaften;
    int anzahl = 4;
    int gruppen = 1;
};

// Level cases leave the degree open and ask for no property. Degree cases name properties that
// every generated function must show. Each is checked against the independent check, not against
// the generator's own claims.
const Fall kFaelle[] = {
    {"leicht", std::nullopt, Niveau::Leicht, {}},
    {"mittel", std::nullopt, Niveau::Mittel, {}, 6},
    {"abitur", std::nullopt, Niveau::Abitur, {}, 4, 2},
    {"parabel_ganz", 2, std::nullopt, {E::GanzzahligeNullstellen, E::GanzzahligeExtrempunkte}},
    {"parabel_achse", 2, std::nullopt, {E::Achsensymmetrisch}},
    {"kubisch_wende_extrem", 3, std::nullopt, {E::GanzzahligeExtrempunkte, E::GanzzahligeWendepunkte}},
    {"kubisch_punkt", 3, std::nullopt, {E::Punktsymmetrisch, E::GanzzahligeExtrempunkte}},
    {"kubisch_sattel", 3, std::nullopt, {E::Sattelpunkt}, 2},
    {"quartisch_achse_wende", 4, std::nullopt, {E::Achsensymmetrisch, E::GanzzahligeWendepunkte}},
    {"quartisch_sattel_ganz", 4, std::nullopt, {E::Sattelpunkt, E::GanzzahligeKoeffizienten}},
    {"quartisch_doppelt_nullstellen", 4, std::nullopt, {E::DoppelteNullstelle, E::GanzzahligeNullstellen}},
    {"quintisch_punkt_sattel", 5, std::nullopt, {E::Punktsymmetrisch, E::Sattelpunkt}},
    {"quintisch_extrem", 5, std::nullopt, {E::GanzzahligeExtrempunkte}},
    {"quintisch_nullstellen", 5, std::nullopt, {E::GanzzahligeNullstellen}},
    {"mittel_gruppen", std::nullopt, Niveau::Mittel, {}, 4, 2},
};

// The names as a set, so the generator's claims compare with the independent check's strings
// regardless of order; a repeated property collapses to one entry.
std::set<std::string> Namen(const std::vector<Eigenschaft>& v) {
    std::set<std::string> s;
    for (Eigenschaft e : v) s.insert(std::string(Name(e)));
    return s;
}

// Each instance takes one case and one seed.
class Generator : public ::testing::TestWithParam<std::tuple<Fall, std::uint64_t>> {};

TEST_P(Generator, JedeFunktionHatIhreEigenschaften) {
    const auto& [fall, seed] = GetParam();
    Auftrag a;
    a.grad = fall.grad;
    a.niveau = fall.niveau;
    a.eigenschaften = fall.eigenschaften;
    a.anzahl = fall.anzahl;
    a.gruppen = fall.gruppen;
    a.seed = seed;
    const Erzeugung e = Erzeugen(a);
    ASSERT_FALSE(e.abgelehnt) << e.meldungen.front();
    ASSERT_FALSE(e.aufgaben.empty());
    // Falling short is allowed only with an explaining message: "abitur" asks 4 · 2 = 8 tasks, so
    // 7 tasks need a note in meldungen.
    if (e.aufgaben.size() < static_cast<std::size_t>(a.anzahl * a.gruppen)) {
        EXPECT_FALSE(e.meldungen.empty());
    }
    for (std::size_t i = 0; i < e.aufgaben.size(); ++i) {
        const Aufgabe& t = e.aufgaben[i];
        // Every failure below carries the term, so a failing seed names its function.
        SCOPED_TRACE(t.term);
        // The term reads back to the same polynomial.
        const auto gelesen = quadrova::SchulTermLesen(t.term);
        ASSERT_TRUE(gelesen.polynom.has_value());
        // Exact rational comparison, lowest power first: printing and reading must round-trip
        // without loss.
        EXPECT_EQ(gelesen.polynom->Koeffizienten(), t.f);
        // The claims are exactly the properties the independent check finds, and include the request.
        const std::set<std::string> unabhaengig = UnabhaengigeEigenschaften(t.f);
        // Equality, not inclusion: a property the function has but does not claim fails as much as
        // a false claim.
        EXPECT_EQ(Namen(t.eigenschaften), unabhaengig);
        // Both the task's own request and the case's request must be found by the independent
        // check.
        for (Eigenschaft v : t.verlangt) EXPECT_TRUE(unabhaengig.count(std::string(Name(v))) == 1) << Name(v);
        for (Eigenschaft v : fall.eigenschaften) EXPECT_TRUE(unabhaengig.count(std::string(Name(v))) == 1) << Name(v);
        if (fall.grad) {
            // With coefficients lowest power first, size − 1 is the degree, e.g. four entries for
            // a cubic.
            EXPECT_EQ(static_cast<int>(t.f.size()) - 1, *fall.grad);
        }
        // The y-intercept and the real zeros of f, f′ and f″ must fit the request's coordinate
        // bound.
        EXPECT_TRUE(InnerhalbDerGrenzen(t.f, a.koordinaten));
        // Each task is compared with every earlier one across both groups, so no shape may repeat
        // anywhere in the set.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(GleicheForm(e.aufgaben[j].f, t.f)) << e.aufgaben[j].term;
    }
}

// 15 cases × 3 seeds give 45 instances, each named by case and seed, e.g. kubisch_sattel_2026.
INSTANTIATE_TEST_SUITE_P(Faelle, Generator,
                         ::testing::Combine(::testing::ValuesIn(kFaelle), ::testing::Values(1U, 2U, 2026U)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The independent check itself, on functions whose properties are known by hand.
TEST(UnabhaengigePruefung, KennteBeispiele) {
    // Hand-checked polynomials with the exact set of names each must give; any name not listed
    // must not appear.
    const std::pair<const char*, std::set<std::string>> faelle[] = {
        // zeros 0, 0, 3; H(0|0), T(2|−4); W(1|−2)
        {"x^3 - 3x^2", {"ganzzahlige_koeffizienten", "ganzzahlige_nullstellen", "doppelte_nullstelle",
                        "ganzzahlige_extrempunkte", "ganzzahlige_wendepunkte"}},
        // a saddle at the origin, no extreme point
        {"x^3", {"ganzzahlige_koeffizienten", "ganzzahlige_nullstellen", "doppelte_nullstelle", "sattelpunkt",
                 "ganzzahlige_wendepunkte", "punktsymmetrisch"}},
        // zeros 0, ±2√2; H(0|0), T(±2|−4); W(±2/√3 | −20/9)
        {"1/4x^4 - 2x^2", {"achsensymmetrisch", "doppelte_nullstelle", "ganzzahlige_extrempunkte"}},
        // extreme points at ±1/√3
        {"x^3 - x", {"ganzzahlige_koeffizienten", "ganzzahlige_nullstellen", "ganzzahlige_wendepunkte", "punktsymmetrisch"}},
        // no real zero: its zeros are not all real and whole; T(0|1)
        {"x^2 + 1", {"ganzzahlige_koeffizienten", "achsensymmetrisch", "ganzzahlige_extrempunkte"}},
        // f' = (x − 1)²(x + 2)·… : 1/4x^4 − 3/2x^2 + 2x has a saddle at 1 and T(−2|−6)
        {"1/4x^4 - 3/2x^2 + 2x", {"sattelpunkt", "ganzzahlige_extrempunkte"}},
    };
    // The same expectation binds the independent check and the generator's own EigenschaftenVon.
    // The two must agree on known cases before the parametrised test compares them on random ones.
    for (const auto& [term, erwartet] : faelle) {
        const auto f = quadrova::SchulTermLesen(term).polynom->Koeffizienten();
        EXPECT_EQ(UnabhaengigeEigenschaften(f), erwartet) << term;
        EXPECT_EQ(Namen(EigenschaftenVon(f)), erwartet) << term;
    }
    // x^3 − 3x^2 has zeros 0 and 3 and T(2|−4): every point fits ±4, but −4 breaks ±3.
    EXPECT_TRUE(InnerhalbDerGrenzen(quadrova::SchulTermLesen("x^3 - 3x^2").polynom->Koeffizienten(), 4));
    EXPECT_FALSE(InnerhalbDerGrenzen(quadrova::SchulTermLesen("x^3 - 3x^2").polynom->Koeffizienten(), 3));
    // The y-intercept −17 alone exceeds ±4.
    EXPECT_FALSE(InnerhalbDerGrenzen(quadrova::SchulTermLesen("x^2 - 17").polynom->Koeffizienten(), 4));
}

TEST(Generator, EinSeedGibtDieselbenAufgabenZweiGruppenVerschiedene) {
    Auftrag a;
    a.niveau = Niveau::Mittel;
    a.seed = 99;
    a.gruppen = 2;
    const Erzeugung e1 = Erzeugen(a);
    const Erzeugung e2 = Erzeugen(a);
    // Here, two groups at level Mittel yield 10 tasks: group A in the first five, group B in the
    // next five, as the loop below indexes them.
    ASSERT_EQ(e1.aufgaben.size(), 10U);
    std::vector<std::string> t1, t2;
    for (const auto& t : e1.aufgaben) t1.push_back(t.term);
    for (const auto& t : e2.aufgaben) t2.push_back(t.term);
    // Two runs with seed 99 must give the same terms in the same order.
    EXPECT_EQ(t1, t2);
    a.seed = 100;
    std::vector<std::string> t3;
    for (const auto& t : Erzeugen(a).aufgaben) t3.push_back(t.term);
    // Seed 100 must change at least one term.
    EXPECT_NE(t1, t3);
    // Group B holds other functions than group A, task by task of the same degree and request.
    for (int i = 0; i < 5; ++i) {
        const Aufgabe& x = e1.aufgaben[static_cast<std::size_t>(i)];
        const Aufgabe& y = e1.aufgaben[static_cast<std::size_t>(i + 5)];
        EXPECT_EQ(x.gruppe, 'A');
        EXPECT_EQ(y.gruppe, 'B');
        EXPECT_EQ(x.f.size(), y.f.size());
        EXPECT_EQ(x.verlangt, y.verlangt);
        EXPECT_FALSE(GleicheForm(x.f, y.f));
    }
}

TEST(Generator, GleicheFormNurWennErlaubt) {
    Auftrag a;
    a.grad = 3;
    a.eigenschaften = {E::GanzzahligeNullstellen, E::GanzzahligeKoeffizienten};
    a.anzahl = 20;
    a.seed = 5;
    const Erzeugung ohne = Erzeugen(a);
    a.gleicheFormErlaubt = true;
    const Erzeugung mit = Erzeugen(a);
    // Few cubic shapes with whole zeros keep their points within ±10; copies of them are many.
    EXPECT_LT(ohne.aufgaben.size(), 20U);
    // Falling short must come with a message.
    EXPECT_FALSE(ohne.meldungen.empty());
    EXPECT_EQ(mit.aufgaben.size(), 20U);
    bool kopie = false;
    for (std::size_t i = 0; i < mit.aufgaben.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            kopie = kopie || GleicheForm(mit.aufgaben[j].f, mit.aufgaben[i].f);
            // Allowing the same shape permits shifted or stretched copies, but never two identical
            // coefficient lists.
            EXPECT_NE(mit.aufgaben[j].f, mit.aufgaben[i].f);
        }
    // At least one pair must share a shape, or the option was never exercised.
    EXPECT_TRUE(kopie);
}

// A request no polynomial can meet: its degree, its properties, and a phrase that the single
// rejection message must contain.
struct Unmoeglich {
    int grad;
    std::vector<Eigenschaft> e;
    const char* satzteil;
};

TEST(Generator, UnmoeglichesWirdVorDerSucheAbgelehnt) {
    // Algebra alone rules these out. An odd cubic ax^3 + bx has a double zero only when b = 0, and
    // then its one critical point is a saddle. An even quartic's f′ = 4ax^3 + 2bx has a double
    // zero only when b = 0, and then x = 0 is an extreme point.
    const Unmoeglich faelle[] = {
        {2, {E::GanzzahligeWendepunkte}, "hat keinen Wendepunkt"},
        {2, {E::Sattelpunkt}, "hat keinen Sattelpunkt"},
        {4, {E::Punktsymmetrisch}, "nicht punktsymmetrisch"},
        {3, {E::Achsensymmetrisch}, "nicht achsensymmetrisch"},
        {4, {E::Achsensymmetrisch, E::Punktsymmetrisch}, "Nullfunktion"},
        {4, {E::Achsensymmetrisch, E::Sattelpunkt}, "keinen Sattelpunkt"},
        {3, {E::Punktsymmetrisch, E::DoppelteNullstelle, E::GanzzahligeExtrempunkte}, "keinen Extrempunkt"},
    };
    for (const auto& f : faelle) {
        Auftrag a;
        a.grad = f.grad;
        a.eigenschaften = f.e;
        const Erzeugung e = Erzeugen(a);
        EXPECT_TRUE(e.abgelehnt);
        EXPECT_TRUE(e.aufgaben.empty());
        // kandidaten 0 shows that the rejection comes before any candidate is drawn.
        EXPECT_EQ(e.kandidaten, 0);
        ASSERT_EQ(e.meldungen.size(), 1U);
        EXPECT_NE(e.meldungen[0].find(f.satzteil), std::string::npos) << e.meldungen[0];
    }
}

// g = c·f(s(x − h)) − 5 with s = −1, h = 2 and c = 3. The constant −5 does not count above degree
// 2, so both checks see one shape.
TEST(Generator, FormIstUnterVerschiebenStreckenSpiegelnGleich) {
    // f = 1/4x^4 - x^3 + 2x, and 3·f(−(x − 2)) − 5 expanded by the reader.
    const Koeffizienten f{0, 2, 0, -1, mpq_class(1, 4)};
    const auto g = quadrova::SchulTermLesen("3·(1/4(2-x)^4 - (2-x)^3 + 2(2-x)) - 5");
    ASSERT_TRUE(g.polynom);
    EXPECT_EQ(Form(f), Form(g.polynom->Koeffizienten()));
    EXPECT_TRUE(GleicheForm(f, g.polynom->Koeffizienten()));
    // Changing 2x to 3x alters a coefficient that no shift, stretch or mirror can reach.
    const auto h = quadrova::SchulTermLesen("1/4x^4 - x^3 + 3x");
    EXPECT_NE(Form(f), Form(h.polynom->Koeffizienten()));
    EXPECT_FALSE(GleicheForm(f, h.polynom->Koeffizienten()));
    // Parabolas keep their height apart.
    EXPECT_NE(Form({-1, 0, 1}), Form({-4, 0, 1}));
    // 2x^2 − 2 is 2·(x^2 − 1): a stretch by 2, height included.
    EXPECT_EQ(Form({-1, 0, 1}), Form({-2, 0, 2}));
}

// Coefficients lowest power first; each printed text must also read back to the same list.
TEST(Schreibweise, WieImSchulbuch) {
    const std::pair<Koeffizienten, const char*> faelle[] = {
        {{27, -9, -3, 1}, "x^3 - 3x^2 - 9x + 27"},
        {{0, 0, -2, 0, mpq_class(1, 4)}, "1/4x^4 - 2x^2"},
        {{0, 3, 0, mpq_class(-1, 3)}, "-1/3x^3 + 3x"},
        {{mpq_class(-7, 2), -1, 0, 0, 0, -1}, "-x^5 - x - 7/2"},
        {{1, 0, 1}, "x^2 + 1"},
    };
    for (const auto& [f, text] : faelle) {
        EXPECT_EQ(Schreibweise(f), text);
        EXPECT_EQ(quadrova::SchulTermLesen(text).polynom->Koeffizienten(), f);
    }
}

TEST(Wuerfel, FolgtDerFestgelegtenFolgeUndBleibtImBereich) {
    // The C++ standard fixes the 10000th number of mt19937_64 with the default seed.
    Wuerfel w(5489U);
    std::uint64_t x = 0;
    for (int i = 0; i < 10000; ++i) x = w.Roh();
    EXPECT_EQ(x, 9981545732273789042ULL);
    // Bounded draws: within the range, every value taken, a power-of-two width straight from the bits.
    Wuerfel a(1), b(1);
    std::set<std::int64_t> gesehen;
    for (int i = 0; i < 2000; ++i) {
        // 2000 draws in [−3; 3] must each stay in range and together hit all 7 values.
        const std::int64_t z = a.Zahl(-3, 3);
        EXPECT_GE(z, -3);
        EXPECT_LE(z, 3);
        gesehen.insert(z);
    }
    EXPECT_EQ(gesehen.size(), 7U);
    Wuerfel c(42), d(42);
    // Zahl(0, 15) has width 16, a power of two, so from equal seeds it must equal the low four
    // bits of the raw draw, with no rejection or rescaling.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(static_cast<std::uint64_t>(c.Zahl(0, 15)), d.Roh() % 16);
    (void)b;
}

} // namespace
