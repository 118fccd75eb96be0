#pragma once
// The sketch inside Qt's text document: an object the layout sizes like an image and that paints
// the renderer's vector drawing, so the PDF and the print hold lines and text, not pixels.

#include "document/sketch_figure.h"

#include <QObject>
#include <QTextObjectInterface>
#include <vector>

class QTextDocument;

namespace quadrova::doc {

class SkizzenObjekt : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The handler takes the place of the layout's image handler: an image named kName + n is
    // the sketch of document n, drawn at the image's size. The document has no other images.
    static constexpr int kTyp = QTextFormat::ImageObject;
    static constexpr const char* kName = "quadrova-skizze:";

    explicit SkizzenObjekt(const std::vector<Skizzenquelle>& skizzen) : m_skizzen(skizzen) {}

    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;

private:
    const std::vector<Skizzenquelle>& m_skizzen;
};

} // namespace quadrova::doc
