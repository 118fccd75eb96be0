#pragma once
// The real quadrova-server as a child process on an ephemeral loopback port, and plain sockets
// for the requests that no well-behaved client sends.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quadrova::testing {

class LaufenderServer {
public:
    // Starts the server with the extra options and waits until it names its address.
    explicit LaufenderServer(const std::vector<std::string>& optionen = {});
    ~LaufenderServer();
    LaufenderServer(const LaufenderServer&) = delete;
    LaufenderServer& operator=(const LaufenderServer&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }

    // Sends SIGTERM and waits for the end: the exit code, or -1 when it did not end by itself.
    int Beenden();

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// A connected TCP socket to 127.0.0.1:port, or -1.
int Verbinden(int port);

// Sends the bytes as they are and reads until the server closes the connection or the time is
// over: the whole answer as it arrived.
std::string RohAnfrage(int port, const std::string& bytes, std::chrono::milliseconds zeit = std::chrono::seconds(30));

// The status of a raw answer ("HTTP/1.1 404 ..." gives 404), or 0.
int Status(const std::string& antwort);

// The body of a raw answer (after the empty line).
std::string Inhalt(const std::string& antwort);

} // namespace quadrova::testing
