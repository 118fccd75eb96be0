/*
 * Carries out one press of a compute button, turning field texts into display texts. Interpolation
 * first checks the fields, then reads the points, tests that the abscissas are distinct, and reads
 * the arguments. It then evaluates p, formats the values and computes the double coefficients.
 * When d.Strecken is set, StreckungBerechnen fills Gestreckt and Hauptnenner, and Exporttest then
 * reads Gestreckt from the same run.
 */
#include "interpolation/interpolation_run.h"

#include "core/int_helpers.h"
#include "core/number_text.h"
#include "interpolation/exact_stretch.h"

#include <limits>

namespace quadrova::interpolation {

namespace {

constexpr long kExportGrenze = 9999;

// A whole number as double; beyond the double range as an infinity (mpz_get_d leaves that open).
double alsDouble(const mpz_class& z) {
    // An integer of 1024 or more bits becomes an infinity of its sign; smaller ones go through
    // get_d.
    if (mpz_sizeinbase(z.get_mpz_t(), 2) > 1023) {
        return sgn(z) < 0 ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
    }
    return z.get_d();
}

std::int64_t saettigen(const mpz_class& z) {
    static_assert(sizeof(long) == sizeof(std::int64_t), "mpz_get_si must cover int64");
    // Values outside the long range clamp to the int64 bound of their sign. The static_assert
    // ensures that long and int64 have the same width.
    if (z.fits_slong_p()) return z.get_si();
    return sgn(z) < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

} // namespace

std::array<std::string, kMaxPunkte> WerteAusgeben(InterpolationsDaten& d) {
    for (int i = 0; i < d.n; ++i) {
        // Only slots below n are cleared; slot 0 is always written. Other slots get text only when
        // their argument is nonzero, so a slot with argument 0 stays empty.
        if (IstRundungsrauschen(d.Argy[idx(i)])) d.Argy[idx(i)] = 0;
    }
    std::array<std::string, kMaxPunkte> texte;
    texte[0] = Str(d.Argy[0]);
    for (int i = 1; i < kMaxPunkte; ++i) {
        if (d.Argx[idx(i)] != 0) texte[idx(i)] = Str(d.Argy[idx(i)]);
    }
    return texte;
}

std::array<double, kMaxPunkte> StreckungBerechnen(InterpolationsDaten& d) {
    std::array<double, kMaxPunkte> gezeigt{};
    // Without exact points, s is reset to 1, which hides the stretch display, Gestreckt is zeroed
    // and the double coefficients are shown.
    if (!d.exakt) {
        d.Hauptnenner = 1;
        for (auto& z : d.Gestreckt) z = 0;
        return d.Koeff;
    }
    const auto c = ExakteKoeffizienten(d.xExakt, d.yExakt, d.n);
    const mpz_class s = Streckfaktor(c);
    d.Hauptnenner = s;
    for (int k = 0; k < kMaxPunkte; ++k) {
        // Example: c = {1/2, 1/3} gives s = 6 and stretched coefficients {3, 2}.
        const mpq_class gestreckt = c[idx(k)] * s; // whole by the choice of s
        d.Gestreckt[idx(k)] = gestreckt.get_num();
        gezeigt[idx(k)] = alsDouble(d.Gestreckt[idx(k)]);
    }
    return gezeigt;
}

bool Exporttest(InterpolationsDaten& d) {
    if (!d.exakt) {
        for (int i = 0; i < 6; ++i) d.pkoeff[idx(i)] = RundeGanz(d.Koeff[idx(i)]);
        return false;
    }
    const auto& p = d.Gestreckt;
    // Degree 3 to 5 means that some coefficient of x^3 to x^5 is nonzero and none of x^6 to x^9
    // is.
    bool gradPasst = p[3] != 0 || p[4] != 0 || p[5] != 0;
    for (int k = 6; k < kMaxPunkte; ++k) {
        if (p[idx(k)] != 0) gradPasst = false;
    }
    bool klein = true;
    for (int i = 0; i < 6; ++i) {
        // pkoeff is filled even when the export is refused.
        d.pkoeff[idx(i)] = saettigen(p[idx(i)]);
        if (abs(p[idx(i)]) >= kExportGrenze) klein = false;
    }
    return gradPasst && klein;
}

std::string ExportTerm(const std::array<std::int64_t, 6>& pkoeff) {
    std::string t;
    // Example: pkoeff {1,0,0,2,0,0} gives "+0x^5+0x^4+2x^3+0x^2+0x+1".
    for (int k = 5; k >= 2; --k) t.append("+").append(Str(pkoeff[idx(k)])).append("x^").append(Str(k));
    t.append("+").append(Str(pkoeff[1])).append("x");
    t.append("+").append(Str(pkoeff[0]));
    return t;
}

Lauf Interpolation(InterpolationsDaten& d, const Eingaben& e) {
    // This refusal returns before anything is read, so d stays unchanged. The refusal for equal
    // abscissas comes after the points have been read.
    if (std::string meldung = FelderPruefen(d.n, e.x, e.y, e.argumente); !meldung.empty()) return {{}, meldung};
    StuetzpunkteEinlesen(d, e.x, e.y);
    if (!Pruefen(d)) return {{}, std::string(kMeldungGleicheStuetzstellen)};
    ArgumenteEinlesen(d, e.argumente);

    // Slot 0 is the read-only field "0": its value is always p(0). Other slots count as empty
    // when their argument reads as 0.
    d.Argy[0] = g(d, 0);
    for (int i = 1; i < kMaxPunkte; ++i) {
        if (d.Argx[idx(i)] != 0) d.Argy[idx(i)] = g(d, d.Argx[idx(i)]);
    }

    Anzeige a;
    a.werte = WerteAusgeben(d);
    Koeffizientenberechnung(d);

    // The double coefficients are shown unless a stretch replaces them. The factor text appears
    // only when s differs from 1.
    std::array<double, kMaxPunkte> gezeigt = d.Koeff;
    if (d.Strecken) {
        gezeigt = StreckungBerechnen(d);
        if (d.Hauptnenner != 1)
            a.streckanzeige = std::string("Streckfaktor = ").append(d.Hauptnenner.get_num().get_str(10));
        a.exportMoeglich = Exporttest(d);
    }
    for (int k = 0; k < kMaxPunkte; ++k) a.koeffizienten[idx(k)] = Str(gezeigt[idx(k)]);
    a.sichtbarBis = Schwanzweg(gezeigt);
    return {a, {}};
}

} // namespace quadrova::interpolation
