#!/usr/bin/python3
"""Check of the population run (registered with ctest): 3 players x 3 levels through simulate.py,
then the report's funnel and coin curve are counted again straight from the run logs and the
players' summaries, and every figure must be there and name its number of players; the prices
read from scene data are checked on a small data folder.

    tools/balance/test_simulate.py BINARY
"""
import csv
import json
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIGURES = ["funnel", "time_per_level", "coins", "ads", "reward_codes", "revenue"]


def recount(out):
    """Per level from the raw logs: players started, players completed, failed attempts; and per
    player the coins held at each level's first start and at the end."""
    started, completed, failed = defaultdict(set), defaultdict(set), defaultdict(int)
    coins_at, final = {}, {}
    for log in sorted((out / "logs").glob("*.jsonl")):
        balance = 0
        for line in log.read_text().splitlines():
            r = json.loads(line)
            if r.get("kind") == "transcript" and r["text"].startswith("coins: "):
                balance = int(r["text"].rsplit(" = ", 1)[1])
            if r.get("service") != "game-analytics" or r.get("call") != "progression":
                continue
            name = r["progression"][0]
            for suffix, status in (("_Game_Start", "Start"), ("_Game_Complete", "Complete"), ("_Game_Fail", "Fail")):
                if name.endswith(suffix) and r["status"] == status:
                    level = name[: -len(suffix)]
                    if status == "Start":
                        coins_at.setdefault((log.stem, level), balance)
                        started[level].add(log.stem)
                    elif status == "Complete":
                        completed[level].add(log.stem)
                    else:
                        failed[level] += 1
        final[log.stem] = balance
    return started, completed, failed, coins_at, final


def check_prices():
    """The prices the report reads from scene data, and the level a median player affords each at."""
    sys.path.insert(0, str(HERE))
    import pandas as pd
    import report
    with tempfile.TemporaryDirectory() as tmp:
        data = Path(tmp)
        (data / "scenes").mkdir()
        (data / "prefabs" / "world").mkdir(parents=True)
        (data / "scenes" / "Menu.json").write_text(json.dumps({"components": [
            {"type": "PlayerSelection", "charactersNew": [{"price": 0}, {"name": "racer", "price": 500}, {"price": -1}]},
            {"type": "FortuneWheel", "coinsTurn": True, "cost": 300}]}))
        (data / "prefabs" / "world" / "Hub.json").write_text(json.dumps({"children": [{"components": [
            {"type": "MetaGamePoint", "characterIndex": -1, "levelName": "golf", "totalPrice": 2000}]}]}))
        found = report.prices(data)
        assert sorted(zip(found["what"], found["price"])) == [
            ("character", 500), ("wheel spin", 300), ("world area", 2000)], found
        curve = pd.DataFrame({"level": ["Level_1", "Level_2", "Level_3"], "median": [0, 400, 900],
                              "mean minute": [0.0, 0.5, 1.0]})
        afford = report.affordability(curve, found).set_index("name")["typical player affords it at"]
        assert afford["racer"] == "Level_3" and afford["spin"] == "Level_2", afford
        assert afford["golf"] == "not within the run", afford


def main():
    check_prices()
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp)
        subprocess.run([sys.executable, str(HERE / "simulate.py"), "--players", "3", "--levels", "3", "--out", tmp,
                        "--binary", binary], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started, completed, failed, coins_at, final = recount(out)
        funnel = list(csv.DictReader(open(out / "report" / "funnel.csv")))
        assert [row["level"] for row in funnel] == ["Level_1", "Level_2", "Level_3", "Level_4"], funnel
        for row in funnel:
            level = row["level"]
            assert int(row["started"]) == len(started[level]), row
            assert int(row["completed"]) == len(completed[level]), row
            assert int(row["failed"]) == failed[level], row
        assert all(int(row["completed"]) == 3 for row in funnel[:3]), funnel

        curve = {row["level"]: float(row["median"]) for row in csv.DictReader(open(out / "report" / "coins.csv"))}
        for level, median in curve.items():
            held = sorted(coins_at[(p, level)] for p in started[level])
            assert median == held[len(held) // 2], (level, median, held)
        for player in csv.DictReader(open(out / "report" / "players.csv")):
            summary = (out / "logs" / f"{player['player']}.out").read_text()
            assert f"failed, {player['coins']} coins" in summary, (player, summary[-200:])
            assert int(player["coins"]) == final[player["player"]], player

        page = (out / "report" / "index.html").read_text()
        for figure in FIGURES:
            assert (out / "report" / f"{figure}.png").stat().st_size > 1000, figure
            assert f"src='{figure}.png'" in page, figure
        assert page.count("(3 players)") >= len(FIGURES), "every figure names its number of players"
    print("population run: funnel, coin curve and figures agree with the run logs")


if __name__ == "__main__":
    main()
