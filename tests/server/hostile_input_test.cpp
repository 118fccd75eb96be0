// Hostile and broken requests against the real server: each is refused cleanly with a 4xx and a
// German JSON error, and the server keeps answering normal requests meanwhile.

#include "tests/server/running_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace quadrova::testing;
using Uhr = std::chrono::steady_clock;

// A normal request: the report of a term.
bool NormalBeantwortet(int port) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(60, 0);
    // The query is percent-encoded: %5E is ^, so the term reads x^3-6x^2, whose degree 3 is what
    // the last check compares against "grad".
    const auto r = c.Get("/api/bericht?term=x%5E3-6x%5E2&format=json");
    // The short-circuit means the body is parsed only on a 200, and parse throws on a body that is
    // not JSON, so such an answer ends the test with an exception rather than a false.
    return r && r->status == 200 && nlohmann::json::parse(r->body)["grad"] == 3;
}

// A German error object: {"fehler": ["..."]} with a sentence.
void IstDeutscherFehler(const std::string& inhalt, const std::string& wofuer) {
    // With a null callback and exceptions off, a body that is not JSON gives a discarded value
    // instead of a throw, so the assertion can show the body; an ASSERT failure here leaves only
    // this helper, and the caller's loop goes on.
    const auto j = nlohmann::json::parse(inhalt, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << wofuer << ": " << inhalt;
    ASSERT_TRUE(j.contains("fehler")) << wofuer;
    ASSERT_TRUE(j["fehler"].is_array()) << wofuer;
    ASSERT_FALSE(j["fehler"].empty()) << wofuer;
    // get<std::string> throws if the first entry is not a string, so a list of numbers does not
    // pass as an error sentence.
    EXPECT_FALSE(j["fehler"][0].get<std::string>().empty()) << wofuer;
}

// Connection: close makes the server end the connection after one answer, so RohAnfrage's read
// loop stops at end of stream instead of waiting out its deadline.
std::string Get(const std::string& ziel) {
    return "GET " + ziel + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
}

// Content-Length is the body's byte count: the body "[1, 2]" gives Content-Length: 6.
std::string Post(const std::string& ziel, const std::string& typ, const std::string& inhalt) {
    return "POST " + ziel + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: " + typ +
           "\r\nContent-Length: " + std::to_string(inhalt.size()) + "\r\n\r\n" + inhalt;
}

// Every case goes over its own raw connection, so requests that a normal client would never build
// can be sent byte for byte.
TEST(HostileInput, EachRefusedWithGermanJsonWhileNormalRequestsGoOn) {
    LaufenderServer server;
    const int port = server.port();
    const std::string langerTerm(100000, 'x');
    const std::string zehnMegabyte(10 * 1024 * 1024, 'x');
    // A status of 0 pins no exact code, for answers the HTTP library produces on its own; such
    // cases are checked only for the 4xx range and the JSON body.
    const struct {
        const char* was;
        std::string anfrage;
        int status;
    } faelle[] = {
        {"10 MB Inhalt", Post("/api/bericht", "application/json", zehnMegabyte), 413},
        {"Term mit 100000 Zeichen in der Adresse", Get("/api/bericht?term=" + langerTerm), 414},
        {"Term mit 100000 Zeichen im Inhalt", Post("/api/bericht", "application/json", "{\"term\": \"" + langerTerm + "\"}"), 413},
        {"Term mit 2001 Zeichen", Get("/api/bericht?term=" + std::string(2001, 'x')), 413},
        {"kaputtes JSON", Post("/api/bericht", "application/json", "{\"term\": \"x^3\","), 400},
        {"JSON ohne Objekt", Post("/api/bericht", "application/json", "[1, 2]"), 400},
        {"JSON mit verschachteltem Wert", Post("/api/bericht", "application/json", "{\"term\": [\"x\"]}"), 400},
        {"ungültiges UTF-8 im Term", Get("/api/bericht?term=x%FF%FE3"), 400},
        {"ungültiges UTF-8 im JSON", Post("/api/bericht", "application/json", "{\"term\": \"x\xff\"}"), 400},
        {"ungültiges UTF-8 im Namen", Get("/api/bericht?te%C0rm=x"), 400},
        {"../ im Pfad", Get("/../../etc/passwd"), 400},
        {"kodiertes ../ im Pfad", Get("/%2e%2e/%2e%2e/etc/passwd"), 400},
        {"Backslash im Pfad", Get("/..\\..\\etc\\passwd"), 400},
        {"unbekannte Datei", Get("/gibt-es-nicht.html"), 404},
        {"unbekannte Schnittstelle", Get("/api/gibtsnicht"), 404},
        {"unbekannter Parameter", Get("/api/bericht?term=x^3&farbe=rot"), 400},
        {"doppelter Parameter", Get("/api/bericht?term=x^3&term=x^4"), 400},
        {"falsches Format", Get("/api/bericht?term=x^3&format=docx"), 400},
        {"fehlender Term", Get("/api/bericht?format=text"), 400},
        {"Ansicht ohne Skizze", Get("/api/bericht?term=x^3&ansicht=0:1:0:1"), 400},
        {"kaputte Ansicht", Get("/api/bericht?term=x^3&format=svg&ansicht=1:0:0:1"), 400},
        {"Ansicht mit Komma", Get("/api/bericht?term=x^3&format=svg&ansicht=0,5:1:0:1"), 400},
        {"falscher Grad", Get("/api/steckbrief?grad=7&bedingungen=N(0)"), 400},
        {"Inhalt ohne JSON", Post("/api/bericht", "text/plain", "term=x^3"), 415},
        {"unbekannte Methode", "DELETE /api/bericht HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 0},
        {"kein HTTP", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03 Unsinn\r\n\r\n", 400},
        {"Kopfzeile zu lang", "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", 0},
    };
    // A normal request follows each case, so a case that breaks the server is named by the first
    // failure after it.
    for (const auto& f : faelle) {
        const std::string antwort = RohAnfrage(port, f.anfrage);
        // Status gives 0 for an answer that does not begin with "HTTP/1.1 ", so an empty answer
        // from a refused or silently closed connection fails the range checks.
        const int status = Status(antwort);
        if (f.status != 0) {
            EXPECT_EQ(status, f.status) << f.was << ": " << antwort.substr(0, 200);
        }
        // Whatever the library refuses by itself (methods, over-long heads) is still a 4xx.
        EXPECT_GE(status, 400) << f.was;
        EXPECT_LT(status, 500) << f.was;
        IstDeutscherFehler(Inhalt(antwort), f.was);
        // Both headers are searched in the raw text with the leading CRLF, so each must be a whole
        // header line; the policy only has to begin with default-src 'self'.
        EXPECT_NE(antwort.find("\r\nContent-Security-Policy: default-src 'self'"), std::string::npos) << f.was;
        EXPECT_NE(antwort.find("\r\nX-Content-Type-Options: nosniff\r\n"), std::string::npos) << f.was;
        EXPECT_TRUE(NormalBeantwortet(port)) << "nach: " << f.was;
    }
    // Beenden gives the exit code, so 0 shows the server was still able to stop normally after
    // every case.
    EXPECT_EQ(server.Beenden(), 0);
}

// Many connections that send one byte a second hold the server's threads only for the read
// deadline; the server answers normal requests meanwhile and cuts every slow one off.
TEST(HostileInput, SlowConnectionsAreCutOffAndOthersAnswered) {
    // The 200 slow connections outnumber the 64 given with --verbindungen.
    LaufenderServer server({"--lesefrist", "1500", "--verbindungen", "64"});
    const int port = server.port();
    constexpr int kLangsame = 200;
    const std::string anfrage = Get("/index.html");
    std::vector<int> socks;
    for (int i = 0; i < kLangsame; ++i) {
        // All connections are opened before any byte is sent, so all of them are held at the same
        // time.
        const int s = Verbinden(port);
        ASSERT_GE(s, 0);
        socks.push_back(s);
    }
    // fertig is atomic because the main thread sets it while the helper thread reads it in its
    // loop.
    std::atomic<bool> fertig{false};
    std::atomic<int> normale{0};
    std::thread andere([&] {
        while (!fertig) {
            // The helper counts only complete, correct answers; a normal request that fails is
            // simply tried again.
            if (NormalBeantwortet(port)) ++normale;
        }
    });
    // One byte a second on every slow connection; a connection counts as cut off when the
    // server closes it before the request was complete (an answer would be a 200).
    std::vector<bool> offen(kLangsame, true);
    int offene = kLangsame;
    const auto grenze = Uhr::now() + std::chrono::seconds(60);
    // The request is 56 bytes, so sending it whole takes about 56 rounds of one second, just under
    // the 60-second bound; the loop also ends once every connection is cut off.
    for (std::size_t byte = 0; offene > 0 && byte < anfrage.size() && Uhr::now() < grenze; ++byte) {
        for (int i = 0; i < kLangsame; ++i) {
            if (!offen[i]) continue;
            char puffer[256];
            // A non-blocking recv before each byte shows whether the server has closed (0), reset
            // (an error other than EAGAIN), or sent data.
            const ssize_t n = recv(socks[i], puffer, sizeof puffer, MSG_DONTWAIT);
            const bool zu = n == 0 || (n < 0 && errno != EAGAIN) ||
                            send(socks[i], &anfrage[byte], 1, MSG_NOSIGNAL) != 1;
            // Any data at all counts as a failure, since a slow connection must get no answer;
            // such a connection stays open and keeps being fed.
            if (n > 0) ADD_FAILURE() << "eine langsame Verbindung bekam eine Antwort: " << std::string(puffer, n);
            if (zu) {
                offen[i] = false;
                --offene;
            }
        }
        // The pause sets the pace: every open connection gets at most one byte a second.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // The helper thread is stopped and joined before normale is read, so the count is final.
    fertig = true;
    andere.join();
    EXPECT_EQ(offene, 0) << "langsame Verbindungen, die nicht getrennt wurden";
    EXPECT_GT(normale.load(), 0);
    // The slow sockets are closed first, then one more normal request shows the server is still
    // answering.
    for (const int s : socks) close(s);
    EXPECT_TRUE(NormalBeantwortet(port));
    EXPECT_EQ(server.Beenden(), 0);
}

} // namespace
