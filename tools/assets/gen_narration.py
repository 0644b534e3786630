#!/usr/bin/env python3
"""Speaks every narration recording the app can play, in every language.

The list of (recording, text, language) entries comes from `terco-content
--narration`, which reads the same content tables the app shows, so voice and
screen text never drift apart. Only when no such tool is given does the
stand-in list of art/narration/fallback.json get spoken.

Each recording is kept in a cache under <out>/.cache/narration named by the
hash of what makes it (the spoken SSML, the voice and the code), so a text
that did not change is never spoken again, and recordings that say the same
thing in the same voice are spoken once.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

import shutil

import audio_encode
import audio_speech
import narration_voices
from audio_stamp import RecipeStamps, digest_of, digest_of_files

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "..", "art", "narration")
FALLBACK = os.path.join(ART, "fallback.json")
PRONUNCIATION = os.path.join(ART, "pronunciation.json")
RESPONSES = os.path.join(ART, "responses.json")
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


def checked_language(entry):
    language = entry.get("language", 1)
    if not isinstance(language, int) or isinstance(language, bool) or language not in narration_voices.CODES:
        raise NarrationListError(f"{entry.get('audio')!r}: no voice for language {language!r}")
    return language


def unique_recordings(entries):
    """One recording per path: {path: (text, language)}. The same path may be
    listed for several steps, but with two different texts it could only ever
    match one of them."""
    texts = {}
    for entry in entries:
        if not isinstance(entry, dict) or not isinstance(entry.get("text"), str):
            raise NarrationListError(f"entry without a text: {entry!r}")
        relative = checked_audio_path(entry.get("audio"))
        spoken = (entry["text"], checked_language(entry))
        if relative in texts and texts[relative] != spoken:
            raise NarrationListError(
                f"{entry['audio']} is listed with two different texts:\n  {texts[relative]!r}\n  {spoken!r}"
            )
        texts[relative] = spoken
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
    """Changing how text is cleaned, voiced or encoded must redo every recording."""
    names = ("gen_narration.py", "audio_speech.py", "audio_encode.py", "narration_voices.py")
    return digest_of_files([os.path.join(HERE, n) for n in names] + [PRONUNCIATION, RESPONSES])


def pronunciation_for(language):
    return audio_speech.Pronunciation.load_for(PRONUNCIATION, narration_voices.code_for(language), RESPONSES)


def render_ssml(ssml, language, wav_path, work):
    """The finished (trimmed, padded, levelled) recording as WAV."""
    ssml_path = os.path.join(work, "text.ssml")
    with open(ssml_path, "w", encoding="utf-8") as f:
        f.write(ssml)
    raw = os.path.join(work, "raw.wav")
    audio_encode.speak_ssml(ssml_path, raw, narration_voices.voice_for(language).espeak_options())
    audio_encode.trim_and_pad_speech(raw, wav_path)


def speak_wav(text, language, wav_path, work):
    render_ssml(audio_speech.to_ssml(text, pronunciation_for(language)), language, wav_path, work)


class NarrationCache:
    """Finished recordings under <out>/.cache/narration/<recipe>.mp3."""

    def __init__(self, out_dir):
        self.root = os.path.join(out_dir, ".cache", "narration")
        os.makedirs(self.root, exist_ok=True)

    def path(self, recipe):
        return os.path.join(self.root, recipe + ".mp3")

    def has(self, recipe):
        return os.path.isfile(self.path(recipe))

    def make(self, recipe, ssml, language):
        with tempfile.TemporaryDirectory(prefix="narration-") as work:
            padded = os.path.join(work, "padded.wav")
            render_ssml(ssml, language, padded, work)
            # encode_mp3 writes through a .part file: a half-made entry never
            # looks finished.
            audio_encode.encode_mp3(padded, self.path(recipe), NARRATION_KBPS, mono=True)

    def place(self, recipe, target):
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(self.path(recipe), target + ".part")
        os.replace(target + ".part", target)

    def keep_only(self, recipes):
        for name in os.listdir(self.root):
            if name.endswith(".mp3") and name[: -len(".mp3")] not in recipes:
                os.remove(os.path.join(self.root, name))


def recipes_of(recordings, failures):
    """{path: (recipe, ssml, language)} for every recording that has words."""
    code = code_digest()
    pronunciations = {}
    recipes = {}
    for relative, (text, language) in sorted(recordings.items()):
        if language not in pronunciations:
            pronunciations[language] = pronunciation_for(language)
        ssml = audio_speech.to_ssml(text, pronunciations[language])
        if not ssml:
            failures.append(f"{relative}: nothing left to say in {text!r}")
            continue
        voice = narration_voices.voice_for(language).espeak_options()
        recipes[relative] = (digest_of(code, " ".join(voice), ssml), ssml, language)
    return recipes


def build(out_dir, recordings, jobs):
    """Returns (spoken count, placed count, list of failure messages)."""
    failures = []
    stamps = RecipeStamps(out_dir, "narration")
    cache = NarrationCache(out_dir)
    recipes = recipes_of(recordings, failures)
    stale = {rel: r for rel, r in recipes.items() if not stamps.up_to_date(rel, r[0])}
    to_speak = {}
    for recipe, ssml, language in stale.values():
        if not cache.has(recipe):
            to_speak[recipe] = (ssml, language)

    spoken_failed = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(cache.make, recipe, ssml, language): recipe
                   for recipe, (ssml, language) in to_speak.items()}
        for future in concurrent.futures.as_completed(futures):
            try:
                future.result()
            except (audio_encode.ToolError, OSError) as error:
                spoken_failed.add(futures[future])
                failures.append(f"{futures[future]}: {error}")
    for relative, (recipe, _, _) in sorted(stale.items()):
        if recipe in spoken_failed:
            continue
        try:
            cache.place(recipe, os.path.join(out_dir, relative))
            stamps.record(relative, recipe)
        except OSError as error:
            failures.append(f"{relative}: {error}")
    remove_stale(stamps, recordings)
    if not failures:
        cache.keep_only({r[0] for r in recipes.values()})
    return len(to_speak), len(stale), failures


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
    spoken, placed, failures = build(os.path.abspath(args.out), recordings, args.jobs)
    print(f"gen_narration: {len(recordings)} recordings from {source}: {spoken} spoken, "
          f"{placed} placed, {len(recordings) - placed} up to date")
    for failure in failures:
        print(f"gen_narration: FAILED {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
