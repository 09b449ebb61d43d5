#!/usr/bin/env python3
"""scntool.exe under wine beside the Linux scntool: every subcommand on the same files, from a
copy of the same folder, must give the same standard output (byte for byte: no CR added), the
same standard error and the same exit status, and leave the same files behind. The cases are the
table CASES; they run side by side in the wine prefix the journeys' fixture made
(tests/journeys/wine_prefix.sh).

Environment: SCNTOOL_LINUX (the Linux scntool; scntool-textconv beside it), SCNEDIT_TOOL_DIR
(make_demo and hold_lock of the Linux build), SCNEDIT_WINDOWS_DIR (scntool.exe and
scntool-textconv.exe), SCNEDIT_WINDOWS_TESTS_DIR (hold_lock.exe), WINEPREFIX. Exit status 77
(skipped) where wine or the .exe files are missing.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LINUX_TOOL = Path(os.environ.get("SCNTOOL_LINUX", ""))
TOOL_DIR = Path(os.environ.get("SCNEDIT_TOOL_DIR", ""))
WINDOWS_DIR = Path(os.environ.get("SCNEDIT_WINDOWS_DIR", ""))
WINDOWS_TESTS_DIR = Path(os.environ.get("SCNEDIT_WINDOWS_TESTS_DIR", ""))
PREFIX = os.environ.get("WINEPREFIX", "")
NON_ASCII = "Ü£.SCN"
LOCK_PATIENCE = 3.0  # seconds: the lock's patience of both programs


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


def wine_environment():
    env = dict(os.environ, WINEPREFIX=PREFIX, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    env.pop("DISPLAY", None)
    return env


# --- the files every case starts from ------------------------------------------------------

def run_linux(args, cwd, stdin=None):
    done = subprocess.run([str(LINUX_TOOL)] + args, cwd=cwd, input=stdin, capture_output=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError(f"making the test files: scntool {' '.join(args)}: {done.stderr.decode(errors='replace')}")
    return done.stdout


def changed_units(folder, source, target, changes):
    """`target`: `source` with the units' CSV cells in `changes` ({(index, column): value}) set."""
    csv = run_linux(["units", source], folder).decode()
    lines = csv.split("\r\n")
    header = lines[0].split(",")
    for (index, column), value in changes.items():
        cells = lines[index].split(",")
        cells[header.index(column)] = str(value)
        lines[index] = ",".join(cells)
    edited = folder / (target + ".csv")
    edited.write_bytes("\r\n".join(lines).encode())
    run_linux(["units", source, "--apply", edited.name, "-o", target], folder)
    edited.unlink()


def make_fixture(folder):
    subprocess.run([str(TOOL_DIR / "make_demo"), str(folder)], check=True, capture_output=True)
    run_linux(["dump", "DEMO.SCN", "-o", "demo.json"], folder)
    changed_units(folder, "DEMO.SCN", "OURS.SCN", {(1, "experience_level"): 10})
    changed_units(folder, "DEMO.SCN", "THEIRS.SCN", {(2, "entrenchment"): 3})
    changed_units(folder, "DEMO.SCN", "CONFLICT.SCN", {(1, "experience_level"): 20})
    units = run_linux(["units", "DEMO.SCN"], folder).decode().split("\r\n")
    header = units[0].split(",")
    row = units[1].split(",")
    row[header.index("current_strength")] = "7"
    units[1] = ",".join(row)
    (folder / "edited.csv").write_bytes("\r\n".join(units).encode())
    (folder / "SHORT.SCN").write_bytes(b"no scenario at all\n")
    shutil.copy(folder / "DEMO.SCN", folder / NON_ASCII)
    (folder / "sub").mkdir()


# --- what a case may do to its copy of the files first ---------------------------------------

def hard_link(folder):
    os.link(folder / "OURS.SCN", folder / "LINK.SCN")


def read_only(folder):
    # The Linux reference runs as another user where this one is root (who may write anything).
    os.chmod(folder, 0o777)
    for entry in folder.iterdir():
        if entry.is_file():
            os.chmod(entry, 0o666)
    os.chmod(folder / "OURS.SCN", 0o444)


