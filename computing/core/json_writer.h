#pragma once
// A JSON text written straight into a string, value by value in the order of the calls, without
// building a tree first. The text is byte for byte what dumping the equal nlohmann::ordered_json
// compactly gives (strings escaped with invalid UTF-8 replaced, numbers in the shortest form that
// reads back to the same double). Only nlohmann's public interface is used: valid strings and whole
// numbers are written here by the same rules, doubles and the rare invalid string go through a
// one-value dump. Building and freeing the tree took about two thirds of the time of the analysis
// result's JSON.
//
//   JsonSchreiber w;
//   w.ObjektAnfang();
//   w.Feld("grad", 5);
//   w.Feld("weg", JsonWort("schulweg"));
//   w.Schluessel("werte").Werte(std::vector<double>{1, 2});
//   w.ObjektEnde();
//   std::string text = w.Fertig(); // {"grad":5,"weg":"schulweg","werte":[1.0,2.0]}

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quadrova {

// A key or a fixed word of a schema ("pq_formel", "f''"): a string literal of printable ASCII
// without quote and backslash, checked when compiled, so it needs no escaping and is copied as it
// stands. Keys and fixed words are about a third of a report's JSON.
class JsonWort {
public:
    template <std::size_t N>
    consteval JsonWort(const char (&s)[N]) : text_(s, N - 1) { // NOLINT(google-explicit-constructor)
        for (const char c : text_)
            if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') throw "ein JSON-Wort braucht Maskierung";
    }
    constexpr std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

class JsonSchreiber {
public:
    explicit JsonSchreiber(std::size_t platz = 0);
    JsonSchreiber(const JsonSchreiber&) = delete;
    JsonSchreiber& operator=(const JsonSchreiber&) = delete;
    JsonSchreiber(JsonSchreiber&&) = delete;
    JsonSchreiber& operator=(JsonSchreiber&&) = delete;
    ~JsonSchreiber();

    void ObjektAnfang();
    void ObjektEnde();
    void ArrayAnfang();
    void ArrayEnde();

    // The key of the next member of the open object; the next value or container is its value.
    JsonSchreiber& Schluessel(JsonWort name);

    void Wert(std::string_view s);
    void Wert(const char* s) { Wert(std::string_view(s)); }
    void Wert(const std::string& s) { Wert(std::string_view(s)); }
    void Wert(double x);
    void Wert(bool b);
    void Wert(std::nullptr_t);
    void Wert(JsonWort w);
    template <std::integral T>
    void Wert(T n) {
        if constexpr (std::is_signed_v<T>)
            Ganz(static_cast<std::int64_t>(n));
        else
            Natuerlich(static_cast<std::uint64_t>(n));
    }

    // An array of the values of a range.
    template <class Bereich>
    void Werte(const Bereich& werte) {
        ArrayAnfang();
        for (const auto& w : werte) Wert(w);
        ArrayEnde();
    }

    template <class T>
    void Feld(JsonWort name, const T& wert) {
        Schluessel(name).Wert(wert);
    }

    // The text written; every container must be closed.
    std::string Fertig();

private:
    using Baum = nlohmann::ordered_json;
    void Vor();
    void Blatt(const Baum& wert);
    void Ganz(std::int64_t n);
    void Natuerlich(std::uint64_t n);

    std::string text_;
    std::vector<bool> hatEintrag_; // per open container: a value has been written into it
    bool nachSchluessel_ = false;
};

} // namespace quadrova
