#!/usr/bin/python3
"""The balance report: from the run logs of a population run (simulate.py), an HTML page with
plots of the level funnel, time per level, coins against the game's prices, ads per session and
per minute, reward codes paid and ad revenue. Every figure names the number of players it is
over. Needs pandas and matplotlib (the distribution's python3-pandas, python3-matplotlib).

    tools/balance/report.py [OUT]     # OUT: the population run's folder (default build/balance)
"""
import html
import json
import re
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import pandas as pd  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
from runlog import SKIP_CODE, RunLog  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]


def level_order(name):
    """Normal levels by number first, then the other modes' levels by name and number."""
    m = re.match(r"^(.*?)_(\d+)$", name)
    return (0 if m and m.group(1) == "Level" else 1, m.group(1) if m else name, int(m.group(2)) if m else 0)


def reward_code_names(root):
    text = (root / "shell" / "RewardCode.h").read_text()
    return {int(v): n for n, v in re.findall(r"^\s*(\w+) = (\d+),", text, re.M)}


def prices(data_dir):
    """Coin prices in the game's data: characters of the selection screen, world points, wheel spins."""
    found = []

    def walk(node, where):
        if isinstance(node, dict):
            kind = node.get("type")
            if kind == "PlayerSelection":
                for i, entry in enumerate(node.get("charactersNew", [])):
                    if isinstance(entry.get("price"), int) and entry["price"] > 0:
                        found.append(("character", entry.get("name") or f"character {i}", entry["price"], where))
            elif kind == "MetaGamePoint" and isinstance(node.get("totalPrice"), int) and node["totalPrice"] > 0:
                what = "world character" if node.get("characterIndex", -1) != -1 else "world area"
                found.append((what, node.get("levelName") or what, node["totalPrice"], where))
            elif kind == "FortuneWheel" and node.get("coinsTurn") and isinstance(node.get("cost"), int):
                found.append(("wheel spin", "spin", node["cost"], where))
            for value in node.values():
                walk(value, where)
        elif isinstance(node, list):
            for value in node:
                walk(value, where)

    for path in sorted(list((data_dir / "scenes").glob("*.json")) + list((data_dir / "prefabs").rglob("*.json"))):
        try:
            walk(json.loads(path.read_text()), str(path.relative_to(data_dir)))
        except (OSError, json.JSONDecodeError):
            continue
    return pd.DataFrame(found, columns=["what", "name", "price", "file"])


def read_runs(out):
    manifest = json.loads((out / "runs.json").read_text())
    attempts, coins, players, codes, ads, revenue = [], [], [], [], [], []
    for run in manifest["runs"]:
        log = RunLog(out / run["log"])
        ended = [a for a in log.attempts if a["result"] != "open"]
        kinds = dict(zip(map(id, ended), log.kinds))
        for i, a in enumerate(log.attempts):
            last = i == len(log.attempts) - 1
            attempts.append(dict(a, player=run["name"], kind=kinds.get(id(a), ""), seconds=(a["end"] or 0) - a["start"],
                                 gave_up=last and log.gave_up))
        coins += [{"player": run["name"], "t": t, "coins": c} for t, c in log.coins]
        codes += [{"player": run["name"], "code": c, "level": lv} for _, c, lv in log.codes]
        ads += [{"player": run["name"], "type": "rewarded", "placement": p} for _, p in log.rewarded]
        ads += [{"player": run["name"], "type": "interstitial", "placement": p} for _, p in log.interstitials]
        revenue += [{"player": run["name"], "format": f, "usd": v} for _, f, v in log.revenue]
        players.append({"player": run["name"], "seed": run["seed"], "skill": run["skill"], "status": run["status"],
                        "minutes": log.end / 60, "won": sum(a["result"] == "complete" for a in log.attempts),
                        "failed": sum(a["result"] == "fail" for a in log.attempts),
                        "misses": sum(a["misses"] for a in log.attempts), "coins": log.balance(),
                        "rewarded": len(log.rewarded), "interstitials": len(log.interstitials),
                        "usd": sum(v for _, _, v in log.revenue), "gave_up": log.gave_up})
    return manifest, {
        "attempts": pd.DataFrame(attempts, columns=["player", "level", "start", "end", "result", "misses", "coins", "kind", "seconds",
                                     "gave_up"]),
        "coins": pd.DataFrame(coins, columns=["player", "t", "coins"]),
        "players": pd.DataFrame(players, columns=["player", "seed", "skill", "status", "minutes", "won", "failed", "misses", "coins",
                                   "rewarded", "interstitials", "usd", "gave_up"]),
        "codes": pd.DataFrame(codes, columns=["player", "code", "level"]),
        "ads": pd.DataFrame(ads, columns=["player", "type", "placement"]),
        "revenue": pd.DataFrame(revenue, columns=["player", "format", "usd"]),
    }


