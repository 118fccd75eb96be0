#pragma once
// The closed forms inside Qt's text document: an inline object that the box layout sets and paints
// (formula/formula_layout.h). Its ascent and descent are the formula's, so the line grows with a
// stacked fraction or a nested root instead of letting it reach into the neighbouring lines.

#include "formula/formula_layout.h"

#include <QObject>
#include <QTextObjectInterface>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quadrova::doc {

class FormelObjekt : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // An image named kName + n is formula n; every other image goes to `sonst` (the sketch).
    static constexpr const char* kName = "quadrova-formel:";

    FormelObjekt(const std::vector<const exact::Term*>& formeln, QTextObjectInterface& sonst)
        : m_formeln(formeln), m_sonst(sonst) {}

    // The HTML of formula n: the layout centres the object on the x-height's middle, which
    // intrinsicSize turns into the formula's own baseline.
    static std::string Html(std::size_t n);

    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;

private:
    struct Gesetzt {
        formel::Formelsatz satz;
        double oben = 0; // ascent of the object, the padding above the formula included
    };
    const Gesetzt* Formel(const QTextFormat& format);

    const std::vector<const exact::Term*>& m_formeln;
    QTextObjectInterface& m_sonst;
    std::map<std::pair<std::size_t, QString>, Gesetzt> m_gesetzt; // by formula and font
};

} // namespace quadrova::doc
