#pragma once
// Reading a PDF back as a person would: its text (pdftotext), its page count (pdfinfo) and its
// pages as pictures (pdftoppm), with the tools of poppler-utils.

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

namespace quadrova::testing {

// Standard output of a shell command.
std::string Befehl(const std::string& befehl);

struct PdfDatei {
    explicit PdfDatei(const QByteArray& inhalt);
    ~PdfDatei();
    PdfDatei(const PdfDatei&) = delete;
    PdfDatei& operator=(const PdfDatei&) = delete;

    std::string text(int seite = 0) const; // 0: all pages
    int seiten() const;
    QImage bild(int seite, int dpi) const;
    std::string pfad;
};

} // namespace quadrova::testing
