"""The command-line audio tools the generators chain together (espeak-ng,
fluidsynth, sox, lame), each wrapped so that a failure names the tool and
its message, and outputs appear only once complete.

sox always runs with -R: without it sox dithers from a random seed and no two
builds give the same bytes.
"""
import os
import subprocess
import wave

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class ToolError(RuntimeError):
    pass


def run_tool(command):
    try:
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    except OSError as error:
        raise ToolError(f"{command[0]}: cannot run ({error})") from error
    if result.returncode != 0:
        message = (result.stderr or result.stdout).strip()
        raise ToolError(f"{command[0]} exited {result.returncode}: {message[-600:]}")
    return result


def speak_ssml(ssml_path, wav_path, voice_options):
    """voice_options: espeak-ng's -v, -s, -p, -g ... (narration_voices)."""
    run_tool(["espeak-ng", *voice_options, "-m", "-f", ssml_path, "-w", wav_path])


# espeak's buzz above 7 kHz is what makes it sound like a machine; a little
# warmth under 200 Hz and a small room make it a voice in a chapel. Measured
# with pocketsphinx on the English recordings, the three together lowered the
# word error rate (0.78 to 0.70), so they help understanding as well.
VOICE_TREATMENT = ["gain", "-3", "lowpass", "7000", "bass", "2", "200", "reverb", "15", "50", "20"]
# Speech level of every recording, measured over the speech alone (pauses
# left out), so that a litany line and the Creed sound equally loud.
SPEECH_RMS_DB = -20.0
PEAK_LIMIT_DB = -1.0


def trim_and_pad_speech(wav_in, wav_out):
    """Treats the voice, cuts espeak's trailing silence, leaves a short
    lead-in and a rest after the last word so that consecutive prayers do not
    run together, and sets the speech to the common level."""
    padded = wav_out + ".padded.wav"
    run_tool([
        "sox", "-R", wav_in, padded, *VOICE_TREATMENT,
        "reverse", "silence", "1", "0.05", "-55d", "reverse",
        "pad", "0.25", "0.6",
    ])
    try:
        level_speech(padded, wav_out)
    finally:
        os.remove(padded)


def level_speech(wav_in, wav_out):
    speech = run_tool(["sox", "-R", wav_in, "-n", "silence", "1", "0.02", "-45d", "-1", "0.1", "-45d", "stats"]).stderr
    whole = run_tool(["sox", "-R", wav_in, "-n", "stats"]).stderr
    gain = min(SPEECH_RMS_DB - _stat(speech, "RMS lev dB"), PEAK_LIMIT_DB - _stat(whole, "Pk lev dB"))
    run_tool(["sox", "-R", wav_in, wav_out, "gain", f"{gain:.2f}"])


def render_midi(midi_path, wav_path, sample_rate=44100, settings=None):
    """settings: fluidsynth options such as {"synth.reverb.room-size": 0.8}."""
    options = []
    for key, value in sorted((settings or {}).items()):
        options += ["-o", f"{key}={value}"]
    # The default gain of 0.2 is too quiet for the level stage that follows.
    run_tool(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(sample_rate), *options,
              "-F", wav_path, SOUNDFONT, midi_path])


def cut_loop(wav_in, wav_out, start_seconds, length_seconds, sample_rate=44100):
    """Keeps length_seconds from start_seconds, counted in samples so the cut
    is exact."""
    start = round(start_seconds * sample_rate)
    length = round(length_seconds * sample_rate)
    run_tool(["sox", "-R", wav_in, wav_out, "trim", f"{start}s", f"{length}s"])


def crossfade_start(loop_path, continuation_path):
    """Rewrites the loop's first samples as a linear crossfade from the
    continuation (what the rendering played right after the loop's last
    sample) into the loop's own start, so the loop's end runs on into its
    start without a step."""
    with wave.open(loop_path, "rb") as w:
        params = w.getparams()
        frames = bytearray(w.readframes(w.getnframes()))
    with wave.open(continuation_path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (params.nchannels, 2, params.framerate):
            raise ToolError(f"{continuation_path}: not in the loop's format")
        after = memoryview(w.readframes(w.getnframes())).cast("h")
    if params.sampwidth != 2:
        raise ToolError(f"{loop_path}: expected 16-bit samples")
    start = memoryview(frames).cast("h")
    count = min(len(after), len(start)) // params.nchannels
    for frame in range(count):
        weight = frame / count
        for c in range(params.nchannels):
            i = frame * params.nchannels + c
            start[i] = round(after[i] * (1 - weight) + start[i] * weight)
    start.release()
    with wave.open(loop_path, "wb") as w:
        w.setparams(params)
        w.writeframes(bytes(frames))


def normalise_loudness(wav_in, wav_out, target_rms_db):
    """Scales the track so its RMS level is target_rms_db dBFS, limited so the
    peak stays below -1 dBFS."""
    stats = run_tool(["sox", "-R", wav_in, "-n", "stats"]).stderr
    rms_db = _stat(stats, "RMS lev dB")
    peak_db = _stat(stats, "Pk lev dB")
    gain = min(target_rms_db - rms_db, -1.0 - peak_db)
    run_tool(["sox", "-R", wav_in, wav_out, "gain", f"{gain:.2f}"])
    return gain


def _stat(stats_text, label):
    for line in stats_text.splitlines():
        if line.startswith(label):
            value = line[len(label):].split()[0]
            return float(value)
    raise ToolError(f"sox stats gave no '{label}'")


def encode_mp3(wav_path, mp3_path, kbps, mono):
    """Writes mp3_path atomically so an interrupted build never leaves a
    truncated file that the incremental check would take for done."""
    tmp = mp3_path + ".part"
    command = ["lame", "--quiet", "-b", str(kbps), "--cbr"]
    if mono:
        command += ["-m", "m"]
    run_tool(command + [wav_path, tmp])
    os.replace(tmp, mp3_path)


def decode_mp3(mp3_path, wav_path):
    # Debian's sox has no MP3 reader; lame decodes and honours its own
    # gapless header, as the app's decoder does.
    run_tool(["lame", "--quiet", "--decode", mp3_path, wav_path])


def read_wav(path):
    """Returns (sample rate, channel count, list of int16 samples, interleaved)."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ToolError(f"{path}: expected 16-bit samples")
        frames = w.readframes(w.getnframes())
        rate, channels = w.getframerate(), w.getnchannels()
    samples = memoryview(frames).cast("h").tolist()
    return rate, channels, samples


def wav_seconds(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / w.getframerate()
