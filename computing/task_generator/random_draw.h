#pragma once
// The generator's dice: std::mt19937_64, whose sequence the C++ standard fixes, with the drawing of
// bounded numbers written out here. The standard distributions may differ between library
// implementations; these draws give the same numbers for a seed on every platform.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace quadrova::aufgaben {

class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t seed) : mt_(seed) {}

    // A whole number in [von, bis] (von <= bis), every value equally likely: draws beyond the
    // largest multiple of the range's width are thrown away instead of folded in.
    std::int64_t Zahl(std::int64_t von, std::int64_t bis);

    // True with probability zaehler/nenner.
    bool Chance(int zaehler, int nenner) { return Zahl(1, nenner) <= zaehler; }

    // One member of a non-empty list.
    template <class T> const T& Eines(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Zahl(0, static_cast<std::int64_t>(v.size()) - 1))];
    }

    // Fisher–Yates with the draw above.
    template <class T> void Mischen(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(Zahl(0, static_cast<std::int64_t>(i) - 1))]);
    }

    std::uint64_t Roh() { return mt_(); }

private:
    std::mt19937_64 mt_;
};

} // namespace quadrova::aufgaben
