# Two homes and the internet between them, on one machine, for a game across
# the internet: each copy of the program in a namespace of its own behind a
# home router that masquerades and lets in only answers (nftables), the
# routers' uplinks joined in an "internet" namespace through VDE with a
# wirefilter each, which delays; the mailbox server and the transit relay
# run in the internet namespace, on 203.0.113.254. Or both copies behind one
# router, on one home network. No namespace is linked to an interface of the
# machine, and everything is removed when the script ends, also on failure.
# Needs root. Sourced after private_x.sh, two_copies.sh and net_bed.sh, whose
# copies, keys, titles and clean-up it uses.
#   inet_require                  exit 77 unless root with working namespaces
#   inet_up apart|together MS     builds it, MS one way on each uplink
#   inet_servers                  starts the two servers; their settings in
#                                 $inet_settings
#   inet_cut COPY / inet_heal COPY   COPY's router passes nothing / again
#   inet_mapper COPY natpmp|upnp  COPY's router maps ports by NAT-PMP or by
#                                 UPnP; what it did in $tmp/mapper.out
#   inet_host                     the host asks for a code: in $code
#   inet_join CODE                the guest types CODE; $mark is his Enter
#   inet_relay_bytes              bytes through the relay so far, both ways
#
#   home A: host 192.168.1.2 (and guest 192.168.1.3, together)
#           -- rtrA 192.168.1.1 | 203.0.113.1 -- inet 203.0.113.254
#   home B: guest 192.168.2.2 -- rtrB 192.168.2.1 | 198.51.100.1 -- inet 198.51.100.254

inet_server=203.0.113.254

inet_require() {
  bed_require
  e2e_require twistd3
}

inet_ns() { # name...
  local name
  for name in "$@"; do
    ip netns add "$bed-$name"
    bed_made+=("$bed-$name")
    ip -n "$bed-$name" link set lo up
  done
}

# A home's network: its router's bridge, and a cable to each machine.
inet_home() { # router router-address copy:address...
  local router=$1 address=$2 copy i=0
  shift 2
  ip -n "$bed-$router" link add br0 type bridge
  ip -n "$bed-$router" addr add "$address/24" dev br0
  ip -n "$bed-$router" link set br0 up
  for copy in "$@"; do
    ip link add eth0 netns "$bed-${copy%%:*}" type veth peer name "lan$i" netns "$bed-$router"
    ip -n "$bed-${copy%%:*}" addr add "${copy#*:}/24" dev eth0
    ip -n "$bed-${copy%%:*}" link set eth0 up
    ip -n "$bed-${copy%%:*}" route add default via "$address"
    ip -n "$bed-$router" link set "lan$i" master br0 up
    i=$((i + 1))
  done
}

# A router's uplink to the internet: a tap at each end, a VDE switch on
# each, and a wirefilter between that delays each way.
inet_uplink() { # router router-address inet-address delay
  local router=$1 end ns dev addr
  for end in "$router:wan0:$2" "inet:up-$router:$3"; do
    IFS=: read -r ns dev addr <<<"$end"
    ip -n "$bed-$ns" tuntap add "$dev" mode tap
    ip -n "$bed-$ns" addr add "$addr/24" dev "$dev"
    ip netns exec "$bed-$ns" vde_switch --hub -t "$dev" -s "$bed_dir/sw-$ns-$dev" \
      -d -p "$bed_dir/sw-$ns-$dev.pid" </dev/null
    ip -n "$bed-$ns" link set "$dev" up
  done
  local delay=()
  [ "$4" = 0 ] || delay=(-d "$4")
  # In the internet's namespace, so that the namespaces' end takes it too.
  ip netns exec "$bed-inet" wirefilter -v "$bed_dir/sw-$router-wan0:$bed_dir/sw-inet-up-$router" \
    "${delay[@]}" --daemon --pidfile "$bed_dir/wf-$router.pid" </dev/null >>"$tmp/wirefilter.log" 2>&1
  bed_pid_of "$bed_dir/wf-$router.pid" >/dev/null
  ip -n "$bed-$router" route add default via "$3"
  ip netns exec "$bed-$router" sysctl -qw net.ipv4.ip_forward=1
  ip netns exec "$bed-$router" nft -f - <<'NFT'
table inet home {
  chain cut { type filter hook forward priority -1; policy accept; }
  # Ports the router maps on request (natpmp_router.py).
  chain portmap { type nat hook prerouting priority -100; policy accept; }
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    ct status dnat accept
    iifname "br0" oifname "wan0" accept
    # One home's machines to each other, where the machine's bridges pass
    # through the firewall too.
    iifname "br0" oifname "br0" accept
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    oifname "wan0" masquerade
  }
}
NFT
}

