// Kept answers: a kept answer is the computed one, byte for byte; none outlives its lifetime or
// the bound in bytes; two different requests never share a key.

#include "server/answer_store.h"
#include "tests/server/running_server.h"
#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

namespace {

using quadrova::server::Anfrage;
using quadrova::server::Anfrageschluessel;
using quadrova::server::Antwort;
using quadrova::server::Antwortspeicher;
using quadrova::server::Parameter;
using namespace std::chrono_literals;

Antwort Text(std::size_t bytes, char c = 'a') {
    return {.status = 200, .typ = "text/plain", .inhalt = std::string(bytes, c), .kopf = {{"X-Skizze-Ansicht", "1:2:3:4"}}};
}

TEST(Antwortspeicher, KeepsWithinLifetimeAndBound) {
    const auto t0 = Antwortspeicher::Uhr::time_point{};
    Antwortspeicher s(10000, 60s);
    s.Ablegen("a", Text(3000, 'a'), t0);
    const auto a = s.Holen("a", t0 + 59s);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->inhalt, std::string(3000, 'a'));
    EXPECT_EQ(a->kopf, Text(1).kopf);
    // Asking does not prolong the life of an answer.
    EXPECT_FALSE(s.Holen("a", t0 + 60s));
    EXPECT_EQ(s.Bytes(), 0U);

    // Beyond the bound the oldest answers go; the bound is never passed.
    for (char c = 'b'; c <= 'h'; ++c) {
        s.Ablegen(std::string(1, c), Text(3000, c), t0 + 61s);
        EXPECT_LE(s.Bytes(), 10000U);
    }
    EXPECT_FALSE(s.Holen("b", t0 + 62s));
    EXPECT_TRUE(s.Holen("h", t0 + 62s));
    // An answer larger than the bound is not kept and drops nothing.
    s.Ablegen("gross", Text(20000), t0 + 62s);
    EXPECT_FALSE(s.Holen("gross", t0 + 62s));
    EXPECT_TRUE(s.Holen("h", t0 + 62s));

    Antwortspeicher aus(0, 60s);
    aus.Ablegen("a", Text(10), t0);
    EXPECT_FALSE(aus.Holen("a", t0));
}

TEST(Antwortspeicher, DifferentRequestsDifferentKeys) {
    const Parameter p1{{"a", "bc"}}, p2{{"ab", "c"}}, p3{{"term", "x^3"}, {"format", "json"}},
        p4{{"format", "json"}, {"term", "x^3"}};
    const auto schluessel = [](const Parameter& p, std::string_view pfad = "/api/bericht", std::string_view inhalt = "") {
        return Anfrageschluessel(Anfrage{"GET", pfad, &p, inhalt, ""});
    };
    EXPECT_NE(schluessel(p1), schluessel(p2));
    EXPECT_EQ(schluessel(p3), schluessel(p4)); // the parameters' order does not matter
    EXPECT_NE(schluessel(p3), schluessel(p3, "/api/loesen"));
    EXPECT_NE(schluessel(p1), schluessel(p1, "/api/bericht", "{}"));
}

// Through the real server: the second asking of a term is answered from memory with the bytes of
// the command-line tool, for the text, the JSON and a refusal.
TEST(Antwortspeicher, KeptAnswerEqualsTheTool) {
    quadrova::testing::LaufenderServer server({"--zwischenspeicher", "4"});
    httplib::Client c("127.0.0.1", server.port());
    c.set_read_timeout(60, 0);
    const struct {
        const char* term;
        const char* format;
        int status;
    } faelle[] = {{"x^5-5x^3+4x", "json", 200}, {"x^5-5x^3+4x", "text", 200}, {"x/(x+1)", "json", 422}};
    for (const auto& f : faelle) {
        std::vector<std::string> argumente = {"--format", f.format, "--", f.term};
        const auto tool = quadrova::testing::Ausfuehren(QUADROVA_REPORT_EXE, argumente);
        for (int mal = 0; mal < 2; ++mal) {
            const auto r = c.Get("/api/bericht", httplib::Params{{"term", f.term}, {"format", f.format}}, httplib::Headers{});
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, f.status) << f.term;
            EXPECT_EQ(r->body, tool.out) << f.term << " " << f.format << " #" << mal;
            EXPECT_EQ(r->get_header_value("Content-Security-Policy").substr(0, 17), "default-src 'self");
        }
    }
    EXPECT_EQ(server.Beenden(), 0);
}

} // namespace
