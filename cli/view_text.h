#pragma once
// The sketch's view as a text, as --ansicht and the server's parameter take it.
#include <array>
#include <optional>
#include <string_view>

namespace quadrova::werkzeug {

// "LINKS:RECHTS:UNTEN:OBEN" (decimal points, no locale) with LINKS < RECHTS and UNTEN < OBEN, or
// nothing when the text is no such view.
std::optional<std::array<double, 4>> AnsichtLesen(std::string_view text);

} // namespace quadrova::werkzeug
