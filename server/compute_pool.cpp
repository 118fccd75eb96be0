/*
 * Runs computations on a fixed set of worker threads, and GUI tasks on the one thread that calls
 * Hauptschlange::Bedienen; each class keeps a mutex-guarded deque and wakes its threads through a
 * condition variable. Rechenwerk counts a task as running from the moment a worker takes it until
 * the computation returns, then runs the returned hand-over outside the lock. Beenden and
 * Schliessen only set a flag; the workers and Bedienen keep taking tasks until their line is
 * empty, and only then return.
 */
#include "server/compute_pool.h"

namespace quadrova::server {

Rechenwerk::Rechenwerk(int arbeiter, int warteplaetze) : arbeiter_(arbeiter), warteplaetze_(warteplaetze) {
    threads_.reserve(static_cast<std::size_t>(arbeiter));
    for (int i = 0; i < arbeiter; ++i) threads_.emplace_back([this] { Arbeiten(); });
}

Rechenwerk::~Rechenwerk() {
    Beenden();
}

bool Rechenwerk::Einreihen(Aufgabe aufgabe) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const int frei = arbeiter_ - laufend_;
        // The line may hold the waiting places plus one task for each idle worker. For example,
        // with 2 workers, 64 places and 1 running, frei is 1, so 65 waiting tasks are accepted and
        // the 66th is refused.
        if (ende_ || static_cast<int>(schlange_.size()) >= warteplaetze_ + frei) return false;
        schlange_.push_back(std::move(aufgabe));
    }
    bereit_.notify_one();
    return true;
}

void Rechenwerk::Arbeiten() {
    for (;;) {
        Aufgabe aufgabe;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            bereit_.wait(lock, [this] { return ende_ || !schlange_.empty(); });
            // The line is checked here, not ende_, so after Beenden a worker still takes the tasks
            // that are waiting and returns only once the line is empty.
            if (schlange_.empty()) return;
            aufgabe = std::move(schlange_.front());
            schlange_.pop_front();
            ++laufend_;
        }
        const std::function<void()> uebergeben = aufgabe();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // The place is freed before the hand-over runs, so a request sent as soon as the
            // answer arrives already finds the place free.
            --laufend_;
        }
        if (uebergeben) uebergeben();
    }
}

void Rechenwerk::Beenden() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A second call, such as the destructor after an explicit Beenden, returns here because
        // threads_ is already empty.
        if (ende_ && threads_.empty()) return;
        ende_ = true;
    }
    bereit_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
}

void Hauptschlange::Einreihen(std::function<void()> aufgabe) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        schlange_.push_back(std::move(aufgabe));
    }
    bereit_.notify_one();
}

void Hauptschlange::Bedienen(const std::function<void()>& danach) {
    for (;;) {
        std::function<void()> aufgabe;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            bereit_.wait(lock, [this] { return geschlossen_ || !schlange_.empty(); });
            if (schlange_.empty()) return;
            aufgabe = std::move(schlange_.front());
            schlange_.pop_front();
        }
        aufgabe();
        danach();
    }
}

void Hauptschlange::Schliessen() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        geschlossen_ = true;
    }
    bereit_.notify_all();
}

} // namespace quadrova::server
