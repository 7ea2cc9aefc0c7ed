#!/usr/bin/python3
"""Checks that every text the front end shows has a translation in every language.

Runs lupdate over the given sources into a temporary copy of the .ts files
(the checked-in files are left alone), then reports each entry that is still
unfinished or empty in a language, and each translation whose placeholders
(%1, %2, %n) differ from its source's, since arg() would then show the wrong
value or none. Entries lupdate marks obsolete or vanished are not shown by
the program and are skipped.
Usage: check_translations.py <lupdate> <folder of .ts files> <source>...;
prints one line per gap and exits 1 when there is one.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:n|\d+)")
NOT_SHOWN = {"obsolete", "vanished"}


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def translated_texts(translation):
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def gaps_in(ts_file):
    language = ts_file.stem.split("_")[-1]
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in NOT_SHOWN:
                continue
            source = message.findtext("source") or ""
            where = '%s: %s: "%s"' % (language, context_name, source)
            texts = translated_texts(translation)
            if translation.get("type") == "unfinished" or any(not text.strip() for text in texts):
                yield where + " has no translation"
                continue
            for text in texts:
                # A plural form may leave %n out ("one person"); the other numbers must stay.
                expected = [p for p in placeholders(source) if p != "%n" or message.get("numerus") != "yes"]
                found = [p for p in placeholders(text) if p != "%n" or message.get("numerus") != "yes"]
                if expected != found:
                    yield where + " has placeholders %s in %s" % (found, text)


def main(arguments):
    if len(arguments) < 3:
        print(__doc__)
        return 2
    lupdate, ts_folder, sources = arguments[0], pathlib.Path(arguments[1]), arguments[2:]
    ts_files = sorted(ts_folder.glob("*.ts"))
    if not ts_files:
        print("no .ts files in %s" % ts_folder)
        return 1
    with tempfile.TemporaryDirectory() as work:
        copies = [shutil.copy(ts_file, work) for ts_file in ts_files]
        run = subprocess.run([lupdate, "-locations", "none", *sources, "-ts", *copies],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        if run.returncode != 0:
            print(run.stdout)
            print("lupdate failed with %d" % run.returncode)
            return 1
        gaps = [gap for copy in copies for gap in gaps_in(pathlib.Path(copy))]
    for gap in gaps:
        print(gap)
    print("%d languages checked, %d gaps" % (len(ts_files), len(gaps)))
    return 1 if gaps else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
