#!/usr/bin/env bash
# tally's autograder: Gradescope runs this once, as root, in
# /autograder/source, when it builds the image. It installs what the judge's
# languages need and nothing else, builds the package's tools, makes the
# user that the student's program runs as, and checks the settings.
set -euo pipefail
cd "$(dirname "$0")"
export DEBIAN_FRONTEND=noninteractive
updated=
install() {
  [ -n "$updated" ] || { apt-get update; updated=1; }
  apt-get install -y --no-install-recommends "$@"
}
# Python first: it reads the table of languages, which names the rest.
command -v python3 >/dev/null || install python3
# The Debian packages (Ubuntu's have the same names) of the languages of
# model.LANGUAGES whose tools are missing: C++, C, Python 3, Java.
missing=$(python3 bin/model.py packages)
if [ -n "$missing" ]; then
  # shellcheck disable=SC2086
  install $missing
fi
# gen, validate and tally, and measure, which runs each solution, built by
# this image's compilers.
g++ -std=c++17 -O2 -o bin/tally src/tally.cpp
g++ -std=c++17 -O2 -o bin/gen src/generators/gen.cpp
g++ -std=c++17 -O2 -o bin/validate src/validate.cpp
gcc -O2 -o bin/measure src/measure.c
# The unprivileged user that builds and runs the student's program: no
# home, no login, a group of its own.
if ! id -u tally-student >/dev/null 2>&1; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin tally-student
fi
# The folders where any user may write: grade.py removes what the student's
# program leaves there after each run, so that no run keeps anything for the
# next (a secret test's input, kept for a run whose output students see).
find / -xdev \( -path /proc -o -path /sys -o -path /autograder \) -prune -o -type d -perm -0002 -print \
  >writable.txt 2>/dev/null || true
# Nothing here is the student's user's: the answers, the model answer, the settings.
chown -R root:root .
chmod -R go-rwx .
python3 grade.py --check
