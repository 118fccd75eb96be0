#pragma once
// The bounded place for computations: a fixed number of workers and a waiting line of fixed
// length. A task that finds both full is refused at once (the server answers 503 with
// Retry-After) instead of slowing every other request down.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quadrova::server {

class Rechenwerk {
public:
    Rechenwerk(int arbeiter, int warteplaetze);
    ~Rechenwerk();
    Rechenwerk(const Rechenwerk&) = delete;
    Rechenwerk& operator=(const Rechenwerk&) = delete;

    // A computation returns the hand-over of its answer. The worker frees its place first, then
    // hands the answer over: a client that sends its next request at once finds the place free.
    using Aufgabe = std::function<std::function<void()>()>;

    // Hands the task to a worker; false when every worker is busy and the line is full.
    bool Einreihen(Aufgabe aufgabe);

    // Finishes the tasks in the line, then ends the workers.
    void Beenden();

private:
    void Arbeiten();

    std::mutex mutex_;
    std::condition_variable bereit_;
    std::deque<Aufgabe> schlange_;
    int laufend_ = 0;
    const int arbeiter_;
    const int warteplaetze_;
    bool ende_ = false;
    std::vector<std::thread> threads_;
};

// Tasks for one thread, the one that owns Qt's GUI objects (the typesetting of documents).
class Hauptschlange {
public:
    void Einreihen(std::function<void()> aufgabe);
    // Runs tasks in the calling thread until Schliessen was called and the line is empty; after
    // each task `danach` (the GUI thread's clean-up).
    void Bedienen(const std::function<void()>& danach);
    void Schliessen();

private:
    std::mutex mutex_;
    std::condition_variable bereit_;
    std::deque<std::function<void()>> schlange_;
    bool geschlossen_ = false;
};

} // namespace quadrova::server
