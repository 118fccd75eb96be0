#pragma once
// Saving a window's text as a UTF-8 file chosen in the save dialog.

class QString;
class QWidget;

// Proposes the file name vorschlag; an existing file is replaced only after a complete write. A
// failure is reported in a message box with the system's reason.
void textSpeichern(QWidget* eltern, const QString& text, const QString& vorschlag);
