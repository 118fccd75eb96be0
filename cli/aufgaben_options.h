#pragma once
// The command line of quadrova-aufgaben, read into a request for the task generator.

#include "task_generator/generator.h"

#include <optional>
#include <string>
#include <variant>

namespace quadrova::cli {

enum class AufgabenFormat { Text, Json, Html, Pdf };

struct AufgabenAufruf {
    aufgaben::Auftrag auftrag;
    bool seedGegeben = false;
    AufgabenFormat format = AufgabenFormat::Text;
    std::optional<std::string> datei; // -o DATEI
};

// Help or a usage error: what to print and the exit code.
struct AufgabenAbbruch {
    int code = 0;
    std::string out, err;
};

std::variant<AufgabenAufruf, AufgabenAbbruch> AufgabenLesen(int argc, const char* const* argv);

} // namespace quadrova::cli
