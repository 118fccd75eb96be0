/*
 * Turns quadrova-server's arguments into Einstellungen, or into an Abbruch that holds the help
 * text or a usage error. Each argument is read in order, and every later one of the same name
 * overwrites the earlier value. --help and --still match only as whole arguments. --listen and the
 * nine numeric options also accept "NAME=WERT" or take the next argument as their value. The first
 * bad argument ends parsing with exit code 2.
 */
#include "server/server_options.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace quadrova::server {

namespace {

// --help prints this text on stdout, and every usage error prints it on stderr after the reason.
constexpr std::string_view kUsage =
    "Aufruf: quadrova-server [--listen ADRESSE:PORT] [Optionen]\n"
    "Stellt die Kurvenuntersuchung als Webseite und JSON-Schnittstelle bereit (Vorgabe: 127.0.0.1:8080,\n"
    "nur von diesem Rechner erreichbar; für das Schulnetz z. B. --listen 0.0.0.0:8080).\n"
    "  --listen ADRESSE:PORT  Adresse und Port (Port 0: ein freier, er wird auf stdout genannt)\n"
    "  --rechner N            so viele Berechnungen gleichzeitig (Vorgabe: Anzahl der Kerne)\n"
    "  --warteschlange N      so viele Berechnungen warten, darüber hinaus 503 (Vorgabe 64)\n"
    "  --verbindungen N       so viele Verbindungen gleichzeitig bedient (Vorgabe 128)\n"
    "  --lesefrist MS         Zeit, um eine Anfrage ganz zu empfangen (Vorgabe 10000)\n"
    "  --schreibfrist MS      Zeit, um eine Antwort zu senden (Vorgabe 10000)\n"
    "  --leerlauf MS          eine ruhende Verbindung wird danach geschlossen (Vorgabe 5000)\n"
    "  --rechenzeit MS        Zeit für eine Berechnung, Warten eingeschlossen (Vorgabe 10000)\n"
    "  --still                keine Zeile je Anfrage auf stderr (Terme stehen dort nie)\n"
    "  --zwischenspeicher MB  Antworten bis zu MB Megabyte im Arbeitsspeicher behalten, für eine Klasse,\n"
    "                         die dieselbe Aufgabe rechnet (Vorgabe 0: keine; solange eine Antwort gehalten\n"
    "                         wird, steht ihr Term im Arbeitsspeicher, nie auf der Platte)\n"
    "  --aufbewahrung S       eine gehaltene Antwort höchstens S Sekunden (Vorgabe 60)\n"
    "  --help                 diese Hilfe\n";

// Exit code 2, nothing on stdout, and on stderr the reason, a newline and then the whole usage
// text.
Abbruch Fehler(const std::string& grund) {
    return {2, "", "quadrova-server: " + grund + "\n" + std::string(kUsage)};
}

// Accepts only a string that is entirely a decimal integer within [min, max], both bounds
// inclusive. "", " 8", "+8", "8x" and values too large for long all fail. For example, "65536"
// with max 65535 gives nullopt.
std::optional<long> Zahl(std::string_view s, long min, long max) {
    long n = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (fehler != std::errc() || ende != s.data() + s.size() || n < min || n > max) return std::nullopt;
    return n;
}

// "ADRESSE:PORT", the address of IPv6 in brackets ("[::1]:8080").
bool AdresseLesen(std::string_view s, Einstellungen& e) {
    // The last colon separates the port, so the colons of "[::1]:8080" stay in the host. A leading
    // colon (":8080") means there is no host.
    const std::size_t p = s.rfind(':');
    if (p == std::string_view::npos || p == 0) return false;
    std::string_view host = s.substr(0, p);
    // Brackets are removed only as a pair. "[]:80" becomes an empty host and is refused below.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const auto port = Zahl(s.substr(p + 1), 0, 65535);
    // Port 0 is allowed; the usage text says it asks for a free port.
    if (!port || host.empty()) return false;
    // Einstellungen is changed only after both the host and the port are valid.
    e.adresse = std::string(host);
    e.port = static_cast<int>(*port);
    return true;
}

} // namespace

