"""Reads the note data of art/music/*.json into timed notes.

A score has parts; each part is either a line of notes ("music") or a
sequence of chords played with a repeated figure ("chords", "figure",
"figure_beats"),
which is how an arpeggiated accompaniment is written without spelling out
every sixteenth.

Music tokens, separated by spaces:
  E5:2        pitch and length in beats (fractions allowed: 1/3, 3/2)
  A5:2+1/2    tied lengths
  C3+G3:4     notes sounding together
  r:1         a rest
  R:12        rests for whole bars (needs beats_per_bar; starts at a bar line)
  D5:1@70     a velocity for this note only
  G2:20~      held over the loop point (a part's last note only): it sounds on
              into the part's first note of the same pitches, which is then not
              struck again, so a drone runs through the loop without a seam
  |           a bar line: checked against beats_per_bar when the score has one
"""
import json
import re
from fractions import Fraction

from audio_midi import TICKS_PER_BEAT

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PITCH = re.compile(r"^([A-G])(#|b)?(-?\d)$")


class ScoreError(ValueError):
    pass


def midi_pitch(name):
    match = _PITCH.match(name)
    if not match:
        raise ScoreError(f"not a pitch: {name!r}")
    letter, accidental, octave = match.groups()
    pitch = 12 * (int(octave) + 1) + NOTE_NAMES[letter] + {"#": 1, "b": -1, None: 0}[accidental]
    if not 0 <= pitch < 128:
        raise ScoreError(f"pitch out of MIDI range: {name!r}")
    return pitch


def _beats(text):
    try:
        total = sum((Fraction(part) for part in text.split("+")), Fraction(0))
    except (ValueError, ZeroDivisionError) as error:
        raise ScoreError(f"not a length: {text!r}") from error
    if total <= 0:
        raise ScoreError(f"length must be positive: {text!r}")
    return total


def _ticks(beats):
    ticks = beats * TICKS_PER_BEAT
    if ticks.denominator != 1:
        raise ScoreError(f"length {beats} beats is finer than one MIDI tick")
    return int(ticks)


class Part:
    def __init__(self, spec, beats_per_bar):
        self.name = spec["name"]
        self.channel = spec["channel"]
        self.program = spec["program"]
        self.velocity = spec.get("velocity", 80)
        self.volume = spec.get("volume", 100)
        self.reverb = spec.get("reverb", 40)
        self.pan = spec.get("pan", 64)
        self.transpose = spec.get("transpose", 0)
        self.beats_per_bar = beats_per_bar
        if "music" in spec:
            self.notes, self.beats = self._read_music(spec["music"])
            self._hold_over_the_loop()
        elif "chords" in spec:
            self.notes, self.beats = self._read_chords(spec["chords"], spec["figure"], spec["figure_beats"])
        else:
            raise ScoreError(f"part {self.name}: needs 'music' or 'chords'")

    def _note(self, start_beats, length_beats, name, velocity):
        return (_ticks(start_beats), _ticks(length_beats), midi_pitch(name) + self.transpose, velocity)

    def _read_music(self, music):
        notes = []
        self.held = []  # indexes into notes of the notes held over the loop point
        now = Fraction(0)
        bar_start = Fraction(0)
        bar_number = 1
        for token in music.split():
            if token == "|":
                self._check_bar(now - bar_start, bar_number)
                bar_start, bar_number = now, bar_number + 1
                continue
            if token.startswith("R:"):
                if not self.beats_per_bar or now != bar_start:
                    raise ScoreError(f"part {self.name}, bar {bar_number}: whole-bar rest off a bar line")
                bars = int(token[2:])
                now += bars * Fraction(self.beats_per_bar)
                bar_start, bar_number = now, bar_number + bars
                continue
            if self.held:
                raise ScoreError(f"part {self.name}, bar {bar_number}: only the last note can be held over the loop")
            held = token.endswith("~")
            head, _, velocity_text = token.rstrip("~").partition("@")
            pitches, sep, length_text = head.partition(":")
            if not sep:
                raise ScoreError(f"part {self.name}, bar {bar_number}: no length in {token!r}")
            length = _beats(length_text)
            velocity = int(velocity_text) if velocity_text else self.velocity
            if pitches != "r":
                for name in pitches.split("+"):
                    if held:
                        self.held.append(len(notes))
                    notes.append(self._note(now, length, name, velocity))
            elif held:
                raise ScoreError(f"part {self.name}, bar {bar_number}: a rest cannot be held over the loop")
            now += length
        return notes, now

    def _hold_over_the_loop(self):
        """Joins each held last note to the first note of its pitch: the
        held note lasts on by that note's length, which is not struck."""
        if not self.held:
            return
        joined, struck_before = {}, set()
        for index in self.held:
            start, length, pitch, velocity = self.notes[index]
            first = next((i for i, n in enumerate(self.notes) if n[0] == 0 and n[2] == pitch), None)
            if first is None or first == index:
                raise ScoreError(f"part {self.name}: the held last note has no first note of its pitch to go on into")
            joined[index] = (start, length + self.notes[first][1], pitch, velocity)
            struck_before.add(first)
        self.notes = [joined.get(i, n) for i, n in enumerate(self.notes) if i not in struck_before]

    def _check_bar(self, length, bar_number):
        if self.beats_per_bar and length != self.beats_per_bar:
            raise ScoreError(f"part {self.name}: bar {bar_number} lasts {length} beats, not {self.beats_per_bar}")

    def _read_chords(self, chords, figure, figure_beats):
        """figure: [onset, chord note index, length] in beats within one cycle
        of figure_beats; the cycle repeats to fill each bar."""
        bar = Fraction(self.beats_per_bar or 0)
        period = Fraction(str(figure_beats))
        if bar <= 0 or period <= 0 or (bar / period).denominator != 1:
            raise ScoreError(f"part {self.name}: figure_beats must divide beats_per_bar")
        figure = [(Fraction(str(onset)), index, Fraction(str(length))) for onset, index, length in figure]
        if any(onset + length > bar for onset, _, length in figure):
            raise ScoreError(f"part {self.name}: figure rings past the bar")
        notes = []
        for number, chord in enumerate(chords):
            if chord == "r":
                continue
            names = chord.split()
            for cycle in range(int(bar / period)):
                for onset, note_index, length in figure:
                    if note_index >= len(names):
                        raise ScoreError(f"part {self.name}: chord {number + 1} ({chord!r}) has no note {note_index}")
                    start = bar * number + period * cycle + onset
                    notes.append(self._note(start, length, names[note_index], self.velocity))
        return notes, bar * len(chords)


class Score:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            spec = json.load(f)
        self.title = spec["title"]
        self.beats_per_minute = spec["beats_per_minute"]
        self.synth_settings = spec.get("synth_settings", {})
        beats_per_bar = spec.get("beats_per_bar")
        self.parts = [Part(p, beats_per_bar) for p in spec["parts"]]
        lengths = {p.name: p.beats for p in self.parts}
        if len(set(lengths.values())) != 1:
            raise ScoreError(f"{path}: parts differ in length: {lengths}")
        self.body_beats = self.parts[0].beats
        # Whole microseconds, as a MIDI file holds it; a renderer may set a
        # tempo a hair off the score's to suit its own timing.
        self.microseconds_per_beat = round(60_000_000 / self.beats_per_minute)

    @property
    def body_seconds(self):
        """Exactly as the MIDI file will time it (the tempo is rounded to whole
        microseconds there)."""
        return float(self.body_beats) * self.microseconds_per_beat / 1_000_000

    @property
    def body_ticks(self):
        return _ticks(self.body_beats)
