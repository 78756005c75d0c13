#!/usr/bin/env python3
"""Renders the sources in assets/ into the files that the game loads.

usage: render_assets.py OUTPUT [FOLDER...]

Only what has changed is made again. With FOLDERs, only those folders of assets/ are looked at.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from functools import partial
from pathlib import Path

import pictures
import sounds

SOURCES = Path(__file__).resolve().parent.parent / "assets"
FONT = Path("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")


def copy_job(name, source):
    return name, source.read_bytes(), partial(shutil.copyfile, source)


def jobs_in(folder):
    """Yields (name, recipe, make): make(path) writes the file, which is stale once its recipe changes."""
    if folder.name == "sounds":
        yield from sounds.jobs(folder)
    for source in sorted(folder.iterdir()):
        if source.suffix == ".svg":
            yield from pictures.jobs(source, SOURCES / "common.svg")
        elif source.suffix in (".plist", ".json", ".atlas"):
            yield copy_job(source.name, source)


def collect(folders):
    jobs = {}
    for name, recipe, make in [copy_job("fonts/arial.ttf", FONT), *(j for f in folders for j in jobs_in(f))]:
        if name in jobs:
            sys.exit(f"{name} has two sources")
        jobs[name] = hashlib.sha1(recipe).hexdigest(), make
    return jobs


def render(stale, output, stamps):
    """Makes the stale files on all cores, and stamps each one that succeeds."""
    succeeded = True
    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        running = {pool.submit(make, output / name): name for name, (_, make) in stale.items()}
        for count, done in enumerate(as_completed(running), 1):
            name = running[done]
            try:
                done.result()
                stamps[name] = stale[name][0]
            except subprocess.CalledProcessError as error:
                print(f"{name}: {error}", file=sys.stderr)
                succeeded = False
            if count % 50 == 0 or count == len(stale):
                print(f"Rendered {count} of {len(stale)} pictures and sounds", flush=True)
    finally:
        pool.shutdown(cancel_futures=True)
    return succeeded


def main(output, *only):
    output = Path(output).resolve()
    (output / "fonts").mkdir(parents=True, exist_ok=True)
    ledger = output.with_suffix(".stamps")
    stamps = json.loads(ledger.read_text()) if ledger.exists() else {}
    jobs = collect([SOURCES / name for name in only] or sorted(f for f in SOURCES.iterdir() if f.is_dir()))
    if not only:
        for name in stamps.keys() - jobs.keys():
            (output / name).unlink(missing_ok=True)
            del stamps[name]
    stale = {name: job for name, job in jobs.items() if stamps.get(name) != job[0] or not (output / name).exists()}
    try:
        return 0 if render(stale, output, stamps) else 1
    finally:
        ledger.write_text(json.dumps(stamps))  # an interrupted render keeps what it has made


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if sys.argv[1:] else __doc__)
