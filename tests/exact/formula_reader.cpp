#include "formula_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace quadrova::exact::test {

namespace {

class Leser {
public:
    explicit Leser(std::string_view t) : t_(t) {}

    std::optional<Algebraisch> Ganzes() {
        auto v = Summe();
        Leerraum();
        if (!v || pos_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    std::string_view t_;
    std::size_t pos_ = 0;

    void Leerraum() {
        while (pos_ < t_.size() && t_[pos_] == ' ') ++pos_;
    }
    bool Nimm(std::string_view s) {
        Leerraum();
        if (t_.substr(pos_).starts_with(s)) {
            pos_ += s.size();
            return true;
        }
        return false;
    }
    bool Minuszeichen() {
        return Nimm("-") || Nimm("\u2212");
    }

    std::optional<Algebraisch> Summe() {
        const bool neg = Minuszeichen();
        auto v = Produkt();
        if (!v) return std::nullopt;
        if (neg) v = -*v;
        for (;;) {
            if (Nimm("+")) {
                auto w = Produkt();
                if (!w) return std::nullopt;
                v = *v + *w;
            } else if (Minuszeichen()) {
                auto w = Produkt();
                if (!w) return std::nullopt;
                v = *v - *w;
            } else {
                return v;
            }
        }
    }

    bool WurzelFolgt() {
        Leerraum();
        const auto r = t_.substr(pos_);
        return r.starts_with("\u221a") || r.starts_with("\u221b") || r.starts_with("\u2074") ||
               r.starts_with("\u2075") || r.starts_with("(") || r.starts_with("sqrt");
    }

    std::optional<Algebraisch> Produkt() {
        auto v = Potenz();
        if (!v) return std::nullopt;
        for (;;) {
            if (Nimm("**")) return std::nullopt; // only after an atom, handled in Potenz
            if (Nimm("*") || Nimm("\u00b7")) {
                auto w = Potenz();
                if (!w) return std::nullopt;
                v = *v * *w;
            } else if (Nimm("/")) {
                auto w = Potenz();
                if (!w || w->Vorzeichen() == 0) return std::nullopt;
                v = *v / *w;
            } else if (WurzelFolgt()) { // "4√2", "2(1 + √3)"
                auto w = Potenz();
                if (!w) return std::nullopt;
                v = *v * *w;
            } else {
                return v;
            }
        }
    }

    std::optional<Algebraisch> Potenz() {
        auto v = Atom();
        if (!v) return std::nullopt;
        if (Nimm("**")) {
            if (!Nimm("(1/")) return std::nullopt;
            const auto n = Zahl();
            if (!n || !Nimm(")")) return std::nullopt;
            return v->Wurzel(static_cast<unsigned>(*n));
        }
        return v;
    }

    std::optional<long> Zahl() {
        Leerraum();
        std::size_t start = pos_;
        while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
        if (start == pos_ || pos_ - start > 17) return std::nullopt;
        return std::stol(std::string(t_.substr(start, pos_ - start)));
    }

    // A whole number of any length, nine digits at a time.
    std::optional<Algebraisch> GrosseZahl() {
        Leerraum();
        const std::size_t start = pos_;
        while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
        if (start == pos_) return std::nullopt;
        Algebraisch v;
        for (std::size_t i = start; i < pos_; i += 9) {
            const std::size_t n = std::min<std::size_t>(9, pos_ - i);
            std::int64_t zehn = 1;
            for (std::size_t k = 0; k < n; ++k) zehn *= 10;
            v = v * Algebraisch(zehn) + Algebraisch(std::stol(std::string(t_.substr(i, n))));
        }
        return v;
    }

    std::optional<Algebraisch> Radikand(unsigned n) {
        std::optional<Algebraisch> r;
        if (Nimm("(")) {
            r = Summe();
            if (!Nimm(")")) return std::nullopt;
        } else if (auto z = GrosseZahl()) {
            r = z;
        }
        if (!r) return std::nullopt;
        return r->Wurzel(n);
    }

    std::optional<Algebraisch> Atom() {
        if (Nimm("(")) {
            auto v = Summe();
            if (!Nimm(")")) return std::nullopt;
            return v;
        }
        if (Nimm("sqrt(")) {
            auto v = Summe();
            if (!v || !Nimm(")")) return std::nullopt;
            return v->Wurzel(2);
        }
        if (Nimm("\u221a")) return Radikand(2);
        if (Nimm("\u221b")) return Radikand(3);
        if (Nimm("\u2074\u221a")) return Radikand(4);
        if (Nimm("\u2075\u221a")) return Radikand(5);
        return GrosseZahl();
    }
};

} // namespace

std::optional<Algebraisch> LiesFormel(std::string_view text) {
    return Leser(text).Ganzes();
}

} // namespace quadrova::exact::test
