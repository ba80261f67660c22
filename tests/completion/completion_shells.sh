# The generated completion scripts in the real shells, loaded from the folders the package puts
# them in, as each shell finds them there: the candidates after typing a command line, and that
# completing never runs kestconv (a kestconv on PATH records any call).
#
# Usage: completion_shells.sh SHELL COMPLETION_DIR WORK_DIR   (SHELL: bash, fish or zsh)
set -u
shell=$1
scripts=$2
work=$3
command -v "$shell" >/dev/null || { echo "SKIPPED: $shell is missing"; exit 77; }
bash_completion=/usr/share/bash-completion/bash_completion
if [ "$shell" = bash ] && [ ! -r $bash_completion ]; then
  echo "SKIPPED: bash-completion is missing"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work/share/bash-completion/completions" "$work/share/zsh/vendor-completions" \
  "$work/share/fish/vendor_completions.d" "$work/home" "$work/bin"
cp "$scripts/kestconv" "$work/share/bash-completion/completions/kestconv"
cp "$scripts/_kestconv" "$work/share/zsh/vendor-completions/_kestconv"
cp "$scripts/kestconv.fish" "$work/share/fish/vendor_completions.d/kestconv.fish"
printf '#!/bin/sh\necho "$@" >>"%s/called"\n' "$work" >"$work/bin/kestconv"
chmod +x "$work/bin/kestconv"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_DATA_DIRS=$work/share PATH=$work/bin:$PATH

# The candidates for the last word of a command line (after its last blank), one a line.
candidates() {
  case $shell in
    bash)
      # As readline splits the line: the words so far and the word being completed.
      bash --norc --noprofile -c '
        . '"$bash_completion"'
        __load_completion kestconv || exit 3
        complete -p kestconv | grep -q -- "-F _kestconv" || exit 4
        COMP_WORDS=() word= quote= started=
        for ((i = 0; i < ${#1}; i++)); do
          c=${1:i:1}
          if [ -z "$quote" ] && [ "$c" = " " ]; then
            [ -n "$started" ] && COMP_WORDS+=("$word")
            word= started=
            continue
          fi
          if [ "$c" = "\"" ]; then
            [ "$quote" ] && quote= || quote=1
          fi
          word+=$c started=1
        done
        COMP_WORDS+=("$word")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$1 COMP_POINT=${#1}
        _kestconv
        printf "%s\n" "${COMPREPLY[@]}"' - "$1"
      ;;
    fish)
      fish -c 'complete -C $argv[1]' "$1" | cut -f1
      ;;
    zsh)
      # compadd needs the line editor; the candidates come from the function it is given.
      zsh -f -c '
        fpath=('"$work"'/share/zsh/vendor-completions $fpath)
        autoload -U compinit && compinit -u -d '"$work"'/zcompdump || exit 3
        [[ $_comps[kestconv] == _kestconv ]] || exit 4
        autoload +X _kestconv && source $^fpath/_kestconv(N[1])
        words=(${(z)1})
        [[ $1 == *" " ]] && words+=("")
        CURRENT=$#words PREFIX=${(Q)words[-1]}
        _kestconv_candidates
        setopt extended_glob
        print -rl -- ${(M)reply:#(#i)${(b)PREFIX}*}' - "$1"
      ;;
  esac
}

failures=0
fail() {
  echo "FAIL ($shell): $*"
  failures=$((failures + 1))
}

# check LINE HAS LACKS: every name in HAS (separated by ';') among the candidates, none of LACKS.
# A name with blanks is written as bash offers it, in double quotes; the other shells show it bare.
check() {
  local line=$1 has=$2 lacks=$3 got name
  got=$(candidates "$line")
  local status=$?
  [ $status -eq 0 ] || fail "'$line': the shell ended with status $status"
  [ "$shell" = bash ] || got=$(printf '%s\n' "$got" | sed 's/^"\(.*\)"$/\1/')
  IFS=';'
  for name in $has; do
    [ "$shell" = bash ] || name=$(printf '%s' "$name" | sed 's/^"\(.*\)"$/\1/')
    printf '%s\n' "$got" | grep -qxF -- "$name" || fail "'$line' does not offer $name (got: $(echo $got))"
  done
  for name in $lacks; do
    [ "$shell" = bash ] || name=$(printf '%s' "$name" | sed 's/^"\(.*\)"$/\1/')
    printf '%s\n' "$got" | grep -qxF -- "$name" && fail "'$line' offers $name"
  done
  unset IFS
  if [ -z "$has" ] && [ -n "$got" ]; then fail "'$line' offers $(echo $got), wanted nothing"; fi
}

#     command line                        offered                                   not offered
check 'kestconv 5 kil'                   'kilometres;kilograms;kiloJoules'          'km;miles'
check 'kestconv --l'                     '--list'                                   '--help'
check 'kestconv -'                       '--list;--help;--version'                  ''
check 'kestconv -4'                      ''                                         ''
check 'kestconv '                        ''                                         ''
check 'kestconv 5 '                      'km;kilometres;"quarts, Imperial";°C'      ''
# TO: the units of FROM's quantity, not FROM itself nor other quantities ...
check 'kestconv 5 km '                   'miles;mi;"miles, nautical";furlongs'      'km;kilometres;kilograms'
check 'kestconv 5 km mi'                 'miles;mi;"miles, nautical"'               'millilitres'
check 'kestconv 5 "quarts, Imperial" '   'litres;l;"quarts (US)"'                   'miles;"quarts, Imperial"'
check 'kestconv 5 kilom '                'miles;furlongs'                           'kilograms'
check 'kestconv 5 KM Mi'                 'miles;"miles, nautical";mils'             'millilitres'
# ... and every name where none of those begins with what is typed.
check 'kestconv 5 km gr'                 'grams;grains;gr'                          ''
check 'kestconv 5 qua'                   '"quarts, Imperial";"quarts (US)"'         'litres'
check 'kestconv -- 5 km '                'miles'                                    ''
check 'kestconv --table 5 km '           'miles'                                    'km'
# An option's value is no operand, and nothing is offered for it.
check 'kestconv -d '                     ''                                         ''
check 'kestconv -d 3 5 km '              'miles'                                    'km;kilograms'
check 'kestconv --digits 3 '             ''                                         ''
check 'kestconv --digits 3 5 '           'kilometres'                               ''
check 'kestconv 5 km mi '                ''                                         ''
check 'kestconv - '                      ''                                         ''
check 'kestconv --list '                 ''                                         ''
if [ "$shell" = bash ]; then
  # Inside a quote the user opened, the name goes in bare: readline closes the quote.
  check 'kestconv 5 "qua'                'quarts, Imperial;quarts (US)'             '"quarts, Imperial"'
  check "kestconv 5 B.T"                 "\"B.T.U.'s\";B.T.U./sec."                 ''
fi

[ -e "$work/called" ] && fail "completing ran kestconv: $(cat "$work/called")"
[ $failures -eq 0 ] || exit 1
echo "$shell completion: all cases pass"
