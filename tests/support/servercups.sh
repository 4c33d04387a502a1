#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a private CUPS scheduler, with CUPS_SERVER pointing at its socket.
#   servercups.sh COMMAND...     starts cupsd, runs COMMAND, stops cupsd
#   servercups.sh --ferma        from inside COMMAND: stops cupsd
#   servercups.sh --avvia        from inside COMMAND: starts it again
# The scheduler starts with no printers. Queues made with
#   lpadmin -p NAME -E -v abacofile:$ABACO_CUPS_CARTA/FILE
# write every job they receive to FILE in that folder, and the job's title to FILE.titolo. Everything lives in a
# temporary folder, nothing of the machine's own CUPS is touched, and it works as root. With
# ABACO_CI=1 a missing CUPS is a failure (exit 1); elsewhere the command is skipped (exit 77).
set -euo pipefail

salta() {
  echo "servercups: $*" >&2
  if [ "${ABACO_CI:-0}" = 1 ]; then exit 1; fi
  echo "servercups: skipped (the test needs it only where it is installed; CI installs it)" >&2
  exit 77
}

avvia() {
  local cartella=$ABACO_CUPS_CARTELLA
  cupsd -f -c "$cartella/etc/cupsd.conf" -s "$cartella/etc/cups-files.conf" </dev/null >>"$cartella/log/cupsd" 2>&1 &
  echo $! >"$cartella/pid"
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -q 'is running'; then return 0; fi
    sleep 0.1
  done
  cat "$cartella/log/cupsd" "$cartella/log/error_log" >&2 || true
  return 1
}

ferma() {
  local cartella=$ABACO_CUPS_CARTELLA pid
  [ -f "$cartella/pid" ] || return 0
  pid=$(cat "$cartella/pid")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$pid" 2>/dev/null || true
  rm -f "$cartella/pid"
}

case ${1:-} in
  --ferma) ferma; exit 0 ;;
  --avvia) avvia; exit ;;
esac
[ $# -gt 0 ] || { echo "usage: $0 COMMAND... | --ferma | --avvia" >&2; exit 2; }

for program in cupsd lpadmin lpstat cupsreject; do
  command -v "$program" >/dev/null || PATH=$PATH:/usr/sbin command -v "$program" >/dev/null ||
    salta "$program is not installed"
done
export PATH=$PATH:/usr/sbin

cartella=$(mktemp -d "${TMPDIR:-/tmp}/abaco-cups.XXXXXX")
trap 'ferma; rm -rf "$cartella"' EXIT
export ABACO_CUPS_CARTELLA=$cartella ABACO_CUPS_CARTA=$cartella/carta ABACO_SERVER_CUPS=$0
mkdir -p "$cartella"/{etc,spool,cache,run,tmp,log,carta,lib/backend}
# The backend runs as CUPS' own user when the scheduler runs as root: it must reach the folder
# and write in it.
chmod 755 "$cartella"
chmod 1777 "$cartella/tmp" "$cartella/carta"
# The scheduler's own programs, beside the test backend.
for parte in filter daemon cgi-bin notifier monitor driver; do
  if [ -d "/usr/lib/cups/$parte" ]; then ln -s "/usr/lib/cups/$parte" "$cartella/lib/$parte"; fi
done
cat >"$cartella/lib/backend/abacofile" <<'EOF'
#!/bin/sh
# Writes each job to the file its device URI names, and the job's title beside it.
[ $# -eq 0 ] && { echo 'file abacofile "Unknown" "File"'; exit 0; }
umask 022
out=${DEVICE_URI#abacofile:}
if [ -n "$6" ]; then cat "$6" >"$out.tmp"; else cat >"$out.tmp"; fi || exit 1
printf '%s\n' "$3" >"$out.titolo"
mv "$out.tmp" "$out"
EOF
chmod 755 "$cartella/lib/backend/abacofile"

utente=$(id -un)
gruppo=$(id -gn)
if [ "$(id -u)" = 0 ]; then
  utente=lp
  gruppo=lp
fi
cat >"$cartella/etc/cups-files.conf" <<EOF
ServerRoot $cartella/etc
ServerBin $cartella/lib
RequestRoot $cartella/spool
CacheDir $cartella/cache
StateDir $cartella/run
TempDir $cartella/tmp
ErrorLog $cartella/log/error_log
AccessLog $cartella/log/access_log
PageLog $cartella/log/page_log
FileDevice Yes
Sandboxing relaxed
User $utente
Group $gruppo
SystemGroup root
EOF
cat >"$cartella/etc/cupsd.conf" <<EOF
Listen $cartella/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF

# The client side reads its settings and the user's default printer from here too.
export CUPS_SERVER=$cartella/cups.sock CUPS_SERVERROOT=$cartella/etc HOME=$cartella
unset PRINTER LPDEST
avvia || salta "cupsd did not start"
set +e
"$@"
stato=$?
set -e
exit $stato
