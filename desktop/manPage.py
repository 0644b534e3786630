#!/usr/bin/env python3
"""Writes the manual page of terco from its own --help, so the two never
drift apart: manPage.py PROGRAM VERSION OUTPUT (a gzipped roff page)."""
import gzip
import re
import subprocess
import sys


def roff(text):
    return text.replace("\\", "\\\\").replace("-", "\\-").replace("'", "\\(aq")


def options(help_text):
    lines = help_text.splitlines()[1:]
    entries = []
    for line in lines:
        match = re.match(r"^  (--\S+(?: [^ ].*?)?)\s{2,}(.*)$", line)
        if match:
            entries.append([match.group(1), match.group(2)])
        elif entries and line.strip():
            entries[-1][1] += " " + line.strip()
    return entries


def page(help_text, version):
    out = [
        '.TH TERCO 1 "" "terco %s" "User Commands"' % roff(version),
        ".SH NAME",
        "terco \\- pray the rosary and other chaplets bead by bead",
        ".SH SYNOPSIS",
        ".B terco",
        "[\\fIflags\\fR]",
        ".SH DESCRIPTION",
        "Leads you through a Catholic chaplet one prayer at a time: the rosary of Our Lady, the chaplet of "
        "Divine Mercy, the Little Crown of Our Lady and the rosary of Liberation. The place is saved at every "
        "step. On the desktop the keyboard prays too; F1 lists the keys of the screen shown.",
        ".SH OPTIONS",
    ]
    for flag, meaning in options(help_text):
        out += [".TP", "\\fB%s\\fR" % roff(flag), roff(meaning)]
    out += [
        ".SH FILES",
        ".TP",
        "\\fI~/.local/share/terco/terco/TercoSettings.json\\fR",
        "The settings and the place in the chaplet being prayed (or in the folder given with \\-\\-docs). "
        "One instance of the app at a time uses a folder.",
        ".SH EXIT STATUS",
        "0 when closed by the user; 2 for a flag that cannot be used or a window without a display; "
        "3 when another instance already uses the documents folder.",
    ]
    return "\n".join(out) + "\n"


def main():
    program, version, output = sys.argv[1:4]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    with gzip.GzipFile(output, "wb", mtime=0) as gz:
        gz.write(page(help_text, version).encode("utf-8"))


if __name__ == "__main__":
    main()
