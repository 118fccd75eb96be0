#include "sketch/sketch_renderer.h"

#include "sketch/curve_sampling.h"
#include "sketch/label_placement.h"
#include "sketch/sketch_axes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using quadrova::Abbildung;

namespace {

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Bevel joins: the curves are polylines of many short pieces, and round joins would make the
// stroker build a circle at each of them (a third of a 4K repaint) for no visible difference.
QPen stift(const QColor& farbe, double breite, Qt::PenStyle art = Qt::SolidLine) {
    return {farbe, breite, art, Qt::FlatCap, Qt::BevelJoin};
}

void zuegeZeichnen(QPainter& g, const std::vector<QPolygonF>& zuege) {
    for (const auto& z : zuege) g.drawPolyline(z);
}

// The legend of f, f' and f'' goes into the corner that covers the fewest curve points and dots.
QRectF legendeOrt(const Abbildung& a, double em, const std::vector<QPolygonF>& kurven,
                  const std::vector<QPointF>& punkte) {
    const QSizeF groesse(em * 4.2, em * 3.6);
    const double rand = em * 0.5;
    QRectF r;
    int wenigste = -1;
    for (const QPointF ecke : {QPointF(a.x0 + rand, a.y0 + rand),
                               QPointF(a.x0 + a.breite - rand - groesse.width() - 2 * em, a.y0 + rand),
                               QPointF(a.x0 + rand, a.y0 + a.hoehe - rand - groesse.height()),
                               QPointF(a.x0 + a.breite - rand - groesse.width(), a.y0 + a.hoehe - rand - groesse.height())}) {
        const QRectF k(ecke, groesse);
        int n = 0;
        for (const auto& zug : kurven)
            for (const QPointF& p : zug) n += k.contains(p);
        for (const QPointF& p : punkte) n += 100 * k.adjusted(-em, -em, em, em).contains(p);
        if (wenigste < 0 || n < wenigste) {
            wenigste = n;
            r = k;
        }
    }
    return r;
}

void legendeZeichnen(QPainter& g, const QRectF& r, const QFont& schrift, const SketchFarben& f) {
    const double em = QFontMetricsF(schrift).height();
    const QString namen[] = {QStringLiteral("f"), QStringLiteral("f\u2032"), QStringLiteral("f\u2033")};
    const QColor farben[] = {f.kurve, f.ableitung1, f.ableitung2};
    const Qt::PenStyle arten[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    QColor grund = f.grund;
    grund.setAlpha(220);
    g.setPen(stift(f.gitter, 1));
    g.setBrush(grund);
    g.drawRect(r);
    g.setBrush(Qt::NoBrush);
    g.setFont(schrift);
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + em * (0.3 + i * 1.05) + em / 2;
        g.setPen(stift(farben[i], i == 0 ? 2.2 : 1.6, arten[i]));
        g.drawLine(QPointF(r.left() + em * 0.3, y), QPointF(r.left() + em * 2, y));
        g.setPen(f.text);
        g.drawText(QRectF(r.left() + em * 2.3, y - em / 2, em * 1.8, em), Qt::AlignLeft | Qt::AlignVCenter, namen[i]);
    }
}

// Tick numbers that a point label covers give way: the label says more about the curve.
void zahlenWeichen(std::vector<SketchText>& zahlen, const std::vector<QRectF>& labels) {
    std::erase_if(zahlen, [&](const SketchText& z) {
        return std::any_of(labels.begin(), labels.end(), [&](const QRectF& l) { return l.intersects(z.rahmen); });
    });
}

} // namespace

SketchRenderer::SketchRenderer(const quadrova::Analyseergebnis& r) : m_d(r.skizze ? &*r.skizze : nullptr) {}

