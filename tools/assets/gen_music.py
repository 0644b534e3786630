#!/usr/bin/env python3
"""Renders the background music: every art/music/fundo_musical_N.json score
becomes assets/audio/fundo_musical_N.mp3 under the asset root (--out).

The app loops each track without end, so the score body is rendered after
the last seconds of a first copy and only the body is kept: its opening
already carries the release and reverb of the first copy's last notes,
exactly what it follows when looped.

Two things of the synthesiser's would still leave a step at the loop point:
- it starts notes on whole blocks of 64 samples and whole milliseconds, a
  grid that repeats every 640 ms at 44.1 kHz; the tempo is set a hair off
  the score's (at most 1 %) so that the body lasts a whole number of 640 ms
  and every note of a copy starts on the very sample of its twin;
- its reverb's delay lines are modulated by a free-running oscillator, so
  the reverb after the body differs a little from the reverb after the
  lead-in. The rendering goes on past the body into the start of a second
  copy, and the kept body's first half second is crossfaded from that
  continuation into its own start: its first sample follows its last one
  exactly, and the notes, identical in both, pass the crossfade unchanged.
"""
import argparse
import concurrent.futures
import glob
import os
import sys
import tempfile

import audio_encode
import audio_seam
from audio_midi import TICKS_PER_BEAT, MidiFile
from audio_score import Score, ScoreError
from audio_stamp import RecipeStamps, digest_of, digest_of_files

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "..", "art", "music")
SAMPLE_RATE = 44100
MUSIC_KBPS = 128
# One loudness for every track, so switching the music in the settings does
# not change the volume the user set. Peaks stay under -1 dBFS regardless.
TARGET_RMS_DB = -20.0
SHORTEST_SECONDS, LONGEST_SECONDS = 60.0, 180.0


# Any note that fell silent this long before the loop point has released
# and left the reverb by then; rendering it would only cost time.
TAIL_SECONDS = 12.0
# The synthesiser's timing grid: 64-sample blocks and whole milliseconds.
TIMING_PERIOD_MICROSECONDS = 640_000
LARGEST_TEMPO_CHANGE = 0.01
CROSSFADE_SECONDS = 0.5


def looping_tempo(score):
    """The whole-microsecond tempo nearest the score's that makes its body a
    whole number of timing periods."""
    wanted = score.microseconds_per_beat
    periods = round(score.body_beats * wanted / TIMING_PERIOD_MICROSECONDS)
    best = None
    for k in range(max(1, periods - 50), periods + 51):
        tempo = TIMING_PERIOD_MICROSECONDS * k / score.body_beats
        if tempo.denominator == 1 and (best is None or abs(tempo - wanted) < abs(best - wanted)):
            best = tempo
    if best is None or abs(best - wanted) > LARGEST_TEMPO_CHANGE * wanted:
        raise ScoreError(f"no tempo within {LARGEST_TEMPO_CHANGE:.0%} of {wanted} us per beat makes "
                         f"{score.body_beats} beats a whole number of {TIMING_PERIOD_MICROSECONDS} us")
    return int(best)


def looped_midi(score):
    """The body preceded by the end of a first copy, whose ringing notes and
    reverb run on into the body's start, and followed by the first notes of
    a second copy, long enough for the crossfade. Returns the MIDI bytes and
    the time in seconds at which the body starts in the rendering."""
    body = score.body_ticks
    ticks_per_second = 1_000_000 / score.microseconds_per_beat * TICKS_PER_BEAT
    tail_ticks = round(TAIL_SECONDS * ticks_per_second)
    continuation_ticks = round((CROSSFADE_SECONDS + 1) * ticks_per_second)
    lead_in = [(part, [n for n in part.notes if n[0] + n[1] > body - tail_ticks]) for part in score.parts]
    first_tick = min([body] + [n[0] for _, notes in lead_in for n in notes])
    midi = MidiFile(score.microseconds_per_beat)
    channels = {}
    for part, tail_notes in lead_in:
        notes = [(start - first_tick, length, pitch, velocity) for start, length, pitch, velocity in tail_notes]
        for copy in (1, 2):
            notes += [(start + copy * body - first_tick, length, pitch, velocity)
                      for start, length, pitch, velocity in part.notes
                      if copy == 1 or start < continuation_ticks]
        channels.setdefault(part.channel, (part, []))[1].extend(notes)
    for channel, (part, notes) in sorted(channels.items()):
        midi.add_track(channel, part.program, notes, volume=part.volume, reverb=part.reverb, pan=part.pan)
    body_start_seconds = (body - first_tick) * score.microseconds_per_beat / TICKS_PER_BEAT / 1_000_000
    return midi.to_bytes(), body_start_seconds


