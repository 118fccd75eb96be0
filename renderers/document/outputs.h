#pragma once
// The typeset report in its three forms: a self-contained HTML file, a PDF, and pages for a
// printer; for one analysis or as a worksheet of several.

#include "analysis/analysis_result.h"
#include "document/sketch_source.h"
#include "family/family_analysis.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace quadrova::doc {

struct Ausgabeoptionen {
    bool komma = true;  // German decimal comma; false: decimal point
    bool platz = false; // worksheet: room to work below each task
    std::string datum;  // "12.12.2026"; empty: today
};

// A finished analysis: its result, with the complete scheme added (SchemaErgaenzen), or an
// accepted family with the answers to its conditions.
struct Bericht {
    const Analyseergebnis* ergebnis = nullptr;
    const schar::Scharanalyse* schar = nullptr;
};

std::string HtmlDokument(const std::vector<Bericht>& b, const Ausgabeoptionen& o);
QByteArray PdfDokument(const std::vector<Bericht>& b, const Ausgabeoptionen& o);

// Paints the document onto a printer (or any paged device set to A4).
void DokumentMalen(const std::vector<Bericht>& b, const Ausgabeoptionen& o, QPagedPaintDevice& geraet);

// What the typesetting lays out: the HTML bodies (each starting a page) and the analyses of
// their sketches, and the formula trees their formula objects stand for.
struct Satzvorlage {
    std::vector<std::string> teile;
    std::vector<Skizzenquelle> skizzen;
    std::vector<const exact::Term*> formeln;
};
Satzvorlage SatzVorlage(const std::vector<Bericht>& b, const Ausgabeoptionen& o);

// Today in German notation; SOURCE_DATE_EPOCH, where set, fixes the date for reproducible files.
std::string Datum();

} // namespace quadrova::doc
