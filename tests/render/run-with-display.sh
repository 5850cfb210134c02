#!/bin/sh
# Runs a window program on the real display when there is one, else inside a virtual X server.
# The virtual screen is taller than the 1280-pixel portrait window so no part of it is off-screen.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x1400x24" "$@"
fi
exec "$@"