def funnel(t):
    """Per level: players who started it, attempts, players who completed it, failed attempts,
    skips by video, players who left the game there and runs that stopped there at their limit."""
    a, codes = t["attempts"], t["codes"]
    levels = sorted(a["level"].unique(), key=level_order)
    last = a.groupby("player").tail(1)
    rows = []
    for level in levels:
        at = a[a["level"] == level]
        rows.append({
            "level": level,
            "kind": next((k for k in at["kind"] if k), ""),
            "started": at["player"].nunique(),
            "attempts": len(at),
            "completed": at[at["result"] == "complete"]["player"].nunique(),
            "failed": int((at["result"] == "fail").sum()),
            "skipped": codes[(codes["code"] == SKIP_CODE) & (codes["level"] == level)]["player"].nunique(),
            "gave up": int(last[(last["level"] == level) & last["gave_up"]].shape[0]),
            "run ended": int(last[(last["level"] == level) & ~last["gave_up"]].shape[0]),
            "misses": int(at["misses"].sum()),
        })
    return pd.DataFrame(rows, columns=["level", "kind", "started", "attempts", "completed", "failed", "skipped",
                                       "gave up", "run ended", "misses"])


def coin_curve(t):
    """The coins players hold when they first start each level: quartiles over the players who got there."""
    first = t["attempts"].drop_duplicates(["player", "level"])
    rows = []
    for level, group in first.groupby("level"):
        q = group["coins"].quantile([0.25, 0.5, 0.75])
        rows.append({"level": level, "players": len(group), "q25": q[0.25], "median": q[0.5], "q75": q[0.75],
                     "mean minute": group["start"].mean() / 60})
    curve = pd.DataFrame(rows, columns=["level", "players", "q25", "median", "q75", "mean minute"])
    return curve.sort_values("level", key=lambda s: s.map(level_order)).reset_index(drop=True)


def affordability(curve, price_table):
    rows = []
    for _, p in price_table.iterrows():
        reach = curve[curve["median"] >= p["price"]]
        rows.append({"what": p["what"], "name": p["name"], "price": p["price"],
                     "typical player affords it at": reach.iloc[0]["level"] if len(reach) else "not within the run",
                     "minute": round(reach.iloc[0]["mean minute"], 1) if len(reach) else ""})
    return pd.DataFrame(rows, columns=["what", "name", "price", "typical player affords it at", "minute"])


class Figures:
    def __init__(self, folder, players):
        self.folder, self.players, self.names = folder, players, []

    def save(self, fig, name, title):
        fig.suptitle(f"{title} ({self.players} players)")
        fig.tight_layout()
        fig.savefig(self.folder / f"{name}.png", dpi=90)
        plt.close(fig)
        self.names.append((name, title))


