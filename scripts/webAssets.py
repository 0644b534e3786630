#!/usr/bin/env python3
"""The asset tree of the browser build, in three parts:

  FIRST/assets/...   what comes with the page (one preloaded package): the
                     home screen and its panels; its pictures recompressed
                     without loss, its fonts cut to the scripts the app writes
  SCENES.data/.json  the files the other scenes are built from
                     (web/sceneFiles.txt), in one piece with an index
  the recordings     left as files, listed with their lengths in
                     FIRST/assets/audio.json

    webAssets.py ASSETS FIRST SCENES_PREFIX SCENE_LIST CACHE
Slow steps (zopflipng, pyftsubset) are kept in CACHE by the input's hash.
"""
import fnmatch
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys

# The letters, marks and signs of the four languages' texts and of liturgy
# readings, with room to spare: Latin with its accents and marks, Greek,
# punctuation, currency, letter-like signs and number forms, arrows (the
# keys overlay), the crosses (liturgy's ♰, ✝ to ✠), ligatures.
FONT_RANGES = ("U+0000-036F,U+0370-03FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-218F,"
               "U+2190-21FF,U+2670-2671,U+271D-2720,U+FB00-FB06,U+FFFD")


def cached(cache, source, kind, make):
    """The file `make` turns `source` into, made once per distinct input."""
    digest = hashlib.sha256(kind.encode() + source.read_bytes()).hexdigest()[:24]
    kept = cache / (digest + source.suffix)
    if not kept.exists():
        cache.mkdir(parents=True, exist_ok=True)
        partial = kept.with_suffix(".part" + source.suffix)
        make(source, partial)
        partial.replace(kept)
    return kept


def smaller_png(source, target):
    subprocess.run(["zopflipng", "-y", "--iterations=5", str(source), str(target)], check=True,
                   stdout=subprocess.DEVNULL)
    if target.stat().st_size >= source.stat().st_size:
        shutil.copyfile(source, target)


def font_subset(source, target):
    subprocess.run(["pyftsubset", str(source), "--unicodes=" + FONT_RANGES, "--layout-features=*",
                    "--glyph-names", "--output-file=" + str(target)], check=True, stderr=subprocess.DEVNULL)


# MPEG audio frame headers: version (3 = 1, 2 = 2, 0 = 2.5), layer III only.
KBPS = {3: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
        2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]}
RATES = [44100, 48000, 32000]


def frame_at(data, at):
    if at + 4 > len(data) or data[at] != 0xFF or (data[at + 1] & 0xE0) != 0xE0:
        return None
    version, layer = (data[at + 1] >> 3) & 3, (data[at + 1] >> 1) & 3
    bitrate, rate = data[at + 2] >> 4, (data[at + 2] >> 2) & 3
    if version == 1 or layer != 1 or bitrate in (0, 15) or rate == 3:
        return None
    mpeg1 = version == 3
    sample_rate = RATES[rate] // (1 if mpeg1 else 2 if version == 2 else 4)
    kbps = KBPS[3 if mpeg1 else 2][bitrate]
    length = (144000 if mpeg1 else 72000) * kbps // sample_rate + ((data[at + 2] >> 1) & 1)
    return {"rate": sample_rate, "samples": 1152 if mpeg1 else 576, "length": length,
            "mono": (data[at + 3] >> 6) == 3, "mpeg1": mpeg1}


def mp3_length_ms(data):
    """The playing time, as the app's own reader finds it (LAME's gapless
    count when the file has one, else every frame counted)."""
    at = 0
    while data[at:at + 3] == b"ID3" and len(data) - at >= 10:
        size = 0
        for b in data[at + 6:at + 10]:
            size = (size << 7) | b
        at += 10 + size + (10 if data[at + 5] & 0x10 else 0)
    while at + 4 <= len(data):
        first = frame_at(data, at)
        if first and (at + first["length"] == len(data) or frame_at(data, at + first["length"])):
            break
        at += 1
    else:
        return None
    side = (17 if first["mono"] else 32) if first["mpeg1"] else (9 if first["mono"] else 17)
    tag = at + 4 + side
    if data[tag:tag + 4] in (b"Xing", b"Info") and int.from_bytes(data[tag + 4:tag + 8], "big") & 1:
        flags = int.from_bytes(data[tag + 4:tag + 8], "big")
        frames = int.from_bytes(data[tag + 8:tag + 12], "big")
        cursor = tag + 12 + (4 if flags & 2 else 0) + (100 if flags & 4 else 0) + (4 if flags & 8 else 0)
        trimmed = 0
        if data[cursor:cursor + 4] in (b"LAME", b"L3.9", b"Lavc", b"Lavf") and cursor + 24 <= len(data):
            trimmed = (data[cursor + 21] << 4 | data[cursor + 22] >> 4) + ((data[cursor + 22] & 0x0F) << 8 | data[cursor + 23])
        return max(0, frames * first["samples"] - trimmed) * 1000.0 / first["rate"]
    samples = 0
    while True:
        frame = frame_at(data, at)
        if not frame:
            break
        samples += frame["samples"]
        at += frame["length"]
    return samples * 1000.0 / first["rate"]


def main(assets, first, scenes_prefix, scene_list, cache):
    assets, first, cache = pathlib.Path(assets), pathlib.Path(first), pathlib.Path(cache)
    patterns = [l.strip() for l in open(scene_list) if l.strip() and not l.startswith("#")]
    if first.exists():
        shutil.rmtree(first)
    scene_files, recordings = [], []
    for source in sorted(p for p in assets.rglob("*") if p.is_file()):
        relative = source.relative_to(assets).as_posix()
        if source.suffix == ".mp3":
            if not source.name.endswith(".checking.mp3"):
                recordings.append(relative)
            continue
        if source.name.endswith((".part", ".tmp.png")) or relative.startswith("audio/"):
            continue
        if any(fnmatch.fnmatch(relative, p) for p in patterns):
            scene_files.append(source)
            continue
        target = first / "assets" / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".png":
            source = cached(cache, source, "zopflipng", smaller_png)
        elif source.suffix == ".ttf":
            source = cached(cache, source, "subset", font_subset)
        shutil.copyfile(source, target)

    index, offset = [], 0
    with open(scenes_prefix + ".data", "wb") as data:
        for source in scene_files:
            body = source.read_bytes()
            data.write(body)
            index.append({"path": "assets/" + source.relative_to(assets).as_posix(), "start": offset,
                          "end": offset + len(body)})
            offset += len(body)
    json.dump({"files": index, "bytes": offset}, open(scenes_prefix + ".json", "w"))

    paths = ["assets/" + r for r in recordings]
    music = [p for p in paths if pathlib.Path(p).name.startswith("fundo_musical_")]
    lengths = {}
    for p in paths:
        ms = mp3_length_ms((assets / p[len("assets/"):]).read_bytes())
        if ms is not None:
            lengths[p] = round(ms, 1)
    audio = {"music": music, "narration": [p for p in paths if p not in music], "lengthsMs": lengths}
    json.dump(audio, open(first / "assets" / "audio.json", "w"), indent=0)
    print("web assets: %d files with the page, %d in the scenes' piece (%.1f MB), %d recordings"
          % (sum(1 for p in first.rglob("*") if p.is_file()), len(index), offset / 1e6, len(paths)))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
