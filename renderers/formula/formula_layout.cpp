/*
 * Lays out an exact formula tree as nested boxes measured with Qt font metrics, then paints them.
 * Setzer walks the Term recursively: Ausdruck dispatches on the node kind, builds each part as a
 * Formelsatz at the origin, and places the children into their parent with Einfuegen or Anhaengen.
 * Those two shift the texts, polylines and bar records and grow the parent's width, ascent and
 * descent. Fractions and roots record their bar and the boxes it belongs to in brueche and
 * wurzeln. Setzen returns the finished box; Malen draws it from a baseline point, and Tinte
 * measures one text's ink at the same scale the layout used.
 */
#include "formula/formula_layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quadrova::formel {

namespace {

using exact::Term;

// Fonts sized in points get a fractional point size. Fonts sized in pixels get a rounded pixel
// size of at least 1, so 12 px × 0.6 = 7.2 becomes 7.
QFont Skaliert(const QFont& f, double groesse) {
    QFont g = f;
    if (f.pointSizeF() > 0) g.setPointSizeF(f.pointSizeF() * groesse);
    else g.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * groesse))));
    return g;
}

// Places box k with its baseline's left end at `ort` of box z.
void Einfuegen(Formelsatz& z, const Formelsatz& k, QPointF ort) {
    // Each text is taken by value, so shifting its position leaves the child box unchanged.
    for (Formelsatz::Text t : k.texte) {
        t.ort += ort;
        z.texte.push_back(std::move(t));
    }
    for (const QPolygonF& l : k.linien) z.linien.push_back(l.translated(ort));
    // The pointer-to-member loop treats fractions and roots alike. A root's lower box is a null
    // QRectF and is left as it is.
    for (auto liste : {&Formelsatz::brueche, &Formelsatz::wurzeln})
        for (Formelsatz::Balken b : k.*liste) {
            b.linie.translate(ort);
            b.oben.translate(ort);
            if (!b.unten.isNull()) b.unten.translate(ort);
            (z.*liste).push_back(b);
        }
    // y grows downwards. A child with ascent 10 placed at y = −5 therefore reaches 15 above the
    // parent's baseline, and one placed at y = +5 reaches only 5.
    z.oben = std::max(z.oben, k.oben - ort.y());
    z.unten = std::max(z.unten, k.unten + ort.y());
    // Width only grows, so inserting a box inside the current width keeps it.
    z.breite = std::max(z.breite, ort.x() + k.breite);
}

void Anhaengen(Formelsatz& z, const Formelsatz& k, double abstand = 0) {
    // The child goes to the right of everything so far, on the same baseline.
    Einfuegen(z, k, {z.breite + abstand, 0});
}

QRectF Kasten(const Formelsatz& k) {
    // The box in its own coordinates: the top edge at −oben, the height being ascent plus descent.
    return {0, -k.oben, k.breite, k.oben + k.unten};
}

// The measures of one base font, in the units of its metrics.
class Setzer {
public:
    // m_em is the font's line height, the unit of every gap below. The stroke is at least 0.6
    // units; a height of 20 gives 1.1.
    explicit Setzer(const QFont& schrift) : m_schrift(schrift), m_fm(schrift) {
        m_em = m_fm.height();
        // The formula axis, where a fraction's bar and the minus sign stand.
        m_achse = m_fm.xHeight() / 2;
        m_strich = std::max(0.6, m_em * 0.055);
    }

    Formelsatz Satz(const Term& t) {
        Formelsatz k = Ausdruck(t);
        k.strich = m_strich;
        return k;
    }

private:
    // Width comes from the advance, not the ink, so neighbouring glyphs keep their spacing. The
    // ascent is at least the cap height, so a short sign such as "−" still gets a full-height box.
    // The descent is never negative.
    Formelsatz Text(const QString& s, double groesse = 1) const {
        Formelsatz k;
        const QFontMetricsF fm(Skaliert(m_schrift, groesse));
        const QRectF tinte = fm.tightBoundingRect(s);
        k.breite = fm.horizontalAdvance(s);
        k.oben = std::max(-tinte.top(), fm.capHeight());
        k.unten = std::max(tinte.bottom(), 0.0);
        k.texte.push_back({{0, 0}, s, groesse});
        return k;
    }

