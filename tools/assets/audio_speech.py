"""Turns a prayer text as the app shows it into SSML that espeak-ng reads the
way a person praying aloud would.

The screen text carries marks meant for the eye: "V."/"R." before versicle
and response, a "+" for the sign of the cross, numbers before the Hail Marys,
intentions and references in parentheses. Read literally they come out as
"vê", "erre", "mais" and spelled letters, so they are dropped here, and the
line structure they stand for becomes pauses instead.
"""
import json
import re

LINE_PAUSE_MS = 350
DIALOGUE_PAUSE_MS = 700
# Before the second half of a prayer, the part that a group answers (the
# "Holy Mary" of the Hail Mary): as long as a breath between two voices.
RESPONSE_PAUSE_MS = 900
PARAGRAPH_PAUSE_MS = 900

_DIALOGUE_MARK = re.compile(r"^\s*[VR]\.\s*")
_NUMBERING = re.compile(r"^\s*\d{1,3}\s*[.)]\s+")
_PARENTHESISED = re.compile(r"\([^()]*\)|\[[^\[\]]*\]")
_REFERENCE = re.compile(
    r"\b(?:Gn|Ex|Lv|Nm|Dt|Sl|Pr|Is|Jr|Ez|Dn|Mt|Mc|Lc|Jo|At|Rm|Cor|Gl|Ef|Fl|Cl|Ts|Tm|Hb|Tg|Pd|Ap)"
    r"\s*\d+\s*,\s*\d+(?:\s*[-–]\s*\d+(?:\s*,\s*\d+)?)?"
)
# Symbols that are decoration on screen; espeak would name them ("asterisco").
_DECORATION = re.compile(r"[+*#_~^|\\/♰†✠✝☩•·]")
_SPACES = re.compile(r"[ \t\u00a0]+")


class Pronunciation:
    """Word fixes kept as data (art/narration/pronunciation.json): ordered
    pairs of a regular expression and its spoken replacement."""

    def __init__(self, pairs, responses=()):
        self.rules = [(re.compile(pattern), spoken) for pattern, spoken in pairs]
        # Where the response half of a prayer begins: regular expressions
        # matched after a punctuation mark (art/narration/responses.json).
        self.responses = [re.compile(r"(?<=[,.;:] )(?:" + opening + ")") for opening in responses]

    @classmethod
    def load_for(cls, path, language_code, responses_path=None):
        """The rules of one language ("pt", "es", ...) of the files."""
        with open(path, encoding="utf-8") as f:
            pairs = json.load(f).get(language_code, [])
        responses = []
        if responses_path:
            with open(responses_path, encoding="utf-8") as f:
                responses = json.load(f).get(language_code, [])
        return cls(pairs, responses)

    def split_responses(self, line):
        """The line cut before each response half it holds."""
        cuts = sorted(m.start() for rule in self.responses for m in rule.finditer(line))
        parts, start = [], 0
        for cut in cuts:
            parts.append(line[start:cut].strip())
            start = cut
        parts.append(line[start:].strip())
        return [p for p in parts if p]

    def apply(self, line):
        for pattern, spoken in self.rules:
            line = pattern.sub(spoken, line)
        return line


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def clean_line(line, pronunciation):
    """Returns (spoken text, whether the line was a versicle or response)."""
    is_dialogue = bool(_DIALOGUE_MARK.match(line))
    line = _DIALOGUE_MARK.sub("", line)
    line = _NUMBERING.sub("", line)
    # Nested parentheses are removed from the inside out.
    previous = None
    while previous != line:
        previous = line
        line = _PARENTHESISED.sub("", line)
    line = _REFERENCE.sub("", line)
    line = _DECORATION.sub(" ", line)
    line = pronunciation.apply(line)
    line = _SPACES.sub(" ", line).strip()
    line = re.sub(r"\s+([,.;:!?])", r"\1", line)
    line = re.sub(r"^[,.;:]+\s*", "", line)
    return line, is_dialogue


def spoken_lines(text, pronunciation):
    """Splits the text into spoken lines, each with the pause that comes before
    it (0 for the first)."""
    lines = []
    pending_pause = 0
    for raw in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
        if not raw.strip():
            pending_pause = max(pending_pause, PARAGRAPH_PAUSE_MS) if lines else 0
            continue
        spoken, is_dialogue = clean_line(raw, pronunciation)
        if not spoken:
            continue
        for n, phrase in enumerate(pronunciation.split_responses(spoken)):
            if lines:
                pause = RESPONSE_PAUSE_MS if n > 0 else DIALOGUE_PAUSE_MS if is_dialogue else LINE_PAUSE_MS
                pending_pause = max(pending_pause, pause)
            lines.append((pending_pause, phrase))
            pending_pause = 0
    return lines


def to_ssml(text, pronunciation):
    """The SSML document for espeak-ng -m; empty when nothing is left to say."""
    lines = spoken_lines(text, pronunciation)
    if not lines:
        return ""
    parts = []
    for pause, spoken in lines:
        if pause:
            parts.append(f'<break time="{pause}ms"/>')
        parts.append(_escape(spoken))
    return "<speak>" + " ".join(parts) + "</speak>"
