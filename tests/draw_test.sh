#!/usr/bin/env bash
# draw_test.sh: examples/draw INSTANCE draws beside the instance, in any
# locale, and leaves every file of the repository as it was; a PNG that the
# repository holds is refused; a warning of gnuplot's still gives the
# picture. Status 77 (skipped) without gnuplot or git, or when the suite runs
# against another build of tally, which this test does not use.
set -euo pipefail
[ -z "${TALLY_BIN:-}" ] || { echo "skipped: runs against the suite's own build only"; exit 77; }
command -v gnuplot >/dev/null && command -v git >/dev/null || { echo "skipped: needs gnuplot and git"; exit 77; }
root=$(cd "$(dirname "$0")/.." && pwd)
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git work tree"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
state() { git -C "$root" status --porcelain --ignored=no; git -C "$root" ls-files -s examples; sha256sum "$root"/examples/*; }
state >"$tmp/before"
status=0
cp "$root/examples/road.txt" "$tmp/mine.txt"
"$root/examples/draw" "$tmp/mine.txt" >"$tmp/log" 2>&1 || { echo "draw mine.txt failed:"; cat "$tmp/log"; status=1; }
[ -s "$tmp/mine.png" ] || { echo "no mine.png beside mine.txt"; status=1; }
"$root/examples/draw" --lang ko "$tmp/mine.txt" "$tmp/named.png" >"$tmp/log" 2>&1 && [ -s "$tmp/named.png" ] ||
  { echo "draw --lang ko to a named PNG failed:"; cat "$tmp/log"; status=1; }
# The README's own example, on the repository's instance: road.png beside it, ignored by git.
had=0
[ ! -e "$root/examples/road.png" ] || had=1
"$root/examples/draw" "$root/examples/road.txt" >"$tmp/log" 2>&1 || { echo "draw examples/road.txt failed:"; cat "$tmp/log"; status=1; }
[ -s "$root/examples/road.png" ] || { echo "no road.png beside road.txt"; status=1; }
[ $had = 1 ] || rm -f "$root/examples/road.png"
for args in "$root/examples/keys.txt" "$tmp/mine.txt $root/examples/keys.png" "--lang ko $tmp/mine.txt $root/examples/keys.ko.png"; do
  # shellcheck disable=SC2086 # the arguments are words
  if "$root/examples/draw" $args >"$tmp/log" 2>&1; then rc=0; else rc=$?; fi
  [ $rc = 2 ] && grep -q "is a file of the repository" "$tmp/log" ||
    { echo "draw $args: status $rc, expected 2 and a refusal:"; cat "$tmp/log"; status=1; }
done
# An instance on one line, a point alone, no point: drawn with no warning of gnuplot's.
for inst in '0 0\n3\n1 0\n2 0\n-3 0\n' '7 -3\n1\n7 -2\n' '5 5\n0\n' '-2147483648 -2147483648\n2\n2147483647 -2147483648\n-1 -1\n'; do
  printf -- "$inst" >"$tmp/one.txt"
  "$root/examples/draw" "$tmp/one.txt" >"$tmp/log" 2>"$tmp/err" && [ ! -s "$tmp/err" ] && [ -s "$tmp/one.png" ] ||
    { echo "draw $(printf -- "$inst" | tr '\n' ' '): status or warnings:"; cat "$tmp/log" "$tmp/err"; status=1; }
done
# In a POSIX locale (LANG unset or C, as su - gives, or a locale that is not
# installed), and where no UTF-8 locale is installed at all (a stand-in
# locale says so): no warning.
mkdir -p "$tmp/noutf8"
printf '#!/bin/sh\ncase "$1" in charmap) echo ANSI_X3.4-1968 ;; -a) echo C; echo POSIX ;; esac\n' >"$tmp/noutf8/locale"
chmod +x "$tmp/noutf8/locale"
for how in "LC_ALL=C LANG=C" "LC_ALL= LANG= LC_CTYPE=" "LC_ALL= LANG=ko_KR.UTF-8" "PATH=$tmp/noutf8:$PATH LC_ALL=C"; do
  rm -f "$tmp/mine.png"
  # shellcheck disable=SC2086 # the assignments are words
  env $how "$root/examples/draw" --lang ko "$tmp/mine.txt" >"$tmp/log" 2>"$tmp/err" && [ ! -s "$tmp/err" ] && [ -s "$tmp/mine.png" ] ||
    { echo "draw --lang ko with $how: status or warnings:"; cat "$tmp/log" "$tmp/err"; status=1; }
done
# A gnuplot that warns still draws, and the student is told what to do with the picture.
mkdir -p "$tmp/warns"
printf '#!/bin/sh\necho "warning: a warning of gnuplot" >&2\nexec %s "$@"\n' "$(command -v gnuplot)" >"$tmp/warns/gnuplot"
chmod +x "$tmp/warns/gnuplot"
rm -f "$tmp/mine.png"
PATH=$tmp/warns:$PATH "$root/examples/draw" "$tmp/mine.txt" >"$tmp/log" 2>"$tmp/err" && [ -s "$tmp/mine.png" ] &&
  grep -q "a warning of gnuplot" "$tmp/err" && grep -q "drew $tmp/mine.png all the same: look at it" "$tmp/err" &&
  grep -q "show the warning to your instructor" "$tmp/err" ||
  { echo "draw with a gnuplot that warns:"; cat "$tmp/log" "$tmp/err"; status=1; }
# Without a font that has Hangul, --lang ko says so, and draws nothing.
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' "$tmp/nofonts" "$tmp/cache" >"$tmp/fonts.conf"
mkdir -p "$tmp/nofonts"
rm -f "$tmp/mine.png"
if FONTCONFIG_FILE=$tmp/fonts.conf "$root/examples/draw" --lang ko "$tmp/mine.txt" >"$tmp/log" 2>&1; then rc=0; else rc=$?; fi
[ $rc = 2 ] && grep -q "needs a font with Hangul" "$tmp/log" && [ ! -e "$tmp/mine.png" ] ||
  { echo "draw --lang ko with no Hangul font: status $rc:"; cat "$tmp/log"; status=1; }
state >"$tmp/after"
diff "$tmp/before" "$tmp/after" || { echo "the repository changed"; status=1; }
[ $status = 0 ] && echo "ok"
exit $status
