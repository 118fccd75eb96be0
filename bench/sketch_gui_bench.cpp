// The curve sketch: one repaint of the window's drawing surface at 3840 x 2160 (zoom and pan need
// it within 16 ms for 60 frames per second), the picture at the classic canvas size, and the PNG
// export of A5 at 300 dpi (budget 300 ms).
#include "bench/gui_bench_app.h"
#include "analysis/analysis_driver.h"
#include "sketch/plot_view.h"
#include "sketch/sketch_canvas.h"
#include "sketch/sketch_export.h"
#include "sketch/sketch_renderer.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

quadrova::Analyseergebnis analysiere(const char* term) {
    quadrova::Analyseergebnis r = quadrova::Analysieren(term);
    quadrova::Fortsetzen(r, true);
    return r;
}

SketchOptionen alles() {
    SketchOptionen o;
    o.koordinaten = true;
    o.ableitungen = true;
    return o;
}

// schrift: the labels' pixel size; the projector zoom's largest on the small canvas crowds them,
// so that the placement is repeated without coordinates and with smaller labels.
void BM_Bild(benchmark::State& state, const char* term, int breite, int hoehe, double schrift) {
    benchApp();
    const quadrova::Analyseergebnis r = analysiere(term);
    if (!r.skizze) {
        state.SkipWithError("analysis did not complete");
        return;
    }
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    const auto v = quadrova::StartAnsicht(*r.skizze);
    SketchOptionen o = alles();
    o.schriftPixel = schrift;
    for (auto _ : state) {
        QPainter g(&bild);
        SketchRenderer(r).zeichnen(g, QRectF(0, 0, breite, hoehe), v, o);
        g.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// The widget's own paint handler into a 4K backing image, as a repaint of the window does it:
// at scale 1 a window of 3840 x 2160 pixels, at scale 2 one of 1920 x 1080 painted at twice the
// resolution (a 4K screen at 200 %).
void BM_FensterNeuzeichnen4K(benchmark::State& state, const char* term, int skala) {
    benchApp();
    const quadrova::Analyseergebnis r = analysiere(term);
    if (!r.skizze) {
        state.SkipWithError("analysis did not complete");
        return;
    }
    SkizzenFlaeche flaeche(r);
    flaeche.resize(3840 / skala, 2160 / skala);
    flaeche.setzeAnsicht(quadrova::StartAnsicht(*r.skizze), true);
    flaeche.setzeOptionen(alles());
    QImage bild(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(skala);
    for (auto _ : state) {
        flaeche.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void BM_PngA5_300dpi(benchmark::State& state, const char* term) {
    benchApp();
    const quadrova::Analyseergebnis r = analysiere(term);
    if (!r.skizze) {
        state.SkipWithError("analysis did not complete");
        return;
    }
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("skizze.png"));
    const auto v = quadrova::StartAnsicht(*r.skizze);
    for (auto _ : state) {
        const QString grund = SkizzeSpeichern(pfad, r, v, alles(), Bildaufloesungen(SketchRenderer::kCanvas)[2]);
        if (!grund.isEmpty()) state.SkipWithError("export failed");
    }
}

constexpr const char* kKubik = "x^3-6x^2";
constexpr const char* kBeispiel6 = "x^5-5x^4+3x^3+17x^2-28x+12";

const double kGrundschrift = SketchOptionen{}.schriftPixel;
constexpr double kGroessteSchrift = 40 * 96 / 72.0;

BENCHMARK_CAPTURE(BM_Bild, cubic_canvas, kKubik, 725, 677, kGrundschrift)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild, example6_canvas, kBeispiel6, 725, 677, kGrundschrift)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild, example6_canvas_zoom40pt, kBeispiel6, 725, 677, kGroessteSchrift)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FensterNeuzeichnen4K, cubic, kKubik, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FensterNeuzeichnen4K, example6, kBeispiel6, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FensterNeuzeichnen4K, cubic_scale2, kKubik, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FensterNeuzeichnen4K, example6_scale2, kBeispiel6, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngA5_300dpi, cubic, kKubik)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PngA5_300dpi, example6, kBeispiel6)->Unit(benchmark::kMillisecond);

} // namespace
