#pragma once
// The one UTF-8 decoder of the program: the term readers and the JSON writer read typed text
// with it, so every reader agrees on what a well-formed character is.

#include <cstddef>
#include <string>
#include <string_view>

namespace quadrova {

struct Utf8Zeichen {
    char32_t code = 0;
    std::size_t laenge = 0; // bytes of the sequence; 0 when it is malformed
};

// The character whose sequence starts at s[i]. Malformed by the bounds of the Unicode standard's
// table of well-formed sequences: no overlong forms, no surrogates, nothing above U+10FFFF, no
// sequence cut short by the end of s.
Utf8Zeichen Utf8Lesen(std::string_view s, std::size_t i);

// The character at s[i] as a message shows it: control characters as their visible pictures
// (a line feed would split the message), a malformed byte or a C1 control as U+FFFD.
std::string SichtbaresZeichen(std::string_view s, std::size_t i);

} // namespace quadrova