def render_track(score_path, target):
    """Returns a line of measured figures for the build log."""
    score = Score(score_path)
    score.microseconds_per_beat = looping_tempo(score)
    with tempfile.TemporaryDirectory(prefix="music-") as work:
        midi_path = os.path.join(work, "score.mid")
        midi_bytes, body_start = looped_midi(score)
        with open(midi_path, "wb") as f:
            f.write(midi_bytes)
        raw, loop, after, level = (os.path.join(work, n) for n in ("raw.wav", "loop.wav", "after.wav", "level.wav"))
        audio_encode.render_midi(midi_path, raw, SAMPLE_RATE, score.synth_settings)
        audio_encode.cut_loop(raw, loop, body_start, score.body_seconds, SAMPLE_RATE)
        audio_encode.cut_loop(raw, after, body_start + score.body_seconds, CROSSFADE_SECONDS, SAMPLE_RATE)
        audio_encode.crossfade_start(loop, after)
        gain = audio_encode.normalise_loudness(loop, level, TARGET_RMS_DB)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        # A track that fails its checks must not replace a good one.
        staged = target + ".checking.mp3"
        try:
            audio_encode.encode_mp3(level, staged, MUSIC_KBPS, mono=False)
            figures = check_track(staged, work, score.body_seconds, gain)
            os.replace(staged, target)
        finally:
            if os.path.exists(staged):
                os.remove(staged)
        return figures


def check_track(mp3_path, work, expected_seconds, gain):
    decoded = os.path.join(work, "decoded.wav")
    audio_encode.decode_mp3(mp3_path, decoded)
    rate, channels, samples = audio_encode.read_wav(decoded)
    seconds = len(samples) / channels / rate
    if not SHORTEST_SECONDS <= seconds <= LONGEST_SECONDS:
        raise audio_encode.ToolError(f"{seconds:.1f} s long, outside {SHORTEST_SECONDS:.0f}-{LONGEST_SECONDS:.0f} s")
    if abs(seconds - expected_seconds) > 0.05:
        raise audio_encode.ToolError(f"decodes to {seconds:.3f} s instead of {expected_seconds:.3f} s: the loop would drift")
    seam = audio_seam.measure_seam(samples, channels, rate)
    if seam.faulty():
        raise audio_encode.ToolError("bad loop point: " + seam.describe())
    return f"{seconds:.2f} s, gain {gain:+.1f} dB, {seam.describe()}"


def code_digest():
    names = ("gen_music.py", "audio_encode.py", "audio_midi.py", "audio_score.py", "audio_seam.py")
    return digest_of_files([os.path.join(HERE, n) for n in names])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args, _ = parser.parse_known_args(argv)
    out = os.path.abspath(args.out)
    scores = sorted(glob.glob(os.path.join(ART, "fundo_musical_*.json")))
    if not scores:
        print("gen_music: no score in art/music", file=sys.stderr)
        return 1
    stamps = RecipeStamps(out, "music")
    code = code_digest()
    failures = []

    def build(score_path):
        relative = "assets/audio/" + os.path.splitext(os.path.basename(score_path))[0] + ".mp3"
        with open(score_path, "rb") as f:
            recipe = digest_of(code, f.read(), audio_encode.SOUNDFONT)
        if stamps.up_to_date(relative, recipe):
            return f"gen_music: {relative} up to date"
        figures = render_track(score_path, os.path.join(out, relative))
        stamps.record(relative, recipe)
        return f"gen_music: {relative}: {figures}"

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(args.jobs, len(scores)))) as pool:
        futures = {pool.submit(build, s): s for s in scores}
        for future in concurrent.futures.as_completed(futures):
            try:
                print(future.result())
            except (ScoreError, audio_encode.ToolError, OSError, KeyError, ValueError) as error:
                failures.append(f"{os.path.basename(futures[future])}: {error}")
    for failure in failures:
        print(f"gen_music: FAILED {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