# One case a row: name, the words after the program's name, and as keywords: `prepare` (what is
# done to the copy first), `outputs` (files compared after), `stdin`, `program` (scntool or
# scntool-textconv), `windows_args` (where a Windows user writes the words otherwise), `lock`
# (a file another program holds the lock of meanwhile: of its own build, or with `linux_holder`
# the Linux build's on both sides, as wine maps the lock), `other_user` (the Linux run as another
# user when root), `windows_only` (the expected (status, stderr) where Linux does something
# else: drawing the map).
CASES = [
    ("help", ["dump", "--help"]),
    ("a usage error", ["dump"]),
    ("dump to standard output", ["dump", "DEMO.SCN"]),
    ("dump from standard input", ["dump", "-"], {"stdin": "DEMO.SCN"}),
    ("dump into a new file", ["dump", "DEMO.SCN", "-o", "out.json"], {"outputs": ["out.json"]}),
    ("dump into a subfolder", ["dump", "DEMO.SCN", "-o", "sub/out.json"],
     {"outputs": ["sub/out.json"], "windows_args": ["dump", "DEMO.SCN", "-o", "sub\\out.json"]}),
    ("dump textconv", ["dump", "--textconv", "DEMO.SCN"]),
    ("textconv under its own name", ["DEMO.SCN"], {"program": "scntool-textconv"}),
    ("dump of no scenario", ["dump", "SHORT.SCN"]),
    ("dump of a missing file", ["dump", "MISSING.SCN"]),
    ("build a new file", ["build", "demo.json", "-o", "NEW.SCN"], {"outputs": ["NEW.SCN"]}),
    ("build over an existing file", ["build", "demo.json", "-o", "OURS.SCN"], {"outputs": ["OURS.SCN"]}),
    ("build through a hard link", ["build", "demo.json", "-o", "LINK.SCN"],
     {"prepare": hard_link, "outputs": ["LINK.SCN", "OURS.SCN"]}),
    ("build over a read-only file", ["build", "demo.json", "-o", "OURS.SCN"],
     {"prepare": read_only, "outputs": ["OURS.SCN"], "other_user": True}),
    ("build over a locked file", ["build", "demo.json", "-o", "OURS.SCN"],
     {"lock": "OURS.SCN", "outputs": ["OURS.SCN"]}),
    ("build over a file a Linux program locks", ["build", "demo.json", "-o", "OURS.SCN"],
     {"lock": "OURS.SCN", "linux_holder": True, "outputs": ["OURS.SCN"]}),
    ("build over the input", ["build", "demo.json", "-o", "demo.json"], {"outputs": ["demo.json"]}),
    ("diff of equal files", ["diff", "DEMO.SCN", NON_ASCII]),
    ("diff of changed files", ["diff", "DEMO.SCN", "OURS.SCN"]),
    ("check", ["check", "DEMO.SCN", "SHORT.SCN", "OURS.SCN"]),
    ("check as JSON", ["check", "--json", "DEMO.SCN", "SHORT.SCN"]),
    ("fields", ["fields"]),
    ("units as CSV", ["units", "DEMO.SCN"]),
    ("units as JSON", ["units", "--json", "DEMO.SCN"]),
    ("units applied over the file", ["units", "DEMO.SCN", "--apply", "edited.csv"], {"outputs": ["DEMO.SCN"]}),
    ("units applied into a new file", ["units", "DEMO.SCN", "--apply", "edited.csv", "-o", "APPLIED.SCN"],
     {"outputs": ["APPLIED.SCN", "DEMO.SCN"]}),
    ("units applied over a locked file", ["units", "DEMO.SCN", "--apply", "edited.csv"],
     {"lock": "DEMO.SCN", "outputs": ["DEMO.SCN"]}),
    ("merge over ours", ["merge", "DEMO.SCN", "OURS.SCN", "THEIRS.SCN"], {"outputs": ["OURS.SCN"]}),
    ("merge into a file", ["merge", "DEMO.SCN", "OURS.SCN", "CONFLICT.SCN", "-o", "MERGED.SCN"],
     {"outputs": ["MERGED.SCN", "OURS.SCN"]}),
    ("merge as git's driver", ["merge", "--git", "DEMO.SCN", "OURS.SCN", "CONFLICT.SCN", "X.SCN"],
     {"outputs": ["OURS.SCN", "X.SCN.conflicts"]}),
    ("a name with Ü and £", ["dump", NON_ASCII, "-o", "Ü£.json"], {"outputs": ["Ü£.json"]}),
    ("a name with Ü and £ written over", ["build", "demo.json", "-o", NON_ASCII], {"outputs": [NON_ASCII]}),
    ("a name with Ü and £ told in an error", ["check", "Ü£ missing.SCN"]),
    ("map", ["map", "DEMO.SCN", "-o", "map.png"],
     {"windows_only": (2, "DEMO.SCN: error: no map drawn: this Windows build has no picture library; "
                          "the other subcommands work\n")}),
]


# --- running a case on both sides ------------------------------------------------------------

