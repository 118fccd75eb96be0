#pragma once
// The file and resolution choice of "Bild speichern…", replaceable so that tests answer it without
// a blocking dialog.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct BildWahl {
    QString pfad;       // empty: cancelled
    int aufloesung = 0; // index into the resolutions offered (PNG only)
};

struct BildDialog {
    // aufloesungen: the texts of the resolutions offered for PNG.
    static std::function<BildWahl(QWidget* parent, const QStringList& aufloesungen)> waehle;
    static void standard();
};
