"""Runs the fuzz targets, each on its seeds and on what its earlier runs kept.

usage: run.py FOLDER [SECONDS] [TARGET...]

FOLDER holds the built targets. It receives their seeds, corpora, logs and findings. To see a finding again,
give its file to the target.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from seeds import seeds_of

HERE = Path(__file__).parent
TARGETS = sorted(source.stem for source in (HERE / "targets").glob("*.cpp"))
LONGEST_INPUT = {"book": 65536, "encrypted": 32768, "report": 32768}
LIMITS = ["-timeout=10", "-rss_limit_mb=1024"]
# The freed memory that the sanitizer holds back counts against the limit. The rest is for speed.
SANITIZERS = {"ASAN_OPTIONS": "quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1:malloc_context_size=8",
              "UBSAN_OPTIONS": "print_stacktrace=1"}


def run(folder, target, seconds):
    """True when nothing was found."""
    work = folder / target
    shutil.rmtree(work / "seeds", ignore_errors=True)
    for name in "seeds", "corpus":
        (work / name).mkdir(parents=True, exist_ok=True)
    longest = LONGEST_INPUT.get(target, 4096)
    for number, seed in enumerate(seeds_of(target)):
        if len(seed) <= longest:
            (work / "seeds" / str(number)).write_bytes(seed)

    with tempfile.TemporaryDirectory() as scratch, open(work / "log", "wb") as log:
        status = subprocess.call(
            [folder / f"fuzz_{target}", *LIMITS, f"-max_total_time={seconds}", f"-max_len={longest}",
             f"-dict={HERE}/dictionaries/{target}.dict", f"-artifact_prefix={work}/",
             "-entropic_scale_per_exec_time=1", work / "corpus", work / "seeds"],
            stderr=log, env={**SANITIZERS, **os.environ, "TMPDIR": scratch})
    lines = (work / "log").read_text(errors="replace").splitlines()
    report = [line[:200] for line in lines if not re.match(r'#\d|\tNEW_FUNC|"', line)] if status else lines[-1:]
    print(f"{target}:", "\n".join(report), flush=True)
    return status == 0


def main(folder, *targets):
    seconds = 600
    if targets and targets[0].isdigit():
        seconds, *targets = targets
    if not set(targets) <= set(TARGETS):
        sys.exit(f"The targets are: {' '.join(TARGETS)}")
    with ThreadPoolExecutor(max(1, os.cpu_count() // 2)) as pool:
        clean = list(pool.map(lambda target: run(Path(folder), target, seconds), targets or TARGETS))
    sys.exit(not all(clean))


main(*sys.argv[1:])
