/*
 * Turns an order (Auftrag) into sets of polynomial tasks. Unmoeglich rejects orders whose ranges
 * or degree and property combinations cannot be met. VorgabeFuer derives each task's degree,
 * required properties and bounds from the level and the task index. Erzeugen then searches through
 * Suchen, which tries the construction ways in rotation and drops candidates of the wrong degree,
 * with a used shape, or failing Pruefen. The set of used shapes is shared across all groups.
 * Failed degree and property keys are remembered and skipped, and their messages are reported only
 * when the set stays short.
 */
#include "task_generator/generator.h"

#include "task_generator/canonical_form.h"
#include "task_generator/construction.h"
#include "task_generator/random_draw.h"
#include "task_generator/term_text.h"

#include "core/number_text.h"

#include <algorithm>
#include <set>

namespace quadrova::aufgaben {

namespace {

// Candidates tried for one task before the search gives up on it.
constexpr int kVersuche = 3000;

bool Hat(const std::vector<Eigenschaft>& v, Eigenschaft e) {
    return std::find(v.begin(), v.end(), e) != v.end();
}

void Dazu(std::vector<Eigenschaft>& v, Eigenschaft e) {
    if (!Hat(v, e)) v.push_back(e);
}

std::string GradText(int n) {
    // '0' + n yields a single digit, which holds here because degrees reaching this point lie from
    // 2 to 5.
    return std::string(1, static_cast<char>('0' + n)) + ". Grades";
}

// Why no polynomial of degree n has all of v, as a German sentence; empty when some may.
std::optional<std::string> UnmoeglichFuer(int n, const std::vector<Eigenschaft>& v) {
    if (n < 2 || n > 5) return "Der Grad muss zwischen 2 und 5 liegen.";
    const bool achs = Hat(v, Eigenschaft::Achsensymmetrisch);
    const bool punkt = Hat(v, Eigenschaft::Punktsymmetrisch);
    if (achs && punkt)
        return std::string("Nur die Nullfunktion ist zugleich achsensymmetrisch und punktsymmetrisch; "
                           "eine Funktion ") + GradText(n) + " kann nicht beides sein.";
    if (achs && n % 2 == 1)
        return "Eine achsensymmetrische ganzrationale Funktion hat nur gerade Potenzen von x; eine Funktion " +
               GradText(n) + " kann nicht achsensymmetrisch sein.";
    if (punkt && n % 2 == 0)
        return "Eine punktsymmetrische ganzrationale Funktion hat nur ungerade Potenzen von x; eine Funktion " +
               GradText(n) + " kann nicht punktsymmetrisch sein.";
    if (n == 2 && Hat(v, Eigenschaft::GanzzahligeWendepunkte))
        return std::string("Eine Funktion 2. Grades hat keinen Wendepunkt, denn ihre zweite Ableitung ist konstant.");
    if (n == 2 && Hat(v, Eigenschaft::Sattelpunkt))
        return std::string("Eine Funktion 2. Grades hat keinen Sattelpunkt, denn ihre zweite Ableitung ist konstant.");
    if (n == 4 && achs && Hat(v, Eigenschaft::Sattelpunkt))
        return std::string("Eine achsensymmetrische Funktion 4. Grades hat keinen Sattelpunkt: "
                           "f'(x) = 4ax³ + 2bx hat keine doppelte Nullstelle, die nicht dreifach ist.");
    if (n == 3 && punkt && Hat(v, Eigenschaft::DoppelteNullstelle) && Hat(v, Eigenschaft::GanzzahligeExtrempunkte))
        return std::string("Eine punktsymmetrische Funktion 3. Grades mit doppelter Nullstelle ist f(x) = ax³ "
                           "und hat keinen Extrempunkt.");
    return std::nullopt;
}

// An explicit degree wins, then the level's degrees; with neither, 4 when axial symmetry is asked,
// since odd degrees are excluded for it, else 3.
std::vector<int> Grade(const Auftrag& a, std::optional<Niveau> n) {
    if (a.grad) return {*a.grad};
    if (n == Niveau::Leicht) return {3};
    if (n == Niveau::Mittel) return {3, 4};
    if (n == Niveau::Abitur) return {4, 5};
    if (Hat(a.eigenschaften, Eigenschaft::Achsensymmetrisch)) return {4};
    return {3};
}

// With properties but no level the result is empty, so VorgabeFuer sets no level bounds and adds
// no properties.
std::optional<Niveau> WirksamesNiveau(const Auftrag& a) {
    if (a.niveau) return a.niveau;
    if (a.eigenschaften.empty()) return Niveau::Mittel;
    return std::nullopt;
}

// »ganzzahlige Extrempunkte«, »Sattelpunkt« und »doppelte Nullstelle«
std::string Liste(const std::vector<Eigenschaft>& v) {
    std::string t;
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (const auto& n : kEigenschaften)
            if (n.e == v[i]) t += (i == 0 ? "" : i + 1 == v.size() ? " und " : ", ") + ("»" + std::string(n.text) + "«");
    }
    return t;
}

std::string Schluessel(const Aufgabenvorgabe& v) {
    // VorgabeFuer sorts verlangt, so equal property sets of one degree give equal keys.
    std::string s(1, static_cast<char>('0' + v.grad));
    for (Eigenschaft e : v.verlangt) s += "," + std::string(Name(e));
    return s;
}

// One task of the given degree and properties whose shape the set does not hold yet, or none
// within kVersuche candidates.
std::optional<Aufgabe> Suchen(Wuerfel& w, const Auftrag& a, const Aufgabenvorgabe& av, std::set<Koeffizienten>& formen,
                              long& kandidaten) {
    const Vorgabe v{av.grad, av.verlangt, av.grenzen};
    const std::vector<Bauweise> wege = Bauweisen(v);
    // The first way is drawn, then the ways rotate: with three ways and start 1 the order is 1, 2,
    // 0, 1, …
    const auto start = static_cast<std::size_t>(w.Zahl(0, static_cast<std::int64_t>(wege.size()) - 1));
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const Bauweise b = wege[(start + static_cast<std::size_t>(versuch)) % wege.size()];
        const auto f = Kandidat(w, v, b);
        ++kandidaten;
        // Failed builds and candidates of another degree still count in kandidaten.
        if (!f || Grad(*f) != v.grad) continue;
        // With gleicheFormErlaubt the whole coefficient list is the key, so only identical
        // functions are rejected.
        Koeffizienten form = a.gleicheFormErlaubt ? *f : Form(*f);
        if (formen.count(form) != 0) continue;
        auto befund = Pruefen(*f, v.verlangt, v.grenzen);
        if (!befund) continue;
        // The shape is stored only after Pruefen passes, so a rejected candidate leaves its shape
        // free for later draws.
        formen.insert(std::move(form));
        Aufgabe t;
        t.f = *f;
        t.term = Schreibweise(*f);
        t.verlangt = v.verlangt;
        // The properties Pruefen reports are kept beside the ones that were asked for.
        t.eigenschaften = std::move(befund->eigenschaften);
        return t;
    }
    return std::nullopt;
}

} // namespace

