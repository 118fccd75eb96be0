#include "tests/support/process_run.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quadrova::testing {

std::string DateiLesen(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Prozessergebnis Ausfuehren(const std::string& programm, const std::vector<std::string>& args,
                           const std::string& eingabe, long dateiGrenze) {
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
        int st = 0;
        waitpid(pid, &st, 0);
        e.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    for (const int fd : {in, out, err}) close(fd);
    e.out = DateiLesen(outName);
    e.err = DateiLesen(errName);
    for (const char* n : {inName, outName, errName}) std::remove(n);
    return e;
}

} // namespace quadrova::testing
