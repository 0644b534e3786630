"""Measures how a looping track joins its end to its start, by the rules the
asset test holds the built tracks to:

- no step: across the loop point the waveform moves no further than it does
  between neighbouring samples in the 10 ms either side (a splice into a
  sounding note, or two renderings out of phase, jumps far further);
- no gap or fade: every 50 ms within 3 s of the loop point sounds, at most
  20 dB under the track's usual level;
- nothing cut off: the first 50 ms are no more than 6 dB quieter than the
  last (a tail stopped dead, or silence at the start).
"""
import math

STEP_MARGIN, STEP_FLOOR = 1.5, 16
GAP_DB, DROP_DB = 20.0, 6.0


def _rms_db(samples, channels, start, count):
    """dBFS of frames [start, start + count), wrapping round the loop."""
    frames = len(samples) // channels
    total = 0
    for i in range(count):
        base = ((start + i) % frames) * channels
        total += sum(v * v for v in samples[base:base + channels])
    rms = math.sqrt(total / (count * channels))
    return 20 * math.log10(rms / 32768) if rms > 0 else -200.0


class SeamReport:
    def __init__(self, jump, steepest, quietest_db, typical_db, start_db, end_db):
        self.jump, self.steepest = jump, steepest
        self.quietest_db, self.typical_db = quietest_db, typical_db
        self.start_db, self.end_db = start_db, end_db

    def faulty(self):
        return (self.jump > STEP_MARGIN * self.steepest + STEP_FLOOR
                or self.quietest_db < self.typical_db - GAP_DB
                or self.start_db < self.end_db - DROP_DB)

    def describe(self):
        return (f"seam jump {self.jump:.0f} (steepest step near it {self.steepest:.0f}), "
                f"quietest 50 ms near it {self.quietest_db:.1f} dBFS (usual {self.typical_db:.1f}), "
                f"level {self.end_db:.1f} -> {self.start_db:.1f} dBFS")


def measure_seam(samples, channels, rate):
    """samples: interleaved int16 values of the whole loop."""
    frames = len(samples) // channels
    ms10, ms50 = rate // 100, rate // 20
    jump = steepest = 0
    for c in range(channels):
        x = samples[c::channels]
        jump = max(jump, abs(x[0] - x[-1]))
        for side in (x[-ms10:], x[:ms10]):
            steepest = max(steepest, max(abs(b - a) for a, b in zip(side, side[1:])))
    window = rate // 4
    levels = sorted(_rms_db(samples, channels, s, window) for s in range(0, frames - window, window * 4))
    typical = levels[len(levels) // 2]
    around = 3 * rate
    quietest = min(_rms_db(samples, channels, s, ms50) for s in range(-around, around - ms50 + 1, ms50 // 2))
    return SeamReport(jump, steepest, quietest, typical, _rms_db(samples, channels, 0, ms50),
                      _rms_db(samples, channels, frames - ms50, ms50))