SketchLayout SketchRenderer::zeichnen(QPainter& g, const QRectF& ziel, const quadrova::SketchView& v,
                                      const SketchOptionen& o) const {
    SketchLayout lay;
    const SketchFarben& f = o.farben;
    g.save();
    g.setClipRect(ziel);
    g.fillRect(ziel, f.grund);
    if (!bereit() || !quadrova::Brauchbar(v) || ziel.width() < 2 || ziel.height() < 2) {
        g.restore();
        return lay;
    }
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    const Abbildung a{v, ziel.x(), ziel.y(), ziel.width(), ziel.height()};
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(std::max(6, static_cast<int>(std::lround(o.schriftPixel))));
    const QFontMetricsF fm(schrift);
    const double em = fm.height();
    // Lines and dots grow with the labels, but only so far: the projector zoom is for reading
    // the numbers, and a thick curve hides where exactly it runs.
    const double linie = std::clamp(em / 6, 1.5, 3.5);
    const double r = std::clamp(em / 4, 3.0, 6.5);

    // The points to mark: the school kinds, or every critical point and the interval ends with the
    // report's letters.
    const quadrova::Skizzendaten& d = *m_d;
    std::vector<quadrova::Sonderpunkt> punkte;
    for (const auto& p : d.punkte)
        if (o.klassisch || !p.name.empty()) punkte.push_back({&p, false});
    if (o.klassisch) {
        punkte.push_back({&d.anfang, true});
        punkte.push_back({&d.ende, true});
    }
    std::vector<quadrova::Sonderpunkt> sichtbar;
    const QRectF innen = ziel.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const auto& p : punkte) {
        const QPointF q(a.px(p.punkt->x), a.py(p.punkt->y));
        if (!innen.contains(q)) continue;
        sichtbar.push_back(p);
        lay.punktOrte.push_back(q);
    }

    std::vector<QRectF> punktFlecken;
    for (const QPointF& q : lay.punktOrte) punktFlecken.emplace_back(q.x() - r - 1, q.y() - r - 1, 2 * r + 2, 2 * r + 2);
    SketchTeilung teilung = TeilungBerechnen(a, schrift, punktFlecken);

    auto f0 = [&d](double x) { return quadrova::Skizzenwert(d, 0, x); };
    lay.kurve = quadrova::KurveAbtasten(f0, a);
    std::vector<QPolygonF> z1, z2;
    if (o.ableitungen) {
        z1 = quadrova::KurveAbtasten([&d](double x) { return quadrova::Skizzenwert(d, 1, x); }, a);
        z2 = quadrova::KurveAbtasten([&d](double x) { return quadrova::Skizzenwert(d, 2, x); }, a);
    }

    // Where everything goes is decided before anything is drawn, so that the labels of the points
    // can push tick numbers out of their way.
    quadrova::Hindernisse h;
    h.bild = ziel;
    h.kurven = lay.kurve;
    h.kurven.insert(h.kurven.end(), z1.begin(), z1.end());
    h.kurven.insert(h.kurven.end(), z2.begin(), z2.end());
    for (const auto& z : teilung.xZahlen) h.flaechen.push_back(z.rahmen);
    for (const auto& z : teilung.yZahlen) h.flaechen.push_back(z.rahmen);
    h.flaechen.insert(h.flaechen.end(), teilung.namen.begin(), teilung.namen.end());
    QRectF legende;
    if (o.ableitungen) {
        legende = legendeOrt(a, em, h.kurven, lay.punktOrte);
        h.flaechen.push_back(legende);
    }
    h.punkte = lay.punktOrte;
    if (teilung.yAchseSichtbar) h.achseX = teilung.achseX;
    if (teilung.xAchseSichtbar) h.achseY = teilung.achseY;
    // When large labels find no free place (the projector zoom on a small picture), the crowded
    // ones first give up their coordinates, then all of them shrink towards the basic size.
    std::vector<bool> mitKoordinaten(sichtbar.size(), o.koordinaten);
    QFont labelSchrift = schrift;
    std::vector<QString> texte;
    std::vector<QRectF> orte;
    for (;;) {
        const QFontMetricsF lm(labelSchrift);
        texte.clear();
        std::vector<QSizeF> groessen;
        for (std::size_t i = 0; i < sichtbar.size(); ++i) {
            const quadrova::Skizzenpunkt& p = *sichtbar[i].punkt;
            const std::string name = o.klassisch ? std::string(1, p.buchstabe) : p.name;
            texte.push_back(qs(mitKoordinaten[i] ? quadrova::MitKoordinaten(name, p.x, p.y) : name));
            groessen.emplace_back(lm.horizontalAdvance(texte.back()) + 4, lm.height());
        }
        orte = quadrova::LabelsPlatzieren(lay.punktOrte, groessen, h, r + 3);
        const std::vector<bool> bedraengt = quadrova::Bedraengt(orte, ziel);
        bool weniger = false;
        for (std::size_t i = 0; i < bedraengt.size(); ++i)
            if (bedraengt[i] && mitKoordinaten[i]) {
                mitKoordinaten[i] = false;
                weniger = true;
            }
        if (weniger) continue;
        const int kleiner = static_cast<int>(labelSchrift.pixelSize() * 0.85);
        const int grund = static_cast<int>(std::lround(SketchOptionen{}.schriftPixel));
        if (std::find(bedraengt.begin(), bedraengt.end(), true) == bedraengt.end() || kleiner < grund) break;
        labelSchrift.setPixelSize(kleiner);
    }
    zahlenWeichen(teilung.xZahlen, orte);
    zahlenWeichen(teilung.yZahlen, orte);

    if (o.gitter) GitterZeichnen(g, a, teilung, f.gitter);
    if (o.extras) {
        // The extras' areas between graph and x-axis, from zero to zero.
        g.setPen(Qt::NoPen);
        g.setBrush(f.flaeche);
        for (const quadrova::Flaechenstueck& s : d.flaechen)
            for (QPolygonF stueck : quadrova::KurveAbtasten(f0, a, s.x1, s.x2)) {
                stueck.append(QPointF(stueck.back().x(), a.py(0)));
                stueck.append(QPointF(stueck.front().x(), a.py(0)));
                g.drawPolygon(stueck);
            }
        g.setBrush(Qt::NoBrush);
    }
    AchsenZeichnen(g, a, teilung, schrift, f);
    if (o.ableitungen) {
        g.setPen(stift(f.ableitung1, linie * 0.8, Qt::DashLine));
        zuegeZeichnen(g, z1);
        g.setPen(stift(f.ableitung2, linie * 0.8, Qt::DotLine));
        zuegeZeichnen(g, z2);
    }
    g.setPen(stift(f.kurve, linie));
    zuegeZeichnen(g, lay.kurve);

    if (o.extras) {
        // The extras' tangents at the critical points: short dashed pieces of equal length on the screen.
        g.setPen(stift(f.tangente, linie * 0.6, Qt::DashLine));
        const double sx = a.breite / (v.right - v.left);
        const double sy = a.hoehe / (v.top - v.bottom);
        const double laenge = std::min(a.breite, a.hoehe) * 0.12;
        for (std::size_t i = 0; i < sichtbar.size(); ++i) {
            if (sichtbar[i].randpunkt || !sichtbar[i].punkt->steigung) continue;
            const double m = *sichtbar[i].punkt->steigung;
            QPointF richtung(1, -m * sy / sx);
            const double n = std::hypot(richtung.x(), richtung.y());
            if (!std::isfinite(n) || n == 0) continue;
            richtung /= n;
            g.drawLine(lay.punktOrte[i] - richtung * laenge, lay.punktOrte[i] + richtung * laenge);
        }
    }
    AchsenBeschriften(g, teilung, schrift, f);
    if (o.ableitungen) legendeZeichnen(g, legende, schrift, f);

    for (std::size_t i = 0; i < sichtbar.size(); ++i) {
        if (o.klassisch) {
            g.setPen(stift(sichtbar[i].randpunkt ? f.randpunkt : f.punkt, linie * 0.8));
            g.setBrush(f.grund);
        } else {
            g.setPen(stift(f.grund, 1));
            g.setBrush(f.punkt);
        }
        g.drawEllipse(lay.punktOrte[i], r, r);
    }
    g.setBrush(Qt::NoBrush);
    g.setFont(labelSchrift);
    QColor halo = f.grund;
    halo.setAlpha(190);
    for (std::size_t i = 0; i < orte.size(); ++i) {
        // A label pushed away from its dot gets a thin leader line, so it is clear whose it is;
        // all lines first, so that no line runs across another label's text.
        const QPointF p = lay.punktOrte[i];
        const QPointF naechster(std::clamp(p.x(), orte[i].left(), orte[i].right()),
                                std::clamp(p.y(), orte[i].top(), orte[i].bottom()));
        if (std::hypot(naechster.x() - p.x(), naechster.y() - p.y()) > 2 * r + 8) {
            g.setPen(stift(f.text, 0.8));
            g.drawLine(p, naechster);
        }
    }
    for (std::size_t i = 0; i < orte.size(); ++i) {
        g.fillRect(orte[i], halo);
        g.setPen(f.text);
        g.drawText(orte[i], Qt::AlignCenter, texte[i]);
        lay.punktNamen.push_back({texte[i], orte[i]});
    }
    lay.xZahlen = teilung.xZahlen;
    lay.yZahlen = teilung.yZahlen;
    lay.pfeile = teilung.spitzen;
    g.restore();
    return lay;
}
