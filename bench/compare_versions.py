#!/usr/bin/env python3
"""Two builds of quadrova-report side by side: the same runs of an older and a newer bin folder.

    bench/compare_versions.py OLD_BIN NEW_BIN [--nur TEXT] [--runden N] [--ohne-callgrind]

The runs: the full report of each of the main window's nine examples as text and as JSON, with and
without extras, the PDF of each, and a worksheet of 30 terms as PDF. For every run the instruction
count under callgrind (the fair figure on a shared, noisy machine) and the median of the processor
time (user + system) of alternating runs, old and new, each as the ratio new / old. The typeset
formats are written by quadrova-document, which quadrova-report becomes through exec; it is called
directly so that callgrind counts one process.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

BEISPIELE = [
    " xxxxx + xxx + x",
    " 3xxxx-36xxx+138xx-180x",
    " 4xxxxx-20xxx",
    " xxxxx-32",
    " xxxxx-7xxxx+19xxx-25xx+16x-4",
    "xxxxx-5xxxx+3xxx+17xx-28x+12",
    " xxxxx-9xxxx+23xxx-15xx",
    " 3xxxx-36xxx+138xx-180x+1",
    " xxxxx-9xxxx+31xxx-51xx+40x-12",
]
# The worksheet cycles through the examples and one cubic, as bench/document_bench.cpp does.
ARBEITSBLATT = [BEISPIELE[i % 10] if i % 10 < 9 else "x^3 - 6x^2" for i in range(30)]


def laeufe():
    """(name, program, arguments) of every run."""
    r = []
    for i, term in enumerate(BEISPIELE, 1):
        for extras in ([], ["--extras"]):
            e = "+extras" if extras else ""
            r.append((f"text{e} {i}", "quadrova-report", ["--vollstaendig", *extras, term]))
            r.append((f"json{e} {i}", "quadrova-report", ["--json", *extras, term]))
            r.append((f"pdf{e} {i}", "quadrova-document", ["--format", "pdf", *extras, term]))
    r.append(("pdf+extras 30 Terme", "quadrova-document", ["--format", "pdf", "--extras", *ARBEITSBLATT]))
    return r


def umgebung():
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.setdefault("XDG_RUNTIME_DIR", tempfile.gettempdir())
    return env


def befehle(binordner, programm, args, ziel):
    cmd = [os.path.join(binordner, programm), *args]
    if programm == "quadrova-document":
        cmd[1:1] = ["-o", ziel]
    return cmd


def instruktionen(cmd, env):
    with tempfile.TemporaryDirectory() as d:
        p = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={d}/cg.out", *cmd],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
    m = re.search(r"Collected : (\d+)", p.stderr)
    if p.returncode != 0 or not m:
        sys.exit(f"gescheitert: {' '.join(cmd)}\n{p.stderr[-2000:]}")
    return int(m.group(1))


def prozesszeit(cmd, env):
    with open(os.devnull, "wb") as leer:
        p = subprocess.Popen(cmd, stdout=leer, stderr=leer, env=env)
        _, status, ru = os.wait4(p.pid, 0)
    if status != 0:
        sys.exit(f"gescheitert: {' '.join(cmd)}")
    return ru.ru_utime + ru.ru_stime


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("alt")
    ap.add_argument("neu")
    ap.add_argument("--nur", default="", help="nur Läufe, deren Name diesen Text enthält")
    ap.add_argument("--runden", type=int, default=7, help="abwechselnde Zeitläufe je Seite")
    ap.add_argument("--ohne-callgrind", action="store_true")
    a = ap.parse_args()
    env = umgebung()
    schlechtestes = 0.0
    with tempfile.TemporaryDirectory() as d:
        ziel = os.path.join(d, "aus.pdf")
        print(f"{'Lauf':<22} {'Instr. alt':>14} {'Instr. neu':>14} {'Verh.':>6}   "
              f"{'ms alt':>8} {'ms neu':>8} {'Verh.':>6}")
        for name, programm, args in laeufe():
            if a.nur not in name:
                continue
            alt = befehle(a.alt, programm, args, ziel)
            neu = befehle(a.neu, programm, args, ziel)
            zeile = f"{name:<22}"
            if not a.ohne_callgrind:
                ia, in_ = instruktionen(alt, env), instruktionen(neu, env)
                schlechtestes = max(schlechtestes, in_ / ia)
                zeile += f" {ia:>14,} {in_:>14,} {in_ / ia:>6.3f}"
            else:
                zeile += " " * 37
            ta, tn = [], []
            for _ in range(a.runden):  # alternating, so that a change of load hits both sides
                ta.append(prozesszeit(alt, env))
                tn.append(prozesszeit(neu, env))
            ma, mn = statistics.median(ta), statistics.median(tn)
            zeile += f"   {ma * 1e3:>8.1f} {mn * 1e3:>8.1f} {mn / ma if ma else float('nan'):>6.3f}"
            print(zeile, flush=True)
    if not a.ohne_callgrind:
        print(f"größtes Verhältnis der Instruktionen: {schlechtestes:.3f}")


if __name__ == "__main__":
    main()
