#pragma once
// The program's windows: one shared instance per window class, created on first use and then only
// shown and hidden (a hidden window keeps its fields). The windows know nothing of each other;
// the access points connect each new window to the others through their signals.

class HauptFenster;
class GrafikFenster;
class IntFenster;
class GleichungsF;
class AufgF;
class SteckbriefFenster;
class AufgabenFenster;
class ScharSkizzenFenster;

HauptFenster& hauptFenster();
GrafikFenster& grafikFenster();
IntFenster& intFenster();
GleichungsF& gleichungsF();
AufgF& aufgF();

// The connections the access points make, for windows built elsewhere (tests): the main window's
// requests open the program's secondary windows; the sketch follows haupt's analyses and its
// projector zoom (labels and the zoom keys), and its quit ends the program through haupt; the
// interpolation window's export and the Steckbrief's found polynomial are analysed by haupt.
void verbinden(HauptFenster& haupt);
void verbinden(HauptFenster& haupt, GrafikFenster& skizze);
// The family's sketch window shows haupt's last family when asked for.
void verbinden(HauptFenster& haupt, ScharSkizzenFenster& schar);
ScharSkizzenFenster& scharSkizzenFenster();
void verbinden(HauptFenster& haupt, IntFenster& interpolation);
void verbinden(HauptFenster& haupt, SteckbriefFenster& steckbrief);

// The window "Steckbrief".
SteckbriefFenster& steckbriefFenster();

// The window "Aufgaben erzeugen", whose worksheet requests are saved and printed by app/.
AufgabenFenster& aufgabenFenster();
void verbinden(AufgabenFenster& aufgaben);

// Shows a window of the program in front; on its first showing no larger than the screen's free
// area (nor smaller than the window allows).
class QWidget;
void fensterZeigen(QWidget& w);
