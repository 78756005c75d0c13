"""Makes speech, music and effects from their tables and scores. assets/README.md describes them."""
import math
import random
import re
import subprocess
import sys
import tempfile
from array import array
from functools import cache, partial
from itertools import accumulate
from operator import add
from pathlib import Path

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
CEILING = -4  # dBFS, with room for the overshoot of MP3

# The level of a sound's loudest quarter of a second, in dBFS. Stories and music are played at volume 0.6.
# Five sparkles can start together, which adds 14 dB.
LOUDNESS = {"story": -12.5, "praise": -14.5, "music": -21, "reward": -19, "action": -22, "tap": -26, "slide": -25,
            "work": -26, "sparkle": -25.5, "ambience": -31}

# Each gives the amplitude at a time within a length. Noise beds that overlap by 0.25 s join evenly, and so do held
# tones that overlap by 0.01 s.
ENVELOPES = {
    "hit": lambda time, length: min(1, time / 0.001) * math.exp(-4 * time / length) * (1 - time / length),
    "swell": lambda time, length: math.sin(math.pi * time / length) ** 2,
    "bed": lambda time, length: math.sin(math.pi / 2 * min(1, time / 0.25, (length - time) / 0.25)),
    "hold": lambda time, length: min(1, time / 0.01, (length - time) / 0.01),
}

# Clearer and more even than the voice is by itself.
VOICE = ("gain -6 highpass 110 equalizer 3000 1q 3 compand 0.004,0.06 6:-66,-90,-54,-54,-36,-26,-10,-17 0 -90 0.006"
         " gain -n -3 compand 0,0.01 -40,-40,-12,-12,0,-10 0 -40 0.001")

# How many semitones the voice is raised to sound young, and by how many more it leaps for joy.
LILT = {"story": (1.5, 0), "praise": (2, 2.5)}


def run(*command, data=b""):
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if done.returncode:
        print(done.stderr.decode(errors="replace"), end="", file=sys.stderr)
    done.check_returncode()
    return done.stdout


def raw(channels=1):
    return "-t", "f32", "-r", RATE, "-c", channels


def sox(source, effects="", data=b"", channels=1):
    return array("f", run("sox", "-R", *source, *raw(channels), "-", *effects.split(), data=data))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def silence(length):
    return array("f", [0]) * length


def peak(samples):
    return max(max(samples), -min(samples))


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def filtered(samples, effects, channels=1):
    return sox([*raw(channels), "-"], effects, scaled(samples, 0.25 / peak(samples)).tobytes(), channels)


def trimmed(samples):
    """Cuts the silence from both ends, and fades them."""
    floor = peak(samples) * amplitude(-46)
    heard = [i for i, sample in enumerate(samples) if abs(sample) > floor]
    kept = samples[heard[0]:heard[-1]]
    return filtered(kept, f"fade t 32s {len(kept)}s 0.015")


def say(pace, words):
    settings = "(voice_cmu_us_slt_arctic_hts)", f"(set! hts_engine_params (cons '(\"-r\" {pace}) hts_engine_params))"
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run("text2wave", "-eval", settings[0], "-eval", settings[1], "-o", wave.name, data=words.encode())
        return trimmed(sox([wave.name], VOICE))


def lilted(samples, rise, leap):
    """Plays speech faster, and so higher: by `rise` throughout, and by `leap` more in an arch that peaks early."""
    result, place = array("f"), 0
    while place < len(samples) - 1:
        i = int(place)
        result.append(samples[i] + (samples[i + 1] - samples[i]) * (place - i))
        place += 2 ** ((rise + leap * math.sin(math.pi * (place / len(samples)) ** 0.7)) / 12)
    return result


def perform(score, channels=1):
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, wave = (Path(folder, name) for name in ("score.abc", "score.mid", "score.wav"))
        abc.write_text(score)
        run("abc2midi", abc, "-o", midi)
        run("fluidsynth", "-niq", "-C0", "-r", RATE, "-O", "float", "-F", wave, SOUNDFONT, midi)
        return sox([wave], channels=channels)


