#pragma once
// One shared instance per window class. Each access point creates its window on first use; after
// that the window is only shown and hidden and keeps its fields while hidden.

class HauptFenster;
class GrafikFenster;
class IntFenster;
class GleichungsF;
class AufgF;
class SteckbriefFenster;

HauptFenster& hauptFenster();   // app/main_window.cpp
GrafikFenster& grafikFenster(); // app/window_access.cpp
IntFenster& intFenster();       // interpolation/interpolation_window.cpp
GleichungsF& gleichungsF();     // equation_solver/equation_solver_window.cpp
AufgF& aufgF();                 // standard_task/standard_task_window.cpp

// The window "Steckbrief", its hand-over connected to the main window's analysis; steckbriefZeigen
// shows it in front (menu entry and button of the main window). app/steckbrief_link.cpp
SteckbriefFenster& steckbriefFenster();
void steckbriefZeigen();

// Registers a window created by an access point so that it is destroyed while the application
// object still exists (widgets must not outlive it).
class QWidget;
void fensterBeimEndeLoeschen(QWidget* w); // app/window_access.cpp
