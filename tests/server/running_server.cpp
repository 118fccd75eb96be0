/*
 * Starts quadrova-server as a child process on a loopback port the kernel picks, learns that port
 * from the first line the child prints, and stops it with SIGTERM, falling back to SIGKILL after a
 * deadline. The constructor spawns the child with its stdout on a pipe; Beenden and the destructor
 * share pid_, which is -1 once the child is reaped or never started, so a stop happens at most
 * once. Verbinden, RohAnfrage, Status and Inhalt serve tests on raw sockets: RohAnfrage sends
 * bytes and collects the whole reply, which Status and Inhalt take apart.
 */
#include "tests/server/running_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quadrova::testing {

namespace {

using Uhr = std::chrono::steady_clock;

// Far above any start-up or stop under the sanitizers; only turns a hang into a failure.
constexpr std::chrono::seconds kGrenze{60};

// Gives false when the deadline has passed or poll times out or fails; a hangup also counts as an
// event, and the caller's following read then sees the end.
bool WartenAuf(int fd, short ereignis, Uhr::time_point bis) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
    if (rest <= 0) return false;
    pollfd p{fd, ereignis, 0};
    return poll(&p, 1, static_cast<int>(rest)) > 0;
}

} // namespace

LaufenderServer::LaufenderServer(const std::vector<std::string>& optionen) {
    // Port 0 lets the kernel choose; the caller's options come after the defaults.
    std::vector<std::string> args = {QUADROVA_SERVER_EXE, "--listen", "127.0.0.1:0", "--still"};
    args.insert(args.end(), optionen.begin(), optionen.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int rohr[2];
    if (pipe(rohr) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // In the child, stdout becomes the write end of the pipe and both original ends are closed.
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    const int fehler = posix_spawn(&pid_, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent closes its write end, so a child that exits makes the read below see end of file
    // instead of waiting out the deadline.
    close(rohr[1]);
    if (fehler != 0) {
        ADD_FAILURE() << "quadrova-server startet nicht: " << std::strerror(fehler);
        pid_ = -1;
        close(rohr[0]);
        return;
    }
    // The first line names the address: "http://127.0.0.1:PORT/".
    std::string zeile;
    const auto bis = Uhr::now() + kGrenze;
    char c = 0;
    // Reading byte by byte consumes nothing past the first line; the loop also stops at the
    // deadline or at end of file.
    while (zeile.find('\n') == std::string::npos && WartenAuf(rohr[0], POLLIN, bis) && read(rohr[0], &c, 1) == 1)
        zeile += c;
    close(rohr[0]);
    const std::size_t doppelpunkt = zeile.rfind(':');
    if (doppelpunkt != std::string::npos) port_ = std::atoi(zeile.c_str() + doppelpunkt + 1);
    if (port_ <= 0) ADD_FAILURE() << "quadrova-server nennt keine Adresse: »" << zeile << "«";
}

LaufenderServer::~LaufenderServer() {
    if (pid_ > 0) Beenden();
}

int LaufenderServer::Beenden() {
    // A server that was never started or has already been stopped gives -1.
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    const auto bis = Uhr::now() + kGrenze;
    pid_t fertig = 0;
    // The child is checked every 20 ms for up to 60 seconds.
    while ((fertig = waitpid(pid_, &status, WNOHANG)) == 0 && Uhr::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A child that does not end in time is killed and reaped, and the stop counts as failed with
    // -1.
    if (fertig == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return -1;
    }
    pid_ = -1;
    // Only a normal exit yields its code; a death by signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Verbinden(int port) {
    // SOCK_CLOEXEC keeps the socket from being inherited by processes spawned later.
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A refused connection gives -1, which tests use to show that nothing listens on the port any
    // more.
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

std::string RohAnfrage(int port, const std::string& bytes, std::chrono::milliseconds zeit) {
    const int s = Verbinden(port);
    if (s < 0) return "";
    const auto bis = Uhr::now() + zeit;
    std::size_t gesendet = 0;
    // A server that answers before the whole body is sent may close the connection: sending
    // stops then, and the answer is read.
    while (gesendet < bytes.size() && WartenAuf(s, POLLOUT, bis)) {
        // The send is non-blocking and may write only part; EAGAIN and EINTR go back to waiting
        // for the socket to become writable.
        const ssize_t n = send(s, bytes.data() + gesendet, bytes.size() - gesendet, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) break;
        gesendet += static_cast<std::size_t>(n);
        pollfd p{s, POLLIN, 0};
        // Sending stops as soon as an answer is readable, so an early refusal is read instead of
        // pushing the rest of a large body.
        if (poll(&p, 1, 0) > 0) break;
    }
    // Closing the write side tells the server no more bytes are coming; reading then goes on until
    // the server closes or the deadline passes.
    shutdown(s, SHUT_WR);
    std::string antwort;
    char puffer[65536];
    while (WartenAuf(s, POLLIN, bis)) {
        const ssize_t n = recv(s, puffer, sizeof puffer, 0);
        if (n <= 0) break;
        antwort.append(puffer, static_cast<std::size_t>(n));
    }
    close(s);
    return antwort;
}

int Status(const std::string& antwort) {
    // Twelve characters are needed: "HTTP/1.1 " and three digits, so "HTTP/1.1 413 ..." gives atoi
    // from offset 9, which is 413.
    if (antwort.rfind("HTTP/1.1 ", 0) != 0 || antwort.size() < 12) return 0;
    return std::atoi(antwort.c_str() + 9);
}

std::string Inhalt(const std::string& antwort) {
    const std::size_t p = antwort.find("\r\n\r\n");
    // The body starts after the first blank line; an answer whose headers never end gives an empty
    // body.
    return p == std::string::npos ? "" : antwort.substr(p + 4);
}

} // namespace quadrova::testing
