// Two server instances behind Debian's nginx on loopback, with the site's settings for spreading
// the load (packaging/nginx-quadrova.conf without TLS): one instance stops in the middle of a
// stream of requests, and every request is still answered, with the right bytes.

#include "tests/server/running_server.h"
#include "tests/support/process_run.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// environ hands the test's own environment to the spawned nginx.
extern char** environ;

namespace {

using namespace quadrova::testing;
namespace fs = std::filesystem;

// A port that is free now (the kernel's choice for port 0).
int FreierPort() {
    // Binding to port 0 on loopback lets the kernel pick a port, which getsockname reads back; the
    // port is only known to be free at the moment of the call, once the socket is closed.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    close(s);
    // ntohs turns the port from network byte order into a plain number.
    return ntohs(a.sin_port);
}

// nginx in the foreground with a prefix and configuration of its own in a temporary folder.
class Nginx {
public:
    Nginx(int port, const std::vector<int>& ziele) {
        // mkdtemp replaces the XXXXXX in the array in place and creates the folder, so each nginx
        // gets a folder of its own.
        char vorlage[] = "/tmp/quadrova_nginx_XXXXXX";
        ordner_ = mkdtemp(vorlage);
        fs::create_directories(ordner_ / "logs");
        std::string upstream;
        // max_fails=1 with fail_timeout=5s marks an instance as down for 5 seconds after a single
        // failed attempt, so nginx turns to the other one.
        for (const int z : ziele) upstream += "        server 127.0.0.1:" + std::to_string(z) + " max_fails=1 fail_timeout=5s;\n";
        // "user root" is written only when running as root; all temporary paths lie in the folder,
        // and proxy_next_upstream with non_idempotent and 3 tries lets nginx resend any request,
        // even a non-idempotent one, to another instance after an error, timeout, 502 or 503.
        std::ofstream(ordner_ / "nginx.conf")
            << (geteuid() == 0 ? "user root;\n" : "") << "worker_processes 1;\n"
            << "pid " << (ordner_ / "nginx.pid").string() << ";\n"
            << "error_log " << (ordner_ / "logs/error.log").string() << " warn;\n"
            << "events { worker_connections 256; }\n"
            << "http {\n"
            << "    access_log off;\n"
            << "    client_body_temp_path " << ordner_.string() << "/body;\n"
            << "    proxy_temp_path " << ordner_.string() << "/proxy;\n"
            << "    fastcgi_temp_path " << ordner_.string() << "/fastcgi;\n"
            << "    uwsgi_temp_path " << ordner_.string() << "/uwsgi;\n"
            << "    scgi_temp_path " << ordner_.string() << "/scgi;\n"
            << "    upstream quadrova {\n" << upstream << "        keepalive 32;\n    }\n"
            << "    server {\n"
            << "        listen 127.0.0.1:" << port << ";\n"
            << "        location / {\n"
            << "            proxy_pass http://quadrova;\n"
            << "            proxy_http_version 1.1;\n"
            << "            proxy_set_header Connection \"\";\n"
            << "            proxy_next_upstream error timeout http_502 http_503 non_idempotent;\n"
            << "            proxy_next_upstream_tries 3;\n"
            << "            proxy_connect_timeout 2s;\n"
            << "            proxy_read_timeout 120s;\n"
            << "        }\n"
            << "    }\n"
            << "}\n";
        // "daemon off;" keeps nginx in the foreground, so pid_ stays the master process that the
        // destructor signals and reaps.
        std::vector<std::string> args = {"/usr/sbin/nginx", "-p", ordner_.string(), "-c",
                                         (ordner_ / "nginx.conf").string(), "-g", "daemon off;"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // If the spawn fails pid_ is -1, so laeuft gives false and the destructor sends no signal.
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~Nginx() {
        if (pid_ > 0) {
            // SIGQUIT asks nginx to stop gracefully; waitpid then waits for it to end.
            kill(pid_, SIGQUIT);
            waitpid(pid_, nullptr, 0);
        }
        // The error_code form of remove_all reports failure through egal instead of throwing from
        // a destructor.
        std::error_code egal;
        fs::remove_all(ordner_, egal);
    }
    bool laeuft() const { return pid_ > 0; }
    std::string Fehlerprotokoll() const {
        std::ifstream f(ordner_ / "logs/error.log");
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

private:
    fs::path ordner_;
    pid_t pid_ = -1;
};

TEST(NginxBalance, OneInstanceStopsAndEveryRequestIsAnswered) {
    // The test needs the nginx binary at this fixed path and stops at once without it.
    ASSERT_TRUE(fs::exists("/usr/sbin/nginx")) << "nginx fehlt (scripts/install-deps.sh installiert es)";
    LaufenderServer a, b;
    const int port = FreierPort();
    Nginx nginx(port, {a.port(), b.port()});
    ASSERT_TRUE(nginx.laeuft());

    const std::vector<std::string> pfade = {
        "/api/bericht?term=x%5E3-6x%5E2", "/api/bericht?term=x%5E4-8x%5E2&format=json",
        "/api/loesen?koeffizienten=-6%2011%20-6%201", "/api/bericht?term=x%5E5-5x%5E3%2B4x", "/index.html"};
    // The expected bytes, straight from an instance.
    std::vector<std::string> erwartet;
    // The expected bodies come from instance b directly, so the comparison rests on both instances
    // giving the same bytes for the same path.
    httplib::Client direkt("127.0.0.1", b.port());
    direkt.set_read_timeout(60, 0);
    for (const std::string& p : pfade) {
        const auto r = direkt.Get(p.c_str());
        ASSERT_TRUE(r && r->status == 200) << p;
        erwartet.push_back(r->body);
    }
    // nginx is up once it answers.
    httplib::Client probe("127.0.0.1", port);
    bool bereit = false;
    // Up to 200 tries 50 ms apart give nginx about 10 seconds to start answering.
    for (int i = 0; i < 200 && !bereit; ++i) {
        const auto r = probe.Get("/index.html");
        bereit = r && r->status == 200;
        if (!bereit) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(bereit) << nginx.Fehlerprotokoll();

    constexpr int kClients = 4;
    constexpr int kJeClient = 40;
    std::atomic<int> beantwortet{0}, falsch{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_read_timeout(120, 0);
            for (int i = 0; i < kJeClient; ++i) {
                // Each client cycles through the five paths from its own offset: client 2 at i = 4
                // asks for pfade[(2 + 4) % 5], the second path.
                const std::size_t k = static_cast<std::size_t>(c + i) % pfade.size();
                const auto r = client.Get(pfade[k].c_str());
                // Only a 200 whose body equals the expected bytes counts as answered; every other
                // outcome, including no answer at all, counts as wrong.
                if (r && r->status == 200 && r->body == erwartet[k]) ++beantwortet;
                else ++falsch;
            }
        });
    // In the middle of the stream one instance stops.
    while (beantwortet + falsch < kClients * kJeClient / 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Instance a stops while the clients are still sending, so nginx has to move its requests over
    // to b.
    EXPECT_EQ(a.Beenden(), 0);
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(falsch.load(), 0) << nginx.Fehlerprotokoll();
    // Together with no wrong answer, this requires all 160 requests to have arrived with the right
    // bytes.
    EXPECT_EQ(beantwortet.load(), kClients * kJeClient);
    EXPECT_EQ(b.Beenden(), 0);
}

} // namespace