    Formelsatz Ganz(const mpz_class& z) const { return Text(QString::fromStdString(z.get_str())); }

    // A sign between two terms, with room on both sides; a leading sign sits against its term.
    void Operator(Formelsatz& z, const char* zeichen, bool zweistellig) const {
        // With em = 20, a binary "+" gets 4.4 units on each side and a leading minus gets 0.6. The
        // left gap is used only when something precedes the sign. The right gap is added to the
        // width, so the next Anhaengen starts after it.
        const double rand = zweistellig ? 0.22 * m_em : 0.03 * m_em;
        Anhaengen(z, Text(QString::fromUtf8(zeichen)), z.breite > 0 ? rand : 0);
        z.breite += rand;
    }

    Formelsatz Klammern(const Formelsatz& innen) const {
        Formelsatz k;
        const Formelsatz auf = Text(QStringLiteral("("));
        // Text parentheses are used while the content is at most 5 % taller or deeper than the "("
        // glyph. Anything larger, such as a fraction or root, gets drawn arcs.
        if (innen.oben <= auf.oben * 1.05 && innen.unten <= auf.unten * 1.05) {
            Anhaengen(k, auf);
            Anhaengen(k, innen);
            Anhaengen(k, Text(QStringLiteral(")")));
            return k;
        }
        // Tall content: brackets drawn as arcs over its whole height.
        const double oben = -innen.oben - 0.08 * m_em, unten = innen.unten + 0.08 * m_em;
        const double w = 0.32 * m_em;
        // Seventeen points trace the arc. The x offset is 0.75·w at both ends and 0.2·w in the
        // middle. A direction of −1 mirrors it for the closing bracket, which starts at the right
        // edge.
        auto bogen = [&](double x0, double richtung) {
            QPolygonF p;
            for (int i = 0; i <= 16; ++i) {
                const double s = i / 16.0;
                p << QPointF(x0 + richtung * (w * 0.75 - w * 0.55 * std::sin(std::numbers::pi * s)), oben + (unten - oben) * s);
            }
            return p;
        };
        k.linien.push_back(bogen(0, 1));
        k.breite = w;
        Anhaengen(k, innen);
        k.linien.push_back(bogen(k.breite + w, -1));
        k.breite += w;
        // The arcs overhang the content by 0.08 em above and below, so the box grows by that much.
        k.oben = std::max(k.oben, -oben);
        k.unten = std::max(k.unten, unten);
        return k;
    }

    // A sum standing as a factor, or under a unary minus, gets brackets.
    Formelsatz Faktor(const Term& t) { return exact::IstSumme(t) ? Klammern(Ausdruck(t)) : Ausdruck(t); }

    // With betrag set, the caller has already written the minus, as a sum does with its subtracted
    // terms. A coefficient of ±1 is not written, and the factors are joined by a middle dot.
    Formelsatz Produkt(const Term& t, bool betrag) {
        Formelsatz k;
        if (t.zahl < 0 && !betrag) Operator(k, "\u2212", false);
        if (abs(t.zahl) != 1) Anhaengen(k, Ganz(abs(t.zahl)));
        for (std::size_t i = 0; i < t.teile.size(); ++i) {
            if (i > 0) Operator(k, "\u00b7", false);
            Anhaengen(k, Faktor(*t.teile[i]), k.breite > 0 ? 0.04 * m_em : 0);
        }
        return k;
    }

