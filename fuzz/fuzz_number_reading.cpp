// The reader of the number fields on arbitrary bytes. The first byte chooses the rules (bit 0:
// exponents allowed, bit 1: whole numbers only), the rest is the field's text. Every text is read
// or refused; an accepted number written as a field text reads back as the same number.

#include "core/number_reading.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const quadrova::Leseregeln regeln{.exponent = (data[0] & 1) != 0, .ganz = (data[0] & 2) != 0};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const quadrova::Feldzahl z = quadrova::FeldLesen(text, regeln);
    (void)quadrova::FeldLeer(text);
    if (!z) return 0;
    const quadrova::Dezimalzahl& a = *z.zahl;
    if (regeln.ganz && !a.ziffern.empty() && a.exponent < 0) std::abort(); // a fraction got through
    const quadrova::Feldzahl wieder = quadrova::FeldLesen(quadrova::AlsFeldtext(a, regeln.exponent), regeln);
    if (!wieder) std::abort();
    const quadrova::Dezimalzahl& b = *wieder.zahl;
    if (a.negativ != b.negativ || a.ziffern != b.ziffern || a.exponent != b.exponent) std::abort();
    if (a.wert != b.wert && !(std::isnan(a.wert) && std::isnan(b.wert))) std::abort();
    // Small exact values (the fields' own) agree as rationals with the double's sign.
    if (a.exponent > -400 && a.exponent < 400 && std::isfinite(a.wert)) {
        const mpq_class q = quadrova::AlsBruch(a);
        if (sgn(q) != (a.wert > 0) - (a.wert < 0)) std::abort();
    }
    return 0;
}
