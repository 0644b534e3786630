"""A small Standard MIDI File writer (format 1): just what the music scores
need, namely tempo, one program per channel, controller settings and notes.
"""
import struct

TICKS_PER_BEAT = 480


def _variable_length(value):
    if value < 0:
        raise ValueError("negative MIDI delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _track_chunk(events):
    """events: (tick, order, bytes) tuples; order breaks ties so that note-offs
    come before note-ons at the same tick and a repeated pitch re-attacks."""
    body = bytearray()
    last_tick = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        body += _variable_length(tick - last_tick) + data
        last_tick = tick
    body += _variable_length(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class MidiFile:
    def __init__(self, microseconds_per_beat):
        if not 0 < microseconds_per_beat < 2**24:
            raise ValueError("tempo out of range")
        self.microseconds_per_beat = microseconds_per_beat
        self.tracks = []

    def add_track(self, channel, program, notes, volume=100, reverb=40, pan=64):
        """notes: (start tick, length in ticks, MIDI pitch, velocity)."""
        if not 0 <= channel < 16 or channel == 9:
            raise ValueError("channel must be 0-15 and not the percussion channel")
        status_on, status_off = 0x90 | channel, 0x80 | channel
        events = [
            (0, 0, bytes([0xB0 | channel, 7, volume])),
            (0, 0, bytes([0xB0 | channel, 91, reverb])),
            (0, 0, bytes([0xB0 | channel, 10, pan])),
            (0, 0, bytes([0xC0 | channel, program])),
        ]
        for start, length, pitch, velocity in notes:
            if length <= 0 or not 0 <= pitch < 128 or not 0 < velocity < 128:
                raise ValueError(f"bad note {pitch} at tick {start}")
            events.append((start, 2, bytes([status_on, pitch, velocity])))
            events.append((start + length, 1, bytes([status_off, pitch, 0])))
        self.tracks.append(events)

    def to_bytes(self):
        tempo = self.microseconds_per_beat.to_bytes(3, "big")
        conductor = [(0, 0, b"\xff\x51\x03" + tempo)]
        chunks = [_track_chunk(conductor)] + [_track_chunk(t) for t in self.tracks]
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_BEAT)
        return header + b"".join(chunks)
