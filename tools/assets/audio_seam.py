"""Measures how a looping track joins its end to its start.

A click at the loop point is a sample jump far larger than the track's own
sample-to-sample motion. A tail cut off at the loop point shows as sound
that stops dead: the start is much quieter than the end. The opposite, a
quiet end running into the downbeat's attack, is just the music starting.
"""
import math


def _channel(samples, channels, index):
    return samples[index::channels]


def _rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def _db(ratio):
    return 20 * math.log10(ratio) if ratio > 0 else -math.inf


class SeamReport:
    def __init__(self, jump, typical_step, rms_end, rms_start):
        self.jump = jump
        self.typical_step = typical_step
        self.rms_end = rms_end
        self.rms_start = rms_start

    @property
    def jump_ratio(self):
        """The seam's sample jump over the 99.9th percentile step near it."""
        return self.jump / self.typical_step if self.typical_step else (0.0 if self.jump == 0 else math.inf)

    @property
    def level_drop_db(self):
        """How much quieter the start is than the end (0 when it is louder)."""
        if self.rms_end == 0:
            return 0.0
        if self.rms_start == 0:
            return math.inf
        return max(0.0, _db(self.rms_end / self.rms_start))

    def faulty(self):
        # A clean seam's jump is a small fraction of the usual step; a splice
        # into the middle of a sounding note is several times it.
        return self.jump_ratio > 3.0 or self.level_drop_db > 6.0

    def describe(self):
        return (f"seam jump {self.jump:.0f} (x{self.jump_ratio:.2f} of the usual step), "
                f"level {_db(self.rms_end / 32768):.1f} -> {_db(self.rms_start / 32768):.1f} dBFS")


def measure_seam(samples, channels, rate, window_seconds=0.02, context_seconds=1.0):
    """samples: interleaved int16 values of the whole loop."""
    frames = len(samples) // channels
    window = max(1, int(rate * window_seconds))
    context = min(frames // 2, int(rate * context_seconds))
    jump = 0.0
    steps = []
    rms_end = rms_start = 0.0
    for c in range(channels):
        x = _channel(samples, channels, c)
        jump = max(jump, abs(x[0] - x[-1]))
        joined = x[-context:] + x[:context]
        steps += [abs(b - a) for a, b in zip(joined, joined[1:])]
        rms_end = max(rms_end, _rms(x[-window:]))
        rms_start = max(rms_start, _rms(x[:window]))
    steps.sort()
    typical = steps[int(0.999 * (len(steps) - 1))] if steps else 0
    return SeamReport(jump, typical, rms_end, rms_start)
