/*
 * Wraps a socket so that each read and write waits in poll only until a stored deadline. Received
 * bytes go into a 4096-byte buffer, so many small reads cost a single recv. read refills the
 * buffer only once it is empty. is_readable reports buffered bytes without polling. Both address
 * queries fill ip and port through one helper for IPv4 and IPv6.
 */
#include "server/deadline_stream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace quadrova::server {

namespace {

void Adresse(const sockaddr_storage& a, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // For any other family, ip becomes empty and port is left as it was.
    ip = text;
}

} // namespace

bool Fristenstrom::Warten(short ereignis, Uhr::time_point bis) const {
    for (;;) {
        // The remaining time is recomputed on each pass, so a poll interrupted by EINTR never
        // extends the deadline. The cast truncates, so a deadline less than 1 ms away counts as
        // passed.
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
        if (rest <= 0) return false;
        pollfd p{sock_, ereignis, 0};
        const int n = poll(&p, 1, static_cast<int>(rest));
        if (n < 0 && errno == EINTR) continue;
        // An error, a timeout (n == 0), or revents without the requested event (for example only
        // POLLHUP) all give false.
        return n > 0 && (p.revents & ereignis) != 0;
    }
}

bool Fristenstrom::is_readable() const {
    return anfang_ < ende_ || Warten(POLLIN, lesefrist_);
}

bool Fristenstrom::is_writable() const {
    return Warten(POLLOUT, schreibfrist_);
}

ssize_t Fristenstrom::read(char* ptr, size_t size) {
    if (anfang_ == ende_) {
        if (!Warten(POLLIN, lesefrist_)) return -1;
        ssize_t n = 0;
        do {
            n = recv(sock_, puffer_.data(), puffer_.size(), 0);
        } while (n < 0 && errno == EINTR);
        // 0 (peer closed) or -1 is passed on unchanged, and the buffer positions stay as they
        // were.
        if (n <= 0) return n;
        anfang_ = 0;
        ende_ = static_cast<std::size_t>(n);
    }
    // Example: 100 bytes buffered and size 1 gives one byte and anfang_ 1, so the next 99 one-byte
    // reads need no recv.
    const std::size_t n = std::min(size, ende_ - anfang_);
    std::copy_n(puffer_.data() + anfang_, n, ptr);
    anfang_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t Fristenstrom::write(const char* ptr, size_t size) {
    if (!Warten(POLLOUT, schreibfrist_)) return -1;
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. A partial
        // send returns its count, and the deadline is checked only once, before the loop.
        const ssize_t n = send(sock_, ptr, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        return n;
    }
}

void Fristenstrom::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    if (getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &l) == 0) Adresse(a, ip, port);
}

void Fristenstrom::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    if (getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &l) == 0) Adresse(a, ip, port);
}

} // namespace quadrova::server
