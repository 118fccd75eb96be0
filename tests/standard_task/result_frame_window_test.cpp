// The result box of the standard task keeps its whole frame at the fractional scalings of school
// projectors: drawn at 150 % (and at 100 % and 200 %), each of its four sides shows a line.
#include "standard_task/standard_task_window.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Whether the band of device pixels [von, bis) across the image (waagrecht: rows, else columns)
// holds a line darker than the white window along most of its length.
bool LinieIn(const QImage& bild, bool waagrecht, int von, int bis) {
    const int laenge = waagrecht ? bild.width() : bild.height();
    int dunkel = 0;
    for (int i = 0; i < laenge; ++i) {
        for (int j = std::max(von, 0); j < std::min(bis, waagrecht ? bild.height() : bild.width()); ++j) {
            const QColor farbe = waagrecht ? bild.pixelColor(i, j) : bild.pixelColor(j, i);
            if (farbe.lightness() < 235) {
                ++dunkel;
                break;
            }
        }
    }
    return dunkel > laenge * 9 / 10;
}

TEST(ErgebnisRahmen, AllFourSidesAtFractionalScalings) {
    AufgF w;
    w.resize(900, 540);
    w.show();
    w.PushButton1()->click();
    QPlainTextEdit* feld = w.ErgebnisF();
    for (const double faktor : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(faktor);
        // The window drawn as a screen of that scaling draws it, then the box's part of it.
        QPixmap bild(w.size() * faktor);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::white);
        w.render(&bild);
        const QRect kasten(feld->mapTo(&w, QPoint(0, 0)) * faktor, feld->size() * faktor);
        const QImage box = bild.toImage().copy(kasten);
        // Two device pixels at each edge: the line may fall on either by rounding.
        const int rand = 2;
        EXPECT_TRUE(LinieIn(box, true, 0, rand)) << "oben";
        EXPECT_TRUE(LinieIn(box, true, box.height() - rand, box.height())) << "unten";
        EXPECT_TRUE(LinieIn(box, false, 0, rand)) << "links";
        EXPECT_TRUE(LinieIn(box, false, box.width() - rand, box.width())) << "rechts";
    }
}

} // namespace
