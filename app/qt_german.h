#pragma once
// Qt's own texts (file dialog, standard buttons, the system's reasons in error messages) in German.

#include <QCoreApplication>
#include <QString>

// Makes German the default locale and installs Qt's German translation from `ordner` (by default
// where Qt keeps its translations). Returns false when the file is missing or unreadable: Qt's
// texts then stay English, and the program runs on.
bool qtTexteDeutsch(QCoreApplication& app, const QString& ordner = {});
