/*
 * Turns the term groups from the task window into worksheets. Each group is analysed term by term
 * into a Blatt; terms that cannot be read are collected across all groups and reported once, at
 * the end. Saving asks for one path before any analysis and derives one PDF per group when there
 * are several. Printing sets up a printer and print dialog for each group.
 */
#include "app/task_worksheet.h"

#include "document/outputs.h"
#include "analysis/analysis_driver.h"
#include "task_generator/task_output.h"
#include "widgets/dialog_hook.h"
#include "widgets/save_file.h"

#include <QPageLayout>
#include <QPrinter>

#include <memory>
#include <vector>

namespace {

// The analyses of one group's terms; a term the analysis does not take yet is named in `fehlend`
// and left off the sheet.
struct Blatt {
    std::vector<quadrova::Analyseergebnis> ergebnisse;
    QStringList fehlend;

    // Each report points at its entry in ergebnisse, so the reports are valid only while this
    // Blatt lives and the vector stays unchanged.
    std::vector<quadrova::doc::Bericht> berichte() const {
        std::vector<quadrova::doc::Bericht> b;
        for (const auto& r : ergebnisse) b.push_back({&r});
        return b;
    }
};

std::unique_ptr<Blatt> BlattAnalysieren(const QStringList& terme) {
    auto blatt = std::make_unique<Blatt>();
    blatt->ergebnisse.reserve(static_cast<std::size_t>(terme.size()));
    for (const QString& t : terme) {
        // Each term is analysed with exakt set and continued with Fortsetzen; after that, only
        // eingelesen decides whether it reaches the sheet.
        quadrova::Analyseergebnis r = quadrova::Analysieren(t.toStdString(), {.exakt = true});
        quadrova::Fortsetzen(r, true);
        if (!r.eingelesen) {
            blatt->fehlend << t;
            continue;
        }
        blatt->ergebnisse.push_back(std::move(r));
    }
    return blatt;
}

void FehlendeMelden(QWidget* eltern, const QStringList& fehlend) {
    if (fehlend.isEmpty()) return;
    // For example, fehlend {"x^3", "x^2-1"} gives the heading followed by the lines "f(x) = x^3"
    // and "f(x) = x^2-1".
    DialogHook::meldung(eltern, QStringLiteral("Zu diesen Funktionen kann das Arbeitsblatt noch keine Lösung setzen; "
                                               "sie fehlen auf dem Blatt:\n") +
                                    QStringLiteral("f(x) = ") + fehlend.join(QStringLiteral("\nf(x) = ")));
}

} // namespace

void aufgabenblattSpeichern(QWidget* eltern, const QList<QStringList>& gruppen) {
    // An empty path ends the command before any term is analysed.
    const QString pfad = DialogHook::dokumentDatei(eltern, QStringLiteral("Aufgaben.pdf"), QStringLiteral("pdf"));
    if (pfad.isEmpty()) return;
    QStringList fehlend;
    for (int g = 0; g < gruppen.size(); ++g) {
        const auto blatt = BlattAnalysieren(gruppen[g]);
        fehlend << blatt->fehlend;
        // A group with no readable term gets no file, but its terms are still listed in the final
        // message.
        if (blatt->ergebnisse.empty()) continue;
        // With several groups, GruppenDatei derives each file from the chosen path and a letter:
        // group 0 gets 'A', group 1 gets 'B'. A single group writes to the chosen path itself.
        const QString datei = gruppen.size() > 1 ? QString::fromStdString(quadrova::aufgaben::GruppenDatei(
                                                       pfad.toStdString(), static_cast<char>('A' + g)))
                                                 : pfad;
        const QString grund = atomarSpeichern(datei, quadrova::doc::PdfDokument(blatt->berichte(), {}));
        // The first failed write is reported and ends the loop, so later groups are not written
        // and the message about missing terms is not shown.
        if (!grund.isEmpty()) {
            DialogHook::meldung(eltern, QStringLiteral("Die Datei konnte nicht gespeichert werden: ") + grund);
            return;
        }
    }
    FehlendeMelden(eltern, fehlend);
}

void aufgabenblattDrucken(QWidget* eltern, const QList<QStringList>& gruppen) {
    QStringList fehlend;
    for (const QStringList& terme : gruppen) {
        const auto blatt = BlattAnalysieren(terme);
        fehlend << blatt->fehlend;
        if (blatt->ergebnisse.empty()) continue;
        // Each group gets its own A4 portrait printer with zero page margins.
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        drucker.setFullPage(true); // the document sets its own margins
        drucker.setDocName(QStringLiteral("Aufgaben"));
        const Blatt* b = blatt.get();
        DialogHook::drucken(eltern, drucker, false,
                            [b](QPrinter* p) { quadrova::doc::DokumentMalen(b->berichte(), {}, *p); });
    }
    // Terms from every group that were left off are listed here, once, after all printing.
    FehlendeMelden(eltern, fehlend);
}
