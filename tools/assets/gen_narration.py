#!/usr/bin/env python3
"""Speaks every narration recording the app can play.

The list of (recording, text) pairs comes from `terco-content --narration`,
which reads the same content tables the app shows, so voice and screen text
never drift apart. Only when no such tool is given does the stand-in list of
art/narration/fallback.json get spoken.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

import audio_encode
import audio_speech
from audio_stamp import RecipeStamps, digest_of, digest_of_files

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "..", "art", "narration")
FALLBACK = os.path.join(ART, "fallback.json")
PRONUNCIATION = os.path.join(ART, "pronunciation.json")
NARRATION_KBPS = 48
AUDIO_PREFIX = "assets/audio/"


class NarrationListError(ValueError):
    pass


def checked_audio_path(audio_path):
    """The app's path ("assets/audio/x.mp3") is also the file's path under the
    asset root; anything that could land outside the audio folders is refused."""
    if not isinstance(audio_path, str) or not audio_path.startswith(AUDIO_PREFIX):
        raise NarrationListError(f"narration path outside {AUDIO_PREFIX}: {audio_path!r}")
    relative = audio_path
    parts = relative.split("/")
    if not relative.endswith(".mp3") or any(p in ("", ".", "..") for p in parts) or "\\" in relative:
        raise NarrationListError(f"not a plain .mp3 asset path: {audio_path!r}")
    return relative


def unique_recordings(entries):
    """One recording per path. The same path may be listed for several steps,
    but with two different texts it could only ever match one of them."""
    texts = {}
    for entry in entries:
        if not isinstance(entry, dict) or not isinstance(entry.get("text"), str):
            raise NarrationListError(f"entry without a text: {entry!r}")
        relative = checked_audio_path(entry.get("audio"))
        text = entry["text"]
        if relative in texts and texts[relative] != text:
            raise NarrationListError(
                f"{entry['audio']} is listed with two different texts:\n  {texts[relative]!r}\n  {text!r}"
            )
        texts[relative] = text
    return texts


def load_from_tool(tool):
    try:
        result = subprocess.run([tool, "--narration"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as error:
        raise NarrationListError(f"cannot run {tool} --narration: {error}") from error
    if result.returncode != 0:
        raise NarrationListError(
            f"{tool} --narration exited {result.returncode}: {result.stderr.decode(errors='replace')[-600:]}"
        )
    try:
        entries = json.loads(result.stdout.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        raise NarrationListError(f"{tool} --narration did not print JSON: {error}") from error
    if not isinstance(entries, list) or not entries:
        raise NarrationListError(f"{tool} --narration printed no list of recordings")
    return entries


def load_fallback():
    with open(FALLBACK, encoding="utf-8") as f:
        return json.load(f)["narration"]


def code_digest():
    """Changing how text is cleaned or encoded must redo every recording."""
    sources = [os.path.join(HERE, n) for n in ("gen_narration.py", "audio_speech.py", "audio_encode.py")]
    return digest_of_files(sources + [PRONUNCIATION])


def speak_one(out_dir, relative, ssml):
    target = os.path.join(out_dir, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="narration-") as work:
        ssml_path = os.path.join(work, "text.ssml")
        with open(ssml_path, "w", encoding="utf-8") as f:
            f.write(ssml)
        raw = os.path.join(work, "raw.wav")
        padded = os.path.join(work, "padded.wav")
        audio_encode.speak_ssml(ssml_path, raw)
        audio_encode.trim_and_pad_speech(raw, padded)
        audio_encode.encode_mp3(padded, target, NARRATION_KBPS, mono=True)


def build(out_dir, recordings, jobs):
    """Returns (spoken count, skipped count, list of failure messages)."""
    pronunciation = audio_speech.Pronunciation.load(PRONUNCIATION)
    stamps = RecipeStamps(out_dir, "narration")
    code = code_digest()
    work = []
    failures = []
    for relative, text in sorted(recordings.items()):
        ssml = audio_speech.to_ssml(text, pronunciation)
        if not ssml:
            failures.append(f"{relative}: nothing left to say in {text!r}")
            continue
        recipe = digest_of(code, ssml)
        if not stamps.up_to_date(relative, recipe):
            work.append((relative, ssml, recipe))

    def task(item):
        relative, ssml, recipe = item
        speak_one(out_dir, relative, ssml)
        stamps.record(relative, recipe)

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(task, item): item[0] for item in work}
        for future in concurrent.futures.as_completed(futures):
            try:
                future.result()
            except (audio_encode.ToolError, OSError) as error:
                failures.append(f"{futures[future]}: {error}")
    remove_stale(stamps, recordings)
    return len(work), len(recordings) - len(work), failures


def remove_stale(stamps, recordings):
    # A recording dropped from the list (or renamed) must not linger in the
    # tree and ship with the app.
    for relative in stamps.stamped_paths():
        if relative not in recordings:
            stamps.forget(relative)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--content-tool", default=None)
    args, _ = parser.parse_known_args(argv)
    try:
        if args.content_tool:
            entries = load_from_tool(args.content_tool)
            source = args.content_tool + " --narration"
        else:
            entries = load_fallback()
            source = "the stand-in list art/narration/fallback.json (no terco-content given)"
        recordings = unique_recordings(entries)
    except (NarrationListError, OSError, KeyError, json.JSONDecodeError) as error:
        print(f"gen_narration: {error}", file=sys.stderr)
        return 1
    spoken, skipped, failures = build(os.path.abspath(args.out), recordings, args.jobs)
    print(f"gen_narration: {len(recordings)} recordings from {source}: {spoken} spoken, {skipped} up to date")
    for failure in failures:
        print(f"gen_narration: FAILED {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
