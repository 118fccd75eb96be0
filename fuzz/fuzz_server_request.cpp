// The server's request reader on arbitrary requests: the input's lines are the method, the path,
// the query (decoded by the HTTP library's own query reader, as the server does), the Content-Type
// and the body. Every request is either a task whose texts are well-formed UTF-8 within the
// length limit, or a 4xx with a German error object that is valid JSON.

#include "server/request_reader.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view Zeile(std::string_view& rest) {
    const std::size_t ende = rest.find('\n');
    const std::string_view z = rest.substr(0, ende);
    rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    return z;
}

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quadrova::server;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view methode = Zeile(rest);
    const std::string_view pfad = Zeile(rest);
    const std::string query(Zeile(rest));
    const std::string_view typ = Zeile(rest);
    Parameter p;
    httplib::detail::parse_query_text(query, p);
    const auto gelesen = AuftragLesen({methode, pfad, &p, rest, typ});
    if (const auto* ab = std::get_if<Ablehnung>(&gelesen)) {
        Pruefen(ab->status >= 400 && ab->status < 500 && !ab->meldung.empty());
        const auto j = nlohmann::json::parse(FehlerJson(ab->meldung), nullptr, false);
        Pruefen(!j.is_discarded() && j["fehler"].is_array() && j["fehler"].size() == 1);
        return 0;
    }
    // A task reaches the tools only with texts they can read.
    Pruefen(IstApiPfad(pfad));
    const auto& auftrag = std::get<Auftrag>(gelesen);
    if (const auto* b = std::get_if<Berichtsauftrag>(&auftrag)) {
        Pruefen(b->term.size() <= 4 * kMaxZeichen);
        Pruefen(!nlohmann::json(b->term).dump().empty());
    } else if (const auto* s = std::get_if<Steckbriefauftrag>(&auftrag)) {
        Pruefen(s->grad >= 2 && s->grad <= 5 && s->bedingungen.size() <= 4 * kMaxZeichen);
    } else if (const auto* l = std::get_if<Loesungsauftrag>(&auftrag)) {
        // The coefficient texts are the words of the parameter: none is empty or holds a blank.
        const bool gleichung = p.count("gleichung") == 1;
        for (const std::string& f : l->felder)
            Pruefen(gleichung || (!f.empty() && f.find_first_of(" \t\r\n") == std::string::npos));
    } else {
        const auto& i = std::get<Interpolationsauftrag>(auftrag);
        for (const std::string& f : i.punkte) Pruefen(!f.empty() && f.find(' ') == std::string::npos);
    }
    return 0;
}
