/*
 * Names points by their kind letter: one pass counts each letter, a second numbers its
 * occurrences, and only letters seen twice or more get a subscript.
 */
#include "core/point_names.h"

#include <map>

namespace quadrova {

std::string Tiefgestellt(int i) {
    std::string s;
    for (const char c : std::to_string(i)) {
        // Drops the minus sign of a negative number.
        if (c < '0' || c > '9') continue;
        s += "\u2080";
        // U+2080 plus a digit changes only the last UTF-8 byte, to 0x80 plus the digit: 7 gives
        // 0x87.
        s.back() = static_cast<char>(static_cast<unsigned char>(s.back()) + (c - '0'));
    }
    return s;
}

std::vector<std::string> Punktnamen(const std::vector<std::string>& arten) {
    std::map<std::string, int> gesamt;
    for (const auto& a : arten)
        if (!a.empty()) ++gesamt[a];
    std::map<std::string, int> laufend;
    std::vector<std::string> namen;
    namen.reserve(arten.size());
    for (const auto& a : arten) {
        if (a.empty()) {
            namen.emplace_back();
            continue;
        }
        const int i = ++laufend[a];
        namen.push_back(gesamt[a] > 1 ? a + Tiefgestellt(i) : a);
    }
    return namen;
}

} // namespace quadrova
