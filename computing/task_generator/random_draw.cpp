#include "task_generator/random_draw.h"

#include <limits>

namespace quadrova::aufgaben {

std::int64_t Wuerfel::Zahl(std::int64_t von, std::int64_t bis) {
    const std::uint64_t breite = static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(von) + 1;
    if (breite == 0) return static_cast<std::int64_t>(mt_()); // the whole range of 64 bits
    // The largest multiple of breite that fits: values at or above it would favour small remainders.
    const std::uint64_t grenze = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % breite;
    std::uint64_t r = mt_();
    while (r >= grenze) r = mt_();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(von) + r % breite);
}

} // namespace quadrova::aufgaben
