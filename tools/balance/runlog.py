"""Reads one player's run log (JSON lines from `limbrush --log`) into what the balance report
counts: level attempts (start, end, result), the coin balance over time, rewarded videos,
interstitials, reward codes paid and paid ad impressions. Python 3 standard library only."""
import json
import re

SUFFIXES = {"_Game_Start": "start", "_Game_Complete": "complete", "_Game_Fail": "fail"}
COINS = re.compile(r"^coins: [+-]?\d+ = (-?\d+)$")
REWARD = re.compile(r"^reward paid: code (\d+)$")
WORLD = "MetaLevel_Open_World"  # the open world's start reports
LEVEL_LINE = re.compile(r"^level (\d+) (\S+) (won|failed)$")
SKIP_CODE = 12  # the fail panel's skip-level video


def level_event(record):
    """("Level_3", "start") for a level report of the game-analytics service, else None."""
    if record.get("service") != "game-analytics" or record.get("call") != "progression":
        return None
    name = (record.get("progression") or [""])[0]
    for suffix, what in SUFFIXES.items():
        if name.endswith(suffix):
            return name[: -len(suffix)], what
    return None


def parameter(record, name):
    for p in record.get("parameters", []):
        if p.get("name") == name:
            return p.get("value")
    return None


class RunLog:
    def __init__(self, path):
        self.attempts = []   # {"level", "start", "end", "result": complete|fail|open, "misses", "coins"}
        self.coins = [(0.0, 0)]  # (t, balance)
        self.rewarded, self.interstitials = [], []  # (t, placement)
        self.codes = []      # (t, reward code, level)
        self.revenue = []    # (t, format, value in USD)
        self.kinds = []      # the built-in player's "level <n> <kind> won|failed" lines, in order
        self.gave_up = False
        self.end = 0.0
        with open(path) as lines:
            for line in lines:
                record = json.loads(line)
                self.end = max(self.end, record.get("t", 0.0))
                self.read(record)

    def current(self):
        return self.attempts[-1] if self.attempts else None

    def read(self, record):
        t = record.get("t", 0.0)
        if event := level_event(record):
            self.level(t, *event)
        elif record.get("kind") == "transcript":
            self.transcript(t, record.get("text", ""))
        elif record.get("service") == "event-analytics" and record.get("call") == "event":
            name = record.get("name", "")
            if name.startswith("rewarded_"):
                self.rewarded.append((t, name[len("rewarded_"):]))
            elif name.startswith("inter_"):
                self.interstitials.append((t, name[len("inter_"):]))
            elif name == "paid_ad_impression":
                self.revenue.append((t, parameter(record, "ad_format"), float(parameter(record, "value") or 0)))

    def level(self, t, level, what):
        if level == WORLD:
            return  # the open world is visited between levels, not played to an end
        if what == "start":
            self.attempts.append({"level": level, "start": t, "end": None, "result": "open", "misses": 0,
                                  "coins": self.coins[-1][1]})
        elif (attempt := self.current()) and attempt["level"] == level and attempt["result"] == "open":
            attempt["end"], attempt["result"] = t, what

    def transcript(self, t, text):
        attempt = self.current()
        if m := COINS.match(text):
            self.coins.append((t, int(m.group(1))))
        elif m := REWARD.match(text):
            self.codes.append((t, int(m.group(1)), attempt["level"] if attempt else None))
        elif (m := LEVEL_LINE.match(text)) and m.group(2) != "world":
            self.kinds.append(m.group(2))
        elif text == "autoplay: missed the goal" and attempt:
            attempt["misses"] += 1
        elif text == "autoplay: the player leaves the game":
            self.gave_up = True

    def balance(self):
        return self.coins[-1][1]