def plot_funnel(figs, table):
    fig, ax = plt.subplots(figsize=(10, 4.5))
    x = range(len(table))
    for offset, column in zip((-0.3, -0.1, 0.1, 0.3), ("started", "completed", "failed", "gave up")):
        ax.bar([i + offset for i in x], table[column], width=0.2, label=column)
    skipped = table[table["skipped"] > 0]
    if len(skipped):
        ax.plot(list(skipped.index), skipped["skipped"], "k^", label="skipped by video")
    ax.set_xticks(list(x), table["level"], rotation=45, ha="right")
    ax.set_ylabel("players (failed: attempts)")
    ax.legend()
    figs.save(fig, "funnel", "Level funnel")


def plot_times(figs, t, order):
    ended = t["attempts"][t["attempts"]["result"] != "open"]
    fig, ax = plt.subplots(figsize=(10, 4))
    data = [ended[ended["level"] == lv]["seconds"] for lv in order]
    if any(len(d) for d in data):
        ax.boxplot([d if len(d) else [float("nan")] for d in data], labels=order)  # no end panel yet: no box
    ax.set_ylabel("seconds from level start to its end panel")
    plt.setp(ax.get_xticklabels(), rotation=45, ha="right")
    figs.save(fig, "time_per_level", "Time per level")


def plot_coins(figs, curve, price_table):
    fig, ax = plt.subplots(figsize=(10, 4.5))
    x = range(len(curve))
    ax.fill_between(list(x), curve["q25"], curve["q75"], alpha=0.3, label="middle half of the players")
    ax.plot(list(x), curve["median"], "o-", label="median player")
    for _, p in price_table.iterrows():
        ax.axhline(p["price"], linestyle="--", linewidth=1)
        ax.annotate(f"{p['what']}: {p['name']} ({p['price']})", (0, p["price"]), fontsize=8, va="bottom")
    if price_table.empty:
        ax.text(0.01, 0.95, "no coin prices in the game's data yet (characters, world points, wheel spins)",
                transform=ax.transAxes, fontsize=9, va="top")
    ax.set_xticks(list(x), curve["level"], rotation=45, ha="right")
    ax.set_ylabel("coins held when the level starts")
    ax.legend(loc="lower right")
    figs.save(fig, "coins", "Coins over levels against the prices")


def plot_ads(figs, t):
    p = t["players"]
    minutes = p["minutes"].clip(lower=1e-9)
    fig, (left, right) = plt.subplots(1, 2, figsize=(10, 4))
    per_session = [p["rewarded"].mean(), p["interstitials"].mean()]
    per_minute = [(p["rewarded"] / minutes).mean(), (p["interstitials"] / minutes).mean()]
    left.bar(["rewarded", "interstitial"], per_session, color=["tab:green", "tab:orange"])
    left.set_title("per session (mean)")
    right.bar(["rewarded", "interstitial"], per_minute, color=["tab:green", "tab:orange"])
    right.set_title("per minute of play (mean)")
    figs.save(fig, "ads", "Rewarded videos and interstitials")


def plot_codes(figs, t, names):
    counts = t["codes"]["code"].value_counts().sort_index()
    fig, ax = plt.subplots(figsize=(10, 3.5))
    labels = [f"{c} {names.get(c, '')}" for c in counts.index]
    ax.bar(labels, counts.values)
    ax.set_ylabel("rewards paid")
    plt.setp(ax.get_xticklabels(), rotation=30, ha="right")
    figs.save(fig, "reward_codes", "Reward codes paid")


def plot_revenue(figs, t):
    fig, (left, right) = plt.subplots(1, 2, figsize=(10, 4))
    by_format = t["revenue"].groupby("format")["usd"].sum()
    left.bar(by_format.index, by_format.values)
    left.set_ylabel("USD, all players")
    left.set_title("by ad format")
    right.hist(t["players"]["usd"], bins=15)
    right.set_xlabel("USD per player")
    right.set_title("per player")
    figs.save(fig, "revenue", "Revenue from paid impressions")


def overview(figs):
    """All figures on one picture (overview.png), the report at a glance."""
    fig, axes = plt.subplots(3, 2, figsize=(16, 14))
    for ax, (name, _) in zip(axes.flat, figs.names):
        ax.imshow(plt.imread(figs.folder / f"{name}.png"))
        ax.axis("off")
    fig.tight_layout()
    fig.savefig(figs.folder / "overview.png", dpi=70)
    plt.close(fig)


