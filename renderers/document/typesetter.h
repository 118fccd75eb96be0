#pragma once
// Lays the document's HTML out on A4 pages with Qt's text document and paints the pages into a
// PDF writer or a printer: margins, page numbers, no table or heading torn from its content where
// a page break before it avoids that, the sketch as a vector object inside the text.

#include "analysis/analysis_result.h"
#include "document/sketch_source.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace quadrova::doc {

class SkizzenObjekt;
class FormelObjekt;

class Schriftsatz {
public:
    // teile: bodies from html_writer.h, each starting on a new page (laid out one by one, so a
    // long worksheet costs each page only its own part); skizzen[n]: the sketch that
    // stands where a body holds the sketch of document n; formeln[n]: the formula tree that stands
    // where a body holds FormelObjekt::Html(n).
    Schriftsatz(const std::vector<std::string>& teile, std::vector<Skizzenquelle> skizzen,
         std::vector<const exact::Term*> formeln = {});
    ~Schriftsatz();
    Schriftsatz(const Schriftsatz&) = delete;
    Schriftsatz& operator=(const Schriftsatz&) = delete;

    int seiten() const;

    // Paints every page into the device (PDF writer or printer), set to A4 without margins.
    void malen(QPagedPaintDevice& geraet) const;

    // The HTML object of the sketch of document n, for DokumentKoerper: a placeholder that the
    // constructor replaces by the drawing, with the scale below it.
    static std::string SkizzenPlatzhalter(const Skizzenquelle& q, int n, bool komma);

    const std::vector<std::unique_ptr<QTextDocument>>& teile() const { return m_teile; }

private:
    std::vector<std::unique_ptr<QTextDocument>> m_teile;
    std::vector<Skizzenquelle> m_skizzen;
    std::vector<const exact::Term*> m_formeln;
    std::unique_ptr<SkizzenObjekt> m_objekt;
    std::unique_ptr<FormelObjekt> m_formelObjekt;
};

// The whole PDF of a body, with title and creator in its metadata.
QByteArray PdfErzeugen(const std::vector<std::string>& teile, std::vector<Skizzenquelle> skizzen,
                       std::vector<const exact::Term*> formeln, const QString& titel);

} // namespace quadrova::doc
