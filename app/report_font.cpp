/*
 * Picks the report font in three steps: the preferred family, the system's fixed font, then any
 * fixed-pitch family. A step's font is accepted only if QFontInfo reports it as fixed-pitch, and
 * every candidate takes the system fixed font's size.
 */
#include "app/report_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

bool festeBreite(const QFont& f) {
    return QFontInfo(f).fixedPitch();
}

} // namespace

QFont berichtsschrift(const QString& bevorzugt) {
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontDatabase::families().contains(bevorzugt)) {
        QFont wunsch(bevorzugt);
        wunsch.setPointSizeF(fest.pointSizeF());
        wunsch.setStyleHint(QFont::TypeWriter);
        if (festeBreite(wunsch)) return wunsch;
    }
    if (festeBreite(fest)) return fest;
    for (const QString& familie : QFontDatabase::families()) {
        // The database flag is only a quick filter; the QFontInfo check below still decides,
        // because the font that gets matched can differ.
        if (!QFontDatabase::isFixedPitch(familie)) continue;
        QFont kandidat(familie);
        kandidat.setPointSizeF(fest.pointSizeF());
        if (festeBreite(kandidat)) return kandidat;
    }
    return fest; // no fixed-pitch font installed at all
}
