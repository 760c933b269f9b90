# A network of its own between two copies of the program, as between two
# machines: network namespaces NS-host (10.77.0.1) and NS-guest (10.77.0.2),
# each with a tap device of its own, joined by a VDE switch in each and a
# wirefilter between them, which delays. nftables in each namespace drops
# what comes in: a share of packets (loss), or all of them (a cut). Each
# copy has its own X server. Nothing here is
# linked to an interface of the machine, and everything is removed when the
# script ends, also on failure or Ctrl-C. Needs root. Sourced after
# private_x.sh and two_copies.sh.
#   bed_require                   exit 77 unless root with working namespaces
#   bed_up                        builds the network; its prefix in $bed
#   bed_delay MS[+JITTER]         one way, both ways; 0 for none
#   bed_loss PERCENT              dropped on the way in, on both sides
#   bed_cut / bed_heal            nothing passes / the link comes back
#   bed_x COPY                    an X server in COPY's namespace: COPY_display
#   bed_copy COPY [SETTINGS...]   start_copy inside COPY's namespace, on its display
#   on COPY COMMAND...            COMMAND against COPY's X server
#   press COPY KEYS...            keys to COPY's window
#   bed_host PORT                 the host hosts on 10.77.0.1: code in $code
#   bed_join PORT                 the guest types the host's address, port and code
#   await_titles SECONDS PATTERN COPY...
#                                 waits until each copy's title matches; the
#                                 seconds each took (from $mark) in $took_COPY
#   mark_now / sleep_until SECONDS   a moment, and sleeping until SECONDS after it
#   play_round TAG                a deal, the spit and a card each way, each seen
#                                 on the other's screen (Controls=2, Select=13)
#   tables_now TAG                both tables agree, the guest's turned round
#   bed_down                      removes all of it (also done on exit)

bed_addr_host=10.77.0.1
bed_addr_guest=10.77.0.2

bed_require() {
  [ "$(id -u)" = 0 ] || { echo "the network bed needs root: skipped"; exit 77; }
  local probe="tvbprobe$$"
  if ! ip netns add "$probe" 2>/dev/null; then
    echo "ip netns is not usable here: skipped"
    exit 77
  fi
  ip netns del "$probe"
  e2e_require ip nft vde_switch wirefilter python3
}

# The interfaces of the machine's own namespace, to tell afterwards that the
# bed left none behind.
bed_root_links() { ip -o link show | awk -F': ' '{ print $2 }' | sed 's/@.*//' | sort; }

bed_up() {
  # Unique per run: other tests, and other beds, run beside this one.
  bed="tvb$$x$RANDOM"
  bed_dir="$tmp/bed"
  mkdir -p "$bed_dir"
  bed_links_before=$(bed_root_links)
  bed_made=()
  local copy
  for copy in host guest; do
    ip netns add "$bed-$copy"
    bed_made+=("$bed-$copy")
    ip -n "$bed-$copy" link set lo up
    # Made inside the namespace: the switch in it opens it there, and it goes
    # with the namespace.
    ip -n "$bed-$copy" tuntap add tap0 mode tap
    local addr="bed_addr_$copy"
    ip -n "$bed-$copy" addr add "${!addr}/24" dev tap0
    # --hub: every frame to every port, nothing learnt that a cut could spoil.
    ip netns exec "$bed-$copy" vde_switch --hub -t tap0 -s "$bed_dir/sw-$copy" \
      -d -p "$bed_dir/sw-$copy.pid" </dev/null
    ip -n "$bed-$copy" link set tap0 up
    ip netns exec "$bed-$copy" nft -f - <<'NFT'
table inet bed {
  chain loss { type filter hook input priority 0; policy accept; }
  chain cut { type filter hook input priority 1; policy accept; }
}
NFT
  done
  bed_delay 0
}

bed_pid_of() { # pidfile -> pid, waiting for a daemon to write it
  local _
  for _ in $(seq 50); do
    [ -s "$1" ] && { cat "$1"; return; }
    sleep 0.1
  done
  fail "no pid in ${1##*/}"
}

# The wirefilter is started anew for each delay: the switches keep their
# ports and the programs' connections live through the moment between.
bed_delay() { # ms[+jitter]
  local pidfile="$bed_dir/wirefilter.pid"
  if [ -s "$pidfile" ]; then
    kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -f "$pidfile"
  fi
  local delay=()
  [ "$1" = 0 ] || delay=(-d "$1")
  wirefilter -v "$bed_dir/sw-host:$bed_dir/sw-guest" "${delay[@]}" \
    --daemon --pidfile "$pidfile" </dev/null >>"$tmp/wirefilter.log" 2>&1
  bed_pid_of "$pidfile" >/dev/null
  bed_await_link
}

