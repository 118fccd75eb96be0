#include "core/school_equation.h"

#include "core/utf8.h"

#include <gmpxx.h>

namespace quadrova {

namespace {

// The number of characters (code points) of s; bytes that are no UTF-8 count one each, as the
// school reader counts them.
std::size_t Zeichenzahl(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        const Utf8Zeichen z = Utf8Lesen(s, i);
        i += z.laenge == 0 ? 1 : z.laenge;
    }
    return n;
}

SchulTermLesung Fehler(std::string grund, std::string_view text, std::size_t byte) {
    const Utf8Zeichen z = Utf8Lesen(text, byte);
    const std::size_t laenge = z.laenge == 0 ? 1 : z.laenge;
    return {{}, SchulTermFehler{std::move(grund), std::string(text.substr(byte, laenge)),
                                Zeichenzahl(text.substr(0, byte)) + 1, 1}};
}

// The reader's refusal of a text with nothing but blanks.
bool Leer(const SchulTermLesung& l) {
    return !l.polynom && l.fehler->ausschnitt.empty() && l.fehler->grund == "Der Funktionsterm ist leer";
}

} // namespace

SchulTermLesung SchulGleichungLesen(std::string_view text) {
    const std::size_t gleich = text.find('=');
    if (gleich == std::string_view::npos) return SchulTermLesen(text);
    if (const std::size_t zweites = text.find('=', gleich + 1); zweites != std::string_view::npos)
        return Fehler("Eine Gleichung hat nur ein Gleichheitszeichen", text, zweites);
    const std::string_view links = text.substr(0, gleich);
    const std::string_view rechts = text.substr(gleich + 1);
    SchulTermLesung l = SchulTermLesen(links);
    SchulTermLesung r = SchulTermLesen(rechts);
    if (Leer(l) || Leer(r)) return Fehler("Auf einer Seite des Gleichheitszeichens fehlt der Term", text, gleich);
    if (!l.polynom) return l;
    if (!r.polynom) {
        // The places of the right side count from the start of the whole equation.
        r.fehler->stelle += Zeichenzahl(text.substr(0, gleich + 1));
        return r;
    }
    *l.polynom -= *r.polynom;
    return l;
}

std::vector<std::string> GanzzahligeKoeffizienten(const exact::RationalesPolynom& p) {
    mpz_class nenner = 1;
    for (const mpq_class& c : p.Koeffizienten()) mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), c.get_den_mpz_t());
    std::vector<std::string> texte;
    texte.reserve(p.Koeffizienten().size());
    for (const mpq_class& c : p.Koeffizienten()) {
        const mpz_class ganz = c.get_num() * (nenner / c.get_den());
        texte.push_back(ganz.get_str());
    }
    return texte;
}

} // namespace quadrova
