#pragma once
// The worksheet of the window "Aufgaben erzeugen": each group's terms analysed as the main window
// analyses a typed term and set as the worksheet with "Aufgaben" and "Lösungen" of the typeset
// report, saved as PDF (one file per group) or printed.

#include <QList>
#include <QStringList>

class QWidget;

void aufgabenblattSpeichern(QWidget* eltern, const QList<QStringList>& gruppen);
void aufgabenblattDrucken(QWidget* eltern, const QList<QStringList>& gruppen);
