// The writer gives the very bytes nlohmann's dump gives for the equal tree: punctuation, escaping,
// replaced invalid UTF-8, every kind of number.

#include "core/json_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quadrova {
namespace {

using Baum = nlohmann::ordered_json;

std::string Dump(const Baum& b) { return b.dump(-1, ' ', false, Baum::error_handler_t::replace); }

TEST(JsonSchreiber, GleicheBytesWieDerBaum) {
    const std::vector<std::string> texte = {
        "",          "Lösungsmenge ist also {-2, 1} .", "Anführung \" und \\ Rückstrich",
        "\n\t\b\f\r\x01\x1f\x7f", "kaputt \xff\xfe am Ende \xc3", "√2 · −1", std::string("null\0mitten", 11),
        // Ill-formed sequences a decoder must not take: overlong, surrogate, above U+10FFFF, cut short.
        "\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf0\x9f\x98", "ok \xf0\x9f\x98\x80 \xe2\x82\xac"};
    const std::vector<double> zahlen = {0.0,     -0.0, 1.0,  -2.0,  0.1,   1.0 / 3, 1e-7, 1e16, 1.4142135623730951,
                                        1e300,   -2.5e-300, std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};

    JsonSchreiber w;
    Baum b;
    w.ObjektAnfang();
    w.Schluessel("texte").Werte(texte);
    b["texte"] = texte;
    w.Schluessel("zahlen").Werte(zahlen);
    b["zahlen"] = zahlen;
    w.Feld("ganz", std::numeric_limits<std::int64_t>::min());
    b["ganz"] = std::numeric_limits<std::int64_t>::min();
    w.Feld("natuerlich", std::numeric_limits<std::uint64_t>::max());
    b["natuerlich"] = std::numeric_limits<std::uint64_t>::max();
    w.Feld("klein", -7);
    b["klein"] = -7;
    w.Feld("ja", true);
    b["ja"] = true;
    w.Feld("nichts", nullptr);
    b["nichts"] = nullptr;
    w.Feld("wort", JsonWort("f''"));
    b["wort"] = "f''";
    // Empty and nested containers, and an array of objects.
    w.Schluessel("leer").ObjektAnfang();
    w.Schluessel("a").ArrayAnfang();
    w.ArrayEnde();
    w.Schluessel("b").ObjektAnfang();
    w.ObjektEnde();
    w.ObjektEnde();
    b["leer"] = {{"a", Baum::array()}, {"b", Baum::object()}};
    w.Schluessel("liste").ArrayAnfang();
    for (int i = 0; i < 3; ++i) {
        w.ObjektAnfang();
        w.Feld("i", i);
        w.Schluessel("tief").ArrayAnfang();
        w.ArrayAnfang();
        w.ArrayEnde();
        w.Wert(i);
        w.ArrayEnde();
        w.ObjektEnde();
        b["liste"].push_back({{"i", i}, {"tief", {Baum::array(), i}}});
    }
    w.ArrayEnde();
    w.ObjektEnde();
    EXPECT_EQ(w.Fertig(), Dump(b));
}

// A bare value as the whole text.
TEST(JsonSchreiber, EinzelnerWert) {
    JsonSchreiber w;
    w.Wert("ä\"");
    EXPECT_EQ(w.Fertig(), Dump(Baum("ä\"")));
}

} // namespace
} // namespace quadrova
