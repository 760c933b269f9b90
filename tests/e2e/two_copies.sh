# Two copies of the program on one display, as two machines would run them:
# each with its own home, settings file and runtime folder, side by side. One
# hosts a game on 127.0.0.1, the other finds it on the network and joins it
# with the host's code, all with the keys. Sourced after private_x.sh.
#   start_copy NAME LEFT [SETTINGS...]  starts copy NAME (host or guest) with
#                                        the settings lines given; sets
#                                        NAME_pid and NAME_window
#   as_copy NAME                         focuses copy NAME's window
#   host_game PORT                       the host waits as "HostPORT": its
#                                        code in $code
#   join_game                            the guest joins that game, among
#                                        any others on the loopback network
#   tables_agree HOST.png GUEST.png      the two windows' pictures show one
#                                        table, the guest's turned round

start_copy() { # name left [settings lines...]
  local name=$1 left=$2
  shift 2
  local home="$tmp/$name"
  mkdir -p "$home/home" "$home/config/Tavik Software" -m 700 "$home/run"
  {
    echo "[Settings]"
    printf '%s\n' "$@"
    # Side by side on the 1280 pixels of the screen, in twips.
    printf '\n[Window]\nLeft=%d\nTop=0\nWidth=9450\nHeight=11400\n' "$left"
  } >"$home/config/Tavik Software/Spit.conf"
  HOME="$home/home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
    "$exe" 2>>"$tmp/$name.log" &
  local pid=$!
  pids+=("$pid")
  local id="" _
  for _ in $(seq 100); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tavik Spit$' 2>/dev/null | head -n1) \
      && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "the $name's window did not open"
  printf -v "${name}_pid" '%s' "$pid"
  printf -v "${name}_window" '%s' "$id"
}

as_copy() { # name
  local id="${1}_window"
  xdotool windowfocus --sync "${!id}"
}

# Waits up to 10 s for copy NAME's title to match the pattern; prints it.
title_of() { # name pattern
  local id="${1}_window" title _
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "${!id}")
    [[ $title =~ $2 ]] && { echo "$title"; return; }
    sleep 0.1
  done
  fail "the $1's title is '$title', not /$2/"
}

host_game() { # port
  as_copy host
  xdotool key --delay 60 alt+n h
  find_window '^Host Game$' >/dev/null
  # A name of this game alone: other tests beside this one may host on
  # loopback too, and their games are announced there as well.
  host_name=Host$1
  xdotool key --delay 40 alt+n ctrl+a
  xdotool type --delay 40 "$host_name"
  xdotool key --delay 40 alt+p ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
  local title
  title=$(title_of host "Hosting on 127\.0\.0\.1, port $1, code [0-9]{4}$")
  code=${title##* }
}

# Dark pixels inside one area of a picture: text, where a field or list is
# blank white without any.
ink() { # picture WxH+X+Y
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}
join_game() {
  as_copy guest
  xdotool key --delay 60 alt+n j
  local dialog
  dialog=$(find_window '^Join Game$')
  # The list of games found has the focus and the address is blank. The
  # host's game is listed within a second, with its announcement, perhaps
  # after other tests' games. Typing its name in the list chooses it once it
  # is there, which fills in its address: that is read off the address's
  # area of the dialog (in its fixed pixels), not off any change of the
  # dialog, since each game listed changes it too. Each try types the whole
  # name after the list's search has timed out, so it starts afresh.
  local _ address=""
  for _ in $(seq 20); do
    xdotool type --delay 40 "$host_name"
    sleep 0.5
    import -window "$dialog" "$tmp/join.png"
    [ "$(ink "$tmp/join.png" 193x13+116+118)" != 0 ] && { address=1; break; }
  done
  [ -n "$address" ] || fail "the guest did not find $host_name's game on the network"
  xdotool key alt+c
  xdotool type --delay 40 "$code"
  xdotool key Return
  title_of guest '^Tavik Spit - Playing with ' >/dev/null
}

# Runs of pixels along one axis of a picture that hold anything but the
# table's green: "start end" lines.
runs() { # picture x|y
  local size scale
  size=$(identify -format '%w %h' "$1")
  if [ "$2" = x ]; then scale="${size% *}x1!"; else scale="1x${size#* }!"; fi
  convert "$1" -fuzz 8% -fill black -opaque "rgb(0,128,0)" -fill white +opaque black \
    -colorspace gray -scale "$scale" -depth 8 txt:- |
    awk -F'[(),: ]+' 'NR > 1 { on = ($4 > 0) } NR > 1 && on != was { if (on) s = NR - 2; else print s, NR - 2; was = on }
                      END { if (was) print s, NR - 1 }'
}
# Each pile of a window's table as a picture of its own: TAG-BAND-PILE.png,
# bands from the top, piles from the left.
piles() { # window-picture tag
  local band=0 top bottom pile left right
  while read -r top bottom; do
    convert "$1" -crop "x$((bottom - top))+0+$top" +repage "$tmp/$2-band.png"
    pile=0
    while read -r left right; do
      convert "$tmp/$2-band.png" -crop "$((right - left))x+$left+0" +repage "$tmp/$2-$band-$pile.png"
      pile=$((pile + 1))
    done < <(runs "$tmp/$2-band.png" x)
    echo "$band $pile"
    band=$((band + 1))
  done < <(runs "$1" y | sed '1d;$d')  # not the menu bar, not the status bar
}
# The guest's table is the host's turned round: the same piles, the far
# side's rows near and each band's piles in the opposite order. The draw
# piles, at the ends of the middle band, are left out: the players' cursors
# wait there, and each screen draws its own player's cursor in the colour
# of the near side's.
tables_agree() { # host-window-picture guest-window-picture
  local host_bands guest_bands band count pile ae
  host_bands=$(piles "$1" host)
  guest_bands=$(piles "$2" guest)
  [ "$(echo "$host_bands" | wc -l)" = 3 ] || { echo "the host's table has no three bands of piles"; return 1; }
  while read -r band count; do
    [ "$(echo "$guest_bands" | sed -n "$((3 - band))p")" = "$((2 - band)) $count" ] ||
      { echo "band $band: $count piles on the host's, not so on the guest's"; return 1; }
    for pile in $(seq 0 $((count - 1))); do
      [ "$band" = 1 ] && { [ "$pile" = 0 ] || [ "$pile" = $((count - 1)) ]; } && continue
      ae=$(compare -metric AE "$tmp/host-$band-$pile.png" \
        "$tmp/guest-$((2 - band))-$((count - 1 - pile)).png" null: 2>&1) || true
      [ "$ae" = 0 ] || { echo "band $band, pile $pile: differs ($ae)"; return 1; }
    done
  done <<<"$host_bands"
}
