#!/usr/bin/python3
"""Population run: N simulated players play the game headless, each with its own seed, a skill
drawn from the population file and a fresh progress store, in parallel over the machine's cores;
every run log is kept and the balance report (report.py) is written from them.

    tools/balance/simulate.py --players 50 [--levels N | --minutes M] [--population FILE]
                              [--out DIR] [--jobs J] [--seed S] [--open]
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))
import report  # noqa: E402  (the report lives next to this script)


def catalogue_length(data_dir):
    """Levels in the main scene's catalogue: normal levels, meta levels and special missions."""
    scene = json.loads((data_dir / "scenes" / "MainMenu.json").read_text())
    found = []

    def walk(node):
        if isinstance(node, dict):
            if node.get("type") == "IKControll":
                found.append(sum(len(node.get(k, [])) for k in ("levels1", "metaLevels", "specialLevels")))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(scene)
    return max(found, default=0)


def draw_skill(spread, rng):
    """A skill from the population's "skill": {"min", "max"} (uniform) or {"mean", "sd"} (normal), or a number."""
    if isinstance(spread, (int, float)):
        return float(spread)
    if "mean" in spread:
        value = rng.gauss(spread["mean"], spread.get("sd", 0.0))
    else:
        value = rng.uniform(spread.get("min", 1.0), spread.get("max", 1.0))
    return min(1.0, max(0.0, value))


def player_plan(population, players, base_seed):
    spread = population.get("skill", 1.0)
    plan = []
    for i in range(players):
        seed = base_seed + i
        plan.append({"player": i + 1, "seed": seed, "skill": round(draw_skill(spread, random.Random(seed)), 3)})
    return plan


class Progress:
    """A progress bar on standard error: players done out of all."""

    def __init__(self, total):
        self.total, self.done, self.lock = total, 0, threading.Lock()
        self.draw()

    def step(self):
        with self.lock:
            self.done += 1
            self.draw()

    def draw(self):
        width = 40
        filled = width * self.done // max(self.total, 1)
        sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {self.done}/{self.total} players")
        if self.done == self.total:
            sys.stderr.write("\n")
        sys.stderr.flush()


def run_player(binary, population_file, limit, out, entry):
    name = f"player{entry['player']:03d}"
    store, log, transcript = out / "stores" / f"{name}.db", out / "logs" / f"{name}.jsonl", out / "logs" / f"{name}.out"
    for stale in (store, Path(f"{store}-wal"), Path(f"{store}-shm")):
        stale.unlink(missing_ok=True)
    args = [str(binary), "--headless", "--autoplay-profile", str(population_file),
            "--autoplay-skill", str(entry["skill"]), "--seed", str(entry["seed"]),
            "--store", str(store), "--log", str(log)] + limit
    with open(transcript, "w") as stdout:
        status = subprocess.run(args, stdout=stdout, stderr=subprocess.PIPE, text=True).returncode
    return dict(entry, name=name, status=status, log=str(log.relative_to(out)), transcript=str(transcript.relative_to(out)))


def simulate(args):
    out = Path(args.out)
    for folder in ("logs", "stores"):
        shutil.rmtree(out / folder, ignore_errors=True)
        (out / folder).mkdir(parents=True, exist_ok=True)
    population_file = Path(args.population).resolve()
    population = json.loads(population_file.read_text())
    binary = Path(args.binary)
    if not binary.exists():
        sys.exit(f"simulate: no program at {binary} (build it first: cmake --preset release && "
                 "cmake --build --preset release --target limbrush)")
    if args.minutes:
        limit = ["--seconds", str(args.minutes * 60)]
    else:
        # The built-in player counts each visit of the open world (after every level) as a level too.
        limit = ["--levels", str(2 * (args.levels or catalogue_length(ROOT / "data")))]
    plan = player_plan(population, args.players, args.seed)
    jobs = args.jobs or len(os.sched_getaffinity(0))
    progress = Progress(len(plan))
    started = time.monotonic()

    def one(entry):
        result = run_player(binary, population_file, limit, out, entry)
        progress.step()
        return result

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = list(pool.map(one, plan))
    seconds = time.monotonic() - started
    manifest = {"population": population, "limit": limit, "jobs": jobs, "seconds": round(seconds, 2), "runs": runs}
    (out / "runs.json").write_text(json.dumps(manifest, indent=1))
    broken = [r for r in runs if r["status"] not in (0,)]
    for r in broken:
        print(f"simulate: {r['name']} (seed {r['seed']}, skill {r['skill']}) ended with status {r['status']}",
              file=sys.stderr)
    print(f"simulate: {len(runs)} players in {seconds:.1f} s on {jobs} cores")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--players", type=int, default=50)
    limit = parser.add_mutually_exclusive_group()
    limit.add_argument("--levels", type=int, help="levels each player plays (default: the whole catalogue)")
    limit.add_argument("--minutes", type=float, help="minutes of game time each player plays")
    parser.add_argument("--population", default=str(Path(__file__).resolve().parent / "population.json"))
    parser.add_argument("--out", default=str(ROOT / "build" / "balance"))
    parser.add_argument("--jobs", type=int, help="players run at once (default: the cores this process may use)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the first player (the others count up)")
    parser.add_argument("--binary", default=str(ROOT / "build" / "release" / "limbrush"))
    parser.add_argument("--open", action="store_true", help="open the report in the browser")
    args = parser.parse_args()
    if args.players < 1:
        parser.error("--players must be at least 1")
    out = simulate(args)
    page = report.write_report(out, ROOT / "data")
    print(f"simulate: report {page}")
    if args.open:
        import webbrowser
        webbrowser.open(page.as_uri())


if __name__ == "__main__":
    main()
