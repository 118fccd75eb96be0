#pragma once
// quadrova-steckbrief for a degree and the conditions (one per line): the written solution, or
// with json one object; an unreadable task has code 1, its messages in err (and with json as
// {"fehler": [...]} in out).
#include "cli/tool_output.h"

#include <string_view>

namespace quadrova::werkzeug {

Ausgabe SteckbriefSchreiben(int grad, std::string_view bedingungen, bool json);

} // namespace quadrova::werkzeug
