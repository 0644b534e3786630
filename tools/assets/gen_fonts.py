#!/usr/bin/env python3
"""Copies the app's fonts from the Debian font packages into assets/fonts/
under the asset root (--out), with their licences, and writes
assets/fonts/fonts.json: the face names the app asks for, mapped to files
given relative to the assets/ folder ("fonts/DejaVuSans.ttf").

A face is taken only if its character map covers every character the app
shows; otherwise SDL_ttf would draw empty boxes for them. Candidates are
tried in order of preference.
"""
import argparse
import json
import os
import shutil
import struct
import sys

from audio_stamp import RecipeStamps, digest_of, digest_of_files

HERE = os.path.dirname(os.path.abspath(__file__))
DEJAVU = "/usr/share/fonts/truetype/dejavu/"
LIBERATION = "/usr/share/fonts/truetype/liberation2/"

# Portuguese, Spanish and Italian letters, the ordinal marks, the Spanish
# question and exclamation marks, typographic punctuation and the cross
# that labels the liturgy's prayers.
REQUIRED_TEXT = (
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    ".,;:!?¡¿'\"()[]-–—…«»“”‘’*/+=%&ºª°"
    "áàâãäéèêëíìîïóòôõöúùûüçñÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ"
    "\u2670"
)

# face name -> candidate files, best first
# The screens were laid out for a phone's system face, which is about as
# narrow as DejaVu Sans Condensed: with the regular width a word such as
# "Luminosos" at the mystery display's size no longer fits its 264-unit box.
ROLES = {
    "system": [DEJAVU + "DejaVuSansCondensed.ttf", DEJAVU + "DejaVuSans.ttf"],
    "systemBold": [DEJAVU + "DejaVuSansCondensed-Bold.ttf", DEJAVU + "DejaVuSans-Bold.ttf"],
    # Liberation Sans is metric-compatible with Helvetica's cousin Arial and
    # the closest shape, but it has no U+2670; DejaVu Sans Condensed is the
    # narrower DejaVu, nearer to Helvetica Neue's proportions than the
    # regular width.
    "HelveticaNeue": [LIBERATION + "LiberationSans-Regular.ttf", DEJAVU + "DejaVuSansCondensed.ttf", DEJAVU + "DejaVuSans.ttf"],
}

LICENCES = {
    DEJAVU: ("/usr/share/doc/fonts-dejavu-core/copyright", "LICENSE-DejaVu.txt"),
    LIBERATION: ("/usr/share/doc/fonts-liberation2/copyright", "LICENSE-Liberation.txt"),
}


class FontError(ValueError):
    pass


def _table(data, tag):
    count = struct.unpack_from(">H", data, 4)[0]
    for i in range(count):
        entry_tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        if entry_tag == tag:
            return offset, length
    raise FontError(f"no {tag.decode()} table")


def _format4(data, at):
    segments = struct.unpack_from(">H", data, at + 6)[0] // 2
    ends = struct.unpack_from(f">{segments}H", data, at + 14)
    starts_at = at + 16 + 2 * segments
    starts = struct.unpack_from(f">{segments}H", data, starts_at)
    deltas = struct.unpack_from(f">{segments}h", data, starts_at + 2 * segments)
    offsets_at = starts_at + 4 * segments
    offsets = struct.unpack_from(f">{segments}H", data, offsets_at)
    covered = set()
    for i in range(segments):
        for code in range(starts[i], ends[i] + 1):
            if code == 0xFFFF:
                continue
            if offsets[i] == 0:
                glyph = (code + deltas[i]) & 0xFFFF
            else:
                glyph_at = offsets_at + 2 * i + offsets[i] + 2 * (code - starts[i])
                glyph = struct.unpack_from(">H", data, glyph_at)[0]
                glyph = (glyph + deltas[i]) & 0xFFFF if glyph else 0
            if glyph:
                covered.add(code)
    return covered


def _format12(data, at):
    groups = struct.unpack_from(">I", data, at + 12)[0]
    covered = set()
    for g in range(groups):
        start, end, glyph = struct.unpack_from(">III", data, at + 16 + 12 * g)
        covered.update(c for c in range(start, end + 1) if glyph + (c - start))
    return covered


def covered_characters(path):
    """The Unicode code points that the font's Unicode cmap maps to a glyph."""
    with open(path, "rb") as f:
        data = f.read()
    try:
        cmap_at, _ = _table(data, b"cmap")
        count = struct.unpack_from(">H", data, cmap_at + 2)[0]
        covered = set()
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", data, cmap_at + 4 + 8 * i)
            unicode_table = platform == 0 or (platform == 3 and encoding in (1, 10))
            if not unicode_table:
                continue
            at = cmap_at + offset
            kind = struct.unpack_from(">H", data, at)[0]
            if kind == 4:
                covered |= _format4(data, at)
            elif kind == 12:
                covered |= _format12(data, at)
        return covered
    except struct.error as error:
        raise FontError(f"{path}: damaged font ({error})") from error


def missing_characters(path):
    covered = covered_characters(path)
    return [c for c in REQUIRED_TEXT if ord(c) not in covered]


def choose_faces():
    """Returns {face name: source file}, or raises naming what is missing."""
    chosen = {}
    for role, candidates in ROLES.items():
        reasons = []
        for path in candidates:
            if not os.path.isfile(path):
                reasons.append(f"{path} is not installed")
                continue
            missing = missing_characters(path)
            if missing:
                reasons.append(f"{os.path.basename(path)} lacks {''.join(missing)!r}")
                continue
            chosen[role] = path
            break
        else:
            raise FontError(f"no font for '{role}': " + "; ".join(reasons))
    return chosen


def write_fonts(out_dir, chosen):
    fonts_dir = os.path.join(out_dir, "assets", "fonts")
    os.makedirs(fonts_dir, exist_ok=True)
    mapping = {}
    kept = {"fonts.json"}
    for role, source in chosen.items():
        name = os.path.basename(source)
        shutil.copyfile(source, os.path.join(fonts_dir, name))
        mapping[role] = "fonts/" + name
        licence_source, licence_name = LICENCES[os.path.dirname(source) + "/"]
        shutil.copyfile(licence_source, os.path.join(fonts_dir, licence_name))
        kept |= {name, licence_name}
    # A face dropped from the choice must not ship unused.
    for name in os.listdir(fonts_dir):
        if name not in kept:
            os.remove(os.path.join(fonts_dir, name))
    tmp = os.path.join(fonts_dir, "fonts.json.part")
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(mapping, f, indent=2, sort_keys=True)
        f.write("\n")
    os.replace(tmp, os.path.join(fonts_dir, "fonts.json"))
    return mapping


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    args, _ = parser.parse_known_args(argv)
    out = os.path.abspath(args.out)
    try:
        chosen = choose_faces()
        stamps = RecipeStamps(out, "fonts")
        recipe = digest_of(digest_of_files([os.path.abspath(__file__)] + sorted(set(chosen.values()))))
        if stamps.up_to_date("assets/fonts/fonts.json", recipe):
            print("gen_fonts: fonts up to date")
            return 0
        mapping = write_fonts(out, chosen)
        stamps.record("assets/fonts/fonts.json", recipe)
    except (FontError, OSError) as error:
        print(f"gen_fonts: {error}", file=sys.stderr)
        return 1
    print("gen_fonts: " + ", ".join(f"{role} = {path}" for role, path in sorted(mapping.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
