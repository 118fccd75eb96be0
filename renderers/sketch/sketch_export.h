#pragma once
// The sketch as a file or on the clipboard: PNG in a chosen resolution, SVG, and an image for
// "Bild kopieren". Always in the light colours, whatever the screen shows.

#include "sketch/sketch_renderer.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct Bildaufloesung {
    QString text; // shown in the choice
    int breite;   // pixels
    int hoehe;
    double dpi;
};

// The resolutions offered for PNG: the picture as the screen shows it (`bildschirm`, the plot's
// size in device-independent pixels, shown with `pixelFaktor` device pixels each), twice that,
// and A5 landscape at 300 dpi. The first two show exactly the screen's section with the screen's
// proportions.
std::array<Bildaufloesung, 3> Bildaufloesungen(QSize bildschirm, double pixelFaktor = 1);
QStringList BildaufloesungTexte(const std::array<Bildaufloesung, 3>& tabelle);

// The picture at `breite` x `hoehe` pixels; labels and lines scaled by dpi / 96 so a print-size
// picture looks like the screen's, only sharper.
QImage SkizzeBild(const quadrova::Analyseergebnis& r, const quadrova::SketchView& v, SketchOptionen o,
                  int breite, int hoehe, double dpi = 96);

// An SVG of the given size with its title, drawn by `zeichnen` into the whole area.
QByteArray SvgZeichnen(QSize groesse, const QString& titel, const std::function<void(QPainter&, const QRectF&)>& zeichnen);

// The picture as SVG of `groesse` device-independent pixels, in the light colours: the bytes that
// "Bild speichern…" writes and that quadrova-report --format svg and the server answer with.
QByteArray SkizzeSvg(const quadrova::Analyseergebnis& r, const quadrova::SketchView& v, SketchOptionen o,
                     QSize groesse);

// Writes PNG or SVG (chosen by the file name's ending); an existing file is replaced only after a
// complete write. SVG takes the size of `aufloesung` at screen resolution. Returns the reason of a
// failure, or an empty text.
QString SkizzeSpeichern(const QString& pfad, const quadrova::Analyseergebnis& r, const quadrova::SketchView& v,
                        SketchOptionen o, const Bildaufloesung& aufloesung);
