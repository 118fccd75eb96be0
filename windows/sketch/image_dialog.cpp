/*
 * Implements the replaceable file and resolution choice. The default asks a save dialog for a PNG
 * or SVG path, then asks a list choice of resolution only for PNG. `standard()` puts that default
 * back into `waehle` after it has been replaced.
 */
#include "sketch/image_dialog.h"

#include "widgets/file_dialog.h"

#include <QFileDialog>
#include <QInputDialog>

namespace {

BildWahl dialog(QWidget* parent, const QStringList& texte) {
    const QString png = QStringLiteral("PNG-Bild (*.png)");
    const QString svg = QStringLiteral("SVG-Grafik (*.svg)");
    QFileDialog d(parent, QStringLiteral("Bild speichern"));
    dateiDialogEinrichten(d); // first: a new file list forgets the choices made before
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters({png, svg});
    d.setDefaultSuffix(QStringLiteral("png"));
    d.selectFile(QStringLiteral("Kurvenskizze.png"));
    // Switching the filter switches the suffix added to a name typed without one, so "bild"
    // becomes bild.svg under the SVG filter.
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, svg](const QString& filter) {
        d.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    BildWahl wahl{d.selectedFiles().constFirst(), 0};
    // The test goes by the typed path, not by the filter, and an SVG path returns with index 0 and
    // no resolution question.
    if (wahl.pfad.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return wahl;
    bool ok = false;
    const QString gewaehlt = QInputDialog::getItem(parent, QStringLiteral("Bild speichern"),
                                                   QStringLiteral("Auflösung:"), texte, 0, false, &ok);
    // Cancelling the resolution list returns an empty path, which callers read as a cancelled
    // save.
    if (!ok) return {};
    // The list is not editable, so the chosen text is one of `texte` and indexOf finds its
    // position.
    wahl.aufloesung = static_cast<int>(texte.indexOf(gewaehlt));
    return wahl;
}

} // namespace

std::function<BildWahl(QWidget*, const QStringList&)> BildDialog::waehle = dialog;

void BildDialog::standard() {
    waehle = dialog;
}
