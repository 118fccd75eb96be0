#pragma once
// The File menu's commands for the typeset report of the main window: save as PDF or HTML (each
// file written completely or not at all, a German message with the reason on failure), print
// preview and print. Enabled while the output area shows a report.

class HauptFenster;
class MenuBar1;

void dokumentBefehleAnlegen(HauptFenster& fenster, MenuBar1& menues);
