#pragma once
// Writing a file of the program so that it is complete or not there at all: QSaveFile writes
// beside the target and renames only after a complete write, so a failure never leaves a
// half-written or emptied file, and the old file stays.

#include <QByteArray>
#include <QString>

// Empty on success, otherwise the system's reason.
QString atomarSpeichern(const QString& pfad, const QByteArray& inhalt);
