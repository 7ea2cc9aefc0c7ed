#!/usr/bin/python3
"""Loopback analytics collector for the cw-analytics tests.

Listens on 127.0.0.1 (port 0, printed as "PORT <n>"), answers every POST with
the status the test asks for in <dir>/behaviour.json, and appends one JSON line
per request to <dir>/requests.jsonl, written when the request arrives (before
any delay). Every body, every decoded context list and every client-session
context is checked against the official schemas (Draft 4); the findings are in
the line's "errors".
"""

import argparse
import base64
import datetime
import json
import os
import re
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import jsonschema

PAYLOAD_DATA = "iglu:com.snowplowanalytics.snowplow/payload_data/jsonschema/1-0-4"
CONTEXTS = "iglu:com.snowplowanalytics.snowplow/contexts/jsonschema/1-0-1"
CLIENT_SESSION = "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-2"
UNSTRUCT_EVENT = "iglu:com.snowplowanalytics.snowplow/unstruct_event/jsonschema/1-0-0"
LOWER_UUID = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")


def load_validator(iglu_dir, uri):
    vendor, name, fmt, version = uri[len("iglu:"):].split("/")
    with open(os.path.join(iglu_dir, vendor, name, fmt, version), encoding="utf-8") as f:
        schema = json.load(f)
    return jsonschema.Draft4Validator(schema, format_checker=jsonschema.FormatChecker())


def decode_base64(text):
    return json.loads(base64.urlsafe_b64decode(text + "=" * (-len(text) % 4)).decode("utf-8"))


class Collector:
    def __init__(self, directory, iglu_dir):
        self.directory = directory
        self.lock = threading.Lock()
        self.answered = {}
        self.payload_data = load_validator(iglu_dir, PAYLOAD_DATA)
        self.contexts = load_validator(iglu_dir, CONTEXTS)
        self.client_session = load_validator(iglu_dir, CLIENT_SESSION)

    def behaviour(self):
        try:
            with open(os.path.join(self.directory, "behaviour.json"), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}

    def status_for_request(self):
        """{"status": s, "times": n, "then": t, "delay_ms": d}: s for n requests, then t."""
        b = self.behaviour()
        with self.lock:
            key = json.dumps(b, sort_keys=True)
            seen = self.answered.get(key, 0)
            self.answered[key] = seen + 1
        status = b.get("status", 200)
        if "times" in b and seen >= b["times"]:
            status = b.get("then", 200)
        return status, b.get("delay_ms", 0)

    def examine(self, path, content_type, raw):
        errors = []
        events = []
        if path != "/cwt/sp":
            errors.append("path " + path)
        try:
            body = json.loads(raw.decode("utf-8"))
        except ValueError as e:
            return ["body is not JSON: %s" % e], events
        if body.get("schema") != PAYLOAD_DATA:
            errors.append("body schema %r" % body.get("schema"))
        errors += ["payload_data: " + e.message for e in self.payload_data.iter_errors(body.get("data"))]
        for item in body.get("data") or []:
            if not isinstance(item, dict):
                continue
            event = {"payload": item, "contexts": None, "ue": None}
            eid = item.get("eid", "")
            if not LOWER_UUID.match(eid):
                errors.append("eid %r is not a lower-case UUID" % eid)
            for field, key in (("cx", "contexts"), ("ue_px", "ue")):
                if field not in item:
                    continue
                try:
                    event[key] = decode_base64(item[field])
                except ValueError as e:
                    errors.append("%s does not decode: %s" % (field, e))
            contexts = event["contexts"]
            if contexts is not None:
                if contexts.get("schema") != CONTEXTS:
                    errors.append("contexts schema %r" % contexts.get("schema"))
                errors += ["contexts: " + e.message for e in self.contexts.iter_errors(contexts.get("data"))]
                for context in contexts.get("data") or []:
                    if isinstance(context, dict) and context.get("schema") == CLIENT_SESSION:
                        errors += self.check_session(context.get("data"))
            ue = event["ue"]
            if ue is not None and ue.get("schema") != UNSTRUCT_EVENT:
                errors.append("ue schema %r" % ue.get("schema"))
            events.append(event)
        if content_type != "application/json; charset=utf-8":
            errors.append("content type %r" % content_type)
        return errors, events

    def check_session(self, data):
        errors = ["client_session: " + e.message for e in self.client_session.iter_errors(data)]
        if not isinstance(data, dict):
            return errors
        for key in ("userId", "sessionId", "previousSessionId", "firstEventId"):
            value = data.get(key)
            if value is not None and not LOWER_UUID.match(value):
                errors.append("client_session %s %r is not a lower-case UUID" % (key, value))
        stamp = data.get("firstEventTimestamp")
        if stamp is not None:
            try:
                datetime.datetime.strptime(stamp, "%Y-%m-%dT%H:%M:%S.%fZ")
            except ValueError:
                errors.append("client_session firstEventTimestamp %r is not a date-time" % stamp)
        return errors

    def record(self, entry):
        with self.lock:
            with open(os.path.join(self.directory, "requests.jsonl"), "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")


def make_handler(collector):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            raw = self.rfile.read(length)
            status, delay_ms = collector.status_for_request()
            errors, events = collector.examine(self.path, self.headers.get("Content-Type"), raw)
            collector.record({"path": self.path, "status": status, "errors": errors, "events": events})
            if delay_ms:
                time.sleep(delay_ms / 1000.0)
            self.send_response(status)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def log_message(self, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--iglu", required=True)
    parser.add_argument("--tls-cert", help="serve HTTPS with this certificate (PEM, key included)")
    args = parser.parse_args()
    collector = Collector(args.dir, args.iglu)
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(collector))
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
