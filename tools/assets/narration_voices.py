"""The narrator's voice in each language: which espeak-ng voice speaks it and
how. Chosen and tuned with voice_survey.py; the figures behind each choice are
in the comments.
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class Voice:
    name: str          # espeak-ng voice, with its variant after "+"
    speed: int         # words a minute (espeak's -s; its default is 175)
    pitch: int         # base pitch 0..99 (-p; default 50)
    word_gap: int      # extra silence between words, in 10 ms (-g)

    def espeak_options(self):
        return ["-v", self.name, "-s", str(self.speed), "-p", str(self.pitch), "-g", str(self.word_gap)]


CODES = {1: "pt", 2: "es", 3: "en", 4: "it"}

# Chosen with voice_survey.py over seven of the prayers, each candidate at the
# same untuned settings (-s 135 -p 40 -g 2). Every candidate paused at every
# comma (about 0.45 s), so the choice fell to pitch and intelligibility: the "f2"
# variant moves its pitch over the widest range in all four languages (4.6 to
# 5.8 semitones between the 10th and 90th percentile, against 3.5 to 4.5 for
# the default male voice), so it drones least, and in English it was the best
# understood by pocketsphinx's US model (word error rate 0.80 against 0.94 for
# the default en-us, 0.96 for en-gb-x-rp, 1.1 for en-gb). One variant for all
# four keeps the narrator the same person whatever the language. Spanish is
# the Latin American voice: most Spanish-speaking Catholics pray with its
# pronunciation (seseo), and it read a little slower at the same setting
# (1.86 words a second against 2.01 for the voice of Spain).
#
# Tuned for prayer on the chosen voices: espeak's default rate of 175 words a
# minute is a reading voice; 150, a little under it, gives 2.0 to 2.3 words a
# second with the pauses, how a prayer is said aloud, and was better
# understood than 135 (the slow rate stretches vowels oddly). A word gap of
# 30 ms sets the words apart without breaking the phrase. The base pitch stays
# at 40: a higher one (45, 50) or a wider range (SSML range "high", a spread
# of 7.6 semitones, more than calm speech moves) was no better understood. English word
# error rate of pocketsphinx, over the seven prayers of voice_survey.py: 0.94
# for espeak's default en-us at the untuned settings, 0.80 for the chosen
# variant, 0.68 tuned (rate, gap, the pauses of audio_speech.py and the
# treatment of audio_encode.py). The recogniser's news-trained language model
# knows no "thee" or "thou", so the figures compare settings rather than tell
# how well a person understands.
VOICES = {
    1: Voice("pt-br+f2", 150, 40, 3),
    2: Voice("es-419+f2", 150, 40, 3),
    3: Voice("en-us+f2", 150, 40, 3),
    4: Voice("it+f2", 150, 40, 3),
}


def voice_for(language):
    return VOICES.get(language, VOICES[1])


def code_for(language):
    return CODES.get(language, CODES[1])
