#!/bin/sh
# Installs the peer tween libraries the side-by-side tween bench compares against (Debian's tweeny, and
# the claw tweeners, whose headers need Boost). Only the bench uses them; the game never links them.
set -e
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get install -y --no-install-recommends libtweeny-dev libclaw-tween-dev libboost-dev
