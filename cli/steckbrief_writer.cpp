/*
 * Turns one Steckbrief run into the tool's output: the solution text or its JSON on success, or
 * code 1 with the messages otherwise.
 */
#include "cli/steckbrief_writer.h"

#include "steckbrief/steckbrief.h"
#include "steckbrief/steckbrief_json.h"

#include <string>

namespace quadrova::werkzeug {

Ausgabe SteckbriefSchreiben(int grad, std::string_view bedingungen, bool json) {
    const auto lauf = steckbrief::Loesen(grad, bedingungen);
    Ausgabe a;
    if (!lauf.ergebnis) {
        a.code = 1;
        // With json the messages go to both streams: the object to stdout and the plain lines to
        // stderr.
        if (json) a.out = steckbrief::FehlerAlsJson(lauf.fehler) + "\n";
        for (const auto& f : lauf.fehler) a.err += f + "\n";
        return a;
    }
    a.out = json ? steckbrief::AlsJson(*lauf.ergebnis) + "\n" : lauf.ergebnis->text;
    return a;
}

} // namespace quadrova::werkzeug
