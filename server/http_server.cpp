#include "server/http_server.h"

#include "server/answers.h"
#include "server/assets.h"
#include "server/deadline_stream.h"
#include "server/request_reader.h"

#include <array>
#include <cstdio>
#include <future>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quadrova::server {

namespace {

using Uhr = std::chrono::steady_clock;

// Set by the error handler of the connection's thread when the request could not be read to its
// end (too large, malformed): the rest of it is no request, so the connection ends.
thread_local bool tAbbrechen = false;

// Scripts, styles, fonts and pictures only from the server itself; nothing inline, no frames.
constexpr const char* kSeitenRegel = "default-src 'self'; base-uri 'none'; frame-ancestors 'none'; form-action 'self'";

void Sicherheitskopf(httplib::Response& res) {
    if (!res.has_header("Content-Security-Policy")) res.set_header("Content-Security-Policy", kSeitenRegel);
    if (!res.has_header("X-Content-Type-Options")) res.set_header("X-Content-Type-Options", "nosniff");
    if (!res.has_header("Referrer-Policy")) res.set_header("Referrer-Policy", "no-referrer");
}

void Senden(httplib::Response& res, const Antwort& a) {
    res.status = a.status;
    for (const auto& [name, wert] : a.kopf) res.set_header(name, wert);
    // Terms and results are never kept, not even by a cache on the way.
    res.set_header("Cache-Control", "no-store");
    if (a.status == 503) res.set_header("Retry-After", "1");
    Sicherheitskopf(res);
    res.set_content(a.inhalt, a.typ);
}

// The reasons of the statuses the HTTP library answers by itself.
std::string Grund(int status) {
    constexpr std::array<std::pair<int, std::string_view>, 8> kGruende = {{
        {400, "Ungültige Anfrage."},
        {404, "Nicht gefunden."},
        {405, "Diese Methode ist hier nicht erlaubt."},
        {408, "Die Anfrage kam nicht rechtzeitig an."},
        {413, "Die Anfrage ist zu groß."},
        {414, "Die Adresse ist zu lang."},
        {416, "Dieser Bereich ist nicht lieferbar."},
        {503, "Der Server ist ausgelastet. Bitte gleich noch einmal versuchen."},
    }};
    for (const auto& [s, g] : kGruende)
        if (s == status) return std::string(g);
    return status >= 500 ? "Interner Fehler." : "Ungültige Anfrage.";
}

} // namespace

Dienst::Dienst(const Einstellungen& e, Rechenwerk& werk, Hauptschlange& haupt)
    : e_(e), werk_(werk), haupt_(haupt), speicher_(e.zwischenspeicher, e.aufbewahrung) {
    const int n = e_.verbindungen;
    new_task_queue = [n] { return new httplib::ThreadPool(static_cast<std::size_t>(n)); };
    set_payload_max_length(kMaxInhalt);
    set_keep_alive_max_count(1000);
    Get("/api/.*", [this](const httplib::Request& req, httplib::Response& res) { Api(req, res); });
    Post("/api/.*", [this](const httplib::Request& req, httplib::Response& res) { Api(req, res); });
    Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Seite(req, res); });
    set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 400 || res.status == 413 || res.status == 414 || res.status == 431) {
            tAbbrechen = true;
            res.set_header("Connection", "close");
        }
        if (res.body.empty()) {
            if (res.status == 503) res.set_header("Retry-After", "1");
            res.set_content(FehlerJson(Grund(res.status)), "application/json");
        }
        Sicherheitskopf(res);
        return httplib::Server::HandlerResponse::Handled;
    }));
    set_exception_handler([](const httplib::Request&, httplib::Response& res, const std::exception_ptr&) {
        res.status = 500;
        res.set_content(FehlerJson(Grund(500)), "application/json");
        Sicherheitskopf(res);
    });
    if (e_.protokoll)
        // The path without the query: the terms stay out of the log.
        set_logger([](const httplib::Request& req, const httplib::Response& res) {
            const std::string zeile = req.method + " " + (IstApiPfad(req.path) ? req.path : std::string("(Seite)")) +
                                      " " + std::to_string(res.status) + "\n";
            std::fwrite(zeile.data(), 1, zeile.size(), stderr);
        });
}

int Dienst::Binden() {
    if (!bind_to_port(e_.adresse, e_.port)) return -1;
    // The library's backlog of 5 would refuse a burst of new connections.
    ::listen(svr_sock_, SOMAXCONN);
    if (e_.port != 0) return e_.port;
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    getsockname(svr_sock_, reinterpret_cast<sockaddr*>(&a), &l);
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(a).sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in&>(a).sin_port);
}

