#pragma once
// The sketch inside Qt's text document: an object the layout sizes like an image and that paints
// the renderer's vector drawing, so the PDF and the print hold lines and text, not pixels.

#include "core/analysis_state.h"

#include <QObject>
#include <QTextObjectInterface>
#include <vector>

class QTextDocument;

namespace quadrova::doc {

class SkizzenObjekt : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kTyp = QTextFormat::UserObject + 1;
    static constexpr const char* kName = "quadrova-skizze:";

    explicit SkizzenObjekt(const std::vector<const AnalysisState*>& skizzen) : m_skizzen(skizzen) {}

    // Replaces every image named kName + n by the object of sketch n, at the image's size.
    void platzhalterErsetzen(QTextDocument& doc) const;

    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;

private:
    const std::vector<const AnalysisState*>& m_skizzen;
};

} // namespace quadrova::doc
