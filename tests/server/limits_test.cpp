// The server's limits and manners: the bound on computations (503 with Retry-After beyond it),
// the stop on SIGTERM that finishes running requests, the built-in page with its types, and the
// headers every answer carries.

#include "tests/server/running_server.h"
#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quadrova::testing;

httplib::Result Pdf(int port, const std::string& term) {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(120, 0);
    return c.Get("/api/bericht", httplib::Params{{"term", term}, {"format", "pdf"}}, httplib::Headers{});
}

// One worker and no waiting place: of requests that arrive together, those that find the worker
// busy get 503 with Retry-After at once; the others their document.
TEST(Limits, BeyondTheBoundA503WithRetryAfter) {
    LaufenderServer server({"--rechner", "1", "--warteschlange", "0"});
    constexpr int kAnfragen = 8;
    std::vector<std::future<httplib::Result>> antworten;
    for (int i = 0; i < kAnfragen; ++i)
        antworten.push_back(std::async(std::launch::async, [&server] { return Pdf(server.port(), "x^5-5x^3+4x"); }));
    int fertig = 0, abgewiesen = 0;
    for (auto& a : antworten) {
        const httplib::Result r = a.get();
        ASSERT_TRUE(r);
        if (r->status == 200) {
            ++fertig;
            EXPECT_EQ(r->body.rfind("%PDF-", 0), 0u);
        } else {
            ASSERT_EQ(r->status, 503);
            ++abgewiesen;
            EXPECT_EQ(r->get_header_value("Retry-After"), "1");
            EXPECT_TRUE(nlohmann::json::parse(r->body)["fehler"].is_array());
        }
    }
    EXPECT_GE(fertig, 1);
    EXPECT_GE(abgewiesen, 1);
    EXPECT_EQ(server.Beenden(), 0);
}

// SIGTERM while documents are being made: each running request gets its answer, then the
// server ends with 0 and takes no new connection.
// One worker, no waiting place, one client asking again as soon as it has its answer: the place
// is free by then, every time (it was once freed only after the answer had been handed over, and
// a quick client met a 503).
TEST(Limits, AClientAskingInTurnNeverMeetsTheBound) {
    LaufenderServer server({"--rechner", "1", "--warteschlange", "0"});
    httplib::Client c("127.0.0.1", server.port());
    c.set_keep_alive(true);
    c.set_read_timeout(60, 0);
    for (int i = 0; i < 300; ++i) {
        const auto r = c.Get("/api/bericht", httplib::Params{{"term", "x^3-x"}}, httplib::Headers{});
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200) << "Anfrage " << i;
    }
    EXPECT_EQ(server.Beenden(), 0);
}

TEST(Limits, SigtermFinishesRunningRequests) {
    LaufenderServer server;
    const int port = server.port();
    std::vector<std::future<httplib::Result>> laufend;
    for (int i = 0; i < 3; ++i)
        laufend.push_back(std::async(std::launch::async, [port] { return Pdf(port, "x^4-8x^2"); }));
    // The requests are on their way once the server has taken their connections.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(server.pid(), SIGTERM);
    for (auto& f : laufend) {
        const httplib::Result r = f.get();
        ASSERT_TRUE(r) << httplib::to_string(r.error());
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body.rfind("%PDF-", 0), 0u);
    }
    EXPECT_EQ(server.Beenden(), 0);
    EXPECT_LT(Verbinden(port), 0);
}

TEST(Limits, PageFromBuiltInFilesWithTypesAndStrictHeaders) {
    LaufenderServer server;
    httplib::Client c("127.0.0.1", server.port());
    const struct {
        const char* pfad;
        int status;
        const char* typ;
    } faelle[] = {
        {"/", 200, "text/html; charset=utf-8"},
        {"/index.html", 200, "text/html; charset=utf-8"},
        {"/api/bericht?term=x%5E3-6x%5E2", 200, "text/plain; charset=utf-8"},
        {"/api/bericht?term=x%5E3-6x%5E2&format=html", 200, "text/html; charset=utf-8"},
        {"/nicht-da.css", 404, "application/json"},
    };
    for (const auto& f : faelle) {
        const auto r = c.Get(f.pfad);
        ASSERT_TRUE(r) << f.pfad;
        EXPECT_EQ(r->status, f.status) << f.pfad;
        EXPECT_EQ(r->get_header_value("Content-Type"), f.typ) << f.pfad;
        EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff") << f.pfad;
        const std::string regel = r->get_header_value("Content-Security-Policy");
        EXPECT_EQ(r->get_header_value_count("Content-Security-Policy"), 1u) << f.pfad;
        // No script from anywhere but the server, none inline.
        EXPECT_TRUE(regel.rfind("default-src 'self'", 0) == 0 || regel.rfind("default-src 'none'", 0) == 0) << regel;
        EXPECT_EQ(regel.find("script-src"), std::string::npos) << regel;
        EXPECT_FALSE(r->has_header("Set-Cookie")) << f.pfad;
        if (std::string(f.pfad).starts_with("/api/")) {
            EXPECT_EQ(r->get_header_value("Cache-Control"), "no-store") << f.pfad;
        }
    }
    EXPECT_EQ(server.Beenden(), 0);
}

TEST(Limits, UsageErrorsOfTheServer) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--listen", "nirgends"}, {"--rechner", "0"}, {"--lesefrist", "zehn"}, {"--bunt"}}) {
        std::vector<std::string> alle = {"--still"};
        alle.insert(alle.end(), args.begin(), args.end());
        // A usage error ends at once with code 2 and names no address.
        const auto lauf = Ausfuehren(QUADROVA_SERVER_EXE, alle);
        EXPECT_EQ(lauf.status, 2) << args.back();
        EXPECT_EQ(lauf.out, "");
        EXPECT_NE(lauf.err.find("Aufruf: quadrova-server"), std::string::npos);
    }
}

} // namespace
