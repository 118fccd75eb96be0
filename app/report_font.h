#pragma once
// The font of the report area. The report's tables only line up in a fixed-pitch font.

#include <QFont>
#include <QString>

// `bevorzugt` where the system has that family and it really is fixed-pitch, otherwise the
// platform's fixed font, otherwise any installed family that is fixed-pitch. A family's name
// promises nothing: "Courier" may resolve to a font that is not fixed-pitch, so each candidate is
// judged by what QFontInfo reports for it.
QFont berichtsschrift(const QString& bevorzugt = QStringLiteral("Courier"));
