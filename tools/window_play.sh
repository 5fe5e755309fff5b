#!/usr/bin/env bash
# Plays the first levels in the real window the way a person does, with real X
# pointer events: a virtual display (Xvfb) holds the window, xdotool moves and
# presses the mouse, and the driver looks at the screen through the display's
# framebuffer file (Xvfb -fbdir) to find the limb handle, the goal marker and the
# panel buttons. It taps the start button, presses on the handle when it appears
# (or, when the limb lies outside the view, on the far side from the goal marker:
# those actions drag from anywhere), moves it toward the goal marker in small
# steps, lets go, closes the offers over the win panel and takes the 1x coins.
# Button places come from the scene data (reference canvas scaled into the
# letterboxed game area); handles and goal markers are found by their look (white
# disc of the handle, tinted toward green near the goal; translucent green disc of
# the goal marker).
#
# Developer tool only (needs xdotool, Xvfb and python3; not used by CI).
#
#   tools/window_play.sh [--levels N] [--build DIR] [--out DIR] [--window WxH]
#
#   --levels N    levels to play from a fresh store, a returning player's (default 2)
#   --build DIR   build folder holding limbrush (default build/release)
#   --out DIR     where the store, the run log, the game's output and the
#                 snapshots go (default: a new /tmp/window-play.XXXXXX)
#   --window WxH  resize the window to WxH points before playing (the game is
#                 then letterboxed inside it)
#
# The run's transcript lines are echoed on standard output as they reach the run
# log. Exit status: 0 when every level was won and its coins were paid, 1 when
# the play failed, 2 for bad arguments or missing tools.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=2
build=build/release
out=""
window=""
usage() { awk '/^#   tools\/window_play.sh/{p=1} /^# The run/{p=0} p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --levels) levels="${2:?}"; shift 2 ;;
    --build) build="${2:?}"; shift 2 ;;
    --out) out="${2:?}"; shift 2 ;;
    --window) window="${2:?}"; shift 2 ;;
    *) usage ;;
  esac
