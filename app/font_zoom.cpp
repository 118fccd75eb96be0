#include "app/font_zoom.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace {

const QString kSchluessel = QStringLiteral("Ansicht/Berichtsschrift");

// The usual ladder of type sizes: small steps where a point is a visible difference, larger ones
// where it is not.
constexpr std::array<int, 14> kStufen{8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40};

int begrenzt(int punkte) {
    return std::clamp(punkte, Schriftzoom::kKleinste, Schriftzoom::kGroesste);
}

// A file that cannot be read, a value that is no whole number or one outside the range: all are
// ignored in favour of the basic size.
int gespeicherteGroesse(int grund) {
    const QSettings einstellungen;
    if (einstellungen.status() != QSettings::NoError) return grund;
    bool zahl = false;
    const int punkte = einstellungen.value(kSchluessel).toInt(&zahl);
    if (!zahl || punkte < Schriftzoom::kKleinste || punkte > Schriftzoom::kGroesste) return grund;
    return punkte;
}

} // namespace

Schriftzoom::Schriftzoom(int grundgroesse, QObject* parent)
    : QObject(parent), m_grund(begrenzt(grundgroesse)), m_groesse(gespeicherteGroesse(m_grund)) {}

void Schriftzoom::groesser() {
    const auto* naechste = std::upper_bound(kStufen.begin(), kStufen.end(), m_groesse);
    if (naechste != kStufen.end()) setzen(*naechste);
}

void Schriftzoom::kleiner() {
    const auto* naechste = std::lower_bound(kStufen.begin(), kStufen.end(), m_groesse);
    if (naechste != kStufen.begin()) setzen(*(naechste - 1));
}

void Schriftzoom::zuruecksetzen() {
    setzen(m_grund);
}

void Schriftzoom::setzen(int punkte) {
    punkte = begrenzt(punkte);
    if (punkte == m_groesse) return;
    m_groesse = punkte;
    QSettings einstellungen;
    einstellungen.setValue(kSchluessel, punkte);
    emit groesseGeaendert(punkte);
}
