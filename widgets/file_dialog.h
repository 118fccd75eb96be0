#pragma once
// What every file dialog of the program shares: a size at which its columns can be read, and
// dates and sizes written the German way whatever the system's locale (Qt's own file list takes
// them from the system's locale, which on a school computer is often "C").

class QFileDialog;

// Call first, before anything is chosen in the dialog.
void dateiDialogEinrichten(QFileDialog& dialog);
