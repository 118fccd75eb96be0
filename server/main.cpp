// quadrova-server: the curve analysis, the equation solver and the Steckbrief for browsers in the
// school network. It serves the built-in page and an API that answers with exactly the bytes of
// the command-line tools. It keeps nothing: no cookies, no stored terms, no terms in its log.
//
//   stdout  "http://ADRESSE:PORT/" once it listens
//   stderr  one line per request (method, API path, status), unless --still
//   exit    0 after SIGTERM or SIGINT (running requests are finished), 1 the address cannot be
//           bound, 2 usage error

#include "server/compute_pool.h"
#include "server/http_server.h"
#include "server/server_options.h"

#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void Schreibe(std::FILE* f, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), f);
    std::fflush(f);
}

// Qt's notes about the environment stay out of the request log; its critical errors pass.
void QtMeldung(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) Schreibe(stderr, text.toStdString() + "\n");
}

int Dienen(int argc, char** argv) {
    using namespace quadrova::server;
    const auto gelesen = OptionenLesen(argc, argv);
    if (const auto* abbruch = std::get_if<Abbruch>(&gelesen)) {
        Schreibe(stdout, abbruch->out);
        Schreibe(stderr, abbruch->err);
        return abbruch->code;
    }
    const Einstellungen& e = std::get<Einstellungen>(gelesen);

    // The stop signals are taken by one thread with sigwait; every thread started from here on
    // inherits the blocked mask. A vanished client never kills the process.
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGTERM);
    sigaddset(&signale, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // The typesetting of documents lays out text with fonts, which needs a platform; the server
    // has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    Hauptschlange haupt;
    Rechenwerk werk(e.rechner, e.warteplaetze);
    Dienst dienst(e, werk, haupt);
    const int port = dienst.Binden();
    if (port < 0) {
        Schreibe(stderr, "quadrova-server: " + e.adresse + ":" + std::to_string(e.port) + " lässt sich nicht belegen\n");
        return 1;
    }
    const bool v6 = e.adresse.find(':') != std::string::npos;
    Schreibe(stdout, "http://" + (v6 ? "[" + e.adresse + "]" : e.adresse) + ":" + std::to_string(port) + "/\n");

    std::thread waechter([&dienst, signale] {
        int signal = 0;
        sigwait(&signale, &signal);
        dienst.stop();
    });
    // The server's own thread: after the stop it finishes the running requests, then the
    // computations, then lets the main thread (Qt's GUI thread, which typesets) end.
    std::thread ablauf([&] {
        dienst.listen_after_bind();
        werk.Beenden();
        haupt.Schliessen();
    });
    // The thread runs no event loop: what Qt deletes later is deleted after each document.
    haupt.Bedienen([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    ablauf.join();
    // After a stop signal the guard thread has ended; when the listener failed, this wakes it
    // (every thread blocks the signal, so it stays for the guard's sigwait).
    kill(getpid(), SIGTERM);
    waechter.join();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Dienen(argc, argv);
    } catch (const std::exception& e) {
        std::fputs("quadrova-server: ", stderr);
        std::fputs(e.what(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
}
