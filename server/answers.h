#pragma once
// The answer to a task: the bytes its command-line tool writes to stdout, with the status and
// Content-Type of HTTP. A rejected input is 422 with the tool's {"fehler": ...} object.
#include "server/compute_pool.h"
#include "server/request_reader.h"

#include <string>
#include <utility>
#include <vector>

namespace quadrova::server {

struct Antwort {
    int status = 200;
    std::string typ; // Content-Type
    std::string inhalt;
    std::vector<std::pair<std::string, std::string>> kopf; // further header lines
};

Antwort Abgelehnt(const Ablehnung& a);

// Computes in the calling thread; the typesetting of a document runs in the thread that serves
// the main line (Qt's GUI thread), and this waits for it.
Antwort Ausfuehren(const Auftrag& auftrag, Hauptschlange& haupt);

} // namespace quadrova::server