std::optional<Niveau> NiveauAusName(std::string_view name) {
    for (const auto& n : kNiveaus)
        if (n.name == name) return n.n;
    return std::nullopt;
}

Aufgabenvorgabe VorgabeFuer(const Auftrag& a, int i) {
    Aufgabenvorgabe v;
    // Only koordinaten comes from the order; the other bounds keep their defaults unless the level
    // sets them.
    v.grenzen.koordinaten = a.koordinaten;
    v.verlangt = a.eigenschaften;
    const std::optional<Niveau> niveau = WirksamesNiveau(a);
    // Leicht forces whole coefficients and whole zeros and limits denominators to 1.
    if (niveau == Niveau::Leicht) {
        Dazu(v.verlangt, Eigenschaft::GanzzahligeKoeffizienten);
        Dazu(v.verlangt, Eigenschaft::GanzzahligeNullstellen);
        v.grenzen.nennerMax = 1;
    } else if (niveau == Niveau::Mittel) {
        v.grenzen.punktnennerMax = 4;
        v.grenzen.wurzelgradMax = 2;
        v.grenzen.irrationalMax = 2;
    } else if (niveau == Niveau::Abitur) {
        Dazu(v.verlangt, Eigenschaft::GanzzahligeExtrempunkte);
        v.grenzen.wurzelgradMax = 2;
    }
    // A level's degrees, without those the properties asked for exclude.
    std::vector<int> grade;
    for (int n : Grade(a, niveau))
        if (!UnmoeglichFuer(n, v.verlangt)) grade.push_back(n);
    // None of the level's degrees allows them (leicht and achsensymmetrisch): another one that does.
    if (grade.empty() && !a.grad)
        for (int n : {3, 4, 5, 2})
            if (grade.empty() && !UnmoeglichFuer(n, v.verlangt)) grade.push_back(n);
    // No degree survives only when a fixed degree is excluded; the unfiltered list still sets
    // v.grad, and Unmoeglich rejects that order.
    if (grade.empty()) grade = Grade(a, niveau);
    // With degrees {4, 5}, task 5 gets 5 % 2 = 1, degree 5.
    v.grad = grade[static_cast<std::size_t>(i) % grade.size()];
    // Abitur: a saddle point and a double zero take turns, unless one of them is asked for.
    if (niveau == Niveau::Abitur && !Hat(v.verlangt, Eigenschaft::Sattelpunkt) &&
        !Hat(v.verlangt, Eigenschaft::DoppelteNullstelle)) {
        std::vector<Eigenschaft> wahl;
        for (Eigenschaft e : {Eigenschaft::Sattelpunkt, Eigenschaft::DoppelteNullstelle}) {
            auto mit = v.verlangt;
            mit.push_back(e);
            if (!UnmoeglichFuer(v.grad, mit)) wahl.push_back(e);
        }
        // The choice advances once per pass through the degrees: with two degrees and both
        // allowed, tasks 0 and 1 get Sattelpunkt, tasks 2 and 3 DoppelteNullstelle.
        if (!wahl.empty()) v.verlangt.push_back(wahl[static_cast<std::size_t>(i / static_cast<int>(grade.size())) % wahl.size()]);
    }
    // The sort makes Schluessel independent of the order in which properties were added.
    std::sort(v.verlangt.begin(), v.verlangt.end());
    return v;
}

