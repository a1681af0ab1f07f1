#!/usr/bin/env bash
# Drives the real program: started as its own process under Xvfb (with the window manager of
# scripts/run) in a temporary drive folder, the licence typed with xdotool, the main window awaited
# and captured as a PNG, the program closed from its FILE menu with Alt+F as soon as the main window
# shows (it has the keyboard focus at start); then the organization's folders and files and the
# stamped LAST_IN are checked.
#   startup_e2e.sh PROGRAM ARTIFACT_FOLDER
set -uo pipefail
program="$1"
artifacts="$2"
here="$(cd "$(dirname "$0")" && pwd)"

for tool in Xvfb openbox xdotool import python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

drive="$(mktemp -d)"
mkdir -p "$artifacts"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$drive"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/failure.png" 2>/dev/null
  exit 1
}

# A display of our own.
exec 6> "$drive/display"
Xvfb -displayfd 6 -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$drive/display" ] && break
  sleep 0.1
done
[ -s "$drive/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$drive/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

# Waits for a window whose title matches $1; prints its id.
await_window() {
  local id=""
  for _ in $(seq 1 300); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for the program to end by itself.
await_exit() {
  for _ in $(seq 1 300); do
    kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; app_pid=""; return 0; }
    sleep 0.1
  done
  return 1
}

# One run of the program: licence, main window, optional screenshot, FILE > EXIT.
run_once() {
  local shot="$1"
  (cd "$drive" && exec "$program") >"$drive/program.log" 2>&1 &
  app_pid=$!

  local lic
  lic="$(await_window "SELECT THE ORGANIZATION")" || fail "the organization window did not appear"
  xdotool windowfocus --sync "$lic" 2>/dev/null || xdotool windowfocus "$lic"
  sleep 0.3
  xdotool type --delay 60 "12345"
  xdotool key Tab space

  local main
  main="$(await_window "GAMBLING RECORDS & REPORTS  for 12345")" || fail "the main window did not appear"
  sleep 1
  if [ -n "$shot" ]; then
    import -window root "$shot" || fail "no screenshot"
  fi
  # No focusing by hand: the main window has the keyboard at start.
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  await_exit || fail "the program did not end after FILE > EXIT"
}

run_once ""
data="$drive/ZIRIVIRO/12345"
for folder in "$data" "$drive/ZIRIVIRO/BackUp12345" "$drive/ZIRIVIRO/For-DOR-eFiling-12345" \
              "$drive/ZIRIVIRO/For-GCB-eFiling-12345"; do
  [ -d "$folder" ] || fail "missing folder $folder"
done
[ ! -e "$drive/ZIRIVIRO/For-AUDIT-12345" ] || fail "the audit folder was made at start-up"
files=$(find "$data" -maxdepth 1 -type f | wc -l)
[ "$files" -eq 34 ] || fail "the data folder holds $files files, not 34"

# An old last-use date, then a second run must stamp today.
python3 "$here/flagnote.py" "$data/FlagNote.dbf" 19990101
run_once "$artifacts/main-window.png"
read -r last_in records < <(python3 "$here/flagnote.py" "$data/FlagNote.dbf")
[ "$records" = "1" ] || fail "FLAGNOTE holds $records records"
[ "$last_in" = "$(date +%Y%m%d)" ] || fail "LAST_IN is $last_in, not today"
[ -s "$artifacts/main-window.png" ] || fail "no screenshot kept"
echo "PASS: main window captured in $artifacts/main-window.png"
