"""A spreadsheet round trip through scntool units, read and written with Python's csv module.

Usage: units_spreadsheet.py SCNTOOL WORKDIR. Exits 1 with a message at the first fault.
"""
import csv
import io
import json
import os
import random
import subprocess
import sys

FIXED_SIZE = 11350
UNIT_SIZE = 65
TOTAL_STRENGTH = 38  # offset in the unit record


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def scenario(seed, announced, records, trailing=0):
    """Random bytes everywhere, the players' unit words announcing `announced` units."""
    rng = random.Random(seed)
    data = bytearray(rng.randrange(256) for _ in range(FIXED_SIZE + UNIT_SIZE * records + trailing))
    for player in range(4):
        words = 22 + 97 * player + 8
        share = announced if player == 0 else 0
        data[words:words + 4] = bytes([0, 0, share & 0xFF, share >> 8])
    return bytes(data)


def run(tool, *args, status=0):
    done = subprocess.run([tool, *args], capture_output=True)
    if done.returncode != status:
        fail("scntool %s: status %d, expected %d: %s" % (" ".join(args), done.returncode, status,
                                                       done.stderr.decode(errors="replace")))
    return done


def rows_of(text):
    return list(csv.reader(io.StringIO(text, newline="")))


def written(rows, **dialect):
    out = io.StringIO(newline="")
    csv.writer(out, **dialect).writerows(rows)
    return out.getvalue()


def main(tool, work):
    cases = [("no units", scenario(1, 0, 0)), ("one unit", scenario(2, 1, 1)),
             ("400 units", scenario(3, 400, 400)), ("12 records, 10 announced", scenario(4, 10, 12, 9))]
    for name, data in cases:
        path = os.path.join(work, "S.SCN")
        with open(path, "wb") as f:
            f.write(data)
        raw = run(tool, "units", path).stdout
        if raw.count(b"\r\n") != raw.count(b"\n"):
            fail(name + ": a line does not end in CRLF")
        rows = rows_of(raw.decode("utf-8"))
        units = json.loads(run(tool, "units", path, "--json").stdout)

        # Python's reading and the program's own give the same cells.
        header = rows[0]
        if len(rows) != len(units) + 1 or header[0] != "index":
            fail(name + ": %d rows for %d units" % (len(rows) - 1, len(units)))
        for row, unit in zip(rows[1:], units):
            if list(unit.keys()) != header:
                fail(name + ": JSON keys differ from the CSV header")
            as_cells = [("1" if v else "0") if isinstance(v, bool) else str(v) for v in unit.values()]
            if row != as_cells:
                fail(name + ": row %s differs between the csv module and the JSON" % row[0])

        # Written back by Python unchanged, in two dialects: no change at all.
        for dialect in ({}, {"quoting": csv.QUOTE_ALL, "lineterminator": "\n"}):
            sheet = os.path.join(work, "same.csv")
            with open(sheet, "w", newline="") as f:
                f.write(written(rows, **dialect))
            run(tool, "units", path, "--apply", sheet, "-o", os.path.join(work, "OUT.SCN"))
            with open(os.path.join(work, "OUT.SCN"), "rb") as f:
                if f.read() != data:
                    fail(name + ": an unchanged sheet changed the file (%s)" % dialect)

        if len(rows) < 2:
            continue
        # One cell edited: exactly its byte changes.
        k = len(rows) - 1
        column = header.index("total_strength")
        new = 7 if rows[k][column] != "7" else 8
        edited = [list(r) for r in rows]
        edited[k][column] = str(new)
        sheet = os.path.join(work, "edit.csv")
        with open(sheet, "w", newline="") as f:
            f.write(written(edited))
        run(tool, "units", path, "--apply", sheet)
        with open(path, "rb") as f:
            after = f.read()
        at = FIXED_SIZE + UNIT_SIZE * (k - 1) + TOTAL_STRENGTH
        if after[:at] != data[:at] or after[at] != new or after[at + 1:] != data[at + 1:]:
            fail(name + ": the edit of unit %d changed other bytes" % k)

        # Out of range: status 2, the line and column named, nothing written.
        edited[k][column] = "16"
        with open(sheet, "w", newline="") as f:
            f.write(written(edited))
        err = run(tool, "units", path, "--apply", sheet, status=2).stderr.decode()
        if "edit.csv:%d: error: column AB (total_strength): 16 is outside 1..15" % (k + 1) not in err:
            fail(name + ": unexpected message " + err)
        with open(path, "rb") as f:
            if f.read() != after:
                fail(name + ": a refused sheet changed the file")
    print("PASS: units spreadsheet round trip")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
