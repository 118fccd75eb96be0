/*
 * Builds the sketch's colour sets: a fixed light set for print and export, and a set derived from
 * a widget palette for the window.
 */
#include "sketch/sketch_style.h"

#include <QPalette>

SketchFarben SketchFarben::hell() {
    return {Qt::white,          QColor(30, 30, 30),  QColor(225, 225, 225), QColor(20, 20, 20),
            QColor(0, 70, 230), QColor(215, 90, 0),  QColor(0, 145, 70),    QColor(200, 0, 0),
            QColor(0, 0, 0),    QColor(130, 60, 170), QColor(0, 70, 230, 45)};
}

SketchFarben SketchFarben::ausPalette(const QPalette& pal) {
    const QColor grund = pal.color(QPalette::Base);
    // A light base keeps the print colours and takes only ground and text from the palette; 128 is
    // half of the 0–255 lightness range.
    if (grund.lightness() >= 128) {
        SketchFarben f = hell();
        f.grund = grund;
        f.text = pal.color(QPalette::Text);
        return f;
    }
    // Dark: light lines on the dark ground, the hues kept but brightened.
    return {grund,
            QColor(220, 220, 220),
            grund.lighter(160),
            pal.color(QPalette::Text),
            QColor(110, 170, 255),
            QColor(255, 160, 80),
            QColor(90, 210, 130),
            QColor(255, 100, 100),
            QColor(230, 230, 230),
            QColor(200, 150, 240),
            QColor(110, 170, 255, 60)};
}
