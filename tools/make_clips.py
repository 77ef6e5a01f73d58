#!/usr/bin/env python3
"""Animates the promotion pictures into the looping, silent Theora clips in assets/clips/.

Needs rsvg-convert, ffmpeg with libtheora and the Quicksand font
(on Debian: apt-get install librsvg2-bin ffmpeg fonts-quicksand).

The figures are the named groups in each poster's <defs>, all drawn in a 256 box.
"""

import base64
import math
import re
import subprocess
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
PROMO = ASSETS / "pictures" / "promo"
CLIPS = ASSETS / "clips"
WIDTH, HEIGHT = 640, 360
FRAME_RATE = 24
SECONDS = 4
TITLE_START = 2.2


def progress(t, start, seconds):
    """How far, from 0 to 1, a movement has come at time t."""
    return min(1, max(0, (t - start) / seconds))


def smooth(amount):
    return amount * amount * (3 - 2 * amount)


def overshoot(amount):
    """Goes from 0 to a little past 1 and settles."""
    return 1 + 2.7 * (amount - 1) ** 3 + 1.7 * (amount - 1) ** 2


def figure(name, x, y, size, foot=232, squash=0, angle=0):
    """A figure standing on (x, y); foot is the height of its underside in its own box."""
    return (
        f'<use href="#{name}" transform="translate({x} {y}) rotate({angle}) '
        f'scale({size * (1 + squash)} {size * (1 - squash)}) translate(-128 {-foot})"/>'
    )


def bouncing(name, x, ground, size, height, phase):
    """A figure and its shadow; it touches the ground whenever the phase is a whole number."""
    cycle = phase % 1
    lift = 4 * cycle * (1 - cycle)
    squash = 0.22 * max(0, 1 - 3 * lift)
    shadow = f'<ellipse cx="{x}" cy="{ground}" rx="{size * (85 - 40 * lift)}" ry="6" fill="#1F2440" opacity="0.16"/>'
    angle = 10 * lift * math.sin(math.pi * phase)
    return shadow + figure(name, x, ground - height * lift, size, squash=squash, angle=angle)


def dropping(name, y, size, foot, age):
    """A figure that falls onto the middle of the picture and wobbles to rest."""
    fall_seconds = 0.35
    height = (y + 10) * (1 - progress(age, 0, fall_seconds) ** 2)
    landed = max(0, age - fall_seconds)
    squash = 0.3 * math.exp(-8 * landed) * math.sin(24 * landed)
    return figure(name, WIDTH / 2, y - height, size, foot, squash)


def crumwell(t):
    """A cake stacks up on a bakery counter."""
    parts = ['<rect width="640" height="360" fill="#FFCB9A"/><circle cx="320" cy="200" r="170" fill="#FFDDB8"/>']
    for i in range(10):
        colour = "#FFF3E4" if i % 2 else "#E85A62"
        parts.append(f'<path d="M{64 * i} 0h64v20a32 24 0 0 1-64 0z" fill="{colour}"/>')
    parts += [
        '<rect y="316" width="640" height="44" fill="#B87844"/>',
        bouncing("doughnut", 96, 334, 0.46, 110, 1.5 * t),
        bouncing("cookie", 544, 336, 0.46, 110, 1.5 * t + 0.5),
        figure("stand", WIDTH / 2, 342, 1, foot=146),
    ]
    layers = (
        ("sponge_chocolate", 285, 0.82, 168),
        ("sponge_vanilla", 219, 0.64, 168),
        ("sponge_berry", 168, 0.46, 168),
        ("cupcake", 132, 0.4, 236),
    )
    parts += [dropping(*layer, age=t - 0.42 * i) for i, layer in enumerate(layers)]
    return "".join(parts)


def pomberly(t):
    """Berries bounce in a wave across a meadow."""
    parts = [
        '<rect width="640" height="360" fill="#A9E4F5"/>',
        figure("cloud", 110, 120, 0.6),
        figure("cloud", 500, 150, 0.75),
        '<ellipse cx="110" cy="350" rx="300" ry="120" fill="#9BDD6E"/>',
        '<ellipse cx="560" cy="360" rx="300" ry="120" fill="#7ACF62"/>',
        '<path d="M0 306Q320 270 640 306V360H0z" fill="#45B866"/>',
    ]
    for i, name in enumerate(("blueberry", "strawberry", "goldberry", "raspberry")):
        parts.append(bouncing(name, 104 + 144 * i, 328, 0.54, 175, 1.25 * t - 0.2 * i))
    return "".join(parts)


def title(app, colour, t):
    """A disc that grows over the scene, shows the icon and the name, and shrinks away at the end."""
    leaving = smooth(progress(t, SECONDS - 0.3, 0.3))
    radius = 372 * smooth(progress(t, TITLE_START, 0.3)) * (1 - leaving)
    if radius == 0:
        return ""
    icon = base64.b64encode((PROMO / f"{app}.svg").read_bytes()).decode()
    icon_size = max(0.001, overshoot(progress(t, TITLE_START + 0.1, 0.35)))
    icon_y = 128 + 5 * math.sin(7 * t)
    name_y = 440 - 138 * overshoot(progress(t, TITLE_START + 0.2, 0.35))
    disc = f'<circle cx="320" cy="180" r="{radius}"/>'
    return (
        f'<clipPath id="reveal">{disc}</clipPath><g clip-path="url(#reveal)" fill="{colour}">{disc}'
        f'<g transform="translate(320 {icon_y}) scale({icon_size})">'
        '<rect x="-86" y="-86" width="172" height="172" rx="42" fill="#fff"/>'
        f'<image x="-80" y="-80" width="160" height="160" href="data:image/svg+xml;base64,{icon}"/></g>'
        f'<text x="320" y="{name_y}" font-family="Quicksand" font-weight="bold" font-size="76" '
        f'text-anchor="middle" fill="#fff">{app.title()}</text></g>'
    )


def make_clip(app, scene, colour, quality):
    poster = (PROMO / f"{app}_poster.svg").read_text(encoding="utf-8")
    figures = re.search(r"<defs>.*?</defs>", poster, re.DOTALL).group()
    clip = CLIPS / f"{app}.ogv"
    with tempfile.TemporaryDirectory() as folder:
        for frame in range(SECONDS * FRAME_RATE):
            t = frame / FRAME_RATE
            # The scene rewinds while the title hides it, so the last frame leads into the first.
            scene_time = t - SECONDS if t > TITLE_START + 0.5 else t
            picture = (
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
                f"{figures}{scene(scene_time)}{title(app, colour, t)}</svg>"
            )
            subprocess.run(["rsvg-convert", "-o", f"{folder}/{frame:03}.png"], input=picture.encode(), check=True)
        subprocess.run(
            [
                "ffmpeg", "-y", "-loglevel", "error",
                "-framerate", str(FRAME_RATE), "-i", f"{folder}/%03d.png",
                "-an", "-c:v", "libtheora", "-q:v", str(quality), "-pix_fmt", "yuv420p", "-g", "64",
                "-fflags", "+bitexact", str(clip),
            ],
            check=True,
        )
    print(f"{clip.name}: {clip.stat().st_size // 1024} KB")


def main():
    CLIPS.mkdir(parents=True, exist_ok=True)
    make_clip("crumwell", crumwell, "#6B3F22", quality=6)
    make_clip("pomberly", pomberly, "#14804F", quality=4)


if __name__ == "__main__":
    main()
