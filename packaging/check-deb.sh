#!/usr/bin/env bash
# Checks a built kestconv package without installing it: its paths, owners and modes, its control
# data, and the files themselves (a stripped program that converts, compressed documents as
# Debian compresses them, a machine-readable copyright, completion scripts that register).
# Usage: packaging/check-deb.sh PACKAGE.deb
set -uo pipefail
deb=$1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Every entry, with its mode and owner; sizes and times vary from build to build.
want_listing='drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/kestconv
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/bash-completion/
drwxr-xr-x root/root ./usr/share/bash-completion/completions/
-rw-r--r-- root/root ./usr/share/bash-completion/completions/kestconv
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/kestconv/
-rw-r--r-- root/root ./usr/share/doc/kestconv/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/kestconv/copyright
drwxr-xr-x root/root ./usr/share/fish/
drwxr-xr-x root/root ./usr/share/fish/vendor_completions.d/
-rw-r--r-- root/root ./usr/share/fish/vendor_completions.d/kestconv.fish
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/kestconv
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/kestconv.1.gz
drwxr-xr-x root/root ./usr/share/zsh/
drwxr-xr-x root/root ./usr/share/zsh/vendor-completions/
-rw-r--r-- root/root ./usr/share/zsh/vendor-completions/_kestconv'
listing=$(dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' | sort) || fail "dpkg-deb cannot list $deb"
if [ "$listing" != "$(sort <<<"$want_listing")" ]; then
  fail "the package's entries differ from those wanted:"
  diff <(sort <<<"$want_listing") <(printf '%s\n' "$listing")
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kestconv ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Version)" ] || fail "no Version"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "the Description has no long description"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"

program=$root/usr/bin/kestconv
if readelf -S "$program" | grep -qE '\.(symtab|debug_)'; then fail "the program is not stripped"; fi
# Found by dpkg-shlibdeps: the C library, with a version, for a program that loads it; none for
# the statically linked program (where the toolchain can link it so, see app/CMakeLists.txt).
if readelf -l "$program" | grep -q 'INTERP'; then
  [[ $(field Depends) =~ libc6\ \(\>=\ [0-9.]+\) ]] || fail "Depends: $(field Depends)"
else
  [ -z "$(field Depends)" ] || fail "Depends: $(field Depends), for a statically linked program"
fi
[ "$("$program" 5 km mi)" = "3.107 miles" ] || fail "the packaged program does not convert 5 km mi"

# gzip -9n: no file name and no time in the header (flags and time zero), best compression.
for gz in usr/share/man/man1/kestconv.1.gz usr/share/doc/kestconv/changelog.gz; do
  header=$(od -An -tx1 -N10 "$root/$gz" | tr -d ' \n')
  [[ $header == 1f8b0800000000000203 ]] || fail "$gz: gzip header $header is not that of gzip -9n"
done
zcat "$root/usr/share/man/man1/kestconv.1.gz" | grep -q '^\.TH KESTCONV 1 ' || fail "no man page"
zcat "$root/usr/share/doc/kestconv/changelog.gz" >"$root/changelog"
changelog_version=$(dpkg-parsechangelog -l "$root/changelog" -S Version 2>/dev/null)
[ "$changelog_version" = "$(field Version)" ] ||
  fail "changelog.gz: version '$changelog_version', the package's $(field Version)"
head -1 "$root/usr/share/doc/kestconv/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"

grep -qx 'complete -F _kestconv kestconv' "$root/usr/share/bash-completion/completions/kestconv" ||
  fail "the bash completion does not register _kestconv"
head -1 "$root/usr/share/zsh/vendor-completions/_kestconv" | grep -qx '#compdef kestconv' ||
  fail "the zsh completion has no #compdef line"
grep -q "^complete -c kestconv " "$root/usr/share/fish/vendor_completions.d/kestconv.fish" ||
  fail "the fish completion registers nothing"

[ $failures -eq 0 ] || exit 1
echo "package checks pass: $deb"
