/*
 * Decodes one UTF-8 sequence at a time and shows single characters for messages; SichtbaresZeichen
 * relies on Utf8Lesen for every byte from 0x80 on.
 */
#include "core/utf8.h"

namespace quadrova {

Utf8Zeichen Utf8Lesen(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = b(i);
    // ASCII is its own code point, one byte long.
    if (b0 < 0x80) return {b0, 1};
    std::size_t n = 0;
    char32_t min = 0;
    char32_t c = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF are refused here: the first two begin only overlong
    // forms, the others exceed U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, min = 0x80, c = b0 & 0x1FU;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, min = 0x800, c = b0 & 0x0FU;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, min = 0x10000, c = b0 & 0x07U;
    } else {
        return {};
    }
    if (i + n > s.size()) return {};
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0U) != 0x80) return {};
        c = (c << 6U) | (b(i + k) & 0x3FU);
    }
    // min rejects the overlong longer forms: E0 80 80 decodes to 0, below 0x800.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, n};
}

std::string SichtbaresZeichen(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // U+2400 is E2 90 80, so for b0 below 0x20 only the third byte changes: a tab (0x09) becomes
    // E2 90 89.
    if (b0 < 0x20) return "\xE2\x90" + std::string(1, static_cast<char>(0x80 + b0)); // U+2400 + b0
    if (b0 == 0x7F) return "\u2421";
    if (b0 < 0x80) return std::string(1, s[i]);
    const Utf8Zeichen z = Utf8Lesen(s, i);
    // A valid code point below 0xA0 that needs two bytes lies in 0x80 to 0x9F, the C1 range.
    if (z.laenge == 0 || z.code < 0xA0) return "\uFFFD"; // malformed, or a C1 control character
    return std::string(s.substr(i, z.laenge));
}

} // namespace quadrova
