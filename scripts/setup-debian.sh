#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Abaco needs; does nothing when they are all present.
#   scripts/setup-debian.sh           building, running and the Debian package
#   scripts/setup-debian.sh --test    also the tests and benchmarks
#   scripts/setup-debian.sh --ci      also the packaging checks (validators, lintian)
# Installing needs root or sudo; without either it prints the command for an administrator.
set -euo pipefail

# The Debian package of the README (cpack -G DEB) needs file and dpkg-dev's dpkg-shlibdeps: they
# are here, not left to what the packaging checks' tools happen to pull in.
packages=(
  build-essential cmake ninja-build pkg-config file dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  qt6-speech-dev qt6-declarative-dev
  libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
  qt6-image-formats-plugins
  libpulse-dev libcups2-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
)
# The tests of the sound, the voice and printing start their own sound servers, speech-dispatcher
# and CUPS in a temporary folder: PulseAudio, PipeWire with its PulseAudio service and WirePlumber
# (on a private session bus), speech-dispatcher with espeak-ng through Qt's plugin, and cupsd. The
# test format checks the layout of the sources with clang-format.
test_packages=(libbenchmark-dev poppler-utils xvfb xauth clang-format
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon
  qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  cups-daemon cups-client)
ci_packages=(desktop-file-utils appstream lintian)

for option in "$@"; do
  case $option in
    --test) packages+=("${test_packages[@]}") ;;
    --ci) packages+=("${test_packages[@]}" "${ci_packages[@]}") ;;
    *) echo "usage: $0 [--test] [--ci]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

install=(apt-get install -y --no-install-recommends "${missing[@]}")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Ask an administrator to run, as root:" >&2
    echo "  apt-get update && ${install[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" "${install[@]}" -qq
