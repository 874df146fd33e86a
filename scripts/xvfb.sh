# Sourced by the scripts that need a display: starts one Xvfb on a free display
# and stops it by its own PID when the calling shell exits, whatever the path.
# A second call while that server runs starts no other. An EXIT trap the
# caller set before still runs, after the server is stopped. Only the display
# settings are exported; the programs' other settings (a dummy audio driver
# for the tests) are for the scripts that run them to set.
start_xvfb() {
  if [ -n "${XVFB_PID:-}" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
    return 0
  fi
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
  XVFB_PID=$!
  if [ -z "${XVFB_TRAP_SET:-}" ]; then
    # The caller's trap as a command string: trap -p quotes it for eval.
    XVFB_CALLER_EXIT_TRAP=""
    local previous
    previous=$(trap -p EXIT)
    if [ -n "$previous" ]; then
      eval "set -- $previous"
      XVFB_CALLER_EXIT_TRAP=$3
    fi
    trap 'stop_xvfb; eval "$XVFB_CALLER_EXIT_TRAP"' EXIT
    XVFB_TRAP_SET=1
  fi
  local tries=0
  while [ ! -s "$displayfile" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  if [ ! -s "$displayfile" ]; then
    echo "Xvfb did not start" >&2
    rm -f "$displayfile"
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$displayfile")"
  rm -f "$displayfile"
  export SDL_VIDEODRIVER=x11 LP_NUM_THREADS=2
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
