#include "document/formula_object.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFormat>
#include <algorithm>
#include <cstring>

namespace quadrova::doc {

std::string FormelObjekt::Html(std::size_t n) {
    return "<img src=\"" + std::string(kName) + std::to_string(n) + "\" align=\"middle\"/>";
}

const FormelObjekt::Gesetzt* FormelObjekt::Formel(const QTextFormat& format) {
    const QString name = format.toImageFormat().name();
    if (!name.startsWith(QLatin1String(kName))) return nullptr;
    const auto n = static_cast<std::size_t>(name.mid(static_cast<qsizetype>(std::strlen(kName))).toULongLong());
    if (n >= m_formeln.size()) return nullptr;
    const QFont schrift = format.toCharFormat().font();
    const auto schluessel = std::make_pair(n, schrift.key());
    if (const auto it = m_gesetzt.find(schluessel); it != m_gesetzt.end()) return &it->second;
    Gesetzt g{formel::Setzen(*m_formeln[n], schrift), 0};
    // The layout gives a middle-aligned object the ascent (h + x)/2 and the descent (h - x)/2, x the
    // half x-height of its font in whole pixels (QTextDocumentLayout), and makes its line that high.
    // The box is padded so that these are at least the formula's own ascent and descent.
    const double x = QFontMetrics(schrift).xHeight() / 2.0;
    // One pixel of air above and below: Qt sets lines closer than ascent plus descent by the font's
    // (negative) leading.
    constexpr double kLuft = 1;
    g.oben = std::max(g.satz.oben, g.satz.unten + x) + kLuft;
    return &m_gesetzt.emplace(schluessel, std::move(g)).first->second;
}

QSizeF FormelObjekt::intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) {
    const Gesetzt* g = Formel(format);
    if (g == nullptr) return m_sonst.intrinsicSize(doc, pos, format);
    const double x = QFontMetrics(format.toCharFormat().font()).xHeight() / 2.0;
    return {g->satz.breite, 2 * g->oben - x};
}

void FormelObjekt::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                              const QTextFormat& format) {
    const Gesetzt* g = Formel(format);
    if (g == nullptr) {
        m_sonst.drawObject(painter, rect, doc, pos, format);
        return;
    }
    // The layout sized the line by the object's ascent and descent but draws a middle-aligned
    // object centred in the line's height; the formula goes onto the line's baseline.
    double grundlinie = rect.top() + g->oben;
    const QTextBlock block = doc->findBlock(pos);
    if (const QTextLine zeile = block.isValid() ? block.layout()->lineForTextPosition(pos - block.position()) : QTextLine();
        zeile.isValid())
        grundlinie = rect.top() - (zeile.ascent() + zeile.descent() - rect.height()) / 2 + zeile.ascent();
    painter->save();
    painter->setPen(Qt::black);
    formel::Malen(*painter, g->satz, {rect.left(), grundlinie}, format.toCharFormat().font());
    painter->restore();
}

} // namespace quadrova::doc
