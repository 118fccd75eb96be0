#pragma once
// The command line of quadrova-server.
#include "server/http_server.h"

#include <string>
#include <variant>

namespace quadrova::server {

// Help or a usage error: what to print and the exit code.
struct Abbruch {
    int code = 0;
    std::string out, err;
};

std::variant<Einstellungen, Abbruch> OptionenLesen(int argc, const char* const* argv);

} // namespace quadrova::server
