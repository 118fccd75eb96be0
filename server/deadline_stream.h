#pragma once
// A connection's socket as cpp-httplib's Stream, with deadlines: every read waits at most until
// the read deadline of the current request, every write until the write deadline.
#include <httplib.h>

#include <array>
#include <chrono>

namespace quadrova::server {

class Fristenstrom : public httplib::Stream {
public:
    using Uhr = std::chrono::steady_clock;
    explicit Fristenstrom(int sock) : sock_(sock) {}

    void Fristen(Uhr::time_point lesen, Uhr::time_point schreiben) {
        lesefrist_ = lesen;
        schreibfrist_ = schreiben;
    }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

    bool Gepuffert() const { return anfang_ < ende_; }

    // Waits until the socket can be read (true) or the time is over or the peer gone (false).
    bool Warten(short ereignis, Uhr::time_point bis) const;

private:
    int sock_;
    // Bytes received but not yet read: the request line is read byte by byte.
    std::array<char, 4096> puffer_{};
    std::size_t anfang_ = 0, ende_ = 0;
    Uhr::time_point lesefrist_{}, schreibfrist_{};
};

} // namespace quadrova::server
