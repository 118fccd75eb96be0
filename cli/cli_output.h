#pragma once
// Output helpers shared by the command-line tools: bytes written as they are (no locale, no
// newline translation) and the usage error every tool answers with exit code 2.
#include <cstdio>
#include <string>
#include <string_view>

namespace quadrova::cli {

inline void Schreibe(std::FILE* f, std::string_view s) {
    std::fwrite(s.data(), 1, s.size(), f);
}

inline int Aufruffehler(std::string_view programm, const std::string& grund, std::string_view usage) {
    Schreibe(stderr, std::string(programm) + ": " + grund + "\n");
    Schreibe(stderr, usage);
    return 2;
}

} // namespace quadrova::cli
