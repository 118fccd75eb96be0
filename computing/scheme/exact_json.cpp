/*
 * Writes the exact values of a KomplettesSchema as one JSON object through a JsonSchreiber: the
 * zeros of f and its derivatives, then the special points. Each number becomes its own object via
 * Zahl, and every Schluessel call is followed by exactly one value.
 */
#include "scheme/exact_json.h"

namespace quadrova::schema {

namespace {

// Each number is an object with three members: the double wert, the formula text, or JSON null
// where Formel yields nothing, and the display text.
void Zahl(JsonSchreiber& w, const ExakteZahl& z) {
    w.ObjektAnfang();
    w.Feld("wert", z.wert);
    if (const auto formel = Formel(z))
        w.Feld("formel", *formel);
    else
        w.Feld("formel", nullptr);
    w.Feld("anzeige", Anzeige(z));
    w.ObjektEnde();
}

// Wendepunkt, and any value outside the listed cases, reaches the final return.
JsonWort Art(PunktArt a) {
    switch (a) {
    case PunktArt::Hochpunkt: return "Hochpunkt";
    case PunktArt::Tiefpunkt: return "Tiefpunkt";
    case PunktArt::Sattelpunkt: return "Sattelpunkt";
    case PunktArt::Wendepunkt: break;
    }
    return "Wendepunkt";
}

} // namespace

void ExaktJson(JsonSchreiber& w, const KomplettesSchema& s) {
    w.ObjektAnfang();
    w.Schluessel("nullstellen").ArrayAnfang();
    for (const auto& n : s.nullstellen) {
        w.ObjektAnfang();
        // Every stored zero is written whatever its derivative, so the consumer filters by
        // ableitung.
        w.Feld("ableitung", n.ableitung);
        w.Feld("vielfachheit", n.vielfachheit);
        Zahl(w.Schluessel("x"), n.x);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.Schluessel("punkte").ArrayAnfang();
    for (const auto& p : s.punkte) {
        w.ObjektAnfang();
        w.Feld("art", Art(p.art));
        Zahl(w.Schluessel("x"), p.x);
        Zahl(w.Schluessel("y"), p.y);
        w.ObjektEnde();
    }
    w.ArrayEnde();
    w.ObjektEnde();
}

} // namespace quadrova::schema
