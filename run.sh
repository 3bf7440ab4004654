#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program: no tests or
# benchmarks), and starts Kovimaro. Arguments go to the program
# (./run.sh --yedekle ~/yedek).
set -euo pipefail
cd "$(dirname "$0")"
scripts/kur.sh
HEDEF=kovimaro scripts/derle.sh
exec build/bin/kovimaro "$@"
