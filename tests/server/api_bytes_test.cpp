// The API answers with exactly the bytes of the command-line tools: the real server against the
// real tools, for several terms and every format.

#include "tests/server/running_server.h"
#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstdio>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using quadrova::testing::Ausfuehren;
using quadrova::testing::LaufenderServer;

// Both sides put the same date into the document.
const bool kDatumFest = [] {
    // Setting the variable during static initialization puts it in the environment before
    // SetUpTestSuite starts the server and before any tool runs; the third argument 1 replaces any
    // value already set.
    setenv("SOURCE_DATE_EPOCH", "1765584000", 1);
    // The lambda returns true only so that it can initialize a const bool; the test at 375 asserts
    // that bool, which keeps the variable in use.
    return true;
}();

// One server is shared by every test in this suite: it is started once before the first test and
// stopped once after the last.
class ApiBytes : public ::testing::Test {
protected:
    // The server is created on the heap because it must live across tests and be stopped
    // explicitly in TearDownTestSuite.
    static void SetUpTestSuite() { server = new LaufenderServer(); }
    static void TearDownTestSuite() {
        // Beenden reports the server's exit status, and 0 is expected; the object is deleted only
        // after that check.
        EXPECT_EQ(server->Beenden(), 0);
        delete server;
    }
    // Each call opens a fresh client to the shared server on the loopback address; the read
    // timeout of 120 seconds leaves room for the slow formats. The result is empty when no answer
    // arrives, so callers assert it before using it.
    static httplib::Result Holen(const std::string& pfad, const httplib::Params& p) {
        httplib::Client c("127.0.0.1", server->port());
        c.set_read_timeout(120, 0);
        return c.Get(pfad, p, httplib::Headers{});
    }
    static LaufenderServer* server;
};
// The static member stays null until SetUpTestSuite runs.
LaufenderServer* ApiBytes::server = nullptr;

// The text of a PDF as a reader sees it (poppler's pdftotext). Qt writes the creation time and
// the embedded font subsets in an order of its own, so two runs of the tool itself differ in
// bytes; the document they carry is the same.
std::string PdfText(const std::string& pdf) {
    // mkstemp overwrites the trailing XXXXXX in place, so the template must be a writable char
    // array and not a string literal.
    char name[] = "/tmp/quadrova_server_pdf_XXXXXX";
    const int fd = mkstemp(name);
    // An empty result also fails the caller's search for the heading at 412.
    if (fd < 0) return "";
    // A short write counts as failure. The descriptor is closed before pdftotext reads the file.
    const bool ok = write(fd, pdf.data(), pdf.size()) == static_cast<ssize_t>(pdf.size());
    close(fd);
    // "-" makes pdftotext write the text to standard output, where Ausfuehren captures it in out;
    // -layout keeps the text's arrangement on the page.
    const auto lauf = Ausfuehren("/usr/bin/pdftotext", {"-layout", name, "-"});
    // The temporary file is removed whether the conversion succeeded or not.
    std::remove(name);
    return ok && lauf.status == 0 ? lauf.out : "";
}

