// The Steckbrief reader and solver on arbitrary text: the first byte chooses the degree (2 to 5),
// the rest are the condition lines.

#include "steckbrief/steckbrief.h"
#include "steckbrief/steckbrief_json.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int grad = 2 + data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto lauf = quadrova::steckbrief::Loesen(grad, text);
    if (lauf.ergebnis) (void)quadrova::steckbrief::AlsJson(*lauf.ergebnis);
    return 0;
}