def ads_by_placement(t):
    """Rewarded videos and interstitials per placement: in all, per session and per minute of play."""
    n, minutes = len(t["players"]), t["players"]["minutes"].sum()
    counts = t["ads"].groupby(["type", "placement"]).size().rename("shown").reset_index()
    counts["per session"] = counts["shown"] / max(n, 1)
    counts["per minute"] = counts["shown"] / max(minutes, 1e-9)
    return counts


def write_report(out, data_dir=ROOT / "data"):
    out = Path(out)
    manifest, t = read_runs(out)
    page_dir = out / "report"
    page_dir.mkdir(parents=True, exist_ok=True)
    n = len(t["players"])
    table, curve, price_table = funnel(t), coin_curve(t), prices(Path(data_dir))
    afford = affordability(curve, price_table)
    table.to_csv(page_dir / "funnel.csv", index=False)
    curve.to_csv(page_dir / "coins.csv", index=False)
    t["players"].to_csv(page_dir / "players.csv", index=False)
    figs = Figures(page_dir, n)
    plot_funnel(figs, table)
    plot_times(figs, t, list(table["level"]))
    plot_coins(figs, curve, price_table)
    plot_ads(figs, t)
    plot_codes(figs, t, reward_code_names(ROOT))
    plot_revenue(figs, t)
    overview(figs)
    page = page_dir / "index.html"
    page.write_text(render(manifest, t, table, curve, afford, figs))
    return page


def render(manifest, t, table, curve, afford, figs):
    p = t["players"]
    n = len(p)
    minutes = p["minutes"].sum()
    summary = (f"{n} players, limit {' '.join(manifest['limit'])}, skills {p['skill'].min():.2f}–{p['skill'].max():.2f}"
               f" (median {p['skill'].median():.2f}); {minutes:.0f} minutes of play in all; "
               f"revenue {p['usd'].sum():.3f} USD ({p['usd'].sum() / max(minutes, 1e-9):.4f} per minute); "
               f"{int(p['gave_up'].sum())} players left the game; {int((p['status'] != 0).sum())} runs ended "
               f"with a non-zero status; simulated in {manifest['seconds']} s on {manifest['jobs']} cores.")
    parts = [f"<h1>Balance report</h1><p>{html.escape(summary)}</p>",
             "<p>Levels a player reached count as started (the start report comes when the level loads); a player "
             "who leaves after a win leaves at the next level's start panel.</p>"]
    tables = {"funnel": ("Level funnel", table), "coins": ("Coins when players start each level", curve),
              "ads": ("Ads per placement", ads_by_placement(t))}
    for name, title in figs.names:
        parts.append(f"<h2>{html.escape(title)} ({n} players)</h2><img src='{name}.png' alt='{html.escape(title)}'>")
        if name in tables:
            parts.append(tables[name][1].to_html(index=False, float_format=lambda v: f"{v:.2f}"))
        if name == "coins":
            parts.append(f"<h3>When can a typical player afford each price ({n} players)</h3>")
            parts.append(afford.to_html(index=False) if len(afford) else
                         "<p>The game's data holds no coin prices yet (character selection, world points, wheel).</p>")
    parts.append(f"<h2>Players ({n})</h2>" + p.to_html(index=False, float_format=lambda v: f"{v:.3f}"))
    style = "body{font-family:sans-serif;max-width:1000px;margin:auto}table{border-collapse:collapse;font-size:12px}" \
            "td,th{border:1px solid #ccc;padding:2px 6px}img{max-width:100%}"
    return f"<!doctype html><html><head><meta charset='utf-8'><title>Balance report</title><style>{style}</style>" \
           f"</head><body>{''.join(parts)}</body></html>\n"


if __name__ == "__main__":
    print(write_report(Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "balance"))
