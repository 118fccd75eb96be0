/*
 * Writes the given PDF bytes to a unique temporary file that the destructor deletes, then reads it
 * back by running poppler-utils commands on that path through Befehl, which returns their standard
 * output.
 */
#include "poppler.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace quadrova::testing {

std::string Befehl(const std::string& befehl) {
    std::string r;
    FILE* p = popen(befehl.c_str(), "r");
    if (p == nullptr) return r;
    char puffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) r.append(puffer, n);
    pclose(p);
    return r;
}

PdfDatei::PdfDatei(const QByteArray& inhalt) {
    char name[] = "/tmp/quadrova_pdf_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("mkstemp");
    // mkstemp has created the file, so only its name is kept; ofstream reopens it by path.
    close(fd);
    pfad = name;
    std::ofstream(pfad, std::ios::binary).write(inhalt.constData(), inhalt.size());
}

PdfDatei::~PdfDatei() {
    std::remove(pfad.c_str());
}

std::string PdfDatei::text(int seite) const {
    // A page of 0 or less omits -f/-l and covers all pages; page 2 gives " -f 2 -l 2".
    const std::string bereich = seite > 0 ? " -f " + std::to_string(seite) + " -l " + std::to_string(seite) : "";
    return Befehl("pdftotext -enc UTF-8" + bereich + " '" + pfad + "' -");
}

int PdfDatei::seiten() const {
    const std::string info = Befehl("pdfinfo '" + pfad + "'");
    const std::size_t p = info.find("Pages:");
    // p + 6 skips "Pages:", and stoi skips the blanks after it; -1 when the line is absent.
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

QImage PdfDatei::bild(int seite, int dpi) const {
    const std::string ziel = pfad + "_seite";
    Befehl("pdftoppm -png -r " + std::to_string(dpi) + " -f " + std::to_string(seite) + " -l " +
           std::to_string(seite) + " -singlefile '" + pfad + "' '" + ziel + "'");
    // With -singlefile the picture lands at ziel + ".png"; if the tool failed, the QImage is null.
    QImage b(QString::fromStdString(ziel + ".png"));
    std::remove((ziel + ".png").c_str());
    return b;
}

} // namespace quadrova::testing
