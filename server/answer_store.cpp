/*
 * Keeps whole answers in a list ordered newest first, with a hash index from request key to list
 * position; every access except An takes the mutex. Holen drops an expired entry when it meets it,
 * and a hit does not move the entry, so the order stays by storing time. Ablegen first replaces an
 * answer under the same key, then evicts from the oldest end.
 */
#include "server/answer_store.h"

namespace quadrova::server {

namespace {

std::size_t Groesse(const std::string& schluessel, const Antwort& a) {
    // The key is counted twice because it is held both in the list entry and in the index; a fixed
    // 256 is added per entry.
    std::size_t n = 2 * schluessel.size() + a.typ.size() + a.inhalt.size() + 256;
    for (const auto& [name, wert] : a.kopf) n += name.size() + wert.size();
    return n;
}

// Length framing: "abc" becomes "3:abc", so no field's content can be mistaken for a boundary.
void Feld(std::string& s, std::string_view teil) {
    s += std::to_string(teil.size());
    s += ':';
    s += teil;
}

} // namespace

Antwortspeicher::Antwortspeicher(std::size_t maxBytes, std::chrono::seconds lebensdauer)
    : maxBytes_(maxBytes), lebensdauer_(lebensdauer) {}

std::optional<Antwort> Antwortspeicher::Holen(const std::string& schluessel, Uhr::time_point jetzt) {
    if (!An()) return std::nullopt;
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto gefunden = index_.find(schluessel);
    if (gefunden == index_.end()) return std::nullopt;
    const auto it = gefunden->second;
    if (jetzt >= it->bis) {
        Entfernen(it);
        return std::nullopt;
    }
    return it->antwort;
}

void Antwortspeicher::Ablegen(const std::string& schluessel, const Antwort& antwort, Uhr::time_point jetzt) {
    const std::size_t n = Groesse(schluessel, antwort);
    if (!An() || n > maxBytes_) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto alt = index_.find(schluessel); alt != index_.end()) Entfernen(alt->second);
    // The line is ordered by age, so the outlived answers stand at its end; then the oldest go.
    while (!reihe_.empty() && (jetzt >= reihe_.back().bis || bytes_ + n > maxBytes_)) Entfernen(std::prev(reihe_.end()));
    reihe_.push_front({schluessel, antwort, jetzt + lebensdauer_, n});
    index_.emplace(schluessel, reihe_.begin());
    bytes_ += n;
}

std::size_t Antwortspeicher::Bytes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

// The caller holds the mutex; the index entry goes first because its key is read from the list
// entry that the next line destroys.
void Antwortspeicher::Entfernen(std::list<Eintrag>::iterator it) {
    bytes_ -= it->bytes;
    index_.erase(it->schluessel);
    reihe_.erase(it);
}

std::string Anfrageschluessel(const Anfrage& a) {
    std::string s;
    Feld(s, a.pfad);
    if (a.query != nullptr)
        for (const auto& [name, wert] : *a.query) {
            Feld(s, name);
            Feld(s, wert);
        }
    s += '|';
    Feld(s, a.inhaltstyp);
    Feld(s, a.inhalt);
    return s;
}

} // namespace quadrova::server
