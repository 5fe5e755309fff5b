#!/usr/bin/env bash
# Generates the game's sound effects into data/sounds with sox: short mono 16-bit
# 22050 Hz WAVs, the same bytes on every run (-R: fixed noise seed; -D: no dither).
# Run it again after changing a recipe and commit the WAVs.
set -euo pipefail
cd "$(dirname "$0")/.."
out=data/sounds
mkdir -p "$out"

GLOBAL=(-V1 -R -D)
WAV=(-r 22050 -c 1 -b 16)           # the written files
LAYER="sox -V1 -R -D -r 22050 -c 1"  # a layer piped between sox runs

# make NAME EFFECTS...: one synthesised sound.
make() {
  local name=$1
  shift
  sox "${GLOBAL[@]}" -n "${WAV[@]}" "$out/$name.wav" "$@"
}

# mix NAME "SYNTH A" "SYNTH B": two synthesised layers sounding together.
mix() {
  sox "${GLOBAL[@]}" -m "|$LAYER -n -p $2" "|$LAYER -n -p $3" "${WAV[@]}" "$out/$1.wav" norm -3
}

# notes NAME SECONDS FREQ...: a short tune of fading notes, one after another.
notes() {
  local name=$1 length=$2
  shift 2
  local parts=()
  for f in "$@"; do parts+=("|$LAYER -n -p synth $length sine $f fade h 0.005 $length $length"); done
  sox "${GLOBAL[@]}" "${parts[@]}" "${WAV[@]}" "$out/$name.wav" norm -3
}

make footstep synth 0.09 brownnoise lowpass 500 fade q 0.005 0.09 0.07 norm -6
mix punch "synth 0.14 noise lowpass 1200 fade q 0.002 0.14 0.12" "synth 0.14 sine 110:55 fade q 0.002 0.14 0.1"
make kick synth 0.22 sine 160:40 fade q 0.002 0.22 0.18 norm -3
make jump synth 0.25 sine 280:760 fade q 0.01 0.25 0.08 norm -6
notes win 0.14 523 659 784 1047
make fail synth 0.6 square 420:150 lowpass 1800 fade q 0.01 0.6 0.25 norm -8
make click synth 0.03 sine 1600 fade q 0.001 0.03 0.025 norm -6
notes coin 0.12 988 1319
make whoosh synth 0.35 pinknoise bandpass 1200 1.5 fade q 0.12 0.35 0.2 norm -8
# The ball games' sounds (AudioManager names them by these files).
mix FootBallHitSound "synth 0.2 sine 180:50 fade q 0.002 0.2 0.16" "synth 0.2 noise lowpass 900 fade q 0.002 0.2 0.18"
make FootBallCrowdSound synth 1.2 pinknoise bandpass 900 0.8 tremolo 7 60 fade q 0.15 1.2 0.5 norm -6
make AwwSound synth 0.9 sawtooth 330:180 lowpass 900 tremolo 5 30 fade q 0.05 0.9 0.4 norm -8
notes ShortWin 0.1 784 1047
notes GameEndMusic 0.2 523 659 784 659 784 1047
# Knock-out cries of the opponents, two of each voice (taken in turn).
make ko_male1 synth 0.45 sawtooth 220:90 lowpass 900 fade q 0.01 0.45 0.3 norm -6
make ko_male2 synth 0.5 sawtooth 180:70 lowpass 800 tremolo 9 60 fade q 0.01 0.5 0.35 norm -6
make ko_female1 synth 0.45 sawtooth 520:260 lowpass 1800 fade q 0.01 0.45 0.3 norm -6
make ko_female2 synth 0.5 sawtooth 600:300 lowpass 2000 tremolo 8 60 fade q 0.01 0.5 0.35 norm -6
make pump synth 0.4 pinknoise bandpass 700 1.2 fade q 0.05 0.4 0.15 norm -8
make scan synth 0.3 sine 1200:1800 fade q 0.01 0.3 0.1 norm -10
make bubble synth 0.5 sine 200:420 tremolo 12 80 fade q 0.02 0.5 0.2 norm -8
# Golf, bowling: the club's tick, the ball rumbling down the lane, the pins' clatter.
mix golf_hit "synth 0.09 square 1400:500 lowpass 3000 fade q 0.001 0.09 0.08" "synth 0.09 noise highpass 2000 fade q 0.001 0.09 0.06"
make ball_roll synth 1.4 brownnoise lowpass 260 tremolo 11 40 fade q 0.1 1.4 0.4 norm -4
mix pin_strike "synth 0.5 noise bandpass 2600 0.9 tremolo 23 70 fade q 0.002 0.5 0.4" "synth 0.5 sine 300:90 fade q 0.002 0.5 0.35"
