#include "core/json_writer.h"

#include "core/utf8.h"

#include <array>
#include <cassert>
#include <charconv>
#include <utility>

namespace quadrova {

namespace {

// Appends s as a JSON string the way nlohmann escapes it without ensure_ascii: the two-character
// escapes, \u00xx in lower-case hex for the other control characters, everything else as it
// stands. False (and nothing appended) when s is not well-formed UTF-8.
bool GueltigAnhaengen(std::string& text, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) < 0x80) continue;
        const std::size_t n = Utf8Lesen(s, i).laenge;
        if (n == 0) return false;
        i += n - 1;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    std::size_t frei = 0; // start of the run of characters that are copied as they stand
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        text.append(s.data() + frei, i - frei);
        frei = i + 1;
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            text += "\\u00";
            text += kHex[c >> 4];
            text += kHex[c & 0xf];
        }
    }
    text.append(s.data() + frei, s.size() - frei);
    text += '"';
    return true;
}

} // namespace

JsonSchreiber::JsonSchreiber(std::size_t platz) {
    text_.reserve(platz);
    hatEintrag_.reserve(8);
}

JsonSchreiber::~JsonSchreiber() = default;

// The comma before every value but the first of its container; none between a key and its value.
void JsonSchreiber::Vor() {
    if (nachSchluessel_) {
        nachSchluessel_ = false;
        return;
    }
    if (hatEintrag_.empty()) return;
    if (hatEintrag_.back()) text_ += ',';
    hatEintrag_.back() = true;
}

void JsonSchreiber::Blatt(const Baum& wert) {
    Vor();
    text_ += wert.dump(-1, ' ', false, Baum::error_handler_t::replace);
}

void JsonSchreiber::ObjektAnfang() {
    Vor();
    text_ += '{';
    hatEintrag_.push_back(false);
}

void JsonSchreiber::ArrayAnfang() {
    Vor();
    text_ += '[';
    hatEintrag_.push_back(false);
}

void JsonSchreiber::ObjektEnde() {
    assert(!hatEintrag_.empty() && !nachSchluessel_);
    hatEintrag_.pop_back();
    text_ += '}';
}

void JsonSchreiber::ArrayEnde() {
    assert(!hatEintrag_.empty());
    hatEintrag_.pop_back();
    text_ += ']';
}

JsonSchreiber& JsonSchreiber::Schluessel(JsonWort name) {
    assert(!nachSchluessel_);
    Wert(name);
    text_ += ':';
    nachSchluessel_ = true;
    return *this;
}

void JsonSchreiber::Wert(std::string_view s) {
    Vor();
    if (!GueltigAnhaengen(text_, s)) text_ += Baum(s).dump(-1, ' ', false, Baum::error_handler_t::replace);
}

void JsonSchreiber::Wert(JsonWort w) {
    Vor();
    text_ += '"';
    text_ += w.Text();
    text_ += '"';
}

void JsonSchreiber::Wert(double x) { Blatt(Baum(x)); }
void JsonSchreiber::Wert(bool b) { Blatt(Baum(b)); }
void JsonSchreiber::Wert(std::nullptr_t) { Blatt(Baum(nullptr)); }
// Whole numbers in plain decimal, as nlohmann writes them.
void JsonSchreiber::Ganz(std::int64_t n) {
    Vor();
    std::array<char, 24> puffer{};
    text_.append(puffer.data(), std::to_chars(puffer.data(), puffer.data() + puffer.size(), n).ptr);
}

void JsonSchreiber::Natuerlich(std::uint64_t n) {
    Vor();
    std::array<char, 24> puffer{};
    text_.append(puffer.data(), std::to_chars(puffer.data(), puffer.data() + puffer.size(), n).ptr);
}

std::string JsonSchreiber::Fertig() {
    assert(hatEintrag_.empty() && !nachSchluessel_);
    return std::move(text_);
}

} // namespace quadrova
