#pragma once
// Typography of the typeset report: numbers with the German decimal comma (or the point on
// request) and the real minus sign, terms with superscript powers, and the classic report's
// sentences turned into HTML fragments. Qt-free; the HTML is the shared input of the HTML file,
// the PDF and the print.

#include "core/counted_arrays.h"
#include "core/number_format.h"
#include "core/sentence.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quadrova::doc {

// How numbers are written: "2,414214" (German, the default) or "2.414214".
struct Zahlformat {
    bool komma = true;
};

// The document's numbers: the classic report's digits (at most 7 significant), the chosen decimal
// sign and U+2212 for the minus, after the rounding r.
Zahlschreibweise Dokumentzahl(Zahlformat z, Rundung r = {});

std::string Zahl(double v, Zahlformat z);

// A table cell: at most three decimals, so a row of eleven points fits the width of A4.
std::string TabellenZahl(double v, Zahlformat z);

// "<, >, &" escaped.
std::string Html(std::string_view s);

// A sentence of the classic report as HTML: powers as superscripts, an italic x, the real minus
// sign, the chosen decimal sign (and "; " between the members of a set when it is the comma, as
// German school books separate them), and the blanks before punctuation and inside brackets of
// the monospace text removed.
std::string SatzHtml(std::string_view satz, Zahlformat z);

// A sentence of the result as HTML, written from its pieces: the document's numbers, powers as
// superscripts, an italic x, the real minus sign, "; " between the members of a set with the decimal
// comma (as German school books separate them), the blanks of the monospace text made single and
// removed before punctuation and inside brackets, and its points bound.
std::string SatzHtml(const Satz& satz, Zahlformat z);

// Every point in an HTML fragment ("F (7 | 49)") held on one line: its blanks become no-break
// spaces and a word joiner follows its bar. SatzHtml does it; the scheme's points are written bound
// (DokumentSchreibweise).
std::string PunkteBinden(std::string_view html);

// The polynomial with coefficients c (c[k] of x^k, up to x^5 as the classic terms) in mathematical
// typography: "x³ − 6x²" as HTML, a sign in front written against its term.
std::string TermHtml(const IntVec& c, Zahlformat z = {});

} // namespace quadrova::doc
