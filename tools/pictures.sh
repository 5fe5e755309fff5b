#!/usr/bin/env bash
# Takes the README's pictures again, into a folder you name (never over tracked files):
#   tools/pictures.sh /tmp/pictures
# Each picture is a window run under a virtual display (540 x 960, seed 1) on a fresh
# store (or one whose "Level" the table sets, to start further on), with the built-in
# player, stopped at the game time the table gives (the player first answers the first
# start's hero choice and closes the daily reward, about 0.7 s). Copy the
# ones you want into docs/ yourself. Needs xvfb-run and a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: tools/pictures.sh OUTPUT_FOLDER}"
case "$(realpath -m "$out")" in
  "$(realpath docs)"*) echo "pictures.sh: choose a folder outside docs/ (copy the pictures there yourself)" >&2; exit 2 ;;
esac
mkdir -p "$out"
game=build/release/limbrush
[ -x "$game" ] || { echo "pictures.sh: build first (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }

# name  game time  stored "Level" (- = fresh)  scene (- = the build's first)  what it shows
pictures=(
  "start     5.7  -  -        level 1 starting down its street"
  "action    9.4  -  -        the first action with the limb handle and its goal marker"
  "hit       9.0  -  -        the first punch landing: the bag swings, the burst"
  "park      12.7 -  -        a punch in the park"
  "win       24.6 -  -        the win panel with the reward bar and the claim buttons"
  "companion 17.0 21 -        the companion cheering as the punch frees it from its cage"
  "football  2.6  -  FootBall the kick winding up, the ball on its sweep and the shot meter"
  "minigame_witch     9.5  9  -        stirring the witch's cauldron"
  "minigame_security  9    16 -        scanning with the magnifying glass"
  "minigame_dragthrow 5.5  24 -        a body dragged to the drop zone"
  "minigame_balloon   10.5 25 -        floating away on the pumped balloon"
  "minigame_wedding   9.5  26 -        the couple facing each other at a guest"
  "minigame_archery   10.5 28 -        the arrow on the target"
  "minigame_cricket   15.4 29 -        the struck cricket ball"
  "basketball         0.95 -  BasketBall a perfect shot on its way into the basket"
  "meta_scene         3.7  -  MetaGame the right leg's handle and its goal marker on the ball"
)
for row in "${pictures[@]}"; do
  read -r name at level scene _ <<<"$row"
  store="$(mktemp -u /tmp/limbrush-pic-XXXXXX.db)"
  [ "$level" = - ] || "$game" store set Level "$level" --store "$store" >/dev/null
  start=()
  [ "$scene" = - ] || start=(--scene "$scene")
  xvfb-run -a -s "-screen 0 540x960x24" "$game" --seed 1 --store "$store" --autoplay "${start[@]}" \
    --screenshot "$out/$name.png" --at "$at" >/dev/null
  rm -f "$store" "$store-wal" "$store-shm"
  echo "$out/$name.png"
done

# The fight pictures: level 7 (the brute), its versus screen before the start (no player)
# and a blow landing with the built-in player.
fights=(
  "fight_vs 3.5 still  the versus screen: the character's portrait against the opponent's"
  "fight    7.4 player a blow lands: the hit sparks, the brute reels, its health bar"
)
for row in "${fights[@]}"; do
  read -r name at who _ <<<"$row"
  store="$(mktemp -u /tmp/limbrush-pic-XXXXXX.db)"
  "$game" --store "$store" store set Level 7 >/dev/null
  # A returning player: the hero chosen and no daily reward due, so nothing covers the versus screen.
  "$game" --store "$store" store set Player 0 >/dev/null
  "$game" --store "$store" store set DailyReward.NextRewardTime "1/1/9999 12:00:00 AM" >/dev/null
  player=()
  [ "$who" = player ] && player=(--autoplay)
  xvfb-run -a -s "-screen 0 540x960x24" "$game" --seed 1 --store "$store" "${player[@]}" \
    --screenshot "$out/$name.png" --at "$at" >/dev/null
  rm -f "$store" "$store-wal" "$store-shm"
  echo "$out/$name.png"
done

# The hurdle, shooter and power pictures: a returning player on the level, the slow built-in
# player (the log and the shot come while it waits) or the one who takes the power videos.
hurdles=(
  "hurdle_log   9   6  --autoplay-slow   the log sweeping at the punch"
  "shooter_lane 11  18 --autoplay-slow   the lane turned red in front of the net"
  "power_show   7.5 20 --autoplay-video  the power show after the claws pick-up"
)
for row in "${hurdles[@]}"; do
  read -r name at level how _ <<<"$row"
  store="$(mktemp -u /tmp/limbrush-pic-XXXXXX.db)"
  "$game" --store "$store" store set Level "$level" >/dev/null
  "$game" --store "$store" store set Player 0 >/dev/null
  "$game" --store "$store" store set DailyReward.NextRewardTime "1/1/9999 12:00:00 AM" >/dev/null
  "$game" --store "$store" store set bonuslevel 1 >/dev/null  # no bonus offer over the level
  xvfb-run -a -s "-screen 0 540x960x24" "$game" --seed 1 --store "$store" --autoplay "$how" \
    --screenshot "$out/$name.png" --at "$at" >/dev/null
  rm -f "$store" "$store-wal" "$store-shm"
  echo "$out/$name.png"
done
