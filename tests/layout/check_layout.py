#!/usr/bin/python3
"""Checks the direction of the dependencies between the source folders.

The libraries below the meeting layer (whiteboard/, messaging/, xmpp/,
cwrtc/, cw-analytics/) include no header of the shell (app/) but its base
library (app/base/), and none of the meeting layer (client/) but the shared
media items the media stanzas carry (client/media/); the shell includes no
header of the meeting layer outside main.cpp and the QML registration.
Quoted includes are resolved by name against every header of the tree, so a
header that moves keeps being checked.
Usage: check_layout.py <source root>; prints each offending include and
exits 1 when there is one.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

LOWER_LIBRARIES = ["whiteboard", "messaging", "xmpp", "cwrtc", "cw-analytics"]
SHELL_FILES_ALLOWED_THE_CLIENT = {"app/main.cpp", "app/QmlTypes.cpp", "app/QmlTypes.h"}


def headers_by_name(root):
    found = {}
    for folder in ["app", "client"] + LOWER_LIBRARIES:
        for path in (root / folder).rglob("*.h"):
            found.setdefault(path.name, []).append(path.relative_to(root).as_posix())
    return found


def includes_of(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def resolve(include, including, root, headers):
    """The tree's header a quoted include names: the including file's own
    folder first, else every header of that name (a name shared by two
    folders is taken as meaning each)."""
    beside = including.parent / include
    if beside.exists():
        return [beside.resolve().relative_to(root.resolve()).as_posix()]
    if "/" in include:
        return [include] if (root / include).exists() else []
    return headers.get(include, [])


def allowed_for_lower(target, own_folder):
    if target.startswith(own_folder + "/"):
        return True
    if target.startswith("app/"):
        return target.startswith("app/base/")
    if target.startswith("client/"):
        return target.startswith("client/media/")
    return True


def offences(root):
    headers = headers_by_name(root)
    found = []
    for folder in LOWER_LIBRARIES + ["app"]:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            name = path.relative_to(root).as_posix()
            for include in includes_of(path):
                for target in resolve(include, path, root, headers):
                    if folder == "app":
                        bad = target.startswith("client/") and name not in SHELL_FILES_ALLOWED_THE_CLIENT
                    else:
                        bad = not allowed_for_lower(target, folder)
                    if bad:
                        found.append(f"{name}: includes {target}")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    found = offences(root)
    for line in found:
        print(line)
    print(f"layout: {len(found)} include(s) against the direction of the dependencies")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
