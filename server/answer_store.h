#pragma once
// Answers kept for a short while, for a class whose pupils ask the same task within a minute. Off
// unless the school's administrator turns it on (--zwischenspeicher): while an answer is kept, its
// term is in the server's memory (never on disk). Bounded in bytes; the oldest answer goes first,
// and none is kept longer than its lifetime, however often it is asked. Every answer depends on its
// request alone, so a kept answer is byte for byte the one a new computation would give.
#include "server/answers.h"

#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace quadrova::server {

class Antwortspeicher {
public:
    using Uhr = std::chrono::steady_clock;

    Antwortspeicher(std::size_t maxBytes, std::chrono::seconds lebensdauer);

    bool An() const { return maxBytes_ > 0; }

    // The kept answer to the request, or nothing (also when it has outlived its lifetime).
    std::optional<Antwort> Holen(const std::string& schluessel, Uhr::time_point jetzt = Uhr::now());

    // Keeps the answer; older ones go until it fits. An answer larger than the bound is not kept.
    void Ablegen(const std::string& schluessel, const Antwort& antwort, Uhr::time_point jetzt = Uhr::now());

    std::size_t Bytes() const;

private:
    struct Eintrag {
        std::string schluessel;
        Antwort antwort;
        Uhr::time_point bis;
        std::size_t bytes;
    };
    void Entfernen(std::list<Eintrag>::iterator it);

    mutable std::mutex mutex_;
    const std::size_t maxBytes_;
    const std::chrono::seconds lebensdauer_;
    std::size_t bytes_ = 0;
    std::list<Eintrag> reihe_; // newest first
    std::unordered_map<std::string, std::list<Eintrag>::iterator> index_;
};

// The request as a key: path, parameters (sorted by name) and body, each field framed by its
// length, so two different requests never share a key.
std::string Anfrageschluessel(const Anfrage& a);

} // namespace quadrova::server
