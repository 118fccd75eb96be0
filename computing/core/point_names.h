#pragma once
// School names of special points: the kind's letter, and where a kind occurs more than once a
// subscript index counting its points from left to right ("T₁", "H", "T₂"). The sketch and the
// complete scheme both name their points here, so picture and text call a point the same.

#include <string>
#include <vector>

namespace quadrova {

// arten: the letter of each point's kind ("N", "H", "T", "W", "S"), the points in ascending x;
// an empty letter is a point without that name. Returns the names in the same order.
std::vector<std::string> Punktnamen(const std::vector<std::string>& arten);

// The number in subscript digits U+2080..U+2089 (UTF-8): 12 -> "₁₂".
std::string Tiefgestellt(int i);

} // namespace quadrova
