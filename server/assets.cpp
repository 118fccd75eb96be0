/*
 * Serves the built-in files: DateiSuchen maps "/" to the index page, rejects any path that is not
 * plain with 400, looks for an exact match among the embedded files and labels it by suffix, else
 * answers 404.
 */
#include "server/assets.h"

#include <array>
#include <utility>

namespace quadrova::server {

namespace {

// Inhaltstyp takes the first entry whose suffix the path ends with; an unknown suffix gets
// application/octet-stream.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTypen = {{
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".txt", "text/plain; charset=utf-8"},
    {".webmanifest", "application/manifest+json"},
}};

// A plain path: segments of visible characters, none of them empty, "." or "..", and no
// backslash (which some systems read as a separator).
bool IstSchlicht(std::string_view pfad) {
    if (!pfad.starts_with('/')) return false;
    std::size_t i = 1;
    // Walks segment by segment; because i may equal the size, a trailing slash yields an empty
    // segment and fails, e.g. "/a/" is rejected while "/a/b" passes with segments a and b.
    while (i <= pfad.size()) {
        const std::size_t ende = std::min(pfad.find('/', i), pfad.size());
        const std::string_view teil = pfad.substr(i, ende - i);
        if (teil.empty() || teil == "." || teil == "..") return false;
        for (const char c : teil)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
        i = ende + 1;
    }
    return true;
}

} // namespace

std::string_view Inhaltstyp(std::string_view pfad) {
    for (const auto& [endung, typ] : kTypen)
        if (pfad.ends_with(endung)) return typ;
    return "application/octet-stream";
}

std::variant<Fundstueck, Ablehnung> DateiSuchen(std::string_view pfad) {
    // Must precede the check, since "/" alone has one empty segment and would be rejected.
    if (pfad == "/") pfad = "/index.html";
    if (!IstSchlicht(pfad)) return Ablehnung{400, "Ungültiger Pfad."};
    for (const Datei& d : EingebauteDateien())
        if (d.pfad == pfad) return Fundstueck{d.inhalt, Inhaltstyp(pfad)};
    return Ablehnung{404, "Diese Datei gibt es nicht."};
}

} // namespace quadrova::server
