// The family reader on arbitrary bytes (first line the term, the rest the parameter's domain):
// every text is read or refused, a refusal points into the text, a term without parameter reads
// as the school reader reads it, and an accepted family of small degree is discussed without fault.

#include "core/school_term.h"
#include "family/family_discussion.h"
#include "family/family_term.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::size_t Zeichen(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    const std::size_t zeile = eingabe.find('\n');
    const std::string text = eingabe.substr(0, zeile);
    const std::string bereich = zeile == std::string::npos ? "" : eingabe.substr(zeile + 1);
    using quadrova::exact::Variable;
    const auto l = quadrova::schar::ScharTermLesen(text);
    if (l.term.has_value() == l.fehler.has_value()) std::abort();
    if (l.fehler) {
        const auto& f = *l.fehler;
        if (f.stelle < 1 || f.stelle + f.laenge > Zeichen(text) + 2 || f.meldung().empty()) std::abort();
        return 0;
    }
    if (l.parameter == 0) {
        if (l.term->Hat(Variable::T)) std::abort();
        const auto schul = quadrova::SchulTermLesen(text);
        if (schul.polynom && schul.polynom->Grad() != std::max(l.term->Grad(Variable::X), -1) &&
            !(schul.polynom->IstNull() && l.term->IstNull()))
            std::abort();
        return 0;
    }
    const auto b = quadrova::schar::BereichLesen(bereich, l.parameter);
    if (b.bereich.has_value() == !b.fehler.empty()) std::abort();
    if (!b.bereich || !l.term->Hat(Variable::X) || l.term->Grad(Variable::X) > 4) return 0;
    const auto e = quadrova::schar::ScharUntersuchen(*l.term, l.parameter, *b.bereich);
    if (e.faelle.empty() && b.bereich->IstAlles()) std::abort();
    return 0;
}
