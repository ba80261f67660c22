# Every name the completion offers is one the command line takes: each, as FROM and as TO of one
# line of a batch, must not be reported as naming no unit (a name of two units may be reported
# ambiguous; that is the command line's answer to it, not a name it does not know).
#
# Usage: completion_names_cli.sh KESTCONV COMPLETION_DIR WORK_DIR
set -u
kestconv=$1
scripts=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
# The bash script holds the names as plain text in an array.
bash --norc --noprofile -c '. "$1"; printf "%s\n" "${_kestconv_words[@]}"' - \
  "$scripts/kestconv" >"$work/names" || { echo "FAIL: cannot read the names"; exit 1; }
count=$(wc -l <"$work/names")
[ "$count" -gt 100 ] || { echo "FAIL: only $count names in the completion"; exit 1; }
sed 's/.*/1 "&" "&"/' "$work/names" >"$work/lines"
"$kestconv" - <"$work/lines" >/dev/null 2>"$work/err"
if grep -E 'names? no unit' "$work/err" >"$work/unknown"; then
  echo "FAIL: the command line does not take these names the completion offers:"
  cat "$work/unknown"
  exit 1
fi
echo "all $count names offered are names the command line takes"
