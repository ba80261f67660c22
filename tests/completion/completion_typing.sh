# Completion as a user meets it: an interactive shell in a terminal (tmux), a command line typed
# and Tab pressed, and the line the shell then shows. This is where the quoting of a name with
# blanks is seen: what the shell puts on the line, and whether it closes the quote.
#
# Usage: completion_typing.sh SHELL COMPLETION_DIR WORK_DIR   (SHELL: bash, fish or zsh)
set -u
shell=$1
scripts=$2
work=$3
command -v tmux >/dev/null || { echo "SKIPPED: tmux is missing"; exit 77; }
command -v "$shell" >/dev/null || { echo "SKIPPED: $shell is missing"; exit 77; }
bash_completion=/usr/share/bash-completion/bash_completion
if [ "$shell" = bash ] && [ ! -r $bash_completion ]; then
  echo "SKIPPED: bash-completion is missing"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work/home" "$work/bin"
# fish loads a command's completion only once it finds the command; this one records any call.
printf '#!/bin/sh\necho "$@" >>"%s/called"\n' "$work" >"$work/bin/kestconv"
chmod +x "$work/bin/kestconv"
export PATH=$work/bin:$PATH
socket="kestconv-completion-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export LC_ALL=C.UTF-8 TERM=xterm

# Each shell with nothing of the user's, a prompt of "$ " and the script loaded.
case $shell in
  bash)
    printf '%s\n' "PS1='\$ '" ". $bash_completion" ". '$scripts/kestconv'" >"$work/rc"
    start=(bash --noprofile --rcfile "$work/rc" -i)
    ;;
  zsh)
    mkdir -p "$work/zdot"
    printf '%s\n' "PROMPT='\$ '" "fpath=('$scripts' \$fpath)" \
      "autoload -U compinit && compinit -u -d '$work/zcompdump'" >"$work/zdot/.zshrc"
    start=(env ZDOTDIR="$work/zdot" zsh -i)
    ;;
  fish)
    mkdir -p "$work/home/.config/fish/completions"
    cp "$scripts/kestconv.fish" "$work/home/.config/fish/completions/"
    printf '%s\n' 'function fish_prompt; echo -n "\$ "; end' 'set -g fish_greeting' \
      'set -g fish_autosuggestion_enabled 0' >"$work/home/.config/fish/config.fish"
    start=(fish -i)
    ;;
esac
tmux -L "$socket" -f /dev/null new-session -d -s t -x 120 -y 20 "${start[*]}"

failures=0
# The line with the cursor, as the terminal shows it.
cursor_line() {
  local row
  row=$(tmux -L "$socket" display-message -p -t t '#{cursor_y}')
  tmux -L "$socket" capture-pane -p -t t | sed -n "$((row + 1))p" | sed 's/ *$//'
}

# Waits up to ten seconds for the cursor's line to read $1; returns 1 after that.
wait_for_line() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(cursor_line)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_for_line '$' || { echo "FAIL ($shell): no prompt: $(cursor_line)"; exit 1; }

# typed TEXT WANT: TEXT typed and Tab pressed must leave the line "$ WANT" (blanks at its end
# are not seen on the screen).
typed() {
  tmux -L "$socket" send-keys -t t -l "$1"
  tmux -L "$socket" send-keys -t t Tab
  if ! wait_for_line "\$ $2"; then
    echo "FAIL ($shell): '$1' and Tab show '$(cursor_line)', wanted '\$ $2'"
    failures=$((failures + 1))
  fi
  tmux -L "$socket" send-keys -t t C-u
  wait_for_line '$' || { echo "FAIL ($shell): the line was not cleared: $(cursor_line)"; exit 1; }
}

typed 'kestconv --l' 'kestconv --list'
case $shell in
  bash)
    typed 'kestconv 1 quarts,' 'kestconv 1 "quarts, Imperial"'
    # In a quote the user opened, readline closes it.
    typed 'kestconv 1 "quarts, I' 'kestconv 1 "quarts, Imperial"'
    ;;
  zsh)
    typed 'kestconv 1 quarts,' 'kestconv 1 quarts,\ Imperial'
    typed 'kestconv 1 "quarts, I' 'kestconv 1 "quarts, Imperial"'
    ;;
  fish)
    typed 'kestconv 1 quarts,' 'kestconv 1 quarts,\ Imperial'
    typed "kestconv 1 'quarts, I" "kestconv 1 'quarts, Imperial'"
    ;;
esac
[ -e "$work/called" ] && { echo "FAIL ($shell): completing ran kestconv"; failures=$((failures + 1)); }

[ $failures -eq 0 ] || exit 1
echo "$shell completion as typed: all cases pass"
