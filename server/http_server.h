#pragma once
// The HTTP side of quadrova-server: cpp-httplib's server with the API, the built-in page, the
// security headers and the limits of every connection.
#include "server/answer_store.h"
#include "server/compute_pool.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>

namespace quadrova::server {

struct Einstellungen {
    std::string adresse = "127.0.0.1";
    int port = 8080;
    int rechner = 2;        // computations at the same time
    int warteplaetze = 64;  // computations waiting for a worker; beyond them 503
    int verbindungen = 128; // connections served at the same time
    std::chrono::milliseconds lesefrist{10000};   // to read one request, head and body
    std::chrono::milliseconds schreibfrist{10000}; // to write one answer
    std::chrono::milliseconds leerlauf{5000};     // an idle kept-alive connection is closed
    std::chrono::milliseconds rechenzeit{10000};  // for one computation, waiting included
    bool protokoll = true;  // one line per request on stderr (method, path, status; never a term)
    std::size_t zwischenspeicher = 0; // bytes of answers kept for a while; 0: none kept
    std::chrono::seconds aufbewahrung{60}; // how long one answer is kept
};

class Dienst : public httplib::Server {
public:
    Dienst(const Einstellungen& e, Rechenwerk& werk, Hauptschlange& haupt);

    // Binds the address; the port (useful with port 0) or -1.
    int Binden();

private:
    // Each connection with deadlines: a request must arrive completely within the read
    // deadline, however slowly its bytes trickle in, so a slow client holds its thread only
    // that long.
    bool process_and_close_socket(socket_t sock) override;

    void Api(const httplib::Request& req, httplib::Response& res);
    void Seite(const httplib::Request& req, httplib::Response& res);

    Einstellungen e_;
    Rechenwerk& werk_;
    Hauptschlange& haupt_;
    Antwortspeicher speicher_;
};

} // namespace quadrova::server