TEST_F(ApiBytes, ReportInEveryFormatEqualsTheCommandLine) {
    ASSERT_TRUE(kDatumFest);
    const std::vector<std::string> terme = {"x^3 - 6x^2", " 4xxxxx-20xxx", "(x-2)^2(x+1)", "x^5-5x^3+4x",
                                            "x^3-3x+1", "4·(¼x⁴ − 2x²)"};
    const struct {
        const char* format;
        const char* typ;
        std::vector<std::string> schalter;
    } arten[] = {
        {"text", "text/plain; charset=utf-8", {}},
        {"text", "text/plain; charset=utf-8", {"extras", "vollstaendig"}},
        {"json", "application/json", {}},
        {"json", "application/json", {"extras"}},
        {"html", "text/html; charset=utf-8", {}},
        {"pdf", "application/pdf", {}},
        {"svg", "image/svg+xml", {}},
    };
    for (const std::string& term : terme) {
        for (const auto& art : arten) {
            const bool pdf = std::string(art.format) == "pdf";
            // The document is slow under the sanitizers: two terms suffice for it.
            if ((pdf || std::string(art.format) == "html") && term != terme[0] && term != terme[3]) continue;
            // Each switch goes to the server as a parameter with value "1" and to the tool as the
            // flag "--" plus its name, so both sides get the same options.
            httplib::Params p{{"term", term}, {"format", art.format}};
            std::vector<std::string> args = {"--format", art.format};
            for (const std::string& s : art.schalter) {
                p.emplace(s, "1");
                args.push_back("--" + s);
            }
            // "--" ends the options, so a term that begins with a minus sign is not read as a
            // flag.
            args.insert(args.end(), {"--", term});
            const auto cli = Ausfuehren(QUADROVA_REPORT_EXE, args);
            // The tool must succeed first; otherwise a byte comparison with a failed run would say
            // nothing.
            ASSERT_EQ(cli.status, 0) << term << " " << art.format << cli.err;
            const auto r = Holen("/api/bericht", p);
            ASSERT_TRUE(r) << term << " " << art.format;
            EXPECT_EQ(r->status, 200) << term << " " << art.format;
            EXPECT_EQ(r->get_header_value("Content-Type"), art.typ);
            if (pdf) {
                // rfind starting at position 0 matches only at the start, so this checks that the
                // body begins with the PDF header.
                EXPECT_EQ(r->body.rfind("%PDF-", 0), 0u);
                const std::string text = PdfText(r->body);
                EXPECT_NE(text.find("Kurvendiskussion"), std::string::npos) << term;
                // The extracted texts are compared instead of the bytes, since two PDF runs differ
                // in bytes.
                EXPECT_EQ(text, PdfText(cli.out)) << term;
            } else {
                EXPECT_EQ(r->body, cli.out) << term << " " << art.format;
            }
        }
    }
}

TEST_F(ApiBytes, RejectedTermIs422WithTheObjectOfJson) {
    // The terms cover a rational function, degree 1, degree 11, an empty term and an unbalanced
    // parenthesis. Each is refused by the tool with exit status 1 and an object holding "fehler",
    // and the server must answer that same object with status 422 and application/json in every
    // format.
    for (const std::string term : {"x^3/(x+1)", "x+1", "x^11 - 2x^2", "", "x^3+)"}) {
        const auto cli = Ausfuehren(QUADROVA_REPORT_EXE, {"--json", "--", term});
        ASSERT_EQ(cli.status, 1) << term;
        ASSERT_TRUE(nlohmann::json::parse(cli.out).contains("fehler"));
        for (const char* format : {"text", "json", "html", "pdf", "svg"}) {
            const auto r = Holen("/api/bericht", {{"term", term}, {"format", format}});
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 422) << term << " " << format;
            EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
            EXPECT_EQ(r->body, cli.out) << term << " " << format;
        }
    }
}

// A family: the domain and the conditions as parameters, the bytes of the tool with --bereich and
// --bedingung; a refusal of the domain is 422 with the object of --json.
TEST_F(ApiBytes, FamilyEqualsTheCommandLine) {
    const struct {
        const char* term;
        const char* bereich;
        std::vector<std::string> bedingungen;
        int status;
    } faelle[] = {
        {"x^3 - t x^2", "t > 0", {"P(3|0)", "f'(1) = 0"}, 200},
        {"1/t x^3 - x", "", {}, 200},
        {"x^3 - t x", "t > 0 und t < 0", {}, 422},
    };
    for (const auto& f : faelle) {
        for (const char* format : {"text", "json", "html"}) {
            // the typeset document is slow under the sanitizers: the first family suffices
            if (std::string(format) == "html" && &f != &faelle[0]) continue;
            std::vector<std::string> args = {"--format", format};
            httplib::Params p{{"term", f.term}, {"format", format}};
            // *f.bereich != 0 tests for an empty C string; an empty domain is left out of both the
            // tool's arguments and the parameters.
            if (*f.bereich != 0) {
                args.insert(args.end(), {"--bereich", f.bereich});
                p.emplace("bereich", f.bereich);
            }
            // The tool takes one --bedingung per condition, while the server takes all of them in
            // one parameter, one condition per line; for the first case that is "P(3|0)\nf'(1) =
            // 0\n".
            std::string zeilen;
            for (const auto& b : f.bedingungen) {
                args.insert(args.end(), {"--bedingung", b});
                zeilen += b + "\n";
            }
            if (!zeilen.empty()) p.emplace("bedingung", zeilen);
            // args.at(1) is the value after "--format", so a refused family is asked of the tool
            // in JSON whatever format the server is asked for.
            if (f.status != 200) args.at(1) = "json"; // a refusal answers with the object of --json
            args.insert(args.end(), {"--", f.term});
            const auto cli = Ausfuehren(QUADROVA_REPORT_EXE, args);
            ASSERT_EQ(cli.status, f.status == 200 ? 0 : 1) << f.term << cli.err;
            const auto r = Holen("/api/bericht", p);
            ASSERT_TRUE(r) << f.term;
            EXPECT_EQ(r->status, f.status) << f.term << " " << format;
            EXPECT_EQ(r->body, cli.out) << f.term << " " << format;
        }
    }
    // A domain given for a term without a family parameter is a bad request (400), and the body
    // names the reason.
    const auto ohne = Holen("/api/bericht", {{"term", "x^3 - 6x^2"}, {"bereich", "t > 0"}});
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->status, 400);
    EXPECT_NE(ohne->body.find("nur für eine Funktionenschar"), std::string::npos) << ohne->body;
}

