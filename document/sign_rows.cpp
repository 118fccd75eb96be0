/*
 * Turns the report's sign table for f, f' and f'' into a form without the interval-end columns,
 * classifies the critical points by how the signs change around them, and lays out two tables from
 * that. VorzeichenBestimmen produces the Vorzeichenverlauf that every other function here reads.
 * PunktListe derives the point letters. VorzeichenTabelle calls PunktListe itself to place those
 * letters in its monotonicity and curvature rows. WerteTabelle adds the interval ends back and
 * evaluates f, f' and f'' at every column.
 */
#include "document/sign_rows.h"

#include "solver/calculus.h"
#include "report/sign_table.h"

namespace quadrova::doc {

namespace {

// Positive gives "+", negative the typographic minus sign, and zero gives "0".
const char* Vorzeichenzelle(int s) {
    return s > 0 ? "+" : s < 0 ? "\u2212" : "0";
}

constexpr const char* kZeilenkopf[] = {"<i>f</i>(<i>x</i>)", "<i>f</i>\u2032(<i>x</i>)",
                                       "<i>f</i>\u2033(<i>x</i>)"};

} // namespace

Vorzeichenverlauf VorzeichenBestimmen(const AnalysisState& st) {
    // The report's sign table, without its columns at the interval ends: every zero of f, f', f''
    // is a critical point, so the stretches outside the outermost points carry the sign of the ends.
    const Vorzeichentafel t = VorzeichenErmitteln(st);
    Vorzeichenverlauf v;
    // Dropping the first and last column leaves n points in stellen, while strecke keeps all n+1
    // stretches. For example, 4 columns with ends become 2 points and 3 stretches.
    v.stellen.assign(t.spalten.begin() + 1, t.spalten.end() - 1);
    for (std::size_t i = 0; i <= 2; ++i) {
        v.strecke[i] = t.aufStrecken[i];
        v.stelle[i].assign(t.anStellen[i].begin() + 1, t.anStellen[i].end() - 1);
    }
    return v;
}

std::vector<Punktart> PunktListe(const Vorzeichenverlauf& v) {
    std::vector<Punktart> r;
    for (std::size_t k = 0; k < v.stellen.size(); ++k) {
        // Stretch k lies left of point k and stretch k+1 right of it.
        const int links1 = v.strecke[1][k], rechts1 = v.strecke[1][k + 1];
        const int links2 = v.strecke[2][k], rechts2 = v.strecke[2][k + 1];
        Punktart p;
        p.x = v.stellen[k];
        // The order of the tests matters. A zero of f' where f' changes sign is an extremum. One
        // where f' keeps its sign but f'' changes is a saddle. So a W is only reached where f' is
        // not zero. Points that fit none of the four tests, such as plain zeros of f, are skipped.
        if (v.stelle[1][k] == 0 && links1 > 0 && rechts1 < 0) p = {p.x, "Hochpunkt", "H"};
        else if (v.stelle[1][k] == 0 && links1 < 0 && rechts1 > 0) p = {p.x, "Tiefpunkt", "T"};
        else if (v.stelle[1][k] == 0 && links2 != rechts2) p = {p.x, "Sattelpunkt", "S"};
        else if (v.stelle[2][k] == 0 && links2 != rechts2) p = {p.x, "Wendepunkt", "W"};
        else continue;
        r.push_back(p);
    }
    // H₁, H₂, ... only where one letter stands for several points.
    for (Punktart& p : r) {
        // Counts the points with the same letter and those of them further left. Two H at x = -1
        // and x = 2 get indices 1 and 2, and a lone W gets 0.
        int gleiche = 0, davor = 0;
        for (const Punktart& q : r) {
            if (std::string_view(q.buchstabe) != p.buchstabe) continue;
            ++gleiche;
            if (q.x < p.x) ++davor;
        }
        p.index = gleiche > 1 ? davor + 1 : 0;
    }
    return r;
}

Tabelle VorzeichenTabelle(const Vorzeichenverlauf& v, Zahlformat z) {
    Tabelle t;
    const std::size_t n = v.stellen.size();
    std::vector<std::string> kopf{"<i>x</i>"};
    // Cells alternate between an empty stretch cell and a point cell, starting and ending with a
    // stretch. For n = 2 that gives "", x1, "", x2, "" after the label, and t.stelle marks only
    // the point cells true.
    for (std::size_t k = 0; k <= n; ++k) {
        kopf.emplace_back("");
        t.stelle.push_back(false);
        if (k == n) break;
        kopf.push_back(TabellenZahl(v.stellen[k], z));
        t.stelle.push_back(true);
    }
    t.zeilen.push_back(kopf);
    for (std::size_t i = 0; i <= 2; ++i) {
        std::vector<std::string> zeile{kZeilenkopf[i]};
        for (std::size_t k = 0; k <= n; ++k) {
            zeile.emplace_back(Vorzeichenzelle(v.strecke[i][k]));
            if (k < n) zeile.emplace_back(Vorzeichenzelle(v.stelle[i][k]));
        }
        t.zeilen.push_back(zeile);
    }
    const std::vector<Punktart> punkte = PunktListe(v);
    // Finds the letter of point k by exact x equality with the classified points; an unclassified
    // point gives "".
    auto art = [&](std::size_t k) -> std::string {
        for (const Punktart& p : punkte)
            if (p.x == v.stellen[k]) return p.buchstabe;
        return "";
    };
    std::vector<std::string> mono{"Monotonie"}, kruemmung{"Krümmung"};
    for (std::size_t k = 0; k <= n; ++k) {
        // Any non-positive sign of f' on a stretch gets the falling arrow. Curvature stays blank
        // where f'' is zero on the stretch.
        mono.emplace_back(v.strecke[1][k] > 0 ? "\u2197" : "\u2198");
        kruemmung.emplace_back(v.strecke[2][k] > 0 ? "\u222A" : v.strecke[2][k] < 0 ? "\u2229" : "");
        if (k == n) break;
        const std::string a = art(k);
        // A saddle point is marked in both rows, extrema only under monotonicity and inflection
        // points only under curvature.
        mono.push_back(a == "H" || a == "T" || a == "S" ? a : "");
        kruemmung.push_back(a == "W" || a == "S" ? a : "");
    }
    t.zeilen.push_back(mono);
    t.zeilen.push_back(kruemmung);
    return t;
}

Tabelle WerteTabelle(const AnalysisState& st, const Vorzeichenverlauf& v, Zahlformat z) {
    Tabelle t;
    // The columns are the left end, the critical points and the right end, and every column is a
    // point column.
    std::vector<double> xs{st.xlinks};
    xs.insert(xs.end(), v.stellen.begin(), v.stellen.end());
    xs.push_back(st.xrechts);
    t.stelle.assign(xs.size(), true);
    std::vector<std::string> kopf{"<i>x</i>"};
    for (double x : xs) kopf.push_back(TabellenZahl(x, z));
    t.zeilen.push_back(kopf);
    for (std::size_t i = 0; i <= 2; ++i) {
        std::vector<std::string> zeile{kZeilenkopf[i]};
        for (std::size_t k = 0; k < xs.size(); ++k) {
            // At inner columns where the sign table already has f^(i) = 0, the table prints an
            // exact 0 so that rounding residue of fn does not show. Column k maps to point k-1,
            // and the two end columns are always evaluated.
            const bool null = k > 0 && k + 1 < xs.size() && v.stelle[i][k - 1] == 0;
            zeile.push_back(TabellenZahl(null ? 0.0 : fn(st, static_cast<int>(i), xs[k]), z));
        }
        t.zeilen.push_back(zeile);
    }
    return t;
}

} // namespace quadrova::doc
