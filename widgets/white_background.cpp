/*
 * Sets white as the widget's window colour and lets it paint its own background.
 */
#include "widgets/white_background.h"

#include <QPalette>
#include <QWidget>

void weisserHintergrund(QWidget& w) {
    QPalette weiss = w.palette();
    weiss.setColor(QPalette::Window, Qt::white);
    w.setPalette(weiss);
    w.setAutoFillBackground(true);
}
