#pragma once
// The sketch's colours and its placed texts, shared by the renderer and the coordinate system.

#include <QColor>
#include <QRectF>
#include <QString>

class QPalette;

struct SketchFarben {
    QColor grund, achsen, gitter, text, kurve, ableitung1, ableitung2, punkt, randpunkt, tangente, flaeche;

    static SketchFarben hell();                          // print and export
    static SketchFarben ausPalette(const QPalette& pal); // the window, readable in dark mode
};

struct SketchText {
    QString text;
    QRectF rahmen;
};
