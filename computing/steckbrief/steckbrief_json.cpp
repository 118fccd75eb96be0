/*
 * Turns a Steckbrief result or a list of input errors into compact one-line JSON, with keys in
 * insertion order; both paths go through Schreiben, which replaces invalid UTF-8 rather than
 * throwing.
 */
#include "steckbrief/steckbrief_json.h"

#include <nlohmann/json.hpp>

namespace quadrova::steckbrief {

namespace {

// Typed lines reach the texts unchanged; bytes that are no UTF-8 must not stop the output.
std::string Schreiben(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::string AlsJson(const Ergebnis& e) {
    nlohmann::ordered_json j;
    // The array is created before the loop, so an empty coefficient list gives [] rather than
    // null.
    j["koeffizienten"] = nlohmann::ordered_json::array();
    for (const auto& k : e.koeffizienten) j["koeffizienten"].push_back(ZahlAscii(k));
    switch (e.art) {
    case Loesbarkeit::Eindeutig:
        j["art"] = "eindeutig";
        break;
    case Loesbarkeit::Keine:
        j["art"] = "keine";
        break;
    case Loesbarkeit::Unendlich:
        j["art"] = "unendlich";
        break;
    }
    j["probe"] = e.probe;
    j["text"] = e.text;
    return Schreiben(j);
}

std::string FehlerAlsJson(const std::vector<std::string>& fehler) {
    return Schreiben(nlohmann::ordered_json{{"fehler", fehler}});
}

} // namespace quadrova::steckbrief
