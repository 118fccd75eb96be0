#pragma once
// What a command-line tool answers: the bytes of stdout and stderr and the exit code. The tools'
// mains print it; the server sends the stdout bytes, so both answer with one writer.
#include <string>

namespace quadrova::werkzeug {

struct Ausgabe {
    int code = 0;    // 0 written, 1 input rejected, 2 usage error
    std::string out; // stdout
    std::string err; // stderr
};

} // namespace quadrova::werkzeug
