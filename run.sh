#!/usr/bin/env bash
# Installs what is missing, builds Kemora and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
kemora_install_packages
kemora_build dev
exec "$KEMORA_ROOT/build/kemora"
