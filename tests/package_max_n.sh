#!/usr/bin/env bash
# package_max_n.sh TALLY CXX: MAX_N in problem/limits.h is the one place for
# the limit of n. The package's data are built and checked with other values
# of it (the data and validate steps: no submission runs, no statement rendered): every test
# made and accepted by the validator, the largest with n = MAX_N, n = MAX_N + 1
# refused, and the statements stating the limit. Status 77 (skipped) when the
# suite runs against another build of tally, which this test does not use.
set -euo pipefail
[ -z "${TALLY_BIN:-}" ] || { echo "skipped: runs against the suite's own build only"; exit 77; }
tally=$1 cxx=$2
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for m in 100000 500000; do
  d=$tmp/$m
  mkdir -p "$d"
  cp -r "$root/problem" "$root/examples" "$root/모범 답안.cpp" "$d/"
  sed -i "s/^const long long MAX_N = [0-9]*;$/const long long MAX_N = $m;/" "$d/problem/limits.h"
  grep -q "MAX_N = $m;" "$d/problem/limits.h"
  if ! bash "$d/problem/build" "$d/out" "$tally" "$cxx" data validate >"$d/log" 2>&1; then
    echo "MAX_N = $m: the build fails:"; cat "$d/log"; status=1; continue
  fi
  tex=$(printf '%s' "$m" | sed ':a;s/\([0-9]\)\([0-9]\{3\}\)\($\|{,}\)/\1{,}\2\3/;ta')
  for t in tally/problem_statement/problem.en.tex tally-ko/problem_statement/problem.ko.tex; do
    grep -qF "0 \\le n \\le $tex\$" "$d/out/$t" || { echo "MAX_N = $m: $t does not say n <= $tex"; status=1; }
  done
  most=$(for f in "$d"/out/tally/data/secret/*.in; do sed -n 2p "$f"; done | sort -n | tail -1)
  [ "$most" = "$m" ] || { echo "MAX_N = $m: the largest test has n = $most"; status=1; }
  printf '0 0\n%d\n' $((m + 1)) >"$d/over.in"
  if "$d/out/bin/validate" <"$d/over.in" 2>"$d/err"; then rc=0; else rc=$?; fi
  [ $rc = 43 ] && [ "$(cat "$d/err")" = "line 2: n = $((m + 1)) is over $m" ] ||
    { echo "MAX_N = $m: n = $((m + 1)) gives status $rc and '$(cat "$d/err")'"; status=1; }
  grep -q '^sums: not checked' "$d/log" || { echo "MAX_N = $m: the sums were checked"; status=1; }
  echo "MAX_N = $m: ok"
done
exit $status
