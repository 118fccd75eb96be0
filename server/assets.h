#pragma once
// The page's files, built into the program: a request can reach only these bytes, never the file
// system, and an installation is one file.
#include "server/request_reader.h"

#include <span>
#include <string_view>
#include <variant>

namespace quadrova::server {

struct Datei {
    std::string_view pfad; // "/index.html"
    std::string_view inhalt;
};

// Generated from the folder web/ at build time (embed_assets.cmake).
std::span<const Datei> EingebauteDateien();

struct Fundstueck {
    std::string_view inhalt;
    std::string_view typ; // Content-Type
};

// The file of a request path ("/" is "/index.html"); 400 for a path that tries to leave the
// folder or is no plain path, 404 for one that is not there.
std::variant<Fundstueck, Ablehnung> DateiSuchen(std::string_view pfad);

std::string_view Inhaltstyp(std::string_view pfad);

} // namespace quadrova::server