done
[[ "$levels" =~ ^[1-9][0-9]*$ ]] || usage
[ -z "$window" ] || [[ "$window" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || usage
for tool in xdotool Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "window_play: $tool is missing (apt-get install xdotool xvfb python3)" >&2; exit 2; }
done
game="$build/limbrush"
[ -x "$game" ] || { echo "window_play: $game not built (cmake --build --preset release --target limbrush)" >&2; exit 2; }
[ -n "$out" ] || out=$(mktemp -d /tmp/window-play.XXXXXX)
mkdir -p "$out"
rm -f "$out/progress.db" "$out/progress.db-wal" "$out/progress.db-shm" "$out/run.jsonl" "$out"/*.png

xvfb_pid=""
game_pid=""
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# A screen with room around the window, so a resized window still fits.
Xvfb -displayfd 3 -screen 0 1280x1280x24 -fbdir "$out" -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "window_play: Xvfb did not start (see $out/xvfb.log)" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$out/display")"

# A returning player: the hero chosen and no daily reward due, so the start screen comes first.
"$game" --store "$out/progress.db" store set Player 0 >/dev/null
"$game" --store "$out/progress.db" store set DailyReward.NextRewardTime "1/1/9999 12:00:00 AM" >/dev/null
SDL_AUDIODRIVER=dummy "$game" --store "$out/progress.db" --log "$out/run.jsonl" \
  >"$out/game.stdout" 2>"$out/game.stderr" &
game_pid=$!
echo "window_play: display $DISPLAY, limbrush pid $game_pid, files in $out"

status=0
python3 - "$out" "$levels" "$window" "$game_pid" "data/scenes/MainMenu.json" <<'PY' || status=$?
import json, math, mmap, os, struct, subprocess, sys, time, zlib

OUT, LEVELS, RESIZE, GAME_PID, HUD_SCENE = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), sys.argv[5]
ASPECT = 9.0 / 16.0
STEP = 3               # the look at the screen samples every third pixel
DRAG_STEP = 10.0       # pixels the finger moves per step toward the goal marker
PAUSE = 0.03           # seconds between finger steps


class PlayFailed(Exception):
    pass


def game_alive():
    try:
        with open(f"/proc/{GAME_PID}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except OSError:
        return False


def wait_for(what, test, timeout, poll=0.1):
    end = time.time() + timeout
    while time.time() < end:
        if not game_alive():
            raise PlayFailed(f"the game ended while waiting for {what}")
        result = test()
        if result:
            return result
        time.sleep(poll)
    raise PlayFailed(f"no {what} within {timeout:.0f} s")


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


# ---- the run log: transcript lines, full-screen ads --------------------------------------------------------------
class RunLog:
    def __init__(self, path):
        self.path, self.pos, self.lines, self.ad_open = path, 0, [], False

    def poll(self):
        if not os.path.exists(self.path):
            return
        with open(self.path) as f:
            f.seek(self.pos)
            while True:
                line = f.readline()
                if not line.endswith("\n"):
                    break
                self.pos = f.tell()
                self.take(json.loads(line))

    def take(self, record):
        if record["kind"] == "transcript":
            self.lines.append(record["text"])
            print("transcript:", record["text"], flush=True)
        elif record["kind"] == "ads" and record.get("format") not in (None, "banner"):
            if record["event"] == "shown":
                self.ad_open = True
            elif record["event"] in ("closed", "displayFailed"):
                self.ad_open = False

    def find(self, prefix, start=0):
        self.poll()
        for i in range(start, len(self.lines)):
            if self.lines[i].startswith(prefix):
                return i
        return None


# ---- the screen: Xvfb keeps the framebuffer as an XWD file ------------------------------------------------------
class Frame:
    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def at(self, x, y):
        o = (y * self.width + x) * 4  # B, G, R, X
        d = self.data
        return d[o + 2], d[o + 1], d[o]

    def save_png(self, path):
        rows = []
        for y in range(self.height):
            row = self.data[y * self.width * 4:(y + 1) * self.width * 4]
            rgb = bytearray(self.width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))


class Screen:
    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        h = struct.unpack(">25I", self.map[:100])
        if h[11] != 32 or h[7] != 0:
            raise PlayFailed("the virtual display is not 32-bit little-endian")
        self.width, self.height, self.line = h[4], h[5], h[12]
        self.start = h[0] + h[19] * 12

    def grab(self, x, y, w, h):
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.width - x), min(h, self.height - y)
        rows = [self.map[self.start + (y + r) * self.line + x * 4: self.start + (y + r) * self.line + (x + w) * 4]
                for r in range(h)]
        return Frame(b"".join(rows), w, h)


# ---- the window and where the game sits in it --------------------------------------------------------------------
def letterbox(width, height):
    """The 9:16 game area inside a width x height window, as the window layer computes it (y from the top)."""
    if width > height * ASPECT:
        w = round(height * ASPECT)
        return (width - w) // 2, 0, w, height
    h = min(height, round(width / ASPECT))
    bottom = (height - h) // 2
    return 0, height - bottom - h, width, h


class Hud:
    """Places of the HUD's buttons in the reference canvas, from the main scene's data."""

    def __init__(self, path):
        with open(path) as f:
            scene = json.load(f)
        nodes = scene["objects"] if isinstance(scene, dict) else scene
        self.canvas = next(n for n in nodes if any(c["type"] == "CanvasScaler" for c in n.get("components", [])))
        scaler = next(c for c in self.canvas["components"] if c["type"] == "CanvasScaler")
        self.reference = scaler.get("referenceResolution", [1080, 1920])
        self.match = scaler.get("matchWidthOrHeight", 0)

    def scale(self, width, height):
        rw, rh = width / self.reference[0], height / self.reference[1]
        return math.exp((1 - self.match) * math.log(rw) + self.match * math.log(rh))

    def element(self, path, canvas_size):
        """(centre x, centre y from the bottom, width, height) of the element at this name path, canvas units."""
        left, bottom, width, height = 0.0, 0.0, canvas_size[0], canvas_size[1]
        node = self.canvas
        for name in path.split("/"):
            node = next(c for c in node.get("children", []) if c.get("name") == name)
            rt = node.get("rectTransform", {})
            amin, amax = rt.get("anchorMin", [0.5, 0.5]), rt.get("anchorMax", [0.5, 0.5])
            pivot, size = rt.get("pivot", [0.5, 0.5]), rt.get("sizeDelta", [100, 100])
            pos = rt.get("anchoredPosition", [0, 0])
            w = width * (amax[0] - amin[0]) + size[0]
            h = height * (amax[1] - amin[1]) + size[1]
            rx = left + width * (amin[0] + (amax[0] - amin[0]) * pivot[0]) + pos[0]
            ry = bottom + height * (amin[1] + (amax[1] - amin[1]) * pivot[1]) + pos[1]
            left, bottom, width, height = rx - pivot[0] * w, ry - pivot[1] * h, w, h
        return left + width / 2, bottom + height / 2, width, height

    def colour(self, path):
        node = self.canvas
        for name in path.split("/"):
            node = next(c for c in node.get("children", []) if c.get("name") == name)
        image = next(c for c in node["components"] if c["type"] == "Image")
        c = image.get("color", [1, 1, 1, 1])
        if isinstance(c, str):
            return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))
        return tuple(round(v * 255) for v in c[:3])


class Window:
    def __init__(self, hud):
        self.hud = hud
        ids = wait_for("limbrush window", lambda: subprocess.run(
            ["xdotool", "search", "--name", "^limbrush$"], capture_output=True, text=True).stdout.split(), 20)
        self.id = ids[0]
        self.refresh()

    def refresh(self):
        geometry = dict(line.split("=") for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", self.id], capture_output=True, text=True,
            check=True).stdout.split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        ax, ay, aw, ah = letterbox(self.width, self.height)
        self.area = (self.x + ax, self.y + ay, aw, ah)  # the game area on the screen, y from the top
        self.scale = self.hud.scale(aw, ah)

    def resize(self, width, height):
        xdo("windowsize", self.id, width, height)
        wait_for("the resized window", lambda: (self.refresh(), (self.width, self.height) == (width, height))[1], 5)

    def button(self, path):
        """Screen point of a HUD element's centre and a point inside its left part (clear of its label)."""
        size = (self.area[2] / self.scale, self.area[3] / self.scale)
        cx, cy, w, _ = self.hud.element(path, size)
        centre = self.to_screen(cx, cy)
        return centre, (centre[0] - round(w * 0.4 * self.scale), centre[1])

    def to_screen(self, cx, cy):
        return self.area[0] + round(cx * self.scale), self.area[1] + self.area[3] - round(cy * self.scale)


# ---- looking at the game: handle, goal marker, buttons ------------------------------------------------------------
def blobs(frame, test, top):
    """Connected groups of sampled pixels passing `test`: (count, centre x, centre y, width, height), frame pixels."""
    cells = set()
    for y in range(top, frame.height, STEP):
        for x in range(0, frame.width, STEP):
            if test(*frame.at(x, y)):
                cells.add((x // STEP, y // STEP))
    found = []
    while cells:
        seed = cells.pop()
        group, todo = [seed], [seed]
        while todo:
            cx, cy = todo.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (cx + dx, cy + dy)
                    if n in cells:
                        cells.remove(n)
                        group.append(n)
                        todo.append(n)
        xs, ys = [c[0] for c in group], [c[1] for c in group]
        found.append((len(group), (sum(xs) / len(xs)) * STEP, (sum(ys) / len(ys)) * STEP,
                      (max(xs) - min(xs) + 1) * STEP, (max(ys) - min(ys) + 1) * STEP))
    return found


def discs(found, diameter, low, high):
    """The groups shaped like a disc of this diameter, whole or partly covered (by the hint box, the screen
    edge): count within low..high of a full disc, at least 0.8 diameters across one way, 0.4 the other."""
    full = math.pi * (diameter / 2 / STEP) ** 2
    return [b for b in found if low * full <= b[0] <= high * full
            and 0.8 * diameter <= max(b[3], b[4]) <= 2 * diameter and min(b[3], b[4]) >= 0.4 * diameter]


def tinted_handle(r, g, b):  # white fading to green as the limb nears its goal
    return g >= 225 and r <= g + 6 and b <= g + 6 and abs(r - b) <= 30


def goal_marker(r, g, b):
    return g >= 110 and g - max(r, b) >= 45


class Eyes:
    """What a person sees in the game area: the limb handle, its goal marker, a button's colour."""

    def __init__(self, screen, window):
        self.screen, self.window = screen, window
        # Diameters of the limb HUD's handles and goal markers (hud/limbs: 150 and 90 reference pixels).
        self.handle_size = 150 * window.scale
        self.goal_size = 90 * window.scale
        self.top = int(window.area[3] * 0.14)   # the level and coin bars above the play field

    def frame(self):
        x, y, w, h = self.window.area
        return self.screen.grab(x, y, w, h)

    def snapshot(self, name):
        path = os.path.join(OUT, name + ".png")
        self.frame().save_png(path)
        print(f"window_play: snapshot {path}", flush=True)

    def to_screen(self, point):
        return round(self.window.area[0] + point[0]), round(self.window.area[1] + point[1])

    def handle(self, frame, near=None):
        found = discs(blobs(frame, tinted_handle, self.top), self.handle_size, 0.3, 1.5 if near is None else 2.2)
        if not found:
            return None
        pick = (lambda b: -b[0]) if near is None else (lambda b: math.hypot(b[1] - near[0], b[2] - near[1]))
        best = min(found, key=pick)
        return best[1], best[2]

    def goal(self, frame, handle):
        keep_out = self.handle_size / 2 + 6
        found = [b for b in discs(blobs(frame, goal_marker, self.top), self.goal_size, 0.35, 1.6)
                 if handle is None or math.hypot(b[1] - handle[0], b[2] - handle[1]) > keep_out]
        if not found:
            return None
        best = max(found, key=lambda b: b[0])
        return best[1], best[2]

    def shows(self, path, colour, tolerance=24):
        """True when the HUD button at this path shows in its own colour (on top and interactable)."""
        _, inside = self.window.button(path)
        frame = self.screen.grab(inside[0] - 1, inside[1] - 1, 3, 3)
        return all(abs(a - b) <= tolerance for a, b in zip(frame.at(1, 1), colour))


# ---- the finger --------------------------------------------------------------------------------------------------
class Finger:
    def __init__(self, window):
        self.window, self.at, self.down = window, (0, 0), False

    def clamp(self, point):
        x, y, w, h = self.window.area
        return min(max(round(point[0]), x + 1), x + w - 2), min(max(round(point[1]), y + 1), y + h - 2)

    def move(self, point):
        self.at = self.clamp(point)
        xdo("mousemove", *self.at)

    def press(self, point):
        self.move(point)
        time.sleep(0.05)
        xdo("mousedown", 1)
        self.down = True

    def lift(self):
        if self.down:
            xdo("mouseup", 1)
            self.down = False

    def tap(self, point):
        self.press(point)
        time.sleep(0.12)
        self.lift()


# ---- playing -----------------------------------------------------------------------------------------------------
class Player:
    BUTTONS = {
        "start": "StartGamePanal/StartButton",
        "single": "LevelCompletePanal/ClaimButtons/SingleReward",
        "offerClose": "LevelCompletePanal/SpecialRewardPanal/Close",
        "rateClose": "RateUsPanel/Close",
        "bonusClose": "BonusLevelPanel/Close",
    }

    def __init__(self):
        self.log = RunLog(os.path.join(OUT, "run.jsonl"))
        self.hud = Hud(HUD_SCENE)
        self.window = Window(self.hud)
        if RESIZE:
            self.window.resize(*map(int, RESIZE.split("x")))
        self.screen = Screen(os.path.join(OUT, "Xvfb_screen0"))
        self.eyes = Eyes(self.screen, self.window)
        self.finger = Finger(self.window)
        self.colours = {key: self.hud.colour(path) for key, path in self.BUTTONS.items() if key != "start"}
        print(f"window_play: window {self.window.width}x{self.window.height} at {self.window.x},{self.window.y}; "
              f"game area {self.window.area}, canvas scale {self.window.scale:.3f}", flush=True)

    def point(self, key):
        return self.window.button(self.BUTTONS[key])[0]

    def shows(self, key):
        return self.eyes.shows(self.BUTTONS[key], self.colours[key])

    def close_ad(self):
        """A full-screen ad: wait a moment, then press its close button (top right)."""
        if not self.log.ad_open:
            return False
        time.sleep(1.5)
        self.finger.tap(self.window.to_screen(self.window.area[2] / self.window.scale - 100, self.window.area[3] / self.window.scale - 100))
        time.sleep(0.5)
        self.log.poll()
        return True

    def play(self, level):
        start = wait_for(f"level {level} start", lambda: self.log.find(f"level start: level {level}"), 30)
        time.sleep(1.5)  # the start screen settles
        self.eyes.snapshot(f"level{level}-start")
        # The start button covers the screen under the menu buttons: tap it low in the middle.
        size = (self.window.area[2] / self.window.scale, self.window.area[3] / self.window.scale)
        cx, cy, _, height = self.hud.element(self.BUTTONS["start"], size)
        self.finger.tap(self.window.to_screen(cx, cy - height * 0.38))
        action = 0
        while self.log.find("level complete:", start) is None:
            if self.log.find("level fail:", start) is not None:
                raise PlayFailed(f"level {level} failed")
            self.close_ad()
            seen = self.wait_for_handle(start)
            if seen:
                action += 1
                self.drag(level, action, *seen)
        if action == 0:
            raise PlayFailed(f"level {level} was won without a limb handle being dragged")
        won = self.log.find("level complete:", start)
        print(f"window_play: level {level}: {self.log.lines[won]}", flush=True)
        self.claim(level, won)

    def wait_for_handle(self, start):
        """Waits until a goal marker (and the limb handle, when it is on screen) stands still; returns
        (handle or None, goal), or None when the level ended first. A handle can start off screen (the limb
        lies outside the camera's view); the goal marker alone then says that a limb waits to be dragged."""
        last, still = None, 0
        end = time.time() + 60
        while time.time() < end:
            if not game_alive():
                raise PlayFailed("the game ended")
            if self.log.find("level complete:", start) is not None or self.log.find("level fail:", start) is not None:
                return None
            frame = self.eyes.frame()
            handle = self.eyes.handle(frame)
            goal = self.eyes.goal(frame, handle)
            if goal:
                now = (handle or (-1, -1)) + goal
                still = still + 1 if last and max(abs(a - b) for a, b in zip(now, last)) <= 2 else 0
                last = now
                if still >= (3 if handle else 20):
                    return handle, goal
            else:
                last, still = None, 0
            time.sleep(0.05)
        raise PlayFailed("no limb handle appeared within 60 s")

    def drag(self, level, action, handle, goal):
        name = f"level{level}-action{action}"
        where = self.eyes.to_screen(handle) if handle else "off screen"
        print(f"window_play: {name}: handle {where}, goal marker at {self.eyes.to_screen(goal)}", flush=True)
        self.eyes.snapshot(name + "-handle")
        if handle:
            self.finger.press(self.eyes.to_screen(handle))
        else:
            # Touch down on the far side from the goal marker, at its height, and draw the limb in from there.
            w = self.window.area[2]
            self.finger.press(self.eyes.to_screen((w * (0.12 if goal[0] > w / 2 else 0.88), goal[1])))
        misses, steps, on_goal, halfway_shot = 0, 0, 0, False
        start_distance = None
        last_move = (0, 0)
        while steps < 400:
            steps += 1
            time.sleep(PAUSE)
            frame = self.eyes.frame()
            seen = self.eyes.handle(frame, near=None if handle is None else
                                    (handle[0] + last_move[0], handle[1] + last_move[1]))
            if seen and handle and math.hypot(seen[0] - handle[0] - last_move[0],
                                              seen[1] - handle[1] - last_move[1]) > self.eyes.handle_size:
                seen = None  # a jump across the screen: another white disc (a ball), not the handle
            if seen is None and handle is None:
                # Not in view yet: move toward the goal marker until the handle comes in.
                if self.eyes.goal(frame, None) is None:
                    misses += 1
                    if misses >= 4:  # the goal marker went: the limb reached it out of sight
                        break
                    continue
                if steps > 60:
                    raise PlayFailed(f"{name}: the limb handle did not come into view")
                finger = (self.finger.at[0] - self.window.area[0], self.finger.at[1] - self.window.area[1])
                self.step_finger((goal[0] - finger[0], goal[1] - finger[1]))
                continue
            if seen is None:
                misses += 1
                if misses >= 4:  # the limb reached its goal: the handle is gone
                    break
                continue
            misses, handle = 0, seen
            goal = self.eyes.goal(frame, handle) or goal
            error = (goal[0] - handle[0], goal[1] - handle[1])
            length = math.hypot(*error)
            start_distance = start_distance or length
            if not halfway_shot and length < start_distance / 2:
                self.eyes.snapshot(name + "-drag")
                halfway_shot = True
            if length < 3:
                on_goal += 1
                if on_goal > 60:
                    raise PlayFailed(f"{name}: the handle sits on its goal marker and the action does not complete")
                last_move = (0, 0)
                continue
            on_goal = 0
            last_move = self.step_finger(error)
        else:
            raise PlayFailed(f"{name}: the handle never reached its goal marker")
        self.finger.lift()
        print(f"window_play: {name}: done after {steps} finger steps", flush=True)
        time.sleep(0.3)
        self.eyes.snapshot(name + "-done")

    def step_finger(self, error):
        """Moves the finger at most DRAG_STEP pixels along `error`; returns the move."""
        length = math.hypot(*error)
        k = min(length, DRAG_STEP) / length if length else 0
        move = (error[0] * k, error[1] * k)
        self.finger.move((self.finger.at[0] + move[0], self.finger.at[1] + move[1]))
        return move

    def claim(self, level, won):
        """On the win panel: close offers over it, then take the 1x coins."""
        time.sleep(0.5)
        self.eyes.snapshot(f"level{level}-win")

        def press_next():
            if self.close_ad():
                return False
            for key in ("offerClose", "rateClose"):
                if self.shows(key):
                    print(f"window_play: level {level}: closing {self.BUTTONS[key]}", flush=True)
                    self.finger.tap(self.point(key))
                    time.sleep(0.5)
                    return False
            if self.shows("single"):
                self.finger.tap(self.point("single"))
                return True
            return False

        wait_for(f"the 1x button of level {level}", press_next, 30, poll=0.2)
        paid = wait_for(f"the coins of level {level}", lambda: self.log.find("coins: +", won), 15)
        print(f"window_play: level {level}: {self.log.lines[paid]}", flush=True)
        time.sleep(1.0)
        self.eyes.snapshot(f"level{level}-claimed")
        if self.shows("bonusClose"):
            self.finger.tap(self.point("bonusClose"))


try:
    player = Player()
    for n in range(1, LEVELS + 1):
        player.play(n)
    print(f"window_play: {LEVELS} level(s) won with the mouse, coins paid", flush=True)
except PlayFailed as e:
    print(f"window_play: FAILED: {e}", flush=True)
    try:
        player.eyes.snapshot("failed")
    except Exception:
        pass
    sys.exit(1)
PY
if [ "$status" -ne 0 ]; then
  echo "window_play: game stderr (last lines):" >&2
  tail -n 15 "$out/game.stderr" >&2 || true
fi
exit "$status"
