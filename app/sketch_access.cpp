// The program's sketch window: reads the main window's analysis state, follows every finished
// analysis, and ends the program through the main window.
#include "app/main_window.h"
#include "app/window_access.h"
#include "sketch/sketch_window.h"

GrafikFenster& grafikFenster() {
    static GrafikFenster* fenster = [] {
        HauptFenster& haupt = hauptFenster();
        auto* w = new GrafikFenster(haupt.state());
        QObject::connect(&haupt, &HauptFenster::analyseBeendet, w, &GrafikFenster::neueAnalyse);
        QObject::connect(w, &GrafikFenster::beendenGewuenscht, &haupt, &HauptFenster::programmBeenden);
        fensterBeimEndeLoeschen(w);
        return w;
    }();
    return *fenster;
}
