#!/usr/bin/env bash
# Load benchmark of quadrova-server on loopback (a measurement, not a test):
#   bench/server_load.sh SERVER_BINARY [SECONDS]
# 1. the nine example terms of the main window, report text and JSON in turn, 64 keep-alive
#    connections for SECONDS (default 20) with wrk: requests per second, p50/p99, errors and the
#    server's peak memory (VmHWM); then the text alone (the JSON carries the exact values, the
#    dearest part of the computation);
# 2. the same with --zwischenspeicher: a class asking the same tasks gets kept answers;
# 3. in the same run Debian's nginx serving a small static file the same way: the floor of HTTP
#    on this machine, and the server's rates as a share of it;
# 4. beyond the bound: one computation at a time and no waiting place, PDFs asked for by 64
#    connections for 5 s: the refusals (503) come at once instead of slowing everyone.
set -euo pipefail
server=$(realpath "$1")
sekunden=${2:-20}
command -v wrk >/dev/null || { echo "wrk fehlt (scripts/install-deps.sh)" >&2; exit 1; }
[ -x /usr/sbin/nginx ] || { echo "nginx fehlt (scripts/install-deps.sh)" >&2; exit 1; }
arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# The nine examples, as typed into the field (URL-encoded).
terme=(
    "%20xxxxx%20%2B%20xxx%20%2B%20x"
    "%203xxxx-36xxx%2B138xx-180x"
    "%204xxxxx-20xxx"
    "%20xxxxx-32"
    "%20xxxxx-7xxxx%2B19xxx-25xx%2B16x-4"
    "xxxxx-5xxxx%2B3xxx%2B17xx-28x%2B12"
    "%20xxxxx-9xxxx%2B23xxx-15xx"
    "%203xxxx-36xxx%2B138xx-180x%2B1"
    "%20xxxxx-9xxxx%2B31xxx-51xx%2B40x-12"
)
{
    echo "local pfade = {"
    for t in "${terme[@]}"; do
        echo "  \"/api/bericht?term=$t&format=text\","
        echo "  \"/api/bericht?term=$t&format=json\","
    done
    echo "}"
    cat <<'LUA'
local zaehler = 0
request = function()
  zaehler = zaehler + 1
  return wrk.format("GET", pfade[(zaehler % #pfade) + 1])
end
LUA
} >"$arbeit/bericht.lua"
# The text alone: what the server costs beside the computation (the JSON adds the exact values).
sed '/format=json/d' "$arbeit/bericht.lua" >"$arbeit/text.lua"
cat >"$arbeit/pdf.lua" <<LUA
request = function() return wrk.format("GET", "/api/bericht?term=${terme[5]}&format=pdf") end
LUA
# The summary every run prints: one line of numbers.
cat >"$arbeit/zusammenfassung.lua" <<'LUA'
done = function(summary, latency, requests)
  local fehler = summary.errors.connect + summary.errors.read + summary.errors.write +
                 summary.errors.status + summary.errors.timeout
  io.write(string.format("ERGEBNIS %.1f %.2f %.2f %d %d %d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, fehler, summary.errors.status, summary.requests))
end
LUA
cat "$arbeit/zusammenfassung.lua" >>"$arbeit/bericht.lua"
cat "$arbeit/zusammenfassung.lua" >>"$arbeit/text.lua"
cat "$arbeit/zusammenfassung.lua" >>"$arbeit/pdf.lua"
cp "$arbeit/zusammenfassung.lua" "$arbeit/statisch.lua"

starte_server() { # port, options...
    local port=$1
    shift
    "$server" --listen "127.0.0.1:$port" --still "$@" >"$arbeit/server.out" 2>&1 &
    pids+=($!)
    server_pid=$!
    for _ in $(seq 100); do
        curl -s -o /dev/null "http://127.0.0.1:$port/index.html" && return 0
        sleep 0.1
    done
    echo "der Server startet nicht" >&2
    exit 1
}

lauf() { # name url script seconds
    local ergebnis
    ergebnis=$(wrk -t2 -c64 -d"$4" --latency -s "$3" "$2" | grep '^ERGEBNIS')
    read -r _ rps p50 p99 fehler status anzahl <<<"$ergebnis"
    printf '%-34s %10s req/s   p50 %7s ms   p99 %7s ms   Fehler %s (davon Status %s) von %s\n' \
        "$1" "$rps" "$p50" "$p99" "$fehler" "$status" "$anzahl"
    letzte_rps=$rps
}

echo "== quadrova-server: neun Beispielterme, Text und JSON, 64 Verbindungen, ${sekunden} s"
starte_server 18931
lauf "quadrova-server /api/bericht" "http://127.0.0.1:18931" "$arbeit/bericht.lua" "${sekunden}s"
server_rps=$letzte_rps
lauf "quadrova-server, nur Text" "http://127.0.0.1:18931" "$arbeit/text.lua" "${sekunden}s"
text_rps=$letzte_rps
spitze=$(awk '/^VmHWM/ {print $2, $3}' "/proc/$server_pid/status")
echo "Spitzenspeicher des Servers (VmHWM): $spitze"
kill -TERM "$server_pid"
wait "$server_pid" || true

echo "== mit --zwischenspeicher 64: eine Klasse, die dieselben Aufgaben rechnet, ${sekunden} s"
starte_server 18934 --zwischenspeicher 64
lauf "quadrova-server, gehaltene Antworten" "http://127.0.0.1:18934" "$arbeit/bericht.lua" "${sekunden}s"
speicher_rps=$letzte_rps
spitze_speicher=$(awk '/^VmHWM/ {print $2, $3}' "/proc/$server_pid/status")
echo "Spitzenspeicher des Servers (VmHWM): $spitze_speicher"
kill -TERM "$server_pid"
wait "$server_pid" || true

echo "== nginx: eine kleine statische Datei, 64 Verbindungen, ${sekunden} s"
mkdir -p "$arbeit/nginx/html" "$arbeit/nginx/logs"
head -c 300 /dev/urandom | base64 >"$arbeit/nginx/html/datei.txt"
cat >"$arbeit/nginx/nginx.conf" <<NGINX
$([ "$(id -u)" -eq 0 ] && echo "user root;")
worker_processes 2;
pid $arbeit/nginx/nginx.pid;
error_log $arbeit/nginx/logs/error.log warn;
events { worker_connections 1024; }
http {
    access_log off;
    client_body_temp_path $arbeit/nginx/body;
    proxy_temp_path $arbeit/nginx/proxy;
    fastcgi_temp_path $arbeit/nginx/fastcgi;
    uwsgi_temp_path $arbeit/nginx/uwsgi;
    scgi_temp_path $arbeit/nginx/scgi;
    keepalive_requests 100000;
    server {
        listen 127.0.0.1:18932;
        root $arbeit/nginx/html;
    }
}
NGINX
/usr/sbin/nginx -p "$arbeit/nginx" -c "$arbeit/nginx/nginx.conf" -g 'daemon off;' &
pids+=($!)
sleep 0.5
lauf "nginx, statische Datei (300 Bytes)" "http://127.0.0.1:18932/datei.txt" "$arbeit/statisch.lua" "${sekunden}s"
nginx_rps=$letzte_rps
awk -v s="$server_rps" -v t="$text_rps" -v z="$speicher_rps" -v n="$nginx_rps" 'BEGIN {
    printf "Anteil des Servers an der Rate von nginx: %.1f %% (Text und JSON), %.1f %% (nur Text), %.1f %% (gehaltene Antworten)\n",
        100 * s / n, 100 * t / n, 100 * z / n }'

echo "== jenseits der Grenze: --rechner 1 --warteschlange 0, PDF, 64 Verbindungen, 5 s"
starte_server 18933 --rechner 1 --warteschlange 0
lauf "quadrova-server PDF (überlastet)" "http://127.0.0.1:18933" "$arbeit/pdf.lua" 5s
echo "(die Antworten mit Status sind 503 mit Retry-After; ihre Zeit zeigen p50/p99)"