std::optional<std::string> Unmoeglich(const Auftrag& a) {
    if (a.grad && (*a.grad < 2 || *a.grad > 5)) return "Der Grad muss zwischen 2 und 5 liegen.";
    if (a.anzahl < 1 || a.anzahl > kAnzahlMax)
        return "Die Anzahl der Aufgaben muss zwischen 1 und " + Str(kAnzahlMax) + " liegen.";
    if (a.gruppen < 1 || a.gruppen > kGruppenMax) return "Es gibt eine oder zwei Gruppen.";
    if (a.koordinaten < 1 || a.koordinaten > 1000)
        return std::string("Die Grenze der Koordinaten muss zwischen 1 und 1000 liegen.");
    // The pattern of degrees and properties repeats after four tasks.
    for (int i = 0; i < std::min(a.anzahl, 4); ++i) {
        const Aufgabenvorgabe v = VorgabeFuer(a, i);
        if (auto s = UnmoeglichFuer(v.grad, v.verlangt)) return s;
    }
    return std::nullopt;
}

Erzeugung Erzeugen(const Auftrag& a) {
    Erzeugung e;
    if (auto s = Unmoeglich(a)) {
        e.meldungen.push_back(*s);
        e.abgelehnt = true;
        return e;
    }
    Wuerfel w(a.seed);
    // Shared across groups, so groups A and B do not get the same shape unless gleicheFormErlaubt.
    std::set<Koeffizienten> formen;
    std::set<std::string> gescheitert;
    std::vector<std::string> fehlschlaege; // said only when the set stays short
    std::vector<std::vector<Aufgabe>> gruppen(static_cast<std::size_t>(a.gruppen));
    // Groups alternate within each task index, so a shortage hits the later tasks of all groups
    // rather than one whole group.
    for (int i = 0; i < a.anzahl; ++i) {
        for (int g = 0; g < a.gruppen; ++g) {
            // When the shapes of task i's degree and properties are used up, the level's other
            // degrees and properties stand in (their pattern repeats after four tasks).
            for (int ersatz = 0; ersatz < 4; ++ersatz) {
                const Aufgabenvorgabe av = VorgabeFuer(a, i + ersatz);
                // A key that failed once is skipped for all later tasks and groups.
                if (gescheitert.count(Schluessel(av)) != 0) continue;
                if (auto t = Suchen(w, a, av, formen, e.kandidaten)) {
                    t->gruppe = static_cast<char>('A' + g);
                    // nummer counts from 1 within its group.
                    t->nummer = static_cast<int>(gruppen[static_cast<std::size_t>(g)].size()) + 1;
                    gruppen[static_cast<std::size_t>(g)].push_back(std::move(*t));
                    break;
                }
                // Reached only after Suchen used up kVersuche candidates for this key.
                gescheitert.insert(Schluessel(av));
                std::string s = "Nach " + Str(kVersuche) + " Versuchen fand sich keine weitere Funktion " + GradText(av.grad);
                if (!av.verlangt.empty()) s += " mit den Eigenschaften " + Liste(av.verlangt);
                s += ", deren Punkte alle zwischen −" + Str(a.koordinaten) + " und " + Str(a.koordinaten) + " liegen";
                if (!a.gleicheFormErlaubt)
                    s += " und die nicht nur eine verschobene, gestreckte oder gespiegelte Form einer schon gewählten ist";
                fehlschlaege.push_back(s + ".");
            }
        }
    }
    // The tasks are output group after group: all of A, then all of B.
    for (auto& g : gruppen)
        for (auto& t : g) e.aufgaben.push_back(std::move(t));
    const std::size_t verlangt = static_cast<std::size_t>(a.anzahl) * static_cast<std::size_t>(a.gruppen);
    // When short, a summary line leads the failure messages; when the set is full, the failures
    // are dropped.
    if (e.aufgaben.size() < verlangt) {
        e.meldungen = std::move(fehlschlaege);
        e.meldungen.insert(e.meldungen.begin(), "Es wurden nur " + Str(static_cast<std::int64_t>(e.aufgaben.size())) + " von " +
                                                    Str(static_cast<std::int64_t>(verlangt)) + " Aufgaben gefunden.");
    }
    return e;
}

} // namespace quadrova::aufgaben
