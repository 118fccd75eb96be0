/*
 * Writes a textbook discussion as one JSON object through the writer, keeping exact rationals as
 * their "p/q" texts and handing exact numbers to schema::ZahlJson. LehrbuchJson emits the members
 * in a fixed order, and the factors, vertex, tangents and areas appear only when they are set.
 * RationaleKoeffizienten serves both the derivative list and the factor bases. Each ArrayAnfang
 * and ObjektAnfang is matched by its end in the same block, so the writer's nesting stays balanced
 * whichever optional members are written.
 */
#include "report/textbook_json.h"

#include "scheme/exact_json.h"

namespace quadrova {

// Emits one array holding the coefficients in the order Koeffizienten() yields them, each as
// mpq_class text, so 1/4 stays "1/4" and never passes through a float. The writer must stand at a
// value position, such as just after a key or inside an array.
void RationaleKoeffizienten(JsonSchreiber& w, const exact::RationalesPolynom& p) {
    w.ArrayAnfang();
    for (const mpq_class& c : p.Koeffizienten()) w.Wert(c.get_str());
    w.ArrayEnde();
}

void LehrbuchJson(JsonSchreiber& w, const Lehrbuchdiskussion& d) {
    w.ObjektAnfang();
    w.Feld("hauptnenner", d.hauptnenner.get_str());
    // An array of arrays: one coefficient array per derivative, in the order d.ableitungen holds
    // them.
    w.Schluessel("ableitungen").ArrayAnfang();
    for (const auto& p : d.ableitungen) RationaleKoeffizienten(w, p);
    w.ArrayEnde();
    // A factorisation, when present, becomes an object with the constant and a list of base and
    // exponent pairs.
    if (d.faktoren) {
        w.Schluessel("faktoren").ObjektAnfang();
        w.Feld("konstante", d.faktoren->konstante.get_str());
        // This key repeats the outer name but sits one level deeper, inside the object opened just
        // above.
        w.Schluessel("faktoren").ArrayAnfang();
        for (const SchulFaktor& f : d.faktoren->faktoren) {
            w.ObjektAnfang();
            // Schluessel returns the writer, so the key and the base's coefficient array form one
            // member.
            RationaleKoeffizienten(w.Schluessel("basis"), f.basis);
            // The cast makes the exponent go through the std::int64_t form of Feld.
            w.Feld("exponent", static_cast<std::int64_t>(f.exponent));
            w.ObjektEnde();
        }
        w.ArrayEnde();
        w.ObjektEnde();
    }
    w.Schluessel("gleichungen").ArrayAnfang();
    for (const Lehrbuchgleichung& g : d.gleichungen) {
        w.ObjektAnfang();
        w.Feld("ableitung", g.ableitung);
        w.Feld("schulisch", g.schulisch);
        w.Schluessel("saetze").Werte(g.saetze);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    // Vertex coordinates and the leading factor a, all as exact texts.
    if (d.scheitel) {
        w.Schluessel("scheitelpunkt").ObjektAnfang();
        w.Feld("x", d.scheitel->xs.get_str());
        w.Feld("y", d.scheitel->ys.get_str());
        w.Feld("a", d.scheitel->a.get_str());
        w.ObjektEnde();
    }
    // Three parallel lists: the columns' positions, the signs at each column, and the signs on the
    // stretches; the text renderer reads one more stretch than there are columns.
    w.Schluessel("vorzeichentabelle").ObjektAnfang();
    w.Schluessel("spalten").ArrayAnfang();
    for (const Lehrbuchspalte& s : d.spalten) schema::ZahlJson(w, s.x);
    w.ArrayEnde();
    w.Schluessel("an_stellen").ArrayAnfang();
    for (const Lehrbuchspalte& s : d.spalten) w.Werte(s.vorzeichen);
    w.ArrayEnde();
    w.Schluessel("auf_strecken").ArrayAnfang();
    for (const auto& v : d.strecken) w.Werte(v);
    w.ArrayEnde();
    w.ObjektEnde();
    w.Schluessel("wertetabelle").ArrayAnfang();
    // The x of each row is written as its own value, and f(x) as exact text.
    for (const auto& [x, y] : d.wertetafel) {
        w.ObjektAnfang();
        w.Feld("x", x);
        w.Feld("f", y.get_str());
        w.ObjektEnde();
    }
    w.ArrayEnde();
    // Each tangent becomes its name plus point, slope and intercept as exact numbers.
    if (d.tangenten) {
        w.Schluessel("tangenten").ArrayAnfang();
        for (const Lehrbuchtangente& t : *d.tangenten) {
            w.ObjektAnfang();
            w.Feld("name", t.name);
            schema::ZahlJson(w.Schluessel("x"), t.x);
            schema::ZahlJson(w.Schluessel("y"), t.y);
            schema::ZahlJson(w.Schluessel("m"), t.m);
            schema::ZahlJson(w.Schluessel("b"), t.b);
            w.ObjektEnde();
        }
        w.ArrayEnde();
    }
    // Each area becomes its bounds, its content and whether it lies above the axis.
    if (d.flaechen) {
        w.Schluessel("flaechen").ArrayAnfang();
        for (const Lehrbuchflaeche& f : *d.flaechen) {
            w.ObjektAnfang();
            schema::ZahlJson(w.Schluessel("von"), f.von);
            schema::ZahlJson(w.Schluessel("bis"), f.bis);
            schema::ZahlJson(w.Schluessel("inhalt"), f.inhalt);
            w.Feld("oberhalb", f.oberhalb);
            w.ObjektEnde();
        }
        w.ArrayEnde();
    }
    w.ObjektEnde();
}

} // namespace quadrova
