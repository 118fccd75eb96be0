/*
 * Lays out the sign table and the value table of an analysis as Tabelle values for the HTML
 * writer. In the sign table the columns alternate stretch, point, stretch, and t.stelle marks
 * which is which, so long tables break only after a stretch. The value table has only point
 * columns.
 */
#include "document/sign_rows.h"

namespace quadrova::doc {

namespace {

const char* Vorzeichenzelle(int s) {
    return s > 0 ? "+" : s < 0 ? "\u2212" : "0";
}

constexpr const char* kZeilenkopf[] = {"<i>f</i>(<i>x</i>)", "<i>f</i>\u2032(<i>x</i>)",
                                       "<i>f</i>\u2033(<i>x</i>)"};

// The letters of the two extra rows: extrema and saddle points mark the monotony, inflection and
// saddle points the curvature; a zero of f alone marks neither.
struct Zeichen {
    const char* monotonie = "";
    const char* kruemmung = "";
};

// A point that is also a zero of f takes the letters of its other kind; Keine and Nullpunkt leave
// both rows blank.
Zeichen ZeichenVon(Punktart art) {
    switch (art) {
    case Punktart::Hochpunkt:
    case Punktart::NullUndHochpunkt: return {"H", ""};
    case Punktart::Tiefpunkt:
    case Punktart::NullUndTiefpunkt: return {"T", ""};
    case Punktart::Sattelpunkt:
    case Punktart::NullUndSattelpunkt: return {"S", "S"};
    case Punktart::Wendepunkt:
    case Punktart::NullUndWendepunkt: return {"", "W"};
    case Punktart::Keine:
    case Punktart::Nullpunkt: break;
    }
    return {};
}

} // namespace

Tabelle VorzeichenTabelle(const Auswertung& a, Zahlformat z) {
    const Vorzeichentafel& v = a.vorzeichen;
    const std::vector<KritischeStelle>& stellen = a.kritisch.stellen;
    // Column c + 1 of the result's table is the critical point c; stretch k lies left of point k.
    const std::size_t n = stellen.size();
    Tabelle t;
    // For n critical points the head has 2n + 2 cells: the label, then stretch 0, point 0, …,
    // stretch n. Example with n = 2: x, empty, x₀, empty, x₁, empty.
    std::vector<std::string> kopf{"<i>x</i>"};
    for (std::size_t k = 0; k <= n; ++k) {
        kopf.emplace_back("");
        t.stelle.push_back(false);
        if (k == n) break;
        kopf.push_back(TabellenZahl(stellen[k].x, z));
        t.stelle.push_back(true);
    }
    t.zeilen.push_back(kopf);
    for (std::size_t i = 0; i <= 2; ++i) {
        std::vector<std::string> zeile{kZeilenkopf[i]};
        for (std::size_t k = 0; k <= n; ++k) {
            zeile.emplace_back(Vorzeichenzelle(v.aufStrecken[i][k]));
            // Point k reads anStellen at k + 1, while stretch k reads aufStrecken at k.
            if (k < n) zeile.emplace_back(Vorzeichenzelle(v.anStellen[i][k + 1]));
        }
        t.zeilen.push_back(zeile);
    }
    std::vector<std::string> mono{"Monotonie"}, kruemmung{"Krümmung"};
    for (std::size_t k = 0; k <= n; ++k) {
        // A zero sign of f′ on a stretch shows as falling, while a zero sign of f″ leaves the
        // curvature cell empty.
        mono.emplace_back(v.aufStrecken[1][k] > 0 ? "\u2197" : "\u2198");
        kruemmung.emplace_back(v.aufStrecken[2][k] > 0 ? "\u222A" : v.aufStrecken[2][k] < 0 ? "\u2229" : "");
        if (k == n) break;
        const Zeichen zeichen = ZeichenVon(stellen[k].art);
        mono.emplace_back(zeichen.monotonie);
        kruemmung.emplace_back(zeichen.kruemmung);
    }
    t.zeilen.push_back(mono);
    t.zeilen.push_back(kruemmung);
    return t;
}

Tabelle WerteTabelle(const Wertetafel& w, Zahlformat z) {
    Tabelle t;
    // Every column is a point, so the writer splits this table into parts of 9 value columns.
    t.stelle.assign(w.spalten.size(), true);
    std::vector<std::string> kopf{"<i>x</i>"};
    for (double x : w.spalten) kopf.push_back(TabellenZahl(x, z));
    t.zeilen.push_back(kopf);
    const std::vector<double>* zeilen[] = {&w.f, &w.fStrich, &w.fZweiStrich};
    for (std::size_t i = 0; i <= 2; ++i) {
        std::vector<std::string> zeile{kZeilenkopf[i]};
        for (double wert : *zeilen[i]) zeile.push_back(TabellenZahl(wert, z));
        t.zeilen.push_back(zeile);
    }
    return t;
}

} // namespace quadrova::doc
