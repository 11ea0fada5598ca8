#!/usr/bin/env bash
# Installs what is missing, builds, writes the sample module into
# build/sample and starts Ketrano on it.  KETRANO_HOME picks another module.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
# The sample is written once, so the examinee's records in it survive restarts.
[ -f build/sample/ver.txt ] || build/mksample build/sample
export KETRANO_HOME="${KETRANO_HOME:-$PWD/build/sample}"
exec build/Ketrano
