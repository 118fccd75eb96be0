/*
 * Parses a view text of four colon-separated decimals into left, right, bottom and top, and
 * rejects any malformed, non-finite or inverted value.
 */
#include "cli/view_text.h"

#include <charconv>
#include <cmath>

namespace quadrova::werkzeug {

std::optional<std::array<double, 4>> AnsichtLesen(std::string_view text) {
    std::array<double, 4> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
        // The first three numbers end at the next colon and the last takes the rest, so
        // "1:2:3:4:5" fails: its last part "4:5" is not wholly a number.
        const std::size_t ende = i + 1 < w.size() ? text.find(':') : text.size();
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view zahl = text.substr(0, ende);
        const auto [p, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), w[i]);
        if (fehler != std::errc() || p != zahl.data() + zahl.size() || !std::isfinite(w[i])) return std::nullopt;
        text = ende < text.size() ? text.substr(ende + 1) : std::string_view();
    }
    // Left below right and bottom below top; the renderer checks the rest (Brauchbar).
    if (!(w[0] < w[1]) || !(w[2] < w[3])) return std::nullopt;
    return w;
}

} // namespace quadrova::werkzeug
