/*
 * Builds JSON text by appending to one string as values arrive, without a document tree. A stack
 * holds one flag per open object or array saying whether it already has a member. Vor uses that
 * stack and the after-key flag to place commas. Scalars and strings go through the library
 * serializer. Fertig expects every container closed and no key left waiting.
 */
#include "core/json_writer.h"

#include <cassert>
#include <utility>

namespace quadrova {

JsonSchreiber::JsonSchreiber(std::size_t platz)
    : zeichenkette_(Baum::string_t{}),
      serializer_(nlohmann::detail::output_adapter<char, std::string>(text_), ' ', Baum::error_handler_t::replace) {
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
    serializer_.dump(wert, false, false, 0);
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
    // One string node is reused for every string value, so each value is escaped by the
    // serializer.
    zeichenkette_.get_ref<Baum::string_t&>().assign(s);
    Blatt(zeichenkette_);
}

// The word's text goes between the quotes as it is, without passing through the serializer.
void JsonSchreiber::Wert(JsonWort w) {
    Vor();
    text_ += '"';
    text_ += w.Text();
    text_ += '"';
}

void JsonSchreiber::Wert(double x) { Blatt(Baum(x)); }
void JsonSchreiber::Wert(bool b) { Blatt(Baum(b)); }
void JsonSchreiber::Wert(std::nullptr_t) { Blatt(Baum(nullptr)); }
void JsonSchreiber::Ganz(std::int64_t n) { Blatt(Baum(n)); }
void JsonSchreiber::Natuerlich(std::uint64_t n) { Blatt(Baum(n)); }

std::string JsonSchreiber::Fertig() {
    assert(hatEintrag_.empty() && !nachSchluessel_);
    return std::move(text_);
}

} // namespace quadrova