TEST_F(ApiBytes, SketchForAGivenViewEqualsTheCommandLine) {
    const std::string term = "x^3 - 6x^2";
    // The views have four colon-separated numbers; they include decimals, numbers with exponents,
    // and a view whose last two numbers are both negative.
    for (const std::string ansicht : {"-2:7:-40:10", "-0.5:0.5:-1e-3:2e-3", "3:4:-20:-10"}) {
        const auto cli = Ausfuehren(QUADROVA_REPORT_EXE, {"--format", "svg", "--ansicht", ansicht, "--", term});
        ASSERT_EQ(cli.status, 0) << ansicht << cli.err;
        EXPECT_NE(cli.out.find("<svg"), std::string::npos);
        const auto r = Holen("/api/bericht", {{"term", term}, {"format", "svg"}, {"ansicht", ansicht}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200) << ansicht;
        EXPECT_EQ(r->get_header_value("Content-Type"), "image/svg+xml");
        EXPECT_EQ(r->body, cli.out) << ansicht;
    }
    // Another view is another picture.
    const auto a = Holen("/api/bericht", {{"term", term}, {"format", "svg"}, {"ansicht", "-2:7:-40:10"}});
    const auto b = Holen("/api/bericht", {{"term", term}, {"format", "svg"}, {"ansicht", "-1:1:-5:5"}});
    ASSERT_TRUE(a && b);
    // Two different views of the same term must give different bodies, so the view parameter is
    // not ignored.
    EXPECT_NE(a->body, b->body);
}

TEST_F(ApiBytes, SolverEqualsQuadrovaSolveJson) {
    const struct {
        const char* name;
        std::string wert;
        std::vector<std::string> args; // of quadrova-solve after "--json --"
        int status;
    } faelle[] = {
        {"koeffizienten", "-6 11 -6 1", {"-6", "11", "-6", "1"}, 200},
        {"koeffizienten", "2,5 -1e-3  1", {"2,5", "-1e-3", "1"}, 200},
        {"koeffizienten", "1 abc", {"1", "abc"}, 422},
        {"koeffizienten", "-", {"-"}, 422},
        {"gleichung", "x^2 - 2 = 0", {"x^2 - 2 = 0"}, 200},
        {"gleichung", "1/3x^3 = x", {"1/3x^3 = x"}, 200},
        {"gleichung", "x^11 = 1", {"x^11 = 1"}, 422},
    };
    for (const auto& f : faelle) {
        // "--" keeps "-" and negative coefficients such as "-6" from being taken as options of
        // quadrova-solve.
        std::vector<std::string> args = {"--json", "--"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        const auto cli = Ausfuehren(QUADROVA_SOLVE_EXE, args);
        // The server takes the whole list as one space-separated string, including the decimal
        // comma and the exponent form, while the tool takes each coefficient as its own argument.
        const auto r = Holen("/api/loesen", {{f.name, f.wert}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, f.status) << f.wert;
        EXPECT_EQ(cli.status, f.status == 200 ? 0 : 1) << f.wert;
        EXPECT_EQ(r->body, cli.out) << f.wert;
        EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
    }
    // No coefficients at all is a usage error of the tool, a bad request here.
    const auto leer = Holen("/api/loesen", {{"koeffizienten", "  "}});
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->status, 400);
    // The body of this 400 still carries "fehler", here as an array.
    EXPECT_TRUE(nlohmann::json::parse(leer->body)["fehler"].is_array());
}

TEST_F(ApiBytes, SteckbriefEqualsQuadrovaSteckbriefJson) {
    const struct {
        std::string grad;
        std::vector<std::string> bedingungen;
        int status;
    } faelle[] = {
        {"3", {"N(0)", "H(2|4)", "W(1)"}, 200},
        {"4", {"achsensymmetrisch", "P(0|2)", "T(1|0)"}, 200},
        {"2", {"f(1) = 2", "f(1) = 3", "f'(0)=0"}, 200},
        {"3", {"H(2|", "Q(1)"}, 422},
    };
    for (const auto& f : faelle) {
        // Each condition goes to the tool as its own positional argument after --grad, while the
        // server takes them joined line by line; a duplicate condition with a different value, as
        // in the third case, must be answered identically on both sides.
        std::vector<std::string> args = {"--json", "--grad", f.grad};
        std::string zeilen;
        for (const std::string& b : f.bedingungen) {
            args.push_back(b);
            zeilen += b + "\n";
        }
        const auto cli = Ausfuehren(QUADROVA_STECKBRIEF_EXE, args);
        const auto r = Holen("/api/steckbrief", {{"grad", f.grad}, {"bedingungen", zeilen}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, f.status) << zeilen;
        EXPECT_EQ(r->body, cli.out) << zeilen;
    }
}

TEST_F(ApiBytes, InterpolationEqualsQuadrovaInterpolationJson) {
    const struct {
        std::string punkte, stellen;
        bool strecken;
        std::vector<std::string> args; // of quadrova-interpolation after "--json"
        int status;
    } faelle[] = {
        {"0 0 1 1 2 8 3 27", "", false, {"--", "0", "0", "1", "1", "2", "8", "3", "27"}, 200},
        {"0 0 1 1 2 8 3 27", "-1 0,5", false, {"--stelle", "-1", "--stelle", "0,5", "--", "0", "0", "1", "1", "2", "8", "3", "27"}, 200},
        {"1 0 2 1 3 0 4 2", "", true, {"--strecken", "--", "1", "0", "2", "1", "3", "0", "4", "2"}, 200},
        {"1 0 1 1", "", false, {"--", "1", "0", "1", "1"}, 422},
        {"1 x", "", false, {"--", "1", "x"}, 422},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> args = {"--json"};
        // Each value of "stellen" becomes its own --stelle flag for the tool, and strecken=1
        // matches --strecken.
        args.insert(args.end(), f.args.begin(), f.args.end());
        const auto cli = Ausfuehren(QUADROVA_INTERPOLATION_EXE, args);
        httplib::Params p{{"punkte", f.punkte}};
        if (!f.stellen.empty()) p.emplace("stellen", f.stellen);
        if (f.strecken) p.emplace("strecken", "1");
        const auto r = Holen("/api/interpolation", p);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, f.status) << f.punkte;
        EXPECT_EQ(cli.status, f.status == 200 ? 0 : 1) << f.punkte;
        EXPECT_EQ(r->body, cli.out) << f.punkte;
    }
    // x^3 through four points of the cube: the coefficients of x^3 exactly.
    const auto r = Holen("/api/interpolation", {{"punkte", "0 0 1 1 2 8 3 27"}});
    ASSERT_TRUE(r);
    const auto j = nlohmann::json::parse(r->body);
    // The points (0|0), (1|1), (2|8) and (3|27) lie on y = x³, so the coefficients, lowest power
    // first, are 0, 0, 0, 1.
    EXPECT_EQ(j["koeffizienten"], nlohmann::json({"0", "0", "0", "1"}));
    // An odd number of texts is a usage error of the tool, a bad request here.
    const auto ungerade = Holen("/api/interpolation", {{"punkte", "1 2 3"}});
    ASSERT_TRUE(ungerade);
    EXPECT_EQ(ungerade->status, 400);
}

TEST_F(ApiBytes, PostWithJsonBodyAnswersAsGet) {
    httplib::Client c("127.0.0.1", server->port());
    // The JSON body carries the same fields as GET parameters, with "extras": true standing for
    // --extras. This client sets no read timeout of its own, unlike Holen.
    const auto r = c.Post("/api/bericht", R"({"term": "x^3 - 6x^2", "format": "json", "extras": true})",
                          "application/json");
    const auto cli = Ausfuehren(QUADROVA_REPORT_EXE, {"--json", "--extras", "--", "x^3 - 6x^2"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, cli.out);
}

} // namespace
