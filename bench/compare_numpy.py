#!/usr/bin/env python3
"""Equation solver against numpy.roots, side by side in one run, on the measured equation set.

    python3 bench/compare_numpy.py [BINDIR]      (BINDIR default build/bench/bin)

BINDIR holds equation_set and quadrova-solve of a release build (make bench builds both).
Per equation: this solver's median time in process (reading the field texts and solving, from
equation_set --zeiten) and numpy.roots' median time per call (companion-matrix eigenvalues, the
coefficients already an array). Whole process: the set through `quadrova-solve --json -` (reading
text, solving, writing JSON) against a Python loop of numpy.roots over the same arrays.
numpy is needed only here (Debian: python3-numpy); nothing of the build or the tests uses it.
"""
import statistics
import subprocess
import sys
import time
import timeit

import numpy

bindir = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bin"

zeilen = subprocess.run([f"{bindir}/equation_set", "--zeiten"], check=True, capture_output=True,
                        text=True).stdout.splitlines()
gleichungen = []  # (group, degree, coefficients a_0 .. a_10 as text, this solver's ns)
for z in zeilen:
    teile = z.split()
    gleichungen.append((teile[0], int(teile[1]), teile[2:13], float(teile[13])))


def numpy_feld(texte, grad):
    # numpy.roots wants the highest power first, without leading zeros.
    return numpy.array([float(t) for t in texte[:grad + 1]][::-1])


def numpy_ns(feld):
    laeufe = 20
    proben = timeit.repeat(lambda: numpy.roots(feld), number=laeufe, repeat=15)
    return statistics.median(proben) / laeufe * 1e9


zeilen_aus = []
quadrova = []
numpy_zeiten = []
nach_grad = {}
nach_gruppe = {}
for gruppe, grad, texte, q_ns in gleichungen:
    n_ns = numpy_ns(numpy_feld(texte, grad))
    quadrova.append(q_ns)
    numpy_zeiten.append(n_ns)
    nach_grad.setdefault(grad, []).append((q_ns, n_ns))
    nach_gruppe.setdefault(gruppe, []).append((q_ns, n_ns))


def zeile(name, paare):
    q = statistics.median(p[0] for p in paare)
    n = statistics.median(p[1] for p in paare)
    return f"{name:28s} {len(paare):6d} {q / 1000:10.2f} {n / 1000:10.2f} {n / q:8.1f}"


print(f"{'Gruppe / Grad':28s} {'Anzahl':>6s} {'µs Quadr.':>10s} {'µs numpy':>10s} {'numpy/Q':>8s}")
print("Median je Gleichung, im Prozess")
for gruppe, paare in nach_gruppe.items():
    print(zeile(gruppe, paare))
for grad in sorted(nach_grad):
    print(zeile(f"Grad {grad}", nach_grad[grad]))
print(zeile("alle", list(zip(quadrova, numpy_zeiten))))

# Whole process: one quadrova-solve for the whole set against a Python loop over numpy.roots.
eingabe = "".join(" ".join(t) + "\n" for _, _, t, _ in gleichungen)
start = time.perf_counter()
subprocess.run([f"{bindir}/quadrova-solve", "--json", "-"], input=eingabe, capture_output=True, text=True)
q_prozess = time.perf_counter() - start
felder = [numpy_feld(t, g) for _, g, t, _ in gleichungen]
start = time.perf_counter()
for f in felder:
    numpy.roots(f)
n_schleife = time.perf_counter() - start
n = len(gleichungen)
print(f"Ganzer Lauf je Gleichung: quadrova-solve --json - {q_prozess / n * 1e6:.2f} µs (mit Prozessstart, "
      f"Lesen, JSON), numpy.roots-Schleife {n_schleife / n * 1e6:.2f} µs, Verhältnis {n_schleife / q_prozess:.1f}")
