#pragma once
// Places the labels of the special points: each label takes the candidate position around its
// point that overlaps least with the labels placed before, the curve, the axes, the other points
// and whatever else is given as an obstacle, and that stays inside the picture.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace quadrova {

struct Hindernisse {
    QRectF bild;                      // the labels must stay inside
    std::vector<QPolygonF> kurven;    // curves in pixels
    std::vector<QRectF> flaechen;     // tick numbers, legend, axis names
    std::vector<QPointF> punkte;      // the dots of all points
    double achseX = -1e9;             // pixel column of the y-axis (or far away)
    double achseY = -1e9;             // pixel row of the x-axis
};

// One rectangle per label (of the given size) near its anchor, in the order given; `abstand` is the
// gap between dot and label in pixels.
std::vector<QRectF> LabelsPlatzieren(const std::vector<QPointF>& anker, const std::vector<QSizeF>& groessen,
                                     const Hindernisse& h, double abstand);

// For each placed label: whether it overlaps another one or leaves the picture `bild` (when no
// candidate position was free).
std::vector<bool> Bedraengt(const std::vector<QRectF>& orte, const QRectF& bild);

} // namespace quadrova