inet_up() { # apart|together delay
  bed="tvi$$x$RANDOM"
  bed_dir="$tmp/bed"
  mkdir -p "$bed_dir"
  bed_links_before=$(bed_root_links)
  bed_made=()
  inet_ns host guest inet rtrA
  ip netns exec "$bed-inet" sysctl -qw net.ipv4.ip_forward=1
  bed_addr_host=192.168.1.2
  if [ "$1" = together ]; then
    bed_addr_guest=192.168.1.3
    inet_home rtrA 192.168.1.1 host:$bed_addr_host guest:$bed_addr_guest
  else
    bed_addr_guest=192.168.2.2
    inet_ns rtrB
    inet_home rtrA 192.168.1.1 host:$bed_addr_host
    inet_home rtrB 192.168.2.1 guest:$bed_addr_guest
    inet_uplink rtrB 198.51.100.1 198.51.100.254 "$2"
  fi
  inet_uplink rtrA 203.0.113.1 "$inet_server" "$2"
  inet_router_of_host=rtrA
  inet_router_of_guest=rtrB
  [ "$1" = together ] && inet_router_of_guest=rtrA
  # What the relay carries, counted where it runs.
  ip netns exec "$bed-inet" nft -f - <<'NFT'
table inet relaybytes {
  chain incoming {
    type filter hook input priority 0; policy accept;
    tcp dport 4001 counter
  }
  chain outgoing {
    type filter hook output priority 0; policy accept;
    tcp sport 4001 counter
  }
}
NFT
}

# Both servers, as anyone runs his own: the Debian packages' twistd3
# plugins. Ready once the guest's namespace reaches both through the routers.
inet_servers() {
  local plugin
  for plugin in "wormhole-mailbox --port=tcp:4000:interface=$inet_server --channel-db=$bed_dir/mailbox.sqlite" \
    "transitrelay --port=tcp:4001:interface=$inet_server"; do
    # shellcheck disable=SC2086 # the plugin and its options, word by word
    ip netns exec "$bed-inet" twistd3 -n --pidfile= --logfile="$tmp/${plugin%% *}.log" \
      $plugin </dev/null >/dev/null 2>&1 &
    pids+=($!)
  done
  ip netns exec "$bed-guest" python3 - "$inet_server" <<'PY' || fail "the servers did not come up"
import socket, sys, time
until = time.time() + 20
for port in (4000, 4001):
    while True:
        try:
            socket.create_connection((sys.argv[1], port), timeout=0.5).close()
            break
        except OSError:
            if time.time() > until:
                sys.exit(1)
            time.sleep(0.2)
PY
  inet_settings=("" "[Network]" "MailboxUrl=ws://$inet_server:4000/v1"
    "RelayUrl=tcp:$inet_server:4001")
}

inet_cut() { # copy
  local router="inet_router_of_$1"
  ip netns exec "$bed-${!router}" nft add rule inet home cut drop
}
inet_heal() { # copy
  local router="inet_router_of_$1"
  ip netns exec "$bed-${!router}" nft flush chain inet home cut
}

inet_mapper() { # copy natpmp|upnp
  local router="inet_router_of_$1" public=203.0.113.1
  [ "${!router}" = rtrB ] && public=198.51.100.1
  ip netns exec "$bed-${!router}" python3 "$here/${2}_router.py" \
    "$(ip -n "$bed-${!router}" -4 -o addr show br0 | awk '{ sub("/.*", "", $4); print $4 }')" \
    "$public" >"$tmp/mapper.out" 2>>"$tmp/mapper.log" &
  inet_mapper_pid=$!
  pids+=($!)
}

inet_host() {
  press host alt+n i
  on host find_window '^Host on the Internet$' >/dev/null
  on host xdotool key Return
  local title
  title=$(on host title_of host 'Waiting for a friend to join: code [0-9]+-[0-9]{5}$')
  code=${title##* }
}

inet_join() { # code
  press guest alt+n c
  on guest find_window '^Join with a Code$' >/dev/null
  on guest xdotool type --delay 40 "$1"
  mark_now
  on guest xdotool key Return
}

inet_relay_bytes() {
  ip netns exec "$bed-inet" nft list table inet relaybytes |
    awk '/counter/ { for (i = 1; i <= NF; i++) if ($i == "bytes") sum += $(i + 1) } END { print sum + 0 }'
}