class Holder:
    """Another program holding a file's lock: hold_lock, which says "held" once it has it."""

    def __init__(self, command, cwd, env):
        self.process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        line = self.process.stdout.readline()
        if line.strip() != b"held":
            self.process.kill()
            raise RuntimeError(f"the lock holder did not take the lock: {command}")

    def end(self):
        self.process.kill()
        self.process.wait()


def run_side(case_name, args, options, folder, windows):
    program = options.get("program", "scntool")
    env = wine_environment() if windows else dict(os.environ)
    if windows:
        command = ["wine", str(WINDOWS_DIR / (program + ".exe"))] + options.get("windows_args", args)
    else:
        command = [str(LINUX_TOOL.parent / program)] + args
        if options.get("other_user") and os.geteuid() == 0:
            command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + command
    stdin = (folder / options["stdin"]).read_bytes() if "stdin" in options else b""
    holder = None
    if "lock" in options:
        wine_holder = windows and not options.get("linux_holder")
        holder_command = (["wine", str(WINDOWS_TESTS_DIR / "hold_lock.exe")] if wine_holder
                          else [str(TOOL_DIR / "hold_lock")]) + [options["lock"]]
        holder = Holder(holder_command, folder, env)
    started = time.monotonic()
    try:
        done = subprocess.run(command, cwd=folder, env=env, input=stdin, capture_output=True, timeout=120)
    finally:
        if holder:
            holder.end()
    outputs = {}
    for name in options.get("outputs", []):
        path = folder / name
        outputs[name] = path.read_bytes() if path.exists() else None
    return {"status": done.returncode, "stdout": done.stdout, "stderr": done.stderr, "outputs": outputs,
            "seconds": time.monotonic() - started}


def shown(data):
    text = repr(data[:300])
    return text + (f" ... ({len(data)} bytes)" if len(data) > 300 else "")


def run_case(case, fixture, work):
    name, args = case[0], case[1]
    options = case[2] if len(case) > 2 else {}
    sides = {}
    for side in ("linux", "windows"):
        folder = work / name.replace(" ", "_") / side
        shutil.copytree(fixture, folder, symlinks=True)
        if "prepare" in options:
            options["prepare"](folder)
        sides[side] = run_side(name, args, options, folder, side == "windows")
    linux, windows = sides["linux"], sides["windows"]
    faults = []
    if "windows_only" in options:
        status, stderr = options["windows_only"]
        if (windows["status"], windows["stderr"]) != (status, stderr.encode()):
            faults.append(f"status {windows['status']}, stderr {shown(windows['stderr'])}; "
                          f"expected {status}, {stderr!r}")
        return name, faults
    for part in ("status", "stdout", "stderr"):
        if linux[part] != windows[part]:
            lp = linux[part] if part == "status" else shown(linux[part])
            wp = windows[part] if part == "status" else shown(windows[part])
            faults.append(f"{part}: Linux {lp}, Windows {wp}")
    for output, bytes_linux in linux["outputs"].items():
        if bytes_linux != windows["outputs"][output]:
            faults.append(f"{output}: Linux {len(bytes_linux or b'')} bytes, "
                          f"Windows {len(windows['outputs'][output] or b'')} bytes, not the same")
    if "lock" in options and windows["seconds"] < LOCK_PATIENCE - 0.1:
        faults.append(f"gave up on the lock after {windows['seconds']:.1f} s, not {LOCK_PATIENCE} s")
    return name, faults


def main():
    if shutil.which("wine") is None:
        skip("wine is not installed")
    if not (WINDOWS_DIR / "scntool.exe").exists():
        skip(f"{WINDOWS_DIR}/scntool.exe is not built (make windows)")
    if not (WINDOWS_TESTS_DIR / "hold_lock.exe").exists():
        skip(f"{WINDOWS_TESTS_DIR}/hold_lock.exe is not built (make windows)")
    if not PREFIX or not Path(PREFIX, "drive_c").is_dir():
        skip(f"no wine prefix at {PREFIX!r} (the journeys' wine prefix fixture makes it)")
    with tempfile.TemporaryDirectory(prefix="scntool-wine-") as scratch:
        work = Path(scratch)
        fixture = work / "fixture"
        fixture.mkdir()
        make_fixture(fixture)
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
            for name, faults in pool.map(lambda case: run_case(case, fixture, work), CASES):
                print(("FAIL " if faults else "ok   ") + name)
                for fault in faults:
                    print("     " + fault)
                failed += bool(faults)
        print(f"{len(CASES) - failed} of {len(CASES)} cases the same under wine")
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
