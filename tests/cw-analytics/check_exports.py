#!/usr/bin/python3
"""Checks the dynamic symbol table of the cw-analytics shared library: the
declared class interface is there, the tracker's internals and the C libraries
it uses (SQLite, libcurl, libuuid) are not."""

import re
import subprocess
import sys

REQUIRED = [
    "analytics::AnalyticsConfig::AnalyticsConfig(",
    "analytics::Analytics::init(analytics::AnalyticsConfig&)",
    "analytics::Analytics::add_global_context(",
    "analytics::Analytics::track(events::BaseEvent&)",
    "analytics::Analytics::track(events::BaseEvent&, std::vector<",
    "analytics::Analytics::deinit()",
    "analytics::Analytics::set_is_background(bool)",
    "analytics::CWSqliteStorage::CWSqliteStorage(",
    "analytics::CWSqliteStorage::count_all_event_rows()",
    "events::BaseEvent::BaseEvent(",
    "events::BaseEvent::to_json[abi:cxx11]() const",
    "events::DurationEvent::to_json[abi:cxx11]() const",
    "contexts::BaseContext::to_json[abi:cxx11]() const",
    "contexts::OsInfo::OsInfo(",
    "contexts::Meeting::to_json[abi:cxx11]() const",
    "contexts::KavoraUser::KavoraUser(",
    "schemas::BaseSchema::BaseSchema(",
    "typeinfo for contexts::BaseContext",
    "typeinfo for snowplow::EventStore",
]

# Internals that must stay hidden; the store's public bases and row types
# (EventStore, SessionStore, EventRow, Payload) may appear.
FORBIDDEN = [
    re.compile(r"snowplow::(Emitter|Tracker|TrackerRegistry|TrackerSettings|ClientSession|HttpPoster|PostResult"
               r"|SelfDescribingJson|base64UrlEncode|newUuid|nowMillis|isoTimestamp|collectorEndpoint|toJsonText)\b"),
    re.compile(r"^(sqlite3|curl|uuid)_"),
]


def main():
    library = sys.argv[1]
    output = subprocess.run(["nm", "-D", "-C", "--defined-only", library], check=True,
                            capture_output=True, text=True).stdout
    names = [line.split(" ", 2)[2] for line in output.splitlines() if line.count(" ") >= 2]
    failures = []
    for wanted in REQUIRED:
        if not any(name.startswith(wanted) for name in names):
            failures.append("missing export: " + wanted)
    for name in names:
        if any(pattern.search(name) for pattern in FORBIDDEN):
            failures.append("unexpected export: " + name)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
