/*
 * Turns an API request into a task description, or into a refusal with a status and a German
 * message. AuftragLesen finds the rule for the exact path, takes the parameters either from the
 * query or, for POST, from a JSON object body, and checks every name and value with Pruefen. Only
 * then does the reader for that path check for required parameters and convert the texts into its
 * task. FehlerJson and IstApiPfad are the helpers the HTTP side uses for error bodies and path
 * routing.
 */
#include "server/request_reader.h"

#include "cli/view_text.h"
#include "core/number_reading.h"
#include "core/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace quadrova::server {

namespace {

using Ergebnis = std::variant<Auftrag, Ablehnung>;

struct Parameterregel {
    std::string_view pfad;
    // Unused slots hold empty strings, which never match because Pruefen skips them; seven slots
    // fit the longest list, the one for /api/bericht.
    std::array<std::string_view, 7> namen; // the parameters this path knows
};

// Which parameters each task knows; anything else is refused, so a typing error is never ignored.
constexpr std::array<Parameterregel, 4> kRegeln = {{
    {"/api/bericht", {"term", "format", "extras", "vollstaendig", "ansicht", "bereich", "bedingung"}},
    {"/api/loesen", {"gleichung", "koeffizienten", "", "", "", "", ""}},
    {"/api/steckbrief", {"grad", "bedingungen", "", "", "", "", ""}},
    {"/api/interpolation", {"punkte", "stellen", "strecken", "", "", "", ""}},
}};

std::string Zitat(std::string_view s) {
    return "»" + std::string(s) + "«";
}

// Characters of well-formed UTF-8, or nullopt at the first malformed sequence.
std::optional<std::size_t> Zeichenzahl(std::string_view s) {
    std::size_t n = 0;
    // Counts code points with Utf8Lesen; a length of 0 marks a malformed sequence. An empty string
    // gives 0.
    for (std::size_t i = 0; i < s.size(); ++n) {
        const Utf8Zeichen z = Utf8Lesen(s, i);
        if (z.laenge == 0) return std::nullopt;
        i += z.laenge;
    }
    return n;
}

// A JSON body becomes parameters: an object whose members are texts, numbers or truth values.
std::variant<Parameter, Ablehnung> AusJson(std::string_view inhalt) {
    // The third argument turns off exceptions, so malformed JSON yields a discarded value instead
    // of throwing.
    const nlohmann::json j = nlohmann::json::parse(inhalt, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return Ablehnung{400, "Der Inhalt der Anfrage ist kein gültiges JSON-Objekt."};
    Parameter p;
    for (const auto& [name, wert] : j.items()) {
        // Booleans become "1" or "0", which Schalter accepts. Integers keep their JSON text, so 3
        // becomes "3". Floats, null, arrays and objects are refused.
        if (wert.is_string()) p.emplace(name, wert.get<std::string>());
        else if (wert.is_boolean()) p.emplace(name, wert.get<bool>() ? "1" : "0");
        else if (wert.is_number_integer()) p.emplace(name, wert.dump());
        else return Ablehnung{400, "Der Wert von " + Zitat(name) + " muss ein Text, eine Zahl oder ein Wahrheitswert sein."};
    }
    return p;
}

std::optional<Ablehnung> Pruefen(const Parameterregel& regel, const Parameter& p) {
    // The first offending entry, in the container's order, decides the refusal.
    for (auto it = p.begin(); it != p.end(); ++it) {
        const auto& [name, wert] = *it;
        const auto zeichen = Zeichenzahl(name);
        bool bekannt = false;
        for (std::string_view n : regel.namen) bekannt = bekannt || (!n.empty() && n == name);
        if (!zeichen || !bekannt)
            return Ablehnung{400, "Unbekannter Parameter" + (zeichen ? " " + Zitat(name) : std::string()) + "."};
        // Every name appears only once in kRegeln, so a repeated parameter is refused here rather
        // than one of its values being picked silently.
        if (p.count(name) > 1) return Ablehnung{400, "Der Parameter " + Zitat(name) + " ist mehrfach angegeben."};
        const auto laenge = Zeichenzahl(wert);
        if (!laenge) return Ablehnung{400, "Der Wert von " + Zitat(name) + " ist kein gültiger UTF-8-Text."};
        // The limit counts characters, not bytes, and an overlong value answers 413, not 400.
        if (*laenge > kMaxZeichen)
            return Ablehnung{413, "Der Wert von " + Zitat(name) + " ist zu lang (höchstens " +
                                      std::to_string(kMaxZeichen) + " Zeichen)."};
    }
    return std::nullopt;
}

const std::string* Wert(const Parameter& p, const std::string& name) {
    const auto it = p.find(name);
    return it == p.end() ? nullptr : &it->second;
}

// Returns true when the parameter is absent, which leaves ziel at its default, and nullopt for any
// text other than 1, 0, true or false. Callers test only has_value().
std::optional<bool> Schalter(const Parameter& p, const std::string& name, bool& ziel) {
    const std::string* w = Wert(p, name);
    if (!w) return true;
    if (*w == "1" || *w == "true") ziel = true;
    else if (*w == "0" || *w == "false") ziel = false;
    else return std::nullopt;
    return true;
}

Ergebnis Bericht(const Parameter& p) {
    Berichtsauftrag b;
    const std::string* term = Wert(p, "term");
    if (!term) return Ablehnung{400, "Der Parameter »term« fehlt."};
    b.term = *term;
    if (const std::string* f = Wert(p, "format")) {
        constexpr std::array<std::pair<std::string_view, Berichtsformat>, 5> kFormate = {{
            {"text", Berichtsformat::Text}, {"json", Berichtsformat::Json}, {"html", Berichtsformat::Html},
            {"pdf", Berichtsformat::Pdf}, {"svg", Berichtsformat::Svg}}};
        bool gefunden = false;
        // The comparison is exact, so "PDF" is refused. Without a format parameter, b.format keeps
        // its default.
        for (const auto& [name, format] : kFormate)
            if (*f == name) {
                b.format = format;
                gefunden = true;
            }
        if (!gefunden) return Ablehnung{400, "Das Format muss text, json, html, pdf oder svg sein."};
    }
    if (const std::string* a = Wert(p, "ansicht")) {
        // A view is allowed only if b.format is Svg at this point, after the format parameter has
        // been read.
        if (b.format != Berichtsformat::Svg) return Ablehnung{400, "Eine Ansicht gibt es nur für die Skizze (format=svg)."};
        b.ansicht = werkzeug::AnsichtLesen(*a);
        if (!b.ansicht)
            return Ablehnung{400, "Die Ansicht muss LINKS:RECHTS:UNTEN:OBEN sein, mit LINKS < RECHTS und UNTEN < OBEN."};
    }
    for (const auto& [name, ziel] : {std::pair<std::string, bool*>{"extras", &b.extras}, {"vollstaendig", &b.vollstaendig}})
        if (!Schalter(p, name, *ziel)) return Ablehnung{400, "Der Wert von " + Zitat(name) + " muss 0 oder 1 sein."};
    if (const std::string* bereich = Wert(p, "bereich")) b.bereich = *bereich;
    // Several conditions stand on lines of their own, as the repeated --bedingung of the tool.
    if (const std::string* bedingung = Wert(p, "bedingung")) {
        // Example: "f(1)=2\r\n\nf'(0)=0" gives the lines "f(1)=2", "" and "f'(0)=0". The CR is
        // removed, and the empty line is dropped if FeldLeer judges it empty.
        std::string_view rest = *bedingung;
        while (!rest.empty()) {
            const std::size_t ende = std::min(rest.find('\n'), rest.size());
            std::string_view zeile = rest.substr(0, ende);
            if (zeile.ends_with('\r')) zeile.remove_suffix(1);
            if (!FeldLeer(zeile)) b.bedingungen.emplace_back(zeile);
            // Without the min, a last line with no newline would remove one character past the
            // end.
            rest.remove_prefix(std::min(ende + 1, rest.size()));
        }
    }
    return b;
}

Ergebnis Loesen(const Parameter& p) {
    const std::string* gleichung = Wert(p, "gleichung");
    const std::string* koeffizienten = Wert(p, "koeffizienten");
    // Both given or neither given is refused.
    if ((gleichung == nullptr) == (koeffizienten == nullptr))
        return Ablehnung{400, "Bitte genau einen der Parameter »gleichung« oder »koeffizienten« angeben."};
    Loesungsauftrag l;
    if (gleichung) {
        // The equation is passed whole, as one field, and is not split into words.
        l.felder.push_back(*gleichung);
        return l;
    }
    // The coefficient texts are separated by blanks, as the words of the command line.
    l.felder = Woerter(*koeffizienten);
    return l;
}

Ergebnis Steckbrief(const Parameter& p) {
    const std::string* grad = Wert(p, "grad");
    if (!grad) return Ablehnung{400, "Der Parameter »grad« fehlt."};
    // Exactly one character from '2' to '5', so "02", " 3" and "6" are refused. The digit is then
    // converted by subtracting '0'.
    if (grad->size() != 1 || (*grad)[0] < '2' || (*grad)[0] > '5')
        return Ablehnung{400, "Der Grad muss 2, 3, 4 oder 5 sein."};
    Steckbriefauftrag s;
    s.grad = (*grad)[0] - '0';
    if (const std::string* b = Wert(p, "bedingungen")) s.bedingungen = *b;
    return s;
}

Ergebnis Interpolation(const Parameter& p) {
    const std::string* punkte = Wert(p, "punkte");
    if (!punkte) return Ablehnung{400, "Der Parameter »punkte« fehlt."};
    Interpolationsauftrag a;
    a.punkte = Woerter(*punkte);
    if (const std::string* stellen = Wert(p, "stellen")) a.stellen = Woerter(*stellen);
    // An absent strecken leaves a.strecken at its default.
    if (!Schalter(p, "strecken", a.strecken)) return Ablehnung{400, "Der Wert von »strecken« muss 0 oder 1 sein."};
    return a;
}

} // namespace

std::string FehlerJson(std::string_view meldung) {
    // The replace handler substitutes malformed UTF-8 in the message instead of throwing. -1 gives
    // compact output, followed by a newline.
    return nlohmann::json{{"fehler", {std::string(meldung)}}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "\n";
}

bool IstApiPfad(std::string_view pfad) {
    // Matches "/api" and everything below "/api/", but not "/apix".
    return pfad == "/api" || pfad.starts_with("/api/");
}

std::variant<Auftrag, Ablehnung> AuftragLesen(const Anfrage& a) {
    const Parameterregel* regel = nullptr;
    for (const Parameterregel& r : kRegeln)
        if (r.pfad == a.pfad) regel = &r;
    if (!regel) return Ablehnung{404, "Diese Schnittstelle gibt es nicht."};

    Parameter ausInhalt;
    const Parameter* p = a.query;
    // Lets p point at an empty set when a GET comes without a query.
    static const Parameter kLeer;
    if (a.methode == "POST") {
        // The body size is checked here again, whatever limit the HTTP layer applies.
        if (a.inhalt.size() > kMaxInhalt) return Ablehnung{413, "Die Anfrage ist zu groß."};
        // Only the media type before any ";" parameter is compared, and exactly, so
        // "application/json; charset=utf-8" passes and "Application/JSON" is refused.
        const std::string_view typ = a.inhaltstyp.substr(0, a.inhaltstyp.find(';'));
        if (typ != "application/json")
            return Ablehnung{415, "Der Inhalt einer Anfrage muss JSON sein (Content-Type: application/json)."};
        if (a.query && !a.query->empty())
            return Ablehnung{400, "Die Parameter stehen entweder in der Adresse oder im Inhalt, nicht in beiden."};
        auto gelesen = AusJson(a.inhalt);
        if (auto* ab = std::get_if<Ablehnung>(&gelesen)) return *ab;
        ausInhalt = std::move(std::get<Parameter>(gelesen));
        p = &ausInhalt;
    } else if (a.methode != "GET" && a.methode != "HEAD") {
        return Ablehnung{405, "Diese Methode ist hier nicht erlaubt."};
    } else if (!a.inhalt.empty()) {
        return Ablehnung{400, "Eine GET-Anfrage hat keinen Inhalt."};
    }
    if (!p) p = &kLeer;
    if (auto ab = Pruefen(*regel, *p)) return *ab;
    if (regel->pfad == "/api/bericht") return Bericht(*p);
    if (regel->pfad == "/api/loesen") return Loesen(*p);
    if (regel->pfad == "/api/steckbrief") return Steckbrief(*p);
    // kRegeln has four entries and the other three paths returned above, so this path is
    // /api/interpolation.
    return Interpolation(*p);
}

} // namespace quadrova::server
