#!/usr/bin/env bash
# Installs what is missing, builds Kemora and its tests with warnings as
# errors, and runs every test headless.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
kemora_install_packages
kemora_build ci
cd "$KEMORA_ROOT/build"
ctest --output-on-failure --parallel "$(nproc)"
