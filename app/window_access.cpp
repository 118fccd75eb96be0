#include "app/window_access.h"

#include "app/font_zoom.h"
#include "app/main_window.h"
#include "equation_solver/equation_solver_window.h"
#include "family_sketch/family_sketch_window.h"
#include "interpolation/interpolation_window.h"
#include "sketch/sketch_window.h"
#include "standard_task/standard_task_window.h"
#include "app/task_worksheet.h"
#include "steckbrief/steckbrief_window.h"
#include "task_generator/task_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

// Never destroyed: the post routine below may run during static destruction (an application object
// that is itself a static), after a static list would already be gone.
std::vector<QPointer<QWidget>>& fensterListe() {
    static auto* liste = new std::vector<QPointer<QWidget>>;
    return *liste;
}

// Runs while the application object is being destroyed, before the windowing system goes away:
// widgets must not outlive it.
void alleFensterLoeschen() {
    auto& liste = fensterListe();
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) delete it->data();
    liste.clear();
}

template <typename Fenster> Fenster* angemeldet(Fenster* w) {
    if (fensterListe().empty()) qAddPostRoutine(alleFensterLoeschen);
    fensterListe().emplace_back(w);
    return w;
}

// A secondary window built with the arguments, registered and connected to the main window.
template <typename Fenster, typename... Argumente> Fenster* verbunden(Argumente&&... argumente) {
    auto* w = angemeldet(new Fenster(std::forward<Argumente>(argumente)...));
    verbinden(hauptFenster(), *w);
    return w;
}

} // namespace

void fensterZeigen(QWidget& w) {
    const QScreen* bildschirm = w.screen();
    if (!w.isVisible() && bildschirm != nullptr) {
        // The title bar is not part of the window's size; the platform tells its height only once
        // the window exists, so the style's guess stands in.
        const QSize frei = bildschirm->availableGeometry().size() -
                           QSize(0, w.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        w.resize(w.size().boundedTo(frei).expandedTo(w.minimumSize()));
    }
    w.show();
    w.raise();
    w.activateWindow();
}

void verbinden(HauptFenster& haupt) {
    QObject::connect(&haupt, &HauptFenster::interpolationGewuenscht, &haupt, [] { fensterZeigen(intFenster()); });
    QObject::connect(&haupt, &HauptFenster::gleichungsLoeserGewuenscht, &haupt, [] { fensterZeigen(gleichungsF()); });
    QObject::connect(&haupt, &HauptFenster::standardaufgabeGewuenscht, &haupt, [] { fensterZeigen(aufgF()); });
    QObject::connect(&haupt, &HauptFenster::steckbriefGewuenscht, &haupt, [] { fensterZeigen(steckbriefFenster()); });
    QObject::connect(&haupt, &HauptFenster::aufgabenGewuenscht, &haupt, [] { fensterZeigen(aufgabenFenster()); });
    QObject::connect(&haupt, &HauptFenster::skizzeGewuenscht, &haupt, [] {
        GrafikFenster& skizze = grafikFenster();
        fensterZeigen(skizze);
        skizze.KurveZeichnen();
    });
    QObject::connect(&haupt, &HauptFenster::skizzeZeichnen, &haupt, [] { grafikFenster().KurveZeichnen(); });
    QObject::connect(&haupt, &HauptFenster::scharSkizzeGewuenscht, &haupt, [&haupt] {
        ScharSkizzenFenster& schar = scharSkizzenFenster();
        if (haupt.schar()) schar.zeigen(*haupt.schar());
        fensterZeigen(schar);
    });
}

void verbinden(HauptFenster& haupt, ScharSkizzenFenster& schar) {
    QObject::connect(&haupt, &HauptFenster::scharSkizzeGewuenscht, &schar, [&haupt, &schar] {
        if (haupt.schar()) schar.zeigen(*haupt.schar());
        fensterZeigen(schar);
    });
}

// Made by the main window's own connection on its first request (no second one to it).
ScharSkizzenFenster& scharSkizzenFenster() {
    static ScharSkizzenFenster* fenster = angemeldet(new ScharSkizzenFenster());
    return *fenster;
}

void verbinden(HauptFenster& haupt, GrafikFenster& skizze) {
    QObject::connect(&haupt, &HauptFenster::analyseBeendet, &skizze, &GrafikFenster::neueAnalyse);
    QObject::connect(&haupt, &HauptFenster::termVerworfen, &skizze, &GrafikFenster::neueAnalyse);
    QObject::connect(&skizze, &GrafikFenster::beendenGewuenscht, &haupt, &HauptFenster::programmBeenden);
    // The projector zoom enlarges the sketch's labels in the same proportion as the report font;
    // its keys work in the sketch window too.
    Schriftzoom& zoom = haupt.schriftzoom();
    auto folgen = [&skizze, &zoom](int punkte) {
        skizze.beschriftungSkalieren(static_cast<double>(punkte) / zoom.grundgroesse());
    };
    folgen(zoom.groesse());
    QObject::connect(&zoom, &Schriftzoom::groesseGeaendert, &skizze, folgen);
    QObject::connect(&skizze, &GrafikFenster::schriftGroesserGewuenscht, &zoom, &Schriftzoom::groesser);
    QObject::connect(&skizze, &GrafikFenster::schriftKleinerGewuenscht, &zoom, &Schriftzoom::kleiner);
    QObject::connect(&skizze, &GrafikFenster::schriftNormalGewuenscht, &zoom, &Schriftzoom::zuruecksetzen);
}

void verbinden(HauptFenster& haupt, IntFenster& interpolation) {
    QObject::connect(&interpolation, &IntFenster::termExportiert, &haupt, &HauptFenster::termUntersuchen);
}

// The found polynomial goes into the input field and the analysis runs, as with the interpolation
// window's export.
void verbinden(HauptFenster& haupt, SteckbriefFenster& steckbrief) {
    QObject::connect(&steckbrief, &SteckbriefFenster::kurvenuntersuchung, &haupt, &HauptFenster::termUntersuchen);
}

void verbinden(AufgabenFenster& aufgaben) {
    QObject::connect(&aufgaben, &AufgabenFenster::pdfGewuenscht, &aufgaben,
                     [&aufgaben](const QList<QStringList>& g) { aufgabenblattSpeichern(&aufgaben, g); });
    QObject::connect(&aufgaben, &AufgabenFenster::druckenGewuenscht, &aufgaben,
                     [&aufgaben](const QList<QStringList>& g) { aufgabenblattDrucken(&aufgaben, g); });
}

HauptFenster& hauptFenster() {
    static HauptFenster* fenster = [] {
        auto* w = angemeldet(new HauptFenster);
        verbinden(*w);
        return w;
    }();
    return *fenster;
}

GrafikFenster& grafikFenster() {
    static GrafikFenster* fenster = verbunden<GrafikFenster>(hauptFenster().ergebnis());
    return *fenster;
}

IntFenster& intFenster() {
    static IntFenster* fenster = verbunden<IntFenster>();
    return *fenster;
}

GleichungsF& gleichungsF() {
    static GleichungsF* fenster = angemeldet(new GleichungsF);
    return *fenster;
}

AufgF& aufgF() {
    static AufgF* fenster = angemeldet(new AufgF);
    return *fenster;
}

SteckbriefFenster& steckbriefFenster() {
    static SteckbriefFenster* fenster = verbunden<SteckbriefFenster>();
    return *fenster;
}

AufgabenFenster& aufgabenFenster() {
    static AufgabenFenster* fenster = [] {
        auto* w = angemeldet(new AufgabenFenster);
        verbinden(*w);
        return w;
    }();
    return *fenster;
}
