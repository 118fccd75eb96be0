/*
 * Turns the complete exact scheme into the JSON value of the member "exakt": one array of zeros of
 * f and its derivatives with their multiplicity, and one of special points with their kind, each
 * number given as value, optional formula and display text. ordered_json keeps members in the
 * order they are set.
 */
#include "scheme/exact_json.h"

namespace quadrova::schema {

namespace {

nlohmann::ordered_json Zahl(const ExakteZahl& z) {
    nlohmann::ordered_json j;
    j["wert"] = z.wert;
    // An absent formula becomes JSON null, so the member "formel" is present in every number
    // object.
    j["formel"] = z.formel ? nlohmann::ordered_json(*z.formel) : nlohmann::ordered_json(nullptr);
    j["anzeige"] = z.anzeige;
    return j;
}

const char* Art(PunktArt a) {
    switch (a) {
    case PunktArt::Hochpunkt: return "Hochpunkt";
    case PunktArt::Tiefpunkt: return "Tiefpunkt";
    case PunktArt::Sattelpunkt: return "Sattelpunkt";
    // Wendepunkt, and any value no case names, falls through to the final return.
    case PunktArt::Wendepunkt: break;
    }
    return "Wendepunkt";
}

} // namespace

nlohmann::ordered_json ExaktJson(const KomplettesSchema& s) {
    nlohmann::ordered_json nullstellen = nlohmann::ordered_json::array();
    for (const auto& n : s.nullstellen) {
        nlohmann::ordered_json j;
        j["ableitung"] = n.ableitung;
        j["vielfachheit"] = n.vielfachheit;
        j["x"] = Zahl(n.x);
        nullstellen.push_back(std::move(j));
    }
    nlohmann::ordered_json punkte = nlohmann::ordered_json::array();
    for (const auto& p : s.punkte) {
        nlohmann::ordered_json j;
        j["art"] = Art(p.art);
        j["x"] = Zahl(p.x);
        j["y"] = Zahl(p.y);
        punkte.push_back(std::move(j));
    }
    nlohmann::ordered_json exakt;
    exakt["nullstellen"] = std::move(nullstellen);
    exakt["punkte"] = std::move(punkte);
    return exakt;
}

} // namespace quadrova::schema