bool Dienst::process_and_close_socket(socket_t sock) {
    const int ein = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &ein, sizeof ein);
    Fristenstrom strm(sock);
    bool ok = true;
    for (std::size_t rest = keep_alive_max_count_; rest > 0 && ok; --rest) {
        // The first request of a connection is awaited as long as it may take to arrive, even
        // while the server stops (it was accepted, so it is answered). Later an idle connection
        // waits at most leerlauf, and no longer than the server runs: the check for the stop
        // comes every 50 ms.
        const bool erste = rest == keep_alive_max_count_;
        const auto bis = Uhr::now() + (erste ? e_.lesefrist : e_.leerlauf);
        bool kommt = strm.Gepuffert() || (erste && strm.Warten(POLLIN, bis));
        while (!kommt && svr_sock_ != INVALID_SOCKET && Uhr::now() < bis)
            kommt = strm.Warten(POLLIN, std::min(bis, Uhr::now() + std::chrono::milliseconds(50)));
        if (!kommt) break;
        const auto jetzt = Uhr::now();
        strm.Fristen(jetzt + e_.lesefrist, jetzt + e_.lesefrist + e_.rechenzeit + e_.schreibfrist);
        bool geschlossen = false;
        tAbbrechen = false;
        ok = process_request(strm, rest == 1 || svr_sock_ == INVALID_SOCKET, geschlossen, nullptr);
        if (geschlossen || tAbbrechen) break;
    }
    // After a refused request the client may still be sending: what it sends is read and dropped
    // for a moment, so that the close does not reset the connection before it read the answer.
    shutdown(sock, SHUT_WR);
    if (tAbbrechen) {
        const auto bis = Uhr::now() + std::chrono::milliseconds(500);
        std::array<char, 4096> rest{};
        while (strm.Warten(POLLIN, bis) && recv(sock, rest.data(), rest.size(), 0) > 0) {
        }
    }
    close(sock);
    return ok;
}

void Dienst::Api(const httplib::Request& req, httplib::Response& res) {
    const std::string typ = req.get_header_value("Content-Type");
    const Anfrage anfrage{req.method, req.path, &req.params, req.body, typ};
    auto gelesen = AuftragLesen(anfrage);
    if (const auto* ab = std::get_if<Ablehnung>(&gelesen)) return Senden(res, Abgelehnt(*ab));
    const std::string schluessel = speicher_.An() ? Anfrageschluessel(anfrage) : std::string();
    if (speicher_.An())
        if (auto gehalten = speicher_.Holen(schluessel)) return Senden(res, *gehalten);
    auto versprechen = std::make_shared<std::promise<Antwort>>();
    std::future<Antwort> antwort = versprechen->get_future();
    const bool angenommen =
        werk_.Einreihen([auftrag = std::get<Auftrag>(std::move(gelesen)), versprechen, &haupt = haupt_]() -> std::function<void()> {
            return [versprechen, a = Ausfuehren(auftrag, haupt)]() mutable { versprechen->set_value(std::move(a)); };
        });
    if (!angenommen)
        return Senden(res, Abgelehnt({503, "Der Server ist ausgelastet. Bitte gleich noch einmal versuchen."}));
    // A computation over its time goes on in its worker (it cannot be interrupted) and keeps its
    // place there, so the bound on computations holds; its answer is dropped.
    if (antwort.wait_for(e_.rechenzeit) != std::future_status::ready)
        return Senden(res, Abgelehnt({503, "Die Berechnung dauert zu lange."}));
    const Antwort fertig = antwort.get();
    if (speicher_.An() && fertig.status < 500) speicher_.Ablegen(schluessel, fertig);
    Senden(res, fertig);
}

void Dienst::Seite(const httplib::Request& req, httplib::Response& res) {
    if (IstApiPfad(req.path)) return Senden(res, Abgelehnt({404, "Diese Schnittstelle gibt es nicht."}));
    const auto gefunden = DateiSuchen(req.path);
    if (const auto* ab = std::get_if<Ablehnung>(&gefunden)) return Senden(res, Abgelehnt(*ab));
    const auto& datei = std::get<Fundstueck>(gefunden);
    res.set_header("Cache-Control", "no-cache");
    Sicherheitskopf(res);
    res.set_content(std::string(datei.inhalt), std::string(datei.typ));
}

} // namespace quadrova::server
