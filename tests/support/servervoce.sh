#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a private speech-dispatcher with espeak-ng, speaking on the sound server
# the command is given (run it inside serversuono.sh, whose null sink it then plays into).
#   servervoce.sh COMMAND...   starts speech-dispatcher on a socket in a temporary folder, runs
#                              COMMAND with SPEECHD_ADDRESS pointing at it, stops the server
# No session's speech-dispatcher is touched or started. With ABACO_CI=1 a missing or silent server
# is a failure (exit 1); elsewhere the command is skipped (exit 77).
set -euo pipefail

salta() {
  echo "servervoce: $*" >&2
  if [ "${ABACO_CI:-0}" = 1 ]; then exit 1; fi
  echo "servervoce: skipped (the test needs it only where it is installed; CI installs it)" >&2
  exit 77
}

[ $# -gt 0 ] || { echo "usage: $0 COMMAND..." >&2; exit 2; }
command -v speech-dispatcher >/dev/null || salta "speech-dispatcher is not installed"
moduli=/usr/lib/speech-dispatcher-modules
[ -x "$moduli/sd_espeak-ng" ] || salta "speech-dispatcher-espeak-ng is not installed"

cartella=$(mktemp -d "${TMPDIR:-/tmp}/abaco-voce.XXXXXX")
pid=
finisci() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$cartella"
}
trap finisci EXIT

# The machine's settings, with espeak-ng as the only module and the sound on PulseAudio (the
# private server's, through PULSE_SERVER).
mkdir -p "$cartella/conf/modules"
cp -r /etc/speech-dispatcher/. "$cartella/conf/" 2>/dev/null || true
sed -i -e '/^[[:space:]]*AddModule/d' -e '/^[[:space:]]*DefaultModule/d' -e '/^[[:space:]]*AudioOutputMethod/d' \
  "$cartella/conf/speechd.conf" 2>/dev/null || true
cat >>"$cartella/conf/speechd.conf" <<CONF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "pulse"
DefaultLanguage "it"
CONF

socket=$cartella/speechd.sock
speech-dispatcher -s -t 0 -c unix_socket -S "$socket" -P "$cartella/speechd.pid" -C "$cartella/conf" \
  -m "$moduli" -L "$cartella" </dev/null >"$cartella/server.log" 2>&1 &
pid=$!
for _ in $(seq 200); do
  [ -S "$socket" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$socket" ]; then
  tail -20 "$cartella/server.log" "$cartella"/*.log >&2 2>/dev/null || true
  salta "speech-dispatcher did not start"
fi

export SPEECHD_ADDRESS=unix_socket:$socket ABACO_VOCE_CARTELLA=$cartella
set +e
"$@"
stato=$?
set -e
if [ $stato -ne 0 ] && [ $stato -ne 77 ]; then tail -30 "$cartella"/*.log >&2 2>/dev/null || true; fi
exit $stato