# Waits until the guest's namespace reaches the host's (ARP and all): up to
# 10 s, the bed's own readiness, not a measure.
bed_await_link() {
  ip netns exec "$bed-guest" python3 - "$bed_addr_host" <<'PY' || fail "the bed's link did not come up"
import socket, sys, time
until = time.time() + 10
while time.time() < until:
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.settimeout(0.5)
    try:
        s.connect((sys.argv[1], 9))  # nothing listens: a refusal is an answer
        sys.exit(0)
    except ConnectionRefusedError:
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
    finally:
        s.close()
sys.exit(1)
PY
}

bed_loss() { # percent
  local copy
  for copy in host guest; do
    ip netns exec "$bed-$copy" nft flush chain inet bed loss
    [ "$1" = 0 ] || ip netns exec "$bed-$copy" nft add rule inet bed loss \
      iifname tap0 numgen random mod 100 '<' "$1" drop
  done
}

bed_cut() {
  local copy
  for copy in host guest; do ip netns exec "$bed-$copy" nft add rule inet bed cut iifname tap0 drop; done
}
bed_heal() {
  local copy
  for copy in host guest; do ip netns exec "$bed-$copy" nft flush chain inet bed cut; done
}

# The X server runs in the machine's own namespace, on its unix sockets
# only: there its number is chosen against every other X server's. An X
# server inside a namespace would not see the others' abstract sockets and
# could take a number in use, replacing its socket file. The program, in
# its namespace, finds no abstract socket of that number and falls back on
# the socket file in /tmp/.X11-unix.
bed_x() { # copy
  local file="$tmp/display-$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$file" \
    2>"$tmp/xvfb-$1.log" &
  pids+=($!)
  local _
  for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
  [ -s "$file" ] || fail "the $1's Xvfb did not start"
  printf -v "${1}_display" ':%s' "$(head -n1 "$file")"
}

on() { # copy command...
  local display="${1}_display"
  shift
  DISPLAY=${!display} "$@"
}

press() { # copy keys...
  local copy=$1
  shift
  on "$copy" as_copy "$copy"
  on "$copy" xdotool key --delay 60 "$@"
}

# start_copy runs $exe: here a wrapper that enters the copy's namespace
# first (ip netns exec execs, so the pid is the program's own).
bed_copy() { # copy [settings lines...]
  local copy=$1
  shift
  local wrapper="$bed_dir/in-namespace"
  [ -x "$wrapper" ] || {
    printf '#!/bin/sh\nexec ip netns exec "$BED_NS" "$BED_EXE" "$@"\n' >"$wrapper"
    chmod +x "$wrapper"
  }
  local addr="bed_addr_$copy"
  # Hosted and announced on the bed's address alone.
  BED_NS="$bed-$copy" BED_EXE="$exe" exe="$wrapper" TAVIK_LISTEN=${!addr} \
    on "$copy" start_copy "$copy" 0 "$@"
}

