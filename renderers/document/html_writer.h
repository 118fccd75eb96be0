#pragma once
// The content as HTML: one self-contained page for browsers (CSS inside, the sketch inline), or
// the markup that the PDF and the print lay out with Qt's text document. One writer for both, so
// the three outputs cannot drift apart.

#include "document/content.h"

#include <functional>
#include <string>
#include <vector>

namespace quadrova::doc {

// The HTML of the sketch of document number `nummer`: an inline SVG for browsers, a placeholder
// object for the typesetting.
using SkizzenHtml = std::function<std::string(int nummer)>;

struct Kopf {
    std::string titel = "Kurvendiskussion";
    std::string datum; // "12.12.2026"
};

// The body of one discussion: title block and sections.
std::string DokumentKoerper(const Dokument& d, const Kopf& k, int nummer, const SkizzenHtml& skizze);

// A worksheet: "Aufgaben" with the numbered tasks (room to work below each when platz), then
// "Lösungen" with the discussion of each task on a new page.
std::string ArbeitsblattKoerper(const std::vector<Dokument>& d, const Kopf& k, bool platz,
                                const SkizzenHtml& skizze);

// The same worksheet in parts, each to start on a new page: the tasks, then each solution.
std::vector<std::string> ArbeitsblattTeile(const std::vector<Dokument>& d, const Kopf& k, bool platz,
                                           const SkizzenHtml& skizze);

// A whole HTML file around a body; for_browser adds the page style and print rules.
std::string HtmlDatei(const std::string& titel, const std::string& koerper);

// The style sheet Qt's text document understands (a subset of CSS).
const char* SatzStil();

} // namespace quadrova::doc
