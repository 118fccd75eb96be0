/*
 * Turns a textbook discussion of f and its complete scheme into plotting data. It builds double
 * coefficients of f and its derivatives, one lettered point per sign-table column with its kind,
 * height and tangent slope, the x and y ranges, a start and an end point, and the signed areas.
 * Art reads the sign rows on both sides of a column, and Horner evaluates the double coefficients.
 * LehrbuchSkizze dereferences r.lehrbuch and r.schema without a check, so both must be set.
 */
#include "analysis/critical_points.h"
#include "analysis/sketch_data.h"
#include "core/school_term_text.h"

#include <algorithm>

namespace quadrova {

namespace {

// The kind of the point in column c: f' vanishing with a change of sign is an extremum, without
// one but with f'' changing sign a saddle point; f'' changing sign elsewhere an inflection point.
Punktart Art(const Lehrbuchdiskussion& l, std::size_t c) {
    // strecken must have at least one entry more than spalten: strecken[c] lies left of column c
    // and strecken[c + 1] right of it, and index 0, 1, 2 means f, f', f''.
    const auto& vorher = l.strecken[c];
    const auto& nachher = l.strecken[c + 1];
    const auto& hier = l.spalten[c].vorzeichen;
    const bool null = hier[0] == 0;
    // A negative product means f'' has opposite signs on the two sides; a zero sign on either side
    // counts as no change.
    const bool kruemmungWechselt = vorher[2] * nachher[2] < 0;
    if (hier[1] == 0) {
        if (vorher[1] > 0 && nachher[1] < 0) return null ? Punktart::NullUndHochpunkt : Punktart::Hochpunkt;
        if (vorher[1] < 0 && nachher[1] > 0) return null ? Punktart::NullUndTiefpunkt : Punktart::Tiefpunkt;
        if (kruemmungWechselt) return null ? Punktart::NullUndSattelpunkt : Punktart::Sattelpunkt;
        return null ? Punktart::Nullpunkt : Punktart::Keine;
    }
    // Reached only where f' does not vanish at the column, so an inflection point never coincides
    // with an extremum or a saddle here.
    if (hier[2] == 0 && kruemmungWechselt) return null ? Punktart::NullUndWendepunkt : Punktart::Wendepunkt;
    return null ? Punktart::Nullpunkt : Punktart::Keine;
}

double Horner(const std::vector<double>& c, double x) {
    double s = 0;
    // Coefficients run from x^0 upwards, so the loop starts at the highest one; c = {1, 0, 2}, x =
    // 3 gives s = 2, 6, 19 = 1 + 2·9. An empty vector gives 0.
    for (auto k = c.size(); k-- > 0;) s = x * s + c[k];
    return s;
}

char Buchstabe(std::size_t k) {
    // Clamped at 'Z', so k = 0 gives 'A' and k = 25 or more gives 'Z'.
    return static_cast<char>('A' + std::min<std::size_t>(k, 'Z' - 'A'));
}

} // namespace

Skizzendaten LehrbuchSkizze(const Analyseergebnis& r) {
    const Lehrbuchdiskussion& l = *r.lehrbuch;
    const schema::KomplettesSchema& s = *r.schema;
    Skizzendaten d;
    // Needs l.ableitungen to have at least as many entries as d.ableitungen.
    for (std::size_t i = 0; i < d.ableitungen.size(); ++i)
        for (const mpq_class& c : l.ableitungen[i].Koeffizienten()) d.ableitungen[i].push_back(c.get_d());
    d.funktion = SchulPolynom(l.ableitungen[0]);
    d.buchstaben = false;
    const auto f = [&d](double x) { return Horner(d.ableitungen[0], x); };
    for (std::size_t c = 0; c < l.spalten.size(); ++c) {
        const schema::ExakteZahl& x = l.spalten[c].x;
        Skizzenpunkt p;
        p.x = x.wert;
        p.art = Art(l, c);
        // c + 1 because 'A' is kept for the start point; the end point takes the letter after the
        // last point.
        p.buchstabe = Buchstabe(c + 1);
        // A zero is 0 by what the discussion knows; a special point has the scheme's exact value.
        const auto punkt = std::find_if(s.punkte.begin(), s.punkte.end(),
                                        [&x](const schema::ExakterPunkt& q) { return q.x.wert == x.wert; });
        // A point is matched to the scheme by equal double x; with no match, f is evaluated from
        // the rounded coefficients.
        p.y = l.spalten[c].vorzeichen[0] == 0 ? 0.0 : punkt != s.punkte.end() ? punkt->y.wert : f(p.x);
        if (l.tangenten) {
            const auto t = std::find_if(l.tangenten->begin(), l.tangenten->end(),
                                        [&x](const Lehrbuchtangente& g) { return g.x.wert == x.wert; });
            // steigung stays as Skizzenpunkt leaves it where no tangent has this x.
            if (t != l.tangenten->end()) p.steigung = t->m.wert;
        }
        d.punkte.push_back(p);
    }
    SchulnamenGeben(d.punkte);
    std::vector<double> kritisch;
    for (const Skizzenpunkt& p : d.punkte) kritisch.push_back(p.x);
    if (kritisch.empty()) kritisch.push_back(0); // f has no special point: the picture around S_y
    const Skizzenbereiche b = IntervallUndWerte(kritisch, 1.0, f);
    d.xmin = b.xmin;
    d.xmax = b.xmax;
    d.xlinks = b.xlinks;
    d.xrechts = b.xrechts;
    d.minf = b.minf;
    d.maxf = b.maxf;
    d.erwminf = b.erwminf;
    d.erwmaxf = b.erwmaxf;
    d.anfang.x = d.xlinks;
    d.anfang.y = f(d.xlinks);
    d.anfang.buchstabe = 'A';
    d.ende.x = d.xrechts;
    d.ende.y = f(d.xrechts);
    d.ende.buchstabe = Buchstabe(d.punkte.size() + 1);
    d.extras = l.flaechen.has_value();
    if (l.flaechen)
        for (const Lehrbuchflaeche& a : *l.flaechen)
            d.flaechen.push_back({a.von.wert, a.bis.wert, a.oberhalb, a.oberhalb ? a.inhalt.wert : -a.inhalt.wert});
    return d;
}

} // namespace quadrova
