#!/bin/sh
# Installs the peer tween library the side-by-side tween bench compares against (Debian's claw
# tweeners, whose headers need Boost). Only the bench uses it; the game never links it.
set -e
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get install -y --no-install-recommends libclaw-tween-dev libboost-dev
