#pragma once
// Internal to this folder: the last few results of a pure computation, per thread. The conjugate
// zeros of one factor, and f at conjugate points, share a minimal polynomial and with it every
// intermediate result (discriminant split, resolvent, Cardano's form); a result depends on its key
// alone, so remembering it never changes what is computed.

#include <cstddef>
#include <deque>
#include <utility>

namespace quadrova::exact::detail {

template <class Schluessel, class Wert, std::size_t N>
class Gedaechtnis {
public:
    const Wert* Finde(const Schluessel& k) const {
        for (const auto& [schluessel, wert] : eintraege_)
            if (schluessel == k) return &wert;
        return nullptr;
    }
    const Wert& Merke(Schluessel k, Wert w) {
        if (eintraege_.size() == N) eintraege_.pop_front();
        eintraege_.emplace_back(std::move(k), std::move(w));
        return eintraege_.back().second;
    }

private:
    std::deque<std::pair<Schluessel, Wert>> eintraege_;
};

} // namespace quadrova::exact::detail