    // The numerator over the denominator, the bar on the axis; a negative numerator that is no sum
    // puts its minus before the bar.
    Formelsatz Bruch(const Term& zaehler, const Formelsatz& nenner, bool betrag) {
        Formelsatz k;
        // Only the numerator's minus can move before the bar. A sum's own signs stay inside the
        // numerator.
        const bool vorne = exact::NegativGeschrieben(zaehler) && !exact::IstSumme(zaehler);
        if (vorne && !betrag) Operator(k, "\u2212", false);
        const Formelsatz z = vorne ? Betrag(zaehler) : Ausdruck(zaehler);
        const double luecke = 0.14 * m_em, rand = 0.1 * m_em;
        // The bar spans the wider of the two parts plus a margin on each side. With em = 20, a
        // numerator 10 wide and a denominator 30 wide give a bar of 34, and the numerator is
        // indented 12.
        const double breite = std::max(z.breite, nenner.breite) + 2 * rand;
        const double x0 = k.breite + (k.breite > 0 ? 0.04 * m_em : 0);
        const double balken = -m_achse;
        // The numerator's bottom sits a gap plus half the stroke above the bar. The denominator's
        // top sits the same distance below it.
        const QPointF zOrt(x0 + (breite - z.breite) / 2, balken - m_strich / 2 - luecke - z.unten);
        const QPointF nOrt(x0 + (breite - nenner.breite) / 2, balken + m_strich / 2 + luecke + nenner.oben);
        Einfuegen(k, z, zOrt);
        Einfuegen(k, nenner, nOrt);
        const QLineF linie(x0, balken, x0 + breite, balken);
        k.linien.push_back(QPolygonF({linie.p1(), linie.p2()}));
        k.brueche.push_back({linie, Kasten(z).translated(zOrt), Kasten(nenner).translated(nOrt)});
        k.breite = x0 + breite + 0.04 * m_em;
        return k;
    }

    // The sign: a short rise, the long stroke down to the radicand's foot, up to its top, and the bar
    // over the whole radicand; the index of a higher root sits in the sign's crook.
    Formelsatz Wurzel(const Term& t) {
        // The radicand is set first, because the sign's height and the bar's length follow from
        // its box.
        const Formelsatz r = Ausdruck(*t.teile[0]);
        const double luecke = 0.12 * m_em;
        const double oben = -r.oben - luecke - m_strich / 2;
        const double unten = r.unten + 0.06 * m_em;
        // The crook is capped at 0.45 em, so a tall radicand lengthens only the long stroke.
        const double haken = std::min(unten - oben, m_em) * 0.45; // height of the crook above the foot
        const double s = 0.5 * m_em;
        Formelsatz k;
        double x0 = 0;
        if (t.index != 2) {
            Formelsatz index = Text(QString::number(t.index), 0.6);
            // The sign moves right only when the index, set at 0.6 size, is wider than 0.4·s.
            // Otherwise the index tucks into the crook.
            x0 = std::max(0.0, index.breite - 0.4 * s);
            Einfuegen(k, index, {0, unten - haken - 0.08 * m_em - index.unten});
        }
        const double balkenEnde = x0 + s + 0.06 * m_em + r.breite + 0.06 * m_em;
        // The five points are: the tick's start, the crook, the foot, the top of the long stroke,
        // and the end of the bar over the radicand.
        k.linien.push_back(QPolygonF({{x0, unten - haken * 0.8},
                                      {x0 + 0.18 * s, unten - haken},
                                      {x0 + 0.5 * s, unten},
                                      {x0 + s, oben},
                                      {balkenEnde, oben}}));
        const QPointF rOrt(x0 + s + 0.06 * m_em, 0);
        Einfuegen(k, r, rOrt);
        k.wurzeln.push_back({QLineF(x0 + s, oben, balkenEnde, oben), Kasten(r).translated(rOrt), QRectF()});
        k.breite = balkenEnde + 0.04 * m_em;
        // Ascent and descent include a stroke width, so the bar's line does not touch the line
        // above.
        k.oben = std::max(k.oben, -oben + m_strich);
        k.unten = std::max(k.unten, unten + m_strich);
        return k;
    }

