/*
 * Answers the text layout's image queries for the document's sketches: the size is read straight
 * from the image format's width and height, and drawing takes the number after kName as an index
 * into the held sketch sources.
 */
#include "document/sketch_object.h"

#include "document/sketch_figure.h"

#include <QTextFormat>
#include <cstring>

namespace quadrova::doc {

QSizeF SkizzenObjekt::intrinsicSize(QTextDocument* /*doc*/, int /*pos*/, const QTextFormat& format) {
    const QTextImageFormat bild = format.toImageFormat();
    return {bild.width(), bild.height()};
}

void SkizzenObjekt::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*doc*/, int /*pos*/,
                               const QTextFormat& format) {
    const QString name = format.toImageFormat().name();
    if (!name.startsWith(QLatin1String(kName))) return;
    const int n = name.mid(static_cast<qsizetype>(std::strlen(kName))).toInt();
    // Indices outside the held sketches draw nothing; so does a source with neither an analysis
    // nor a family.
    if (n < 0 || static_cast<std::size_t>(n) >= m_skizzen.size()) return;
    const Skizzenquelle& q = m_skizzen[static_cast<std::size_t>(n)];
    if (q.analyse == nullptr && !q.schar) return;
    SkizzeMalen(*painter, rect, q);
}

} // namespace quadrova::doc
