#include "tests/support/process_run.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace quadrova::testing {

namespace {

// Waits for the child until the limit; on expiry kills its whole process group (the tool and anything
// it started) and reaps it. Returns whether the child ended by itself.
bool WartenMitGrenze(pid_t pid, int& st, std::chrono::milliseconds grenze) {
    const auto ende = std::chrono::steady_clock::now() + grenze;
    // A process descriptor becomes readable when the child ends: no polling delay on each tool run.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t r = waitpid(pid, &st, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            st = -1; // no child to wait for: reported as not ended by itself, but not killed
            break;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt >= ende) {
            kill(-pid, SIGKILL);
            while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
            }
            if (pidfd >= 0) close(pidfd);
            return false;
        }
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - jetzt) + std::chrono::milliseconds(1);
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(rest.count()));
        } else { // kernels before 5.3: look again after a growing pause
            const auto warten = std::min(pause, rest);
            const timespec t{0, static_cast<long>(std::chrono::nanoseconds(warten).count())};
            nanosleep(&t, nullptr);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }
    if (pidfd >= 0) close(pidfd);
    return true;
}

} // namespace

std::string DateiLesen(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Prozessergebnis Ausfuehren(const std::string& programm, const std::vector<std::string>& args,
                           const std::string& eingabe, long dateiGrenze, std::chrono::milliseconds zeitGrenze) {
    // Files rather than pipes: the tool may write more than a pipe holds before anyone reads.
    char inName[] = "/tmp/quadrova_test_in_XXXXXX";
    char outName[] = "/tmp/quadrova_test_out_XXXXXX";
    char errName[] = "/tmp/quadrova_test_err_XXXXXX";
    const int in = mkstemp(inName), out = mkstemp(outName), err = mkstemp(errName);
    Prozessergebnis e;
    if (in < 0 || out < 0 || err < 0 ||
        write(in, eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size()))
        return e;
    lseek(in, 0, SEEK_SET);
    std::vector<std::string> alle{programm};
    alle.insert(alle.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0); // a group of its own, so that the time limit reaches whatever the tool starts
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (dateiGrenze > 0) {
            std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of killing the tool
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = static_cast<rlim_t>(dateiGrenze);
            setrlimit(RLIMIT_FSIZE, &r);
        }
        execv(programm.c_str(), argv.data());
        _exit(127);
    }
    if (pid > 0) {
        setpgid(pid, pid); // also here: the child may not have run yet when the limit strikes
        int st = 0;
        e.abgebrochen = !WartenMitGrenze(pid, st, zeitGrenze);
        e.status = !e.abgebrochen && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    for (const int fd : {in, out, err}) close(fd);
    e.out = DateiLesen(outName);
    e.err = DateiLesen(errName);
    for (const char* n : {inName, outName, errName}) std::remove(n);
    if (e.abgebrochen) {
        std::string aufruf = programm;
        for (const std::string& a : args) aufruf += " \"" + a + "\"";
        ADD_FAILURE() << aufruf << " ran longer than " << zeitGrenze.count() << " ms and was killed";
    }
    return e;
}

} // namespace quadrova::testing
