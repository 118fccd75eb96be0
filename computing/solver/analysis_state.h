#pragma once
// The analysis state: everything one curve analysis reads and writes, owned by whoever runs it
// (the main window, the command-line tool, a test). Plain data, no behaviour beyond init(). The
// results a renderer needs are carried by the analysis result (analysis/analysis_result.h); the state
// is the working memory of the steps and what the sketch reads.

#include "core/counted_arrays.h"
#include "core/solution_method.h"

#include <array>
#include <string>
#include <vector>

namespace quadrova {

// Room for the divisor list. Every derivative coefficient of an accepted f stays below 2^37, and every
// number below 2^37 has fewer than 8,192 positive divisors; larger inputs are guarded by the caller.
inline constexpr int kSammelfeldSize = 8192;

// Conventions: a counted array keeps its count in element 0 (read it with Anzahl; -1 means every real
// number) and its members from element 1. Rows of Pnom and Nullstellen are indexed by the
// derivative: row i belongs to f^(i). A type mark is a string of the digits i for which f^(i) is
// known to vanish at the point. "Scratch" fields are working space of one step; nothing outside that
// step may rely on their contents.
struct AnalysisState {
    // Scratch of the divisor search (TeilerBestimmung): the counted list of positive divisors.
    std::array<double, kSammelfeldSize + 1> Sammelfeld{};
    // Rows 0..5: coefficients of f and its derivatives (element k = coefficient of x^k), written by
    // the term reader (row 0) and Ableiten; row 6: the antiderivative, written by Aufleiten for the
    // areas. Read by fn everywhere (tables, description, sketch).
    std::array<std::array<double, 8>, 8> Pnom{};
    // f with integer coefficients, written by the term reader; read for the report heading and the
    // tangent intersection of a cubic.
    IntVec Poly{};
    // Power texts "1", "x", "x^2", ... set by init; no reader.
    std::array<std::string, 7> x;
    std::string hoch; // "^", set by init; the quartic solver's texts use it

    // Whether the equation being solved is solved completely: set by the school solver per equation.
    bool lkomplett = false;
    // Counted rows of the zero sets: row i = zeros of f^(i). Rows 0..3 written by the school road
    // (Lsg2Nullst) or the approximation path (ErrechneNullstellen); read by the critical points, the
    // areas and the sketch.
    std::array<SolArray, 7> Nullstellen{};
    // leer[k] = k line feeds, set by init; the solver writes its sentences with them.
    std::array<std::string, 5> leer;
    // Counted, ascending critical points (zeros of f, f', f''), written by KritischeStellenBestimmen(2);
    // read by the tables, the description, the extras and the sketch. Elements 21..30 are not reset by
    // init.
    PointArray Kritisch{};
    // Interval of investigation, written with Kritisch; read by the tables, description and sketch.
    double xlinks = 0;
    double xrechts = 0;
    // Signs of f^(i) at xlinks in element (i, 0), written by Vorzeichen; the description reads (1, 0).
    std::array<std::array<int, 7>, 6> VorzInt{};
    // Some equation stayed open with school methods: set by the school solver, read by the driver.
    bool schulfern = false;
    // Passes of the term reader's normalising loop, reset by init: beyond 500 the term is rejected.
    int wzaehler = 0;
    // Type marks of the critical points (same positions as Kritisch), written by KStellenMarkieren.
    std::array<std::string, 31> KTyp;
    // Ranges of f for the sketch, written by MaxMinBerechnen after the report: maxf/minf over the
    // critical points and their neighbourhood, erwminf/erwmaxf including the interval ends.
    double maxf = 0;
    double minf = 0;
    // The sketch may be drawn: set when a report is finished, cleared by init.
    bool SkizzeBereit = false;
    // Horizontal range of the sketch: the critical points (or the interval for a single point).
    double xmin = 0;
    double xmax = 0;
    double erwminf = 0;
    double erwmaxf = 0;
    // The extras (tangents, areas) are switched on: set by the window or the caller, read by the report.
    bool ExtrasAktiviert = false;
    // Scratch of the description: xlinks, the critical points, xrechts (counted), and the
    // classification code of each inner point (SPunkteKlassifizieren).
    PointArray SPunkt{};
    std::array<std::string, 31> SPunktTyp;
    // Degree of f, written by the term reader.
    int PGrad = 0;
    // Why the typed term was rejected: the reason of the first failing check of the last parse
    // (empty while none failed).
    std::string Ablehnungsgrund;
    // The canonical term the input field shows after a parse (written when the coefficients were read).
    std::string Kanonisch;
    // Messages of internal errors ("Schwerer Fehler in der Prozedur …"): the run goes on, the
    // caller shows them.
    std::vector<std::string> Meldungen;
    // Scratch of the school solver: the way each member of the solution array of the equation
    // being solved was found (same positions as that array), and the reduction steps taken so far.
    std::array<Fundweg, 7> LsgWeg{};
    Fundweg Vorstufen{};
};

// Puts the state into its start condition for one analysis run.
void init(AnalysisState& st);

} // namespace quadrova
