#pragma once
// Internal to this folder: the last few results of a pure computation, per thread and only within
// one Rechnung (algebraic.h). The conjugate zeros of one factor, and f at conjugate points, share a
// minimal polynomial and with it every intermediate result (discriminant split, resolvent,
// Cardano's form); a result depends on its key alone, so remembering it never changes what is
// computed, and nothing is carried from one Rechnung to the next.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <tuple>
#include <utility>

namespace quadrova::exact::detail {

// 0 outside every Rechnung: then nothing is remembered.
std::uint64_t& LaufendeRechnung();

template <class Schluessel, class Wert, std::size_t N>
class Gedaechtnis {
public:
    const Wert* Finde(const Schluessel& k) const {
        const std::uint64_t r = LaufendeRechnung();
        if (r == 0) return nullptr;
        for (const auto& [rechnung, schluessel, wert] : eintraege_)
            if (rechnung == r && schluessel == k) return &wert;
        return nullptr;
    }
    const Wert& Merke(Schluessel k, Wert w) {
        if (eintraege_.size() == N) eintraege_.pop_front();
        eintraege_.emplace_back(LaufendeRechnung(), std::move(k), std::move(w));
        return std::get<2>(eintraege_.back());
    }

private:
    std::deque<std::tuple<std::uint64_t, Schluessel, Wert>> eintraege_;
};

} // namespace quadrova::exact::detail
