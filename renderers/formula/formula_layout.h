#pragma once
// A formula tree set in boxes, as a school book prints it: a fraction stacked with its bar on the
// formula axis, a root sign whose bar spans its whole radicand at every depth, brackets as tall as
// what they hold. The box knows its ascent and descent, so the line that holds it grows with it
// and nothing reaches into the line above or below.

#include "core/exact/formula_tree.h"

#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace quadrova::formel {

// Coordinates in the units of the font's metrics (the layout's pixels), relative to the left end of
// the baseline; y grows downwards as in Qt.
struct Formelsatz {
    struct Text {
        QPointF ort;   // left end of the baseline
        QString text;
        double groesse = 1; // relative to the base font (a root's index is smaller)
    };
    // Where a fraction's bar and a root's bar stand, and the boxes they belong to.
    struct Balken {
        QLineF linie;
        QRectF oben;  // numerator, radicand
        QRectF unten; // denominator; empty for a root
    };
    double breite = 0;
    double oben = 0;  // ascent above the baseline
    double unten = 0; // descent below it
    double strich = 1; // width of bars and root signs
    std::vector<Text> texte;
    std::vector<QPolygonF> linien; // root signs, bars and tall brackets
    std::vector<Balken> brueche;
    std::vector<Balken> wurzeln;
};

Formelsatz Setzen(const exact::Term& t, const QFont& schrift);

// Paints the formula with its baseline starting at `grundlinie`, on any painter whose coordinates
// are the layout's units (the text document's painting scales them to the device).
void Malen(QPainter& p, const Formelsatz& f, QPointF grundlinie, const QFont& schrift);

// The ink of a text as the box layout measures it (relative to the left end of its baseline).
QRectF Tinte(const Formelsatz::Text& t, const QFont& schrift);

} // namespace quadrova::formel