    // The magnitude is written without its leading minus, for use after a minus that has already
    // been set.
    Formelsatz Betrag(const Term& t) {
        switch (t.art) {
        case Term::Art::Zahl: return Ganz(abs(t.zahl));
        case Term::Art::Produkt: return Produkt(t, true);
        case Term::Art::Minus: return Faktor(*t.teile[0]);
        case Term::Art::Bruch: return Bruch(*t.teile[0], Ganz(t.zahl), true);
        case Term::Art::Quotient: return Bruch(*t.teile[0], Ausdruck(*t.teile[1]), true);
        default: return Ausdruck(t);
        }
    }

    Formelsatz Ausdruck(const Term& t) {
        switch (t.art) {
        case Term::Art::Zahl: {
            Formelsatz k;
            if (t.zahl < 0) Operator(k, "\u2212", false);
            Anhaengen(k, Ganz(abs(t.zahl)));
            return k;
        }
        case Term::Art::Summe: {
            // The first summand keeps its own sign. Each later summand written as negative becomes
            // a binary minus followed by its magnitude.
            Formelsatz k = Ausdruck(*t.teile[0]);
            for (std::size_t i = 1; i < t.teile.size(); ++i) {
                const Term& u = *t.teile[i];
                const bool minus = exact::NegativGeschrieben(u);
                Operator(k, minus ? "\u2212" : "+", true);
                Anhaengen(k, minus ? Betrag(u) : Ausdruck(u));
            }
            return k;
        }
        case Term::Art::Produkt: return Produkt(t, false);
        case Term::Art::Wurzel: return Wurzel(t);
        case Term::Art::Bruch: return Bruch(*t.teile[0], Ganz(t.zahl), false);
        case Term::Art::Minus: {
            Formelsatz k;
            Operator(k, "\u2212", false);
            Anhaengen(k, Faktor(*t.teile[0]));
            return k;
        }
        case Term::Art::Quotient: return Bruch(*t.teile[0], Ausdruck(*t.teile[1]), false);
        }
        // Reached only for a kind not handled above; it yields an empty box.
        return {};
    }

    QFont m_schrift;
    QFontMetricsF m_fm;
    double m_em = 0, m_achse = 0, m_strich = 1;
};

// The metrics measure at the screen's resolution, the layout's units; a painter on another device
// (PDF, printer) resolves point sizes at its own, so the font is scaled back.
QFont FuerGeraet(const QFont& f, const QPainter& p, double groesse) {
    const QPaintDevice* geraet = p.device();
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // The factor is the screen's dpi over the device's, for example 96/1200 on a printer.
    // Pixel-sized fonts, or a missing device or screen, keep a factor of 1.
    const double faktor = geraet != nullptr && bildschirm != nullptr && f.pointSizeF() > 0
                              ? bildschirm->logicalDotsPerInchY() / geraet->logicalDpiY()
                              : 1.0;
    QFont g = Skaliert(f, groesse);
    if (g.pointSizeF() > 0) g.setPointSizeF(g.pointSizeF() * faktor);
    return g;
}

} // namespace

Formelsatz Setzen(const exact::Term& t, const QFont& schrift) {
    return Setzer(schrift).Satz(t);
}

void Malen(QPainter& p, const Formelsatz& f, QPointF grundlinie, const QFont& schrift) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Flat caps and miter joins keep the corners of root signs and bar ends sharp. save and
    // restore leave the caller's painter as it was.
    QPen stift(p.pen().color(), f.strich, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(stift);
    for (const QPolygonF& l : f.linien) p.drawPolyline(l.translated(grundlinie));
    for (const Formelsatz::Text& t : f.texte) {
        p.setFont(FuerGeraet(schrift, p, t.groesse));
        p.drawText(grundlinie + t.ort, t.text);
    }
    p.restore();
}

QRectF Tinte(const Formelsatz::Text& t, const QFont& schrift) {
    // The font is scaled by Skaliert alone, as in Text(), so the rectangle is in layout units
    // rather than device units.
    return QFontMetricsF(Skaliert(schrift, t.groesse)).tightBoundingRect(t.text).translated(t.ort);
}

} // namespace quadrova::formel
