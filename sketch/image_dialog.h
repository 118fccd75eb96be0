#pragma once
// The file and resolution choice of "Bild speichern…", replaceable so that tests answer it without
// a blocking dialog.

#include <QString>
#include <functional>

class QWidget;

struct BildWahl {
    QString pfad;       // empty: cancelled
    int aufloesung = 0; // index into Bildaufloesungen() (PNG only)
};

struct BildDialog {
    static std::function<BildWahl(QWidget* parent)> waehle;
    static void standard();
};