@cache
def source_sound(source):
    how, number, rest = source.split(maxsplit=2)
    if how == "say":
        return say(number, rest)
    if how == "play":
        return trimmed(perform(f"X:1\nM:none\nL:1/16\nQ:1/4=130\nK:C\n%%MIDI program {number}\n{rest} z8\n"))
    wave = sox(["-r", RATE, "-n"], f"synth {number} {rest}")
    return array("f", [sample * ENVELOPES[how](i / RATE, len(wave) / RATE) for i, sample in enumerate(wave)])


@cache
def layer_sound(source, effects, semitones):
    # The silence lets filters and reverberation ring out, and a modulator needs a length to sweep over.
    sound = source_sound(source) + silence(RATE // 2 if "reverb" in effects else RATE // 100)
    effects = effects.replace("synth", f"synth {len(sound)}s")
    sound = filtered(sound, f"{effects} speed {semitones * 100}c rate {RATE}")
    return scaled(sound, 1 / peak(sound))


def copies(when, dice):
    """Yields (time, semitones, decibels) for each copy of a layer."""
    if "@" in when:
        count, start, end = map(float, re.split("[@-]", when))
        for i in range(int(count)):
            time = start + (end - start) * (i + dice.uniform(0, 2)) / count
            yield time, dice.choice((-5, -3, -1, 0, 2, 4)), dice.uniform(-9, 0)
    else:
        for copy in when.split(","):
            time, _, semitones = copy.partition("^")
            yield float(time), float(semitones or 0), 0


def mix_into(mix, start, samples):
    end = start + len(samples)
    mix.extend(silence(end - len(mix)))
    mix[start:end] = array("f", map(add, mix[start:end], samples))


def looped(samples, length):
    """Lays what rings on past the end over the beginning, so that there is no seam."""
    loop = silence(length)
    for start in range(0, len(samples), length):
        mix_into(loop, 0, samples[start:start + length])
    return loop


def write(samples, kind, target, channels=1):
    # Loudness is weighted as a small loudspeaker and the ear weigh it: little bass, and more treble.
    weighted = filtered(samples, "highpass 150 treble 4 1500 pad 0 0.25", channels)
    energy, window = array("d", accumulate((s * s for s in weighted), initial=0)), RATE * channels // 4
    loudest = max(energy[i + window] - energy[i] for i in range(0, len(energy) - window, 256))
    level = min(0.25 * amplitude(LOUDNESS[kind]) / math.sqrt(loudest / window), amplitude(CEILING))
    levelled = scaled(samples, level / peak(samples)).tobytes()
    pcm = run("sox", "-R", *raw(channels), "-", "-t", "s16", "-L", "-", data=levelled)
    run("lame", "-r", "-s", RATE / 1000, "-m", "m" if channels == 1 else "j", "-V2", "-", target, data=pcm)


def make_speech(kind, pace, words, target):
    write(lilted(say(pace, words), *LILT[kind]), kind, target)


def make_effect(recipe, target):
    (name, kind, *loop), mix = recipe[0].split(), array("f")
    dice = random.Random(name)
    for layer in recipe[1:]:
        when, level, sound = layer.split(maxsplit=2)
        source, _, effects = sound.partition(" | ")
        for time, semitones, change in copies(when, dice):
            copy = scaled(layer_sound(source, effects, semitones), amplitude(float(level) + change))
            mix_into(mix, round(time * RATE), copy)
    write(looped(mix, round(float(loop[0]) * RATE)) if loop else trimmed(mix), kind, target)


def make_music(score, target):
    beats, tempo = (int(re.search(pattern, score)[1]) for pattern in (r"% loop: (\d+) beats", r"Q:1/4=(\d+)"))
    write(looped(perform(score, channels=2), 2 * round(beats * 60 / tempo * RATE)), "music", target, channels=2)


def rows(table):
    return [line for line in table.read_text().splitlines() if line.strip() and not line.startswith("#")]


def jobs(folder):
    script = Path(__file__).read_bytes()

    def job(name, make, *recipe):
        return name + ".mp3", script + repr(recipe).encode(), partial(make, *recipe)

    for score in sorted(folder.glob("*.abc")):
        yield job(score.stem, make_music, score.read_text())
    for row in rows(folder / "speech.txt"):
        name, *line = (cell.strip() for cell in row.split("|"))
        yield job(name, make_speech, *line)
    for recipe in re.split(r"\n(?=\S)", "\n".join(rows(folder / "effects.txt"))):
        yield job(recipe.split()[0], make_effect, recipe.splitlines())
