// The school-notation reader on arbitrary bytes: every text is read or refused; a refusal points
// into the text; an accepted term stays within the bounds and reads back unchanged when its
// expansion is written out again.

#include "core/school_term.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::size_t Zeichen(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80;
    return n;
}

// The expansion in the plainest school spelling: "(c0) + (c1)*x^1 + …" with fractions "a/b".
std::string Ausgeschrieben(const quadrova::exact::RationalesPolynom& p) {
    std::string s = "0";
    for (std::size_t k = 0; k < p.Koeffizienten().size(); ++k)
        s += " + (" + p.Koeffizienten()[k].get_str() + ")*x^" + std::to_string(k);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const quadrova::SchulTermLesung l = quadrova::SchulTermLesen(text);
    if (l.polynom.has_value() == l.fehler.has_value()) std::abort();
    if (l.fehler) {
        const auto& f = *l.fehler;
        if (f.stelle < 1 || f.stelle + f.laenge > Zeichen(text) + 2 || f.meldung().empty()) std::abort();
        return 0;
    }
    const auto& p = *l.polynom;
    if (p.Grad() > quadrova::kSchulTermGradMax) std::abort();
    const quadrova::SchulTermLesung wieder = quadrova::SchulTermLesen(Ausgeschrieben(p));
    if (!wieder.polynom || !(*wieder.polynom == p)) std::abort();
    return 0;
}
