#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a private sound server whose only output is a null sink, so that what
# plays there can be recorded from the sink's monitor (parec -d @DEFAULT_MONITOR@).
#   serversuono.sh [--pipewire] COMMAND...   starts the server (PulseAudio, or PipeWire with its
#                                            PulseAudio service and WirePlumber), runs COMMAND with
#                                            PULSE_SERVER pointing at it, stops the server
#   serversuono.sh --ferma | --avvia         from inside COMMAND: stops the server, starts it again
# Everything lives in a temporary folder: no autospawn, no session bus or server of the machine's
# is touched, and it works as root. With ABACO_CI=1 a server that is missing or does not start is
# a failure (exit 1); elsewhere the command is skipped (exit 77).
set -euo pipefail

salta() {
  echo "serversuono: $*" >&2
  if [ "${ABACO_CI:-0}" = 1 ]; then exit 1; fi
  echo "serversuono: skipped (the test needs it only where it is installed; CI installs it)" >&2
  exit 77
}

# Starts the server's processes in the background, their ids in $cartella/pid.
avvia() {
  local cartella=$ABACO_SUONO_CARTELLA
  case $ABACO_SUONO_SERVER in
    pulseaudio)
      pulseaudio -n -F "$cartella/default.pa" --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --log-target=file:"$cartella/server.log" </dev/null >/dev/null 2>&1 &
      echo $! >>"$cartella/pid"
      ;;
    pipewire)
      pipewire </dev/null >>"$cartella/server.log" 2>&1 &
      echo $! >>"$cartella/pid"
      wireplumber </dev/null >>"$cartella/server.log" 2>&1 &
      echo $! >>"$cartella/pid"
      pipewire-pulse </dev/null >>"$cartella/server.log" 2>&1 &
      echo $! >>"$cartella/pid"
      ;;
  esac
  local i
  for i in $(seq 300); do
    if pactl info >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  if [ "$ABACO_SUONO_SERVER" = pipewire ]; then
    pactl load-module module-null-sink sink_name=abaco_prova rate=48000 channels=2 format=s16le >/dev/null
  fi
  for i in $(seq 300); do
    if pactl list short sinks 2>/dev/null | grep -q abaco_prova && pactl set-default-sink abaco_prova 2>/dev/null &&
      pactl info 2>/dev/null | grep -q '^Default Sink: abaco_prova$'; then
      return 0
    fi
    sleep 0.1
  done
  tail -20 "$cartella/server.log" >&2 || true
  return 1
}

ferma() {
  local cartella=$ABACO_SUONO_CARTELLA pid
  [ -f "$cartella/pid" ] || return 0
  while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$cartella/pid"
  while read -r pid; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
  done <"$cartella/pid"
  rm -f "$cartella/pid"
}

case ${1:-} in
  --ferma) ferma; exit 0 ;;
  --avvia) avvia; exit ;;
esac

server=pulseaudio
if [ "${1:-}" = --pipewire ]; then
  server=pipewire
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--pipewire] COMMAND... | --ferma | --avvia" >&2; exit 2; }

case $server in
  pulseaudio) needed=(pulseaudio pactl parec) ;;
  pipewire) needed=(pipewire wireplumber pipewire-pulse dbus-daemon pactl parec) ;;
esac
for program in "${needed[@]}"; do
  command -v "$program" >/dev/null || salta "$program is not installed"
done

cartella=$(mktemp -d "${TMPDIR:-/tmp}/abaco-suono.XXXXXX")
bus_pid=
finisci() {
  ferma
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  rm -rf "$cartella"
}
trap finisci EXIT

export ABACO_SUONO_CARTELLA=$cartella ABACO_SUONO_SERVER=$server ABACO_SERVER_SUONO=$0
# Only this folder: the machine's own server, session and settings stay out of it.
export HOME=$cartella XDG_RUNTIME_DIR=$cartella XDG_CONFIG_HOME=$cartella/config \
  XDG_STATE_HOME=$cartella/state XDG_DATA_HOME=$cartella/data \
  PULSE_RUNTIME_PATH=$cartella/pulse PULSE_STATE_PATH=$cartella/pulse PIPEWIRE_RUNTIME_DIR=$cartella \
  PULSE_SERVER=unix:$cartella/pulse/native PULSE_CLIENTCONFIG=$cartella/client.conf
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -p "$cartella/pulse"
printf 'autospawn = no\n' >"$cartella/client.conf"

if [ "$server" = pulseaudio ]; then
  cat >"$cartella/default.pa" <<EOF
load-module module-native-protocol-unix socket=$cartella/pulse/native auth-anonymous=1
load-module module-null-sink sink_name=abaco_prova rate=48000 channels=2 format=s16le norewinds=1
set-default-sink abaco_prova
EOF
else
  # Cycles of 2048 frames (43 ms) rather than PipeWire's few milliseconds: a test machine is busier
  # than a desktop, and a missed cycle would drop out of the recording.
  mkdir -p "$cartella/config/pipewire/pipewire.conf.d" "$cartella/config/pipewire/pipewire-pulse.conf.d"
  printf 'context.properties = {\n  default.clock.quantum = 2048\n  default.clock.min-quantum = 2048\n}\n' \
    >"$cartella/config/pipewire/pipewire.conf.d/abaco.conf"
  printf 'pulse.properties = {\n  pulse.min.req = 2048/48000\n  pulse.min.quantum = 2048/48000\n}\n' \
    >"$cartella/config/pipewire/pipewire-pulse.conf.d/abaco.conf"
  # WirePlumber wants a session bus: a private one.
  bus_pid=$(dbus-daemon --session --fork --address="unix:path=$cartella/bus" --print-pid)
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$cartella/bus
fi

avvia || salta "$server did not start"
set +e
"$@"
stato=$?
set -e
exit $stato
