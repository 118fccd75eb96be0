#!/usr/bin/python3
"""Every JSON output of quadrova-report validates against docs/analysis-result.schema.json:
the example terms of the golden cases (each with its options) and a few hundred generated terms of
degree 3 to 5 over every road; a rejected term gives {"fehler": [...]} with exit code 1. The schema
itself is checked first, and shown to reject outputs that break it."""

import json
import random
import re
import subprocess
import sys

import jsonschema

exe, schema_path, golden_cases = sys.argv[1:4]
schema = json.load(open(schema_path, encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []


def run(args):
    p = subprocess.run([exe, "--json", *args], capture_output=True)
    text = p.stdout.decode("utf-8")  # fails on anything but UTF-8
    if not text.endswith("}\n") or text.count("\n") != 1:
        failures.append(f"{args}: not one JSON object on one line: {text[:200]!r}")
        return p.returncode, None
    return p.returncode, json.loads(text)


def check(args, want_rc):
    rc, obj = run(args)
    if obj is None:
        return None
    errors = list(validator.iter_errors(obj))
    if errors:
        failures.append(f"{args}: {errors[0].message[:300]}")
    if rc != want_rc:
        failures.append(f"{args}: exit {rc}, expected {want_rc}")
    return obj


# The example terms as the main window's buttons type them, with their options.
cases = re.findall(r'\{"\w+", "[\w.]+", "([^"]*)", (true|false), (true|false)\}',
                   open(golden_cases, encoding="utf-8").read())
assert len(cases) >= 10, "golden cases not found"
wege = set()
for term, extras, ja in cases:
    args = (["--extras"] if extras == "true" else []) + ([] if ja == "true" else ["--no-approx"])
    obj = check(args + ["--", term], 0)
    if obj:
        wege.add(obj["weg"])
assert wege == {"schulweg", "schulweg_unvollstaendig", "naeherungsweg"}, wege

def monom(c, k):
    zahl = "-" if c == -1 and k else "+" if c == 1 and k else f"{c:+d}"
    return zahl + ("" if k == 0 else "x" if k == 1 else f"x^{k}")


# Generated terms: random integer coefficients (many zero, some large), every option.
rng = random.Random(15)
for n in range(300):
    grad = rng.choice([3, 4, 5])
    coeffs = [rng.choice([0, 0, rng.randint(-9, 9), rng.randint(-300, 300)]) for _ in range(grad)]
    lead = rng.choice([1, -1, 2, -5, 7])
    term = "".join(monom(c, k) for k, c in zip(range(grad, -1, -1), [lead] + coeffs) if c)
    args = [opt for opt in ("--extras", "--no-approx") if rng.random() < 0.5]
    obj = check(args + ["--", term], 0)
    want = [str(c) for c in reversed([lead] + coeffs)]
    if obj and (obj["polynom"]["koeffizienten"] != want or obj["ausmultipliziert"]):
        failures.append(f"{term}: polynom {obj['polynom']} is not {want}")


def ausmultiplizieren(faktor, nullstellen):
    """faktor * (x - r1)(x - r2)... by ascending power, expanded here independently."""
    p = [faktor]
    for r in nullstellen:
        p = [(p[k - 1] if k else 0) - r * (p[k] if k < len(p) else 0) for k in range(len(p) + 1)]
    return p


# Factored textbook terms: the polynomial member is their expansion, lowest power first.
for n in range(40):
    nullstellen = [rng.randint(-6, 6) for _ in range(rng.choice([3, 4, 5]))]
    faktor = rng.choice([1, -1, 2, -3])
    term = ("-" if faktor == -1 else "" if faktor == 1 else f"{faktor}") + "".join(
        f"(x{-r:+d})" if r else "x" for r in nullstellen)
    obj = check(["--", term], 0)
    want = [str(c) for c in ausmultiplizieren(faktor, nullstellen)]
    if obj and (obj["polynom"]["koeffizienten"] != want or not obj["ausmultipliziert"]):
        failures.append(f"{term}: polynom {obj['polynom']} is not {want}")

# Textbook terms beyond the classic analysis: the discussion with its exact values, and the
# polynomial member equal to an expansion made here with Python's fractions.
from fractions import Fraction


def bruch(q):
    return str(q.numerator) if q.denominator == 1 else f"{q.numerator}/{q.denominator}"


for term, want in [("x^2", ["0", "0", "1"]), ("x^6+1", ["1", "0", "0", "0", "0", "0", "1"]),
                   ("1/4x^4 - 2x^2", ["0", "0", "-2", "0", "1/4"]),
                   ("(x-1)(x+2)", ["-2", "1", "1"])]:
    obj = check(["--extras", "--", term], 0)
    if obj and (obj.get("weg") != "lehrbuch" or obj["polynom"]["koeffizienten"] != want):
        failures.append(f"{term}: not a textbook result with polynom {want}: {str(obj)[:200]}")
for n in range(60):
    grad = rng.choice([2, 3, 4, 6, 7, 8, 10])
    coeffs = [Fraction(rng.randint(-9, 9), rng.choice([1, 1, 2, 3, 4])) for _ in range(grad)]
    coeffs.append(Fraction(rng.choice([1, -1, 3, -2]), rng.choice([2, 3, 5])))
    term = " ".join(f"{'+' if c >= 0 else '-'} {abs(c.numerator)}/{c.denominator}x^{k}"
                    for k, c in enumerate(coeffs) if c)
    args = [opt for opt in ("--extras",) if rng.random() < 0.5]
    obj = check(args + ["--", term], 0)
    want = [bruch(c) for c in coeffs]
    if obj and obj["polynom"]["koeffizienten"] != want:
        failures.append(f"{term}: polynom {obj['polynom']} is not {want}")

# Rejected terms: the messages as lines, exit code 1; a reason with a place gives it.
for bad in ["", "3x^3 +* 2", "x^3/(x+1)", "2x+1", "x^11"]:
    obj = check(["--", bad], 1)
    if obj is not None and "fehler" not in obj:
        failures.append(f"{bad!r}: no fehler object")
_, stelle = run(["--", "x^3/(x+1)"])
if stelle is None or (stelle.get("stelle"), stelle.get("laenge")) != (4, 6):
    failures.append(f"x^3/(x+1): place of the reason missing: {stelle}")

# The schema bites: broken copies of a real output are rejected.
_, good = run(["--extras", "--", "x^3 - 6x^2"])
for brake in (lambda o: o.update(schema=2), lambda o: o.pop("weg"),
              lambda o: o["kritische_stellen"]["stellen"][0].update(arten=["gipfel"]),
              lambda o: o.update(weg="schulweg_unvollstaendig"),
              lambda o: o["polynom"].update(koeffizienten=["0", "0", "-6", "1.0"])):
    broken = json.loads(json.dumps(good))
    brake(broken)
    if validator.is_valid(broken):
        failures.append("schema accepts a broken output")

for f in failures[:20]:
    print(f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