bed_host() { # port
  press host alt+n h
  on host find_window '^Host Game$' >/dev/null
  host_name=Bedhost
  on host xdotool key --delay 40 alt+n ctrl+a
  on host xdotool type --delay 40 "$host_name"
  on host xdotool key --delay 40 alt+p ctrl+a
  on host xdotool type --delay 40 "$1"
  on host xdotool key Return
  local title
  title=$(on host title_of host "Hosting on ${bed_addr_host//./\\.}, port $1, code [0-9]{4}$")
  code=${title##* }
}

# Types the host's address instead of waiting for his announcement; the
# join itself is awaited by the caller.
bed_join() { # port
  press guest alt+n j
  on guest find_window '^Join Game$' >/dev/null
  local field value
  for field in "a $bed_addr_host" "p $1" "c $code" "n Bedguest"; do
    value=${field#* }
    on guest xdotool key --delay 40 "alt+${field%% *}" ctrl+a
    on guest xdotool type --delay 40 "$value"
  done
  mark_now
  on guest xdotool key Return
}

now_ms() { local t=${EPOCHREALTIME//[.,]/}; echo $((t / 1000)); }
mark_now() { mark=$(now_ms); }
sleep_until() { # seconds after $mark
  local left=$(($1 * 1000 - ($(now_ms) - mark)))
  [ "$left" -le 0 ] || sleep "$((left / 1000)).$(printf %03d $((left % 1000)))"
}

# Both copies' titles are read in turn every 50 ms, so neither waits for
# the other; each one's time from $mark is kept when it first matches.
await_titles() { # seconds pattern copy...
  local seconds=$1 limit=$(($1 * 1000)) pattern=$2 copy id title elapsed left
  shift 2
  local -A seen=()
  while :; do
    left=0
    for copy in "$@"; do
      [ -n "${seen[$copy]:-}" ] && continue
      id="${copy}_window"
      title=$(on "$copy" xdotool getwindowname "${!id}")
      elapsed=$(($(now_ms) - mark))
      if [[ $title =~ $pattern ]]; then
        seen[$copy]=1
        printf -v "took_$copy" '%d.%03d' $((elapsed / 1000)) $((elapsed % 1000))
      else
        left=1
        printf -v "last_$copy" '%s' "$title"
      fi
    done
    [ "$left" = 0 ] && return 0
    if [ "$elapsed" -gt "$limit" ]; then
      for copy in "$@"; do
        [ -n "${seen[$copy]:-}" ] ||
          { local last="last_$copy"; echo "the $copy's title after $seconds s: '${!last}'" >&2; }
      done
      return 1
    fi
    sleep 0.05
  done
}

# The host deals, both ask for the spit, the guest plays a card and then the
# host: each move shows on the other's screen.
play_round() { # tag
  local t=$1
  on host steady_shot "host-$t-start"
  on guest steady_shot "guest-$t-start"
  press host F2
  echo "awaited: the host's deal on the guest's screen"
  on guest steady_shot "guest-$t-dealt" "guest-$t-start"
  on host steady_shot "host-$t-dealt" "host-$t-start"
  press host Tab Return
  press guest Tab Return
  echo "awaited: the spit on both screens"
  on host steady_shot "host-$t-spit" "host-$t-dealt"
  on guest steady_shot "guest-$t-spit" "guest-$t-dealt"
  press guest 2 Return e Return
  echo "awaited: the guest's card on both screens"
  on guest steady_shot "guest-$t-own" "guest-$t-spit"
  on host steady_shot "host-$t-guest-card" "host-$t-spit"
  press host 4 Return e Return
  echo "awaited: the host's card on the guest's screen"
  on guest steady_shot "guest-$t-host-card" "guest-$t-own"
}

# Both cursors back on their draw piles, both tables one, turned round.
tables_now() { # tag
  press host Tab
  press guest Tab
  on host steady_shot "host-$1"
  on guest steady_shot "guest-$1"
  window_picture host "host-$1"
  window_picture guest "guest-$1"
  tables_agree "$tmp/host-$1-window.png" "$tmp/guest-$1-window.png"
}

# A picture of COPY's window alone, from its screen's shot NAME: NAME-window.png.
window_picture() { # copy name
  local id="${1}_window" X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(on "$1" xdotool getwindowgeometry --shell "${!id}")"
  convert "$tmp/$2.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$tmp/$2-window.png"
}

# A stopped program is let go on first, or it never sees its TERM. Then
# everything in the namespaces, the wirefilter, and the namespaces.
bed_down() {
  [ -n "${bed:-}" ] || return 0
  local ns pid _
  for ns in "${bed_made[@]}"; do
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -CONT "$pid" 2>/dev/null || true; done
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  done
  [ -s "$bed_dir/wirefilter.pid" ] && kill "$(cat "$bed_dir/wirefilter.pid")" 2>/dev/null
  for _ in $(seq 30); do
    pid=""
    for ns in "${bed_made[@]}"; do pid+=$(ip netns pids "$ns" 2>/dev/null); done
    [ -z "$pid" ] && break
    sleep 0.1
  done
  for ns in "${bed_made[@]}"; do
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null || true; done
    ip netns del "$ns" 2>/dev/null || true
  done
  bed=""
}

# Whether bed_down left anything behind: namespaces, or interfaces in the
# machine's own namespace that were not there before.
bed_left_nothing() { # prefix
  local extra
  if ip netns list | grep -q "^$1-"; then
    echo "namespaces left: $(ip netns list | grep "^$1-" | tr '\n' ' ')" >&2
    return 1
  fi
  extra=$(comm -13 <(echo "$bed_links_before") <(bed_root_links))
  [ -z "$extra" ] || { echo "interfaces left in the machine's namespace: $extra" >&2; return 1; }
}

# The bed goes first: a frozen program in it would hold up e2e_cleanup's wait.
bed_exit() {
  local status=$?
  set +e  # the cleaning goes on past what fails in it
  bed_down
  (exit "$status")
  e2e_cleanup
}
trap bed_exit EXIT
trap 'exit 130' INT TERM
