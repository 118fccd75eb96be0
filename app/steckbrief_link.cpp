// The window "Steckbrief" and its one connection to the main window: the found polynomial goes into
// the input field and the analysis runs, as with the interpolation window's export.
#include "app/main_window.h"
#include "app/window_access.h"
#include "steckbrief/steckbrief_window.h"

SteckbriefFenster& steckbriefFenster() {
    static SteckbriefFenster* fenster = [] {
        auto* w = new SteckbriefFenster;
        fensterBeimEndeLoeschen(w);
        HauptFenster& haupt = hauptFenster();
        QObject::connect(w, &SteckbriefFenster::kurvenuntersuchung, &haupt, &HauptFenster::termUntersuchen);
        return w;
    }();
    return *fenster;
}

void steckbriefZeigen() {
    fensterZeigen(steckbriefFenster());
}
