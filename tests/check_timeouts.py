#!/usr/bin/python3
"""Every test of the build has a time limit, the GoogleTest cases found at run time included: a test
without one would stall the whole run when it hangs instead of failing by name."""

import json
import subprocess
import sys

ctest, build_dir = sys.argv[1:3]
listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir, capture_output=True, check=True)
tests = json.loads(listing.stdout)["tests"]
missing = []
for test in tests:
    limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
    if not limits or float(limits[0]) <= 0:
        missing.append(test["name"])
if not any(t["name"] == "test_timeouts" for t in tests):
    sys.exit("the listing does not contain this test itself: " + listing.stdout.decode()[:200])
if missing:
    sys.exit(f"{len(missing)} tests without a time limit: " + ", ".join(missing))
print(f"{len(tests)} tests, each with a time limit")
