#!/usr/bin/python3
"""Compares espeak-ng voices for the narrator by ear-proxy measures.

Not part of the build: a bench for choosing and tuning the voices of
narration_voices.py. For each candidate voice it speaks a few of the app's
own prayers (read from terco-content --narration) and measures

  rate      words per second of speech (leading and trailing silence cut)
  pitch     median F0 and its spread (10th to 90th percentile, in semitones)
  pauses    how many silences of 120 ms or more the text produced, against
            its commas and full stops, and their mean length
  wer       for English, the word error rate of pocketsphinx's US English
            model against the text (Debian's pocketsphinx, pocketsphinx-en-us)

  voice_survey.py --content-tool build/release/tools/terco-content --language 3
  voice_survey.py ... --tuned      the build's own pipeline instead of the
                                   untuned candidates
"""
import argparse
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

import audio_speech
import gen_narration
import narration_voices

CANDIDATES = {
    1: ["pt-br", "pt-br+m3", "pt-br+f2", "pt-br+f4", "pt"],
    2: ["es", "es+m3", "es+f2", "es-419", "es-419+m3"],
    3: ["en-us", "en-us+m3", "en-us+f2", "en-us+f4", "en-us+f5", "en-gb", "en-gb-x-rp", "en-gb-x-rp+f2"],
    4: ["it", "it+m3", "it+f2", "it+m1"],
}
# Untuned, every candidate speaks as the Portuguese narrator first did.
BASE_OPTIONS = ["-s", "135", "-p", "40", "-g", "2"]
SAMPLE_NAMES = ["ave_maria.mp3", "pai_nosso.mp3", "gloria.mp3", "ladainha_11.mp3", "misterio_1_1.mp3",
                "jaculatoria_01.mp3", "oferecimento.mp3"]
SPHINX_MODEL = "/usr/share/pocketsphinx/model/en-us"


def read_mono(path):
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16).astype(np.float64) / 32768.0
        if w.getnchannels() > 1:
            data = data.reshape(-1, w.getnchannels()).mean(axis=1)
    return rate, data


def frame_db(data, rate, hop_s=0.01, win_s=0.02):
    hop, win = int(rate * hop_s), int(rate * win_s)
    count = max(1, (len(data) - win) // hop)
    frames = np.lib.stride_tricks.sliding_window_view(data, win)[::hop][:count]
    return 10 * np.log10(np.mean(frames ** 2, axis=1) + 1e-12), hop


def pitch_track(data, rate, voiced, hop):
    """F0 by normalised autocorrelation of 40 ms windows, 70-350 Hz."""
    win = int(rate * 0.04)
    low, high = int(rate / 350), int(rate / 70)
    f0 = []
    for i in np.nonzero(voiced)[0][::2]:
        frame = data[i * hop:i * hop + win]
        if len(frame) < win:
            continue
        frame = frame - frame.mean()
        energy = float(np.dot(frame, frame))
        if energy <= 0:
            continue
        ac = np.correlate(frame, frame, mode="full")[win - 1:]
        seg = ac[low:high] / energy
        lag = int(np.argmax(seg))
        if seg[lag] > 0.55:
            f0.append(rate / (low + lag))
    return np.array(f0)


def speech_measures(path, text):
    rate, data = read_mono(path)
    db, hop = frame_db(data, rate)
    voiced = db > db.max() - 35
    idx = np.nonzero(voiced)[0]
    first, last = idx[0], idx[-1]
    span_s = (last - first + 1) * hop / rate
    pauses, run = [], 0
    for v in voiced[first:last + 1]:
        if not v:
            run += 1
            continue
        if run * hop / rate >= 0.12:
            pauses.append(run * hop / rate)
        run = 0
    f0 = pitch_track(data, rate, voiced, hop)
    return {
        "rate": len(re.findall(r"\w+", text)) / span_s,
        "f0": float(np.median(f0)) if len(f0) else 0.0,
        "spread": 12 * math.log2(np.percentile(f0, 90) / np.percentile(f0, 10)) if len(f0) > 10 else 0.0,
        "pauses": len(pauses),
        "marks": len(re.findall(r"[,;:.!?](?=\s|$)", text.strip())) - (1 if re.search(r"[.!?]$", text.strip()) else 0),
        "pause_mean": float(np.mean(pauses)) if pauses else 0.0,
    }


def words_of(text):
    return re.findall(r"[a-z']+", text.lower())


def recognised(wav_path, work):
    wav16 = os.path.join(work, "16k.wav")
    subprocess.run(["sox", "-R", wav_path, "-r", "16000", "-b", "16", "-c", "1", wav16], check=True)
    result = subprocess.run(
        ["pocketsphinx_continuous", "-infile", wav16, "-hmm", os.path.join(SPHINX_MODEL, "en-us"),
         "-lm", os.path.join(SPHINX_MODEL, "en-us.lm.bin"),
         "-dict", os.path.join(SPHINX_MODEL, "cmudict-en-us.dict"), "-logfn", "/dev/null"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return words_of(result.stdout)


def edit_distance(ref, hyp):
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


def speak_untuned(voice, ssml, wav, work):
    path = os.path.join(work, "text.ssml")
    with open(path, "w", encoding="utf-8") as f:
        f.write(ssml)
    subprocess.run(["espeak-ng", "-v", voice, *BASE_OPTIONS, "-m", "-f", path, "-w", wav], check=True)


def survey(entries, language, tuned):
    pronunciation = gen_narration.pronunciation_for(language)
    chosen = [e for e in entries if e.get("language", 1) == language and os.path.basename(e["audio"]) in SAMPLE_NAMES
              and "/liberta/" not in e["audio"]]
    voices = ["tuned " + narration_voices.voice_for(language).name] if tuned else CANDIDATES[language]
    with tempfile.TemporaryDirectory() as work:
        for voice in voices:
            t = {"rate": [], "f0": [], "spread": [], "pauses": 0, "marks": 0, "pause_mean": [], "err": 0, "ref": 0}
            for entry in chosen:
                wav = os.path.join(work, "x.wav")
                if tuned:
                    gen_narration.speak_wav(entry["text"], language, wav, work)
                else:
                    speak_untuned(voice, audio_speech.to_ssml(entry["text"], pronunciation), wav, work)
                spoken = " ".join(line for _, line in audio_speech.spoken_lines(entry["text"], pronunciation))
                m = speech_measures(wav, spoken)
                for k in ("rate", "f0", "spread"):
                    t[k].append(m[k])
                t["pauses"] += m["pauses"]
                t["marks"] += m["marks"]
                if m["pause_mean"]:
                    t["pause_mean"].append(m["pause_mean"])
                if language == 3:
                    ref = words_of(spoken)
                    t["err"] += edit_distance(ref, recognised(wav, work))
                    t["ref"] += len(ref)
            row = {
                "voice": voice,
                "words_per_s": round(float(np.mean(t["rate"])), 2),
                "f0_hz": round(float(np.mean(t["f0"])), 1),
                "spread_st": round(float(np.mean(t["spread"])), 1),
                "pauses/marks": f"{t['pauses']}/{t['marks']}",
                "pause_s": round(float(np.mean(t["pause_mean"])), 2) if t["pause_mean"] else 0,
            }
            if language == 3:
                row["wer"] = round(t["err"] / max(1, t["ref"]), 3)
            print(json.dumps(row), flush=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content-tool", required=True)
    parser.add_argument("--language", type=int, choices=[1, 2, 3, 4], required=True)
    parser.add_argument("--tuned", action="store_true")
    args = parser.parse_args(argv)
    survey(gen_narration.load_from_tool(args.content_tool), args.language, args.tuned)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
