# Sourced by the scripts that need a display: starts one Xvfb on a free display
# and stops it by its own PID when the calling shell exits, whatever the path.
start_xvfb() {
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
  XVFB_PID=$!
  trap 'stop_xvfb' EXIT
  local tries=0
  while [ ! -s "$displayfile" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  if [ ! -s "$displayfile" ]; then
    echo "Xvfb did not start" >&2
    rm -f "$displayfile"
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$displayfile")"
  rm -f "$displayfile"
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
