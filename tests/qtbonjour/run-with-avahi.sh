#!/usr/bin/env bash
# Runs a test program beside a real avahi-daemon of its own: a private network
# namespace (one veth pair, nothing reaches outside), a private mount namespace
# for the daemon's run folder, and a private D-Bus bus standing in for the
# system bus. Exits 77 (skipped) when this machine cannot provide that.
#   run-with-avahi.sh <test program> [arguments...]
set -euo pipefail

skip() { echo "run-with-avahi: $*; skipped" >&2; exit 77; }

command -v avahi-daemon >/dev/null || skip "avahi-daemon is not installed"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
command -v unshare >/dev/null || skip "unshare is not available"
command -v ip >/dev/null || skip "ip is not available"

if [ "${CASTWELL_AVAHI_INSIDE:-}" != 1 ]; then
    unshare --net --mount -- true 2>/dev/null || skip "no permission for private namespaces"
    exec env CASTWELL_AVAHI_INSIDE=1 unshare --net --mount -- "$0" "$@"
fi

work="$(mktemp -d)"
cleanup() {
    [ -n "${avahi_pid:-}" ] && kill "$avahi_pid" 2>/dev/null || true
    [ -n "${dbus_pid:-}" ] && kill "$dbus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mount --make-rprivate /
mkdir -p /run/avahi-daemon
mount -t tmpfs tmpfs /run/avahi-daemon

ip link set lo up
ip link add castwell0 type veth peer name castwell1 || skip "no veth interfaces"
ip addr add 198.18.0.1/24 dev castwell0
ip addr add 198.18.0.2/24 dev castwell1
ip link set castwell0 up
ip link set castwell1 up

cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile 2>"$work/dbus.log" &
dbus_pid=$!
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
[ -S "$work/bus" ] || skip "the private bus did not start"

cat > "$work/avahi-daemon.conf" <<CONF
[server]
host-name=castwell-test-host
use-ipv4=yes
use-ipv6=no
allow-interfaces=castwell0
enable-dbus=yes
ratelimit-interval-usec=0
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
[reflector]
[rlimits]
CONF
avahi-daemon --file="$work/avahi-daemon.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title \
    >"$work/avahi.log" 2>&1 &
avahi_pid=$!
for _ in $(seq 100); do
    grep -q "Server startup complete" "$work/avahi.log" 2>/dev/null && break
    kill -0 "$avahi_pid" 2>/dev/null || { cat "$work/avahi.log" >&2; skip "avahi-daemon did not start"; }
    sleep 0.1
done
grep -q "Server startup complete" "$work/avahi.log" || { cat "$work/avahi.log" >&2; skip "avahi-daemon did not come up"; }

"$@"