std::variant<Einstellungen, Abbruch> OptionenLesen(int argc, const char* const* argv) {
    Einstellungen e;
    // hardware_concurrency may report 0 when the count is unknown; two calculators are used then.
    const unsigned kerne = std::thread::hardware_concurrency();
    e.rechner = kerne > 0 ? static_cast<int>(kerne) : 2;
    // Each option has an inclusive range and a setter. The setter is a captureless lambda that
    // decays to a function pointer, which lets the table be constexpr.
    struct Zahloption {
        std::string_view name;
        long min, max;
        void (*setzen)(Einstellungen&, long);
    };
    // For --zwischenspeicher the megabytes are multiplied in size_t, so 4096 gives 4294967296
    // bytes without overflowing long.
    static constexpr std::array<Zahloption, 9> kZahlen = {{
        {"--rechner", 1, 256, [](Einstellungen& x, long n) { x.rechner = static_cast<int>(n); }},
        {"--warteschlange", 0, 100000, [](Einstellungen& x, long n) { x.warteplaetze = static_cast<int>(n); }},
        {"--verbindungen", 1, 10000, [](Einstellungen& x, long n) { x.verbindungen = static_cast<int>(n); }},
        {"--lesefrist", 1, 3600000, [](Einstellungen& x, long n) { x.lesefrist = std::chrono::milliseconds(n); }},
        {"--schreibfrist", 1, 3600000, [](Einstellungen& x, long n) { x.schreibfrist = std::chrono::milliseconds(n); }},
        {"--leerlauf", 1, 3600000, [](Einstellungen& x, long n) { x.leerlauf = std::chrono::milliseconds(n); }},
        {"--rechenzeit", 1, 3600000, [](Einstellungen& x, long n) { x.rechenzeit = std::chrono::milliseconds(n); }},
        {"--zwischenspeicher", 0, 4096,
         [](Einstellungen& x, long n) { x.zwischenspeicher = static_cast<std::size_t>(n) * 1024 * 1024; }},
        {"--aufbewahrung", 1, 3600, [](Einstellungen& x, long n) { x.aufbewahrung = std::chrono::seconds(n); }},
    }};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // For "--rechner=4" the name is "--rechner". Without '=' the name is the whole argument.
        const std::size_t gleich = arg.find('=');
        const std::string_view name = arg.substr(0, gleich);
        // Called only after a name has matched, so an unknown option never consumes its neighbour.
        // Taking the next argument advances i, which keeps that value from being read as an
        // option.
        auto wert = [&]() -> std::optional<std::string_view> {
            if (gleich != std::string_view::npos) return arg.substr(gleich + 1);
            if (i + 1 < argc) return std::string_view(argv[++i]);
            return std::nullopt;
        };
        // Compared whole, so "--help=x" or "--still=1" falls through and ends as an unknown
        // option.
        if (arg == "--help") return Abbruch{0, std::string(kUsage), ""};
        if (arg == "--still") {
            e.protokoll = false;
            continue;
        }
        if (name == "--listen") {
            const auto w = wert();
            if (!w || !AdresseLesen(*w, e)) return Fehler("--listen erwartet ADRESSE:PORT");
            continue;
        }
        bool bekannt = false;
        for (const Zahloption& z : kZahlen) {
            if (name != z.name) continue;
            const auto w = wert();
            const auto n = w ? Zahl(*w, z.min, z.max) : std::nullopt;
            if (!n)
                return Fehler(std::string(z.name) + " erwartet eine ganze Zahl von " + std::to_string(z.min) + " bis " +
                              std::to_string(z.max));
            z.setzen(e, *n);
            bekannt = true;
        }
        // The message repeats the argument in full, including any "=WERT".
        if (!bekannt) return Fehler("unbekannte Option " + std::string(arg));
    }
    return e;
}

} // namespace quadrova::server
