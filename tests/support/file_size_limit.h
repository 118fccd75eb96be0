#pragma once
// A full disk as a test can have it: while the object lives, every file this process writes is cut
// at the given size, and the write fails (EFBIG) instead of the process being killed. Holds for the
// administrator too, unlike a read-only folder.

#include <csignal>
#include <sys/resource.h>

namespace quadrova::testing {

class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes) {
        m_gesetzt = getrlimit(RLIMIT_FSIZE, &m_alt) == 0;
        rlimit klein = m_alt;
        klein.rlim_cur = bytes;
        m_vorher = std::signal(SIGXFSZ, SIG_IGN);
        m_gesetzt = m_gesetzt && setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
    ~Dateigroessengrenze() {
        setrlimit(RLIMIT_FSIZE, &m_alt);
        std::signal(SIGXFSZ, m_vorher);
    }
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

    bool gesetzt() const { return m_gesetzt; }

private:
    rlimit m_alt{};
    void (*m_vorher)(int) = nullptr;
    bool m_gesetzt = false;
};

} // namespace quadrova::testing
