#!/usr/bin/python3
"""Draws the corpus of real charts and writes each one's truth beside it.

Needs Debian's python3-matplotlib and gnuplot-nox, and the fonts named below
(fonts-liberation, fonts-freefont-ttf, fonts-urw-base35); none of them is
needed to run the tests, which read the checked-in pictures and truth. Run
from anywhere with Debian's own Python (the one that has matplotlib):

    /usr/bin/python3 tests/accuracy/corpus/make_corpus.py [chart names...]

Coordinates in the truth are picture pixels with x to the right and y down,
pixel (i, j) covering [i, i+1) x [j, j+1): the centre of the top-left pixel is
(0.5, 0.5). How each program's drawing maps onto that grid was measured, not
assumed: see verify_conventions.py and the README.
"""

import json
import math
import os
import subprocess
import sys
import tempfile

import numpy as np

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib import ticker  # noqa: E402
from PIL import Image  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GNUPLOT_DIR = os.path.join(HERE, "gnuplot")

# The checks below measure the drawn ink against the truth; a convention
# mistake moves things by a quarter or half pixel, far over this.
MAX_CHECK_ERROR = 0.05

rng = np.random.default_rng(20261216)


# ---------------------------------------------------------------- helpers


def rounded(v, digits=4):
    if isinstance(v, float):
        return round(v, digits)
    if isinstance(v, (list, tuple)):
        return [rounded(x, digits) for x in v]
    if isinstance(v, dict):
        return {k: rounded(x, digits) for k, x in v.items()}
    return v


def write_truth(name, truth):
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        json.dump(rounded(truth), f, indent=1, ensure_ascii=False)
        f.write("\n")


def ink_of(rgb):
    """How much of each pixel is covered, 0 (paper) to 3*255: drawn colour C
    blended over white by coverage a gives 255 - pixel = a * (255 - C) per
    channel, so the sum over the channels is proportional to the coverage."""
    return (255.0 - rgb[..., :3].astype(np.float64)).sum(axis=2)


def centroid(ink, x0, x1, y0, y1):
    """Centre of the ink in the window [x0, x1) x [y0, y1), in the truth's
    coordinates (pixel centres at i + 0.5)."""
    w = ink[y0:y1, x0:x1]
    total = w.sum()
    if total <= 0:
        return None
    ys, xs = np.mgrid[y0:y1, x0:x1]
    return ((w * (xs + 0.5)).sum() / total, (w * (ys + 0.5)).sum() / total)


def to_pixel(transform, u, v):
    a, b, c, d, e, f = transform
    return (a * u + b * v + c, d * u + e * v + f)


IDENTITY = [1.0, 0.0, 0.0, 0.0, 1.0, 0.0]


def axis_measure(scale, value):
    return math.log10(value) if scale == "log" else value


class Axis:
    """One axis's mapping from data to picture pixels, before any transform:
    pixel_min is where the data limit `low` lies, pixel_max where `high` does."""

    def __init__(self, scale, low, high, pixel_min, pixel_max):
        self.scale, self.low, self.high = scale, low, high
        self.pixel_min, self.pixel_max = pixel_min, pixel_max

    def pixel(self, value):
        m0, m1 = axis_measure(self.scale, self.low), axis_measure(self.scale, self.high)
        return self.pixel_min + (axis_measure(self.scale, value) - m0) / (m1 - m0) * (
            self.pixel_max - self.pixel_min
        )

    def truth(self):
        return {
            "scale": self.scale,
            "min": self.low,
            "max": self.high,
            "pixel_min": self.pixel_min,
            "pixel_max": self.pixel_max,
        }


def rotation_transform(width, height, degrees):
    """The turn by degrees (counter-clockwise as seen) about the picture's centre."""
    t = math.radians(degrees)
    c, s = math.cos(t), math.sin(t)
    cx, cy = width / 2.0, height / 2.0
    # y runs down, so a turn seen counter-clockwise is (x, y) -> (c x + s y, -s x + c y).
    return [c, s, cx - c * cx - s * cy, -s, c, cy + s * cx - c * cy]


def rotate_picture(rgb, transform):
    """The picture turned by transform (truth coordinates), sampled bilinearly
    at each output pixel's centre, paper white outside."""
    height, width = rgb.shape[:2]
    a, b, c, d, e, f = transform
    det = a * e - b * d
    ia, ib, id_, ie = e / det, -b / det, -d / det, a / det
    ys, xs = np.mgrid[0:height, 0:width]
    qx, qy = xs + 0.5 - c, ys + 0.5 - f
    sx = ia * qx + ib * qy - 0.5  # source position in pixel indices
    sy = id_ * qx + ie * qy - 0.5
    x0, y0 = np.floor(sx).astype(int), np.floor(sy).astype(int)
    fx, fy = sx - x0, sy - y0
    src = rgb[..., :3].astype(np.float64)

    def at(xi, yi):
        inside = (xi >= 0) & (yi >= 0) & (xi < width) & (yi < height)
        out = np.full(xi.shape + (3,), 255.0)
        out[inside] = src[yi[inside], xi[inside]]
        return out

    top = at(x0, y0) * (1 - fx)[..., None] + at(x0 + 1, y0) * fx[..., None]
    bottom = at(x0, y0 + 1) * (1 - fx)[..., None] + at(x0 + 1, y0 + 1) * fx[..., None]
    out = top * (1 - fy)[..., None] + bottom * fy[..., None]
    return np.clip(np.rint(out), 0, 255).astype(np.uint8)


def save_picture(rgb, name, jpeg_quality=None):
    image = Image.fromarray(rgb[..., :3].astype(np.uint8), "RGB")
    if jpeg_quality:
        file = name + ".jpg"
        image.save(os.path.join(HERE, file), quality=jpeg_quality)
    else:
        file = name + ".png"
        image.save(os.path.join(HERE, file), optimize=True)
    return file


def transformed_truth(truth, transform):
    """Ticks, curves and markers moved by transform; the mappings stay as
    drawn and the transform is written beside them."""
    truth["transform"] = transform
    for axis in truth["axes"].values():
        for key in ("ticks", "minor_ticks"):
            for tick in axis.get(key, []):
                tick["x"], tick["y"] = to_pixel(transform, tick["x"], tick["y"])
    for curve in truth["curves"]:
        curve["points"] = [list(to_pixel(transform, *p)) for p in curve["points"]]
    for markers in truth["markers"]:
        markers["centres"] = [list(to_pixel(transform, *p)) for p in markers["centres"]]
    return truth


# ------------------------------------------------------------- matplotlib
#
# Agg draws a path point at display (x, y) on picture (x, H - y); what it
# snaps, and where, was measured (verify_conventions.py):
#  - a path of horizontal and vertical segments only (spines, grid lines,
#    tick marks, square markers) has each vertex moved to floor(v + 0.5) + s,
#    s = 0.5 when the stroke's width rounds to an odd number of pixels, else 0;
#  - markers are placed at floor(x + 0.5), floor(H - y + 0.5), and a marker
#    that is not snapped (a circle) half a pixel further, on a pixel's centre;
#  - curves of many points at any angle are drawn where they are.
# Path simplification (which may move a curve by up to a ninth of a pixel)
# is turned off so that the drawn curve is the polyline of its data.


def snap_offset(width_px):
    return 0.5 if int(math.floor(width_px + 0.5)) % 2 else 0.0


def snapped(v, width_px):
    return math.floor(v + 0.5) + snap_offset(width_px)


def points_to_px(points, dpi):
    return points * dpi / 72.0


def mpl_ticks(ax, which, height, dpi):
    """The major and minor ticks drawn on the X or Y axis: their values, labels
    and where each meets its axis line."""
    axis = ax.xaxis if which == "x" else ax.yaxis
    spine = ax.spines["bottom" if which == "x" else "left"]
    spine_px = points_to_px(spine.get_linewidth(), dpi)
    # Where the spine's centre line is drawn, across the axis.
    path = spine.get_path().transformed(spine.get_transform())
    if which == "x":
        across = snapped(height - path.vertices[0][1], spine_px)
    else:
        across = snapped(path.vertices[0][0], spine_px)
    axis._update_ticks()  # the ticks and labels as drawn
    lo, hi = sorted(axis.get_view_interval())
    out = {"ticks": [], "minor_ticks": []}
    for kind, ticks in (("ticks", axis.get_major_ticks()), ("minor_ticks", axis.get_minor_ticks())):
        locs = axis.get_majorticklocs() if kind == "ticks" else axis.get_minorticklocs()
        for tick, loc in zip(ticks, locs):
            if not (lo - 1e-9 * abs(hi - lo) <= loc <= hi + 1e-9 * abs(hi - lo)):
                continue
            if not tick.tick1line.get_visible():
                continue
            mark_px = points_to_px(tick.tick1line.get_markeredgewidth(), dpi)
            if which == "x":
                xd = ax.transData.transform((loc, 1.0 if ax.get_yscale() == "log" else 0.0))[0]
                at = (snapped(xd, mark_px), across)
            else:
                yd = ax.transData.transform((1.0 if ax.get_xscale() == "log" else 0.0, loc))[1]
                at = (across, snapped(height - yd, mark_px))
            entry = {"value": float(loc), "x": at[0], "y": at[1]}
            if kind == "ticks":
                entry["label"] = plain_label(tick.label1.get_text()) if tick.label1.get_visible() else ""
            out[kind].append(entry)
    return out, across


def plain_label(text):
    """A tick label as printed: "$\\mathdefault{10^{-1}}$" is 10^{-1}, with
    a raised exponent; the minus matplotlib prints is U+2212 either way."""
    if text.startswith("$\\mathdefault{") and text.endswith("}$"):
        text = text[len("$\\mathdefault{"):-2]
    return text.replace("-", "\u2212")


def mpl_axis(ax, which, height):
    lo, hi = (ax.get_xlim() if which == "x" else ax.get_ylim())
    scale = (ax.get_xscale() if which == "x" else ax.get_yscale())
    scale = "log" if scale == "log" else "linear"
    other = 1.0 if (ax.get_yscale() if which == "x" else ax.get_xscale()) == "log" else 0.0
    if which == "x":
        p0 = ax.transData.transform((lo, other))[0]
        p1 = ax.transData.transform((hi, other))[0]
    else:
        p0 = height - ax.transData.transform((other, lo))[1]
        p1 = height - ax.transData.transform((other, hi))[1]
    return Axis(scale, float(lo), float(hi), float(p0), float(p1))


def mpl_truth(fig, ax, name, family, curves, marker_sets, dpi):
    width, height = fig.canvas.get_width_height()
    bbox = ax.bbox
    truth = {
        "picture": None,
        "family": family,
        "program": "matplotlib %s, Agg" % matplotlib.__version__,
        "width": width,
        "height": height,
        "transform": IDENTITY,
        "plot_box": {
            "left": bbox.x0,
            "right": bbox.x1,
            "top": height - bbox.y1,
            "bottom": height - bbox.y0,
        },
        "axes": {},
        "curves": [],
        "markers": [],
    }
    for which in ("x", "y"):
        axis = mpl_axis(ax, which, height)
        ticks, across = mpl_ticks(ax, which, height, dpi)
        entry = axis.truth()
        entry["line"] = across
        entry.update(ticks)
        truth["axes"][which] = entry
    for line in curves:
        xy = ax.transData.transform(np.column_stack(line.get_data()))
        truth["curves"].append(
            {
                "color": matplotlib.colors.to_hex(line.get_color()),
                "width": points_to_px(line.get_linewidth(), dpi),
                "points": [[float(x), float(height - y)] for x, y in xy],
            }
        )
    for line in marker_sets:
        xy = ax.transData.transform(np.column_stack(line.get_data()))
        shape = {"o": "circle", "s": "square"}[line.get_marker()]
        size = points_to_px(line.get_markersize(), dpi)
        edge = points_to_px(line.get_markeredgewidth(), dpi)
        centres = []
        for x, y in xy:
            cx, cy = math.floor(x + 0.5), math.floor(height - y + 0.5)
            if shape == "circle":
                cx, cy = cx + 0.5, cy + 0.5
            else:
                # The square's corners at +-size/2, each snapped.
                h = size / 2.0
                mid = (math.floor(h + 0.5) + math.floor(-h + 0.5)) / 2.0 + snap_offset(edge)
                cx, cy = cx + mid, cy + mid
            centres.append([float(cx), float(cy)])
        truth["markers"].append(
            {
                "shape": shape,
                "color": matplotlib.colors.to_hex(line.get_markerfacecolor()),
                "size": size,
                "centres": centres,
            }
        )
    return truth


def check_ticks(name, rgb, truth):
    """Measures each tick mark's ink beside its axis line against the truth,
    where the mark stands alone (grey ink only, nothing else near)."""
    ink = ink_of(rgb)
    colourful = (rgb[..., :3].max(axis=2).astype(int) - rgb[..., :3].min(axis=2)) > 30
    worst, checked = 0.0, 0
    for which, axis in truth["axes"].items():
        for tick in axis["ticks"]:
            x, y = tick["x"], tick["y"]
            if which == "x":
                x0, x1 = int(x) - 4, int(x) + 5
                for y0, y1 in ((int(y) + 3, int(y) + 7), (int(y) - 6, int(y) - 2)):
                    m = measured_along(ink, colourful, x0, x1, y0, y1, 0)
                    if m is not None:
                        worst, checked = max(worst, abs(m - x)), checked + 1
                        if abs(m - x) > MAX_CHECK_ERROR:
                            print("    X tick %g at %.3f measured %.3f" % (tick["value"], x, m))
            else:
                y0, y1 = int(y) - 4, int(y) + 5
                for x0, x1 in ((int(x) - 6, int(x) - 2), (int(x) + 3, int(x) + 7)):
                    m = measured_along(ink, colourful, x0, x1, y0, y1, 1)
                    if m is not None:
                        worst, checked = max(worst, abs(m - y)), checked + 1
                        if abs(m - y) > MAX_CHECK_ERROR:
                            print("    Y tick %g at %.3f measured %.3f" % (tick["value"], y, m))
    print("  %s: %d tick marks measured, worst %.3f px" % (name, checked, worst))
    if checked == 0 or worst > MAX_CHECK_ERROR:
        sys.exit("the ticks of %s are not where the truth puts them" % name)


def measured_along(ink, colourful, x0, x1, y0, y1, coordinate):
    """The centre of a lone mark in the window, or None when the window holds
    anything but one grey mark with paper around it."""
    h, w = ink.shape
    if x0 < 1 or y0 < 1 or x1 >= w - 1 or y1 >= h - 1:
        return None
    if colourful[y0:y1, x0:x1].any():
        return None
    window = ink[y0:y1, x0:x1]
    if window.sum() < 100:
        return None
    # Paper all round along the axis: the ink is one mark.
    edge = window[:, [0, -1]] if coordinate == 0 else window[[0, -1], :]
    if edge.max() > 3:
        return None
    c = centroid(ink, x0, x1, y0, y1)
    return c[coordinate]


def check_axis_lines(name, rgb, truth):
    """Measures each axis line across, halfway between neighbouring ticks,
    where nothing coloured comes near."""
    ink = ink_of(rgb)
    colourful = (rgb[..., :3].max(axis=2).astype(int) - rgb[..., :3].min(axis=2)) > 30
    worst, checked = 0.0, 0
    for which, axis in truth["axes"].items():
        ticks = axis["ticks"] + axis.get("minor_ticks", [])
        along = sorted(t["x"] if which == "x" else t["y"] for t in ticks)
        for a, b in zip(along, along[1:]):
            if b - a < 8:
                continue
            mid = int((a + b) / 2)
            line = axis["line"]
            if which == "x":
                window = ink[int(line) - 6:int(line) + 7, mid]
                coloured = colourful[int(line) - 6:int(line) + 7, mid - 3:mid + 4].any()
            else:
                window = ink[mid, int(line) - 6:int(line) + 7]
                coloured = colourful[mid - 3:mid + 4, int(line) - 6:int(line) + 7].any()
            base = int(line) - 6
            # Paper of one shade on both sides (the classic style's figure is grey
            # outside the plot: there the line has no centre to measure).
            paper = window[0]
            if coloured or abs(window[-1] - paper) > 3 or window.sum() - 13 * paper < 100:
                continue
            window = np.maximum(window - paper, 0)
            c = (window * (np.arange(base, base + 13) + 0.5)).sum() / window.sum()
            worst, checked = max(worst, abs(c - line)), checked + 1
    print("  %s: axis lines measured at %d places, worst %.3f px" % (name, checked, worst))
    if worst > MAX_CHECK_ERROR:
        sys.exit("the axis lines of %s are not where the truth puts them" % name)


def check_curves(name, rgb, truth):
    """Measures each curve's ink, column by column where it runs alone and
    within 17 degrees of horizontal, against the truth's polyline at the
    column's centre. Coverage is kept in 8 bits, which moves a single
    column's centre by up to about 0.08 px either way; along a curve that
    averages out, and a convention error would not."""
    ink = ink_of(rgb)
    h, w = ink.shape
    for curve in truth["curves"]:
        pts = np.array(curve["points"])
        order = np.argsort(pts[:, 0])
        xs, ys = pts[order, 0], pts[order, 1]
        colour = np.array(matplotlib.colors.to_rgb(curve["color"])) * 255
        paper_to_colour = colour - 255.0
        errors = []
        for i in range(int(xs[0]) + 2, int(xs[-1]) - 2):
            x = i + 0.5
            y = float(np.interp(x, xs, ys))
            slope = (np.interp(x + 1, xs, ys) - np.interp(x - 1, xs, ys)) / 2
            if abs(slope) > 1.0:
                continue
            reach = int(curve["width"] / 2 * math.hypot(1, slope) + abs(slope) / 2 + 4)
            y0, y1 = int(y) - reach, int(y) + reach + 1
            if y0 < 1 or y1 >= h - 1:
                continue
            column = ink[y0:y1, i]
            if column[0] > 3 or column[-1] > 3 or column.sum() < 50:
                continue  # something else is near
            # Only this curve's colour: every pixel is paper blended with it.
            pix = rgb[y0:y1, i, :3].astype(float)
            a = ((pix - 255.0) @ paper_to_colour) / (paper_to_colour @ paper_to_colour)
            residual = pix - (255.0 + a[:, None] * paper_to_colour[None, :])
            if np.abs(residual).max() > 12:
                continue
            c = (column * (np.arange(y0, y1) + 0.5)).sum() / column.sum()
            errors.append(c - y)
        errors = np.array(errors)
        if len(errors) < 20:
            sys.exit("too few lone columns to check a curve of %s" % name)
        print("  %s: curve %s, %d columns, mean %+.4f px, RMS %.4f px, worst %.3f px"
              % (name, curve["color"], len(errors), errors.mean(), np.sqrt((errors ** 2).mean()),
                 np.abs(errors).max()))
        if abs(errors.mean()) > 0.02 or np.sqrt((errors ** 2).mean()) > 0.06:
            sys.exit("a curve of %s is not where the truth puts it" % name)


def check_markers(name, rgb, truth):
    ink = ink_of(rgb)
    worst, checked = 0.0, 0
    for markers in truth["markers"]:
        r = int(markers["size"] / 2 + 3)
        for cx, cy in markers["centres"]:
            x0, x1, y0, y1 = int(cx) - r, int(cx) + r + 1, int(cy) - r, int(cy) + r + 1
            h, w = ink.shape
            if x0 < 1 or y0 < 1 or x1 >= w - 1 or y1 >= h - 1:
                continue
            window = ink[y0:y1, x0:x1]
            border = np.concatenate([window[0], window[-1], window[:, 0], window[:, -1]])
            if border.max() > 3:
                continue  # something else touches it
            m = centroid(ink, x0, x1, y0, y1)
            worst = max(worst, abs(m[0] - cx), abs(m[1] - cy))
            checked += 1
    print("  %s: %d markers measured, worst %.3f px" % (name, checked, worst))
    if truth["markers"] and (checked == 0 or worst > MAX_CHECK_ERROR):
        sys.exit("the markers of %s are not where the truth puts them" % name)


def mpl_figure(width, height, dpi, style="default", rc=None):
    plt.close("all")
    plt.style.use(style)
    params = {"path.simplify": False}
    params.update(rc or {})
    plt.rcParams.update(params)
    fig = plt.figure(figsize=(width / dpi, height / dpi), dpi=dpi)
    return fig


def mpl_finish(fig, ax, name, family, curves, markers, dpi, jpeg_quality=None, rotate=None):
    fig.canvas.draw()
    rgb = np.asarray(fig.canvas.buffer_rgba())[..., :3].copy()
    width, height = fig.canvas.get_width_height()
    assert rgb.shape[:2] == (height, width), (name, rgb.shape)
    truth = mpl_truth(fig, ax, name, family, curves, markers, dpi)
    check_ticks(name, rgb, truth)
    check_markers(name, rgb, truth)
    check_axis_lines(name, rgb, truth)
    check_curves(name, rgb, truth)
    if rotate:
        transform = rotation_transform(width, height, rotate)
        rgb = rotate_picture(rgb, transform)
        truth = transformed_truth(truth, transform)
    truth["picture"] = save_picture(rgb, name, jpeg_quality)
    if jpeg_quality:
        truth["jpeg_quality"] = jpeg_quality
    write_truth(name, truth)
    plt.close(fig)


def dense(lo, hi, count):
    return np.linspace(lo, hi, count)


def px_width(px, dpi):
    """A line width in points for a width of px pixels."""
    return px * 72.0 / dpi


# ------------------------------------------------------- matplotlib charts


def mpl_default_lines():
    """Default style at the default size: a box, ticks out on the lower and
    left sides, axes not starting at zero, curves 0.8 to 3 px wide."""
    dpi = 100
    fig = mpl_figure(640, 480, dpi)
    ax = fig.add_subplot()
    x = dense(1.5, 9.5, 400)
    curves = []
    for px, f in ((0.8, lambda t: 85 + 25 * np.sin(t)), (1.5, lambda t: 70 + 4 * t),
                  (3.0, lambda t: 100 - 30 * np.exp(-(t - 5) ** 2 / 3))):
        curves += ax.plot(x, f(x), lw=px_width(px, dpi), snap=False)
    ax.set_xlim(1.5, 9.5)
    ax.set_ylim(52, 118)
    mpl_finish(fig, ax, "mpl_default_lines", "matplotlib default", curves, [], dpi)


def mpl_log_y():
    """Default style, Y logarithmic over five decades: labels 10^n with a
    raised exponent (a negative one with U+2212), minor ticks between."""
    dpi = 100
    fig = mpl_figure(1000, 700, dpi)
    ax = fig.add_subplot()
    x = dense(0, 50, 500)
    curves = ax.plot(x, 5e3 * np.exp(-x / 6) + 0.2, lw=px_width(1.5, dpi), snap=False)
    curves += ax.plot(x, 0.3 * np.exp(x / 7), lw=px_width(2.5, dpi), snap=False)
    ax.set_yscale("log")
    ax.set_xlim(0, 50)
    ax.set_ylim(1e-1, 1e4)
    mpl_finish(fig, ax, "mpl_log_y", "matplotlib log", curves, [], dpi)


def mpl_log_log():
    """Both axes logarithmic, labels 10^n, Liberation Sans."""
    dpi = 120
    fig = mpl_figure(1200, 900, dpi, rc={"font.family": "Liberation Sans", "font.size": 11})
    ax = fig.add_subplot()
    x = np.logspace(0, 3, 600)
    curves = ax.plot(x, 50 * x ** -0.8, lw=px_width(2.0, dpi), snap=False)
    curves += ax.plot(x, 0.02 * x ** 0.9, lw=px_width(1.2, dpi), snap=False)
    ax.set_xscale("log")
    ax.set_yscale("log")
    ax.set_xlim(1, 1e3)
    ax.set_ylim(1e-2, 1e2)
    mpl_finish(fig, ax, "mpl_log_log", "matplotlib log", curves, [], dpi)


def mpl_frame_inward():
    """A box with inward ticks on all four sides and a light grid, Liberation
    Serif, negative labels with U+2212, at 2400 x 1600."""
    dpi = 200
    rc = {
        "font.family": "Liberation Serif",
        "xtick.direction": "in",
        "ytick.direction": "in",
        "xtick.top": True,
        "ytick.right": True,
        "axes.grid": True,
        "grid.color": "#d8d8d8",
    }
    fig = mpl_figure(2400, 1600, dpi, rc=rc)
    ax = fig.add_subplot()
    x = dense(-4, 4, 1200)
    curves = ax.plot(x, np.sin(x) * np.exp(-x * x / 20), lw=px_width(3.0, dpi), snap=False)
    curves += ax.plot(x, 0.8 * np.cos(1.5 * x), lw=px_width(1.5, dpi), snap=False)
    ax.set_xlim(-4, 4)
    ax.set_ylim(-1.25, 1.25)
    mpl_finish(fig, ax, "mpl_frame_inward", "matplotlib frame", curves, [], dpi)


def mpl_spines_at_zero():
    """Spines through the middle, at zero; the top and right ones hidden;
    negative labels with U+2212; FreeSans."""
    dpi = 100
    fig = mpl_figure(900, 900, dpi, rc={"font.family": "FreeSans", "font.size": 12})
    ax = fig.add_subplot()
    ax.spines["left"].set_position("zero")
    ax.spines["bottom"].set_position("zero")
    ax.spines["right"].set_visible(False)
    ax.spines["top"].set_visible(False)
    x = dense(-6, 6, 600)
    curves = ax.plot(x, 0.15 * x ** 3 - 2 * x + 3, lw=px_width(2.0, dpi), snap=False)
    ax.set_xlim(-6, 6)
    ax.set_ylim(-30, 40)
    mpl_finish(fig, ax, "mpl_spines_at_zero", "matplotlib spines at zero", curves, [], dpi)


def mpl_markers():
    """Circles and squares of several sizes, exactly the area's size."""
    dpi = 100
    fig = mpl_figure(1800, 950, dpi)
    ax = fig.add_subplot()
    markers = []
    for k, (shape, size) in enumerate((("o", 4), ("o", 7), ("o", 11), ("s", 5), ("s", 9))):
        x = np.arange(1 + k * 0.37, 20, 1.9)
        y = 15 + 14 * k + 6 * np.sin(x / 2 + k)
        markers += ax.plot(x, y, shape, ms=px_width(size, dpi), mew=0, snap=False if shape == "o" else None)
    ax.set_xlim(0, 20)
    ax.set_ylim(0, 100)
    mpl_finish(fig, ax, "mpl_markers", "matplotlib markers", [], markers, dpi)


def mpl_huge_log_x():
    """6000 x 4000 at 500 dpi: X logarithmic labelled 10^n, Y linear with
    negative values, widths and fonts as a print-quality export makes them."""
    dpi = 500
    fig = mpl_figure(6000, 4000, dpi)
    ax = fig.add_subplot()
    x = np.logspace(1, 5, 3000)
    curves = ax.plot(x, 120 * np.sin(np.log10(x) * 2) + 60, lw=px_width(6.0, dpi), snap=False)
    curves += ax.plot(x, 40 * np.log10(x) - 40, lw=px_width(12.0, dpi), snap=False)
    ax.set_xscale("log")
    ax.set_xlim(1e1, 1e5)
    ax.set_ylim(-100, 250)
    mpl_finish(fig, ax, "mpl_huge_log_x", "matplotlib log", curves, [], dpi)


def mpl_small():
    """400 x 300, small type, negative values."""
    dpi = 100
    fig = mpl_figure(400, 300, dpi, rc={"font.size": 8})
    ax = fig.add_subplot()
    x = dense(0, 100, 300)
    curves = ax.plot(x, np.sin(x / 12) * np.exp(-x / 150), lw=px_width(1.0, dpi), snap=False)
    ax.set_xlim(0, 100)
    ax.set_ylim(-1, 1)
    fig.tight_layout()
    mpl_finish(fig, ax, "mpl_small", "matplotlib default", curves, [], dpi)


def mpl_classic():
    """Matplotlib's classic style: ticks inward on all four sides, a black
    frame, X from 1000 to 5000."""
    dpi = 100
    fig = mpl_figure(1100, 650, dpi, style="classic")
    ax = fig.add_subplot()
    x = dense(1000, 5000, 800)
    curves = ax.plot(x, 1.2 + np.sin(x / 500) * 0.9, lw=px_width(1.0, dpi), snap=False)
    curves += ax.plot(x, (x - 1000) / 2000, lw=px_width(2.0, dpi), snap=False)
    ax.set_xlim(1000, 5000)
    ax.set_ylim(0, 2.5)
    mpl_finish(fig, ax, "mpl_classic", "matplotlib frame", curves, [], dpi)


def mpl_jpeg():
    """The default style saved as JPEG at quality 75."""
    dpi = 100
    fig = mpl_figure(1000, 600, dpi)
    ax = fig.add_subplot()
    x = dense(0, 10, 500)
    curves = ax.plot(x, 0.5 + 0.4 * np.sin(x), lw=px_width(1.5, dpi), snap=False)
    curves += ax.plot(x, x / 12, lw=px_width(2.5, dpi), snap=False)
    ax.set_xlim(0, 10)
    ax.set_ylim(0, 1)
    mpl_finish(fig, ax, "mpl_jpeg_q75", "matplotlib default", curves, [], dpi, jpeg_quality=75)


def mpl_rotated():
    """The default style, turned 1.5 degrees after drawing (as a scan is)."""
    dpi = 100
    fig = mpl_figure(1200, 800, dpi)
    ax = fig.add_subplot()
    x = dense(-20, 60, 600)
    curves = ax.plot(x, 300 + 200 * np.tanh((x - 20) / 15), lw=px_width(2.0, dpi), snap=False)
    ax.set_xlim(-20, 60)
    ax.set_ylim(0, 600)
    mpl_finish(fig, ax, "mpl_rotated", "matplotlib default", curves, [], dpi, rotate=1.5)


def mpl_log_markers():
    """Markers on a logarithmic Y from 10^-2 to 10^2, FreeSerif."""
    dpi = 150
    fig = mpl_figure(1500, 1000, dpi, rc={"font.family": "FreeSerif"})
    ax = fig.add_subplot()
    markers = []
    x = np.arange(0.5, 10, 0.8)
    markers += ax.plot(x, 0.02 * 10 ** (x / 3), "o", ms=px_width(9, dpi), mew=0, snap=False)
    markers += ax.plot(x + 0.3, 30 * 10 ** (-x / 4), "s", ms=px_width(8, dpi), mew=0)
    ax.set_yscale("log")
    ax.set_xlim(0, 10)
    ax.set_ylim(1e-2, 1e2)
    mpl_finish(fig, ax, "mpl_log_markers", "matplotlib log", [], markers, dpi)


MPL_CHARTS = [
    mpl_default_lines,
    mpl_log_y,
    mpl_log_log,
    mpl_frame_inward,
    mpl_spines_at_zero,
    mpl_markers,
    mpl_huge_log_x,
    mpl_small,
    mpl_classic,
    mpl_jpeg,
    mpl_rotated,
    mpl_log_markers,
]


# ---------------------------------------------------------------- gnuplot
#
# gnuplot's cairo terminals place terminal point (u, v) (GPVAL_TERM_* units:
# pixels, u from the left, v up from the bottom) at picture
# (u + 0.5, H - 0.5 - v), which was measured (verify_conventions.py). Their
# "hinting" moves every horizontal or vertical segment (the border, the tick
# marks) and every point symbol onto pixel centres: rint(.) + 0.5. Curves
# between data points are drawn where they are; "lw N" is N pixels wide.


def rint_centre(v):
    """The centre of the pixel hinting moves v (in GPVAL units) to: rint
    rounds halves to even, and halves are common (see below)."""
    return float(np.rint(v)) + 0.5


class GnuplotAxis:
    """gnuplot maps a value to a whole terminal coordinate (GPVAL_TERM_SCALE
    of them a pixel, 200 for pngcairo), rounding, then draws there."""

    def __init__(self, scale, low, high, term_low, term_high, term_scale):
        self.scale, self.low, self.high = scale, low, high
        self.lower, self.upper, self.per_pixel = term_low, term_high, term_scale

    def whole(self, value):
        m0, m1 = axis_measure(self.scale, self.low), axis_measure(self.scale, self.high)
        f = (axis_measure(self.scale, value) - m0) / (m1 - m0)
        return math.floor(self.lower + f * (self.upper - self.lower) + 0.5)

    def terminal(self, value):
        return self.whole(value) / self.per_pixel


def hinted_polyline(us, vs, per_pixel, height):
    """The vertices of a polyline as the cairo terminal strokes it, in
    picture coordinates. us, vs: whole terminal coordinates, v down from
    the top pixel's centre. A segment exactly horizontal or vertical (and
    longer than a pixel) has both its ends moved onto pixel
    centres across it and along it, each vertex as it stands when the
    next segment starts; the others are drawn where they are."""

    def snap(t):
        return float(np.rint(t / per_pixel)) * per_pixel

    out = []
    orig_x, orig_y = us[0], vs[0]
    cur_x, cur_y = float(us[0]), float(vs[0])
    for x, y in zip(us[1:], vs[1:]):
        x1, y1 = float(x), float(y)
        if orig_x == x and abs(orig_y - y) > per_pixel:
            cur_x = snap(cur_x)
            x1 = cur_x
            cur_y = snap(cur_y)
            y1 = snap(y1)
        if orig_y == y and abs(orig_x - x) > per_pixel:
            cur_y = snap(cur_y)
            y1 = cur_y
            cur_x = snap(cur_x)
            x1 = snap(x1)
        out.append((cur_x, cur_y))
        cur_x, cur_y = x1, y1
        orig_x, orig_y = x, y
    out.append((cur_x, cur_y))
    return [[px / per_pixel + 0.5, py / per_pixel + 0.5] for px, py in out]


def gp_values(low, high, scale, step):
    if scale == "log":
        e0, e1 = math.ceil(math.log10(low) - 1e-9), math.floor(math.log10(high) + 1e-9)
        return [10.0 ** e for e in range(e0, e1 + 1)]
    first = math.ceil(low / step - 1e-9)
    last = math.floor(high / step + 1e-9)
    return [round(k * step, 10) for k in range(first, last + 1)]


def gp_minor(low, high, scale, step, count):
    values = []
    if scale == "log":
        e0, e1 = math.floor(math.log10(low)), math.ceil(math.log10(high))
        for e in range(e0, e1):
            for m in range(2, 10):
                v = m * 10.0 ** e
                if low < v < high:
                    values.append(v)
    elif count > 1:
        minor = step / count
        k = math.ceil(low / minor - 1e-9)
        while k * minor <= high + 1e-9:
            if abs(k % count) > 1e-9:
                values.append(round(k * minor, 10))
            k += 1
    return values


def gp_chart(name, family, width, height, font, axes, series, settings=(), jpeg_quality=None):
    """Draws series with gnuplot's pngcairo terminal and writes the picture
    and its truth. axes: per "x" and "y", (scale, low, high, step, minor
    count); step is the factor between ticks on a log axis."""
    with tempfile.TemporaryDirectory() as tmp:
        lines = [
            "# %s: written by make_corpus.py, run with gnuplot -e \"dir='...'\"" % name,
            "set terminal pngcairo size %d,%d font '%s'" % (width, height, font),
            "set output dir.'/%s.png'" % name,
            "set print dir.'/%s.gpval'" % name,
        ]
        for which in ("x", "y"):
            scale, low, high, step, minor = axes[which]
            lines.append("set %srange [%r:%r]" % (which, low, high))
            if scale == "log":
                lines.append("set logscale %s" % which)
            lines.append("set %stics %r, %r, %r" % (which, low if scale == "log" else
                                                  gp_values(low, high, scale, step)[0], step, high))
            lines.append("set m%stics %d" % (which, minor) if minor else "unset m%stics" % which)
        lines += list(settings)
        plots = []
        for k, s in enumerate(series):
            data = "%s_%d.dat" % (name, k)
            with open(os.path.join(tmp, data), "w") as f:
                for x, y in zip(s["x"], s["y"]):
                    f.write("%.12g %.12g\n" % (x, y))
            if s["kind"] == "lines":
                style = "with lines lw %g lc rgb '%s'" % (s["width"], s["color"])
            else:
                style = "with points pt %d ps %g lc rgb '%s'" % (s["pt"], s["ps"], s["color"])
            plots.append("dir.'/%s' %s title '%s'" % (data, style, s["title"]))
        lines.append("plot " + ", \\\n     ".join(plots))
        lines.append("print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE")
        script = "\n".join(lines) + "\n"
        os.makedirs(GNUPLOT_DIR, exist_ok=True)
        script_path = os.path.join(GNUPLOT_DIR, name + ".gp")
        with open(script_path, "w") as f:
            f.write(script)
        subprocess.run(["gnuplot", "-e", "dir='%s'" % tmp, script_path], check=True)
        with open(os.path.join(tmp, name + ".gpval")) as f:
            xmin, xmax, ymin, ymax, per_pixel = (float(v) for v in f.read().split())
        rgb = np.asarray(Image.open(os.path.join(tmp, name + ".png")).convert("RGB")).copy()
    assert rgb.shape[:2] == (height, width), (name, rgb.shape)

    truth = {
        "picture": None,
        "family": family,
        "program": "gnuplot %s, pngcairo" % gnuplot_version(),
        "width": width,
        "height": height,
        "transform": IDENTITY,
        "plot_box": {
            "left": xmin + 0.5,
            "right": xmax + 0.5,
            "top": height - 0.5 - ymax,
            "bottom": height - 0.5 - ymin,
        },
        "axes": {},
        "curves": [],
        "markers": [],
    }
    mapping, terminal = {}, {}
    for which in ("x", "y"):
        scale, low, high, step, minor = axes[which]
        lo, hi = (xmin, xmax) if which == "x" else (ymin, ymax)
        terminal[which] = GnuplotAxis(scale, low, high, round(lo * per_pixel), round(hi * per_pixel),
                                      per_pixel)
        if which == "x":
            mapping[which] = Axis(scale, low, high, xmin + 0.5, xmax + 0.5)
        else:
            mapping[which] = Axis(scale, low, high, height - 0.5 - ymin, height - 0.5 - ymax)

    # Picture coordinates of a terminal point hinted onto a pixel's centre.
    def hinted(x, y):
        return [rint_centre(terminal["x"].terminal(x)), rint_centre(height - 1 - terminal["y"].terminal(y))]

    # The border's lower and left sides are the axes.
    line_x = rint_centre(height - 1 - ymin)
    line_y = rint_centre(xmin)
    for which in ("x", "y"):
        scale, low, high, step, minor = axes[which]
        entry = mapping[which].truth()
        entry["line"] = line_x if which == "x" else line_y

        def tick_at(value):
            if which == "x":
                return hinted(value, axes["y"][1])[0], line_x
            return line_y, hinted(axes["x"][1], value)[1]

        entry["ticks"] = []
        for value in gp_values(low, high, scale, step):
            x, y = tick_at(value)
            entry["ticks"].append({"value": value, "x": x, "y": y, "label": gp_label(value, settings, which)})
        entry["minor_ticks"] = []
        for value in gp_minor(low, high, scale, step, minor):
            x, y = tick_at(value)
            entry["minor_ticks"].append({"value": value, "x": x, "y": y})
        truth["axes"][which] = entry
    for s in series:
        if s["kind"] == "lines":
            us = [terminal["x"].whole(x) for x in s["x"]]
            # Down from the top pixel's centre, as the terminal draws.
            top = round((height - 1) * per_pixel)
            vs = [top - terminal["y"].whole(y) for y in s["y"]]
            truth["curves"].append(
                {"color": s["color"], "width": float(s["width"]),
                 "points": hinted_polyline(us, vs, per_pixel, height)}
            )
        else:
            truth["markers"].append(
                {
                    "shape": {7: "circle", 5: "square"}[s["pt"]],
                    "color": s["color"],
                    "size": None,
                    "centres": [hinted(x, y) for x, y in zip(s["x"], s["y"])],
                }
            )
    measure_marker_sizes(rgb, truth)
    check_ticks(name, rgb, truth)
    check_markers(name, rgb, truth)
    check_axis_lines(name, rgb, truth)
    check_curves(name, rgb, truth)
    truth["picture"] = save_picture(rgb, name, jpeg_quality)
    if jpeg_quality:
        truth["jpeg_quality"] = jpeg_quality
    write_truth(name, truth)


def gp_label(value, settings, which):
    for s in settings:
        if s.startswith("set format %s " % which) and "%L" in s:
            return "10^{%d}" % round(math.log10(value))
    return "%g" % value


def measure_marker_sizes(rgb, truth):
    """gnuplot says no size in pixels for its point symbols: the diameter
    of a circle, or side of a square, of the same ink, measured on the lone ones."""
    ink = ink_of(rgb)
    for markers in truth["markers"]:
        sizes = []
        for cx, cy in markers["centres"]:
            r = 20
            x0, x1, y0, y1 = int(cx) - r, int(cx) + r + 1, int(cy) - r, int(cy) + r + 1
            h, w = ink.shape
            if x0 < 1 or y0 < 1 or x1 >= w - 1 or y1 >= h - 1:
                continue
            window = ink[y0:y1, x0:x1]
            border = np.concatenate([window[0], window[-1], window[:, 0], window[:, -1]])
            if border.max() > 3:
                continue
            colour = matplotlib.colors.to_rgb(markers["color"])
            full = sum(255.0 - 255.0 * c for c in colour)
            area = window.sum() / full
            sizes.append(2 * math.sqrt(area / math.pi) if markers["shape"] == "circle" else math.sqrt(area))
        markers["size"] = float(np.median(sizes))
        markers["size_measured"] = True


_gnuplot_version = None


def gnuplot_version():
    global _gnuplot_version
    if _gnuplot_version is None:
        out = subprocess.run(["gnuplot", "--version"], capture_output=True, text=True).stdout
        _gnuplot_version = out.split()[1] + "." + out.split()[3]
    return _gnuplot_version


# --------------------------------------------------------- gnuplot charts


def gp_default():
    """gnuplot's defaults: a border with inward ticks mirrored on top and
    right, the key, negative labels with a hyphen."""
    x = dense(-10, 10, 800)
    gp_chart(
        "gp_default", "gnuplot default", 800, 600, "sans,12",
        {"x": ("linear", -10.0, 10.0, 5.0, 0), "y": ("linear", -1.5, 1.5, 0.5, 0)},
        [
            {"kind": "lines", "x": x, "y": np.sin(x), "width": 1, "color": "#9400d3", "title": "sin(x)"},
            {"kind": "lines", "x": x, "y": np.cos(x) * np.exp(-x * x / 60), "width": 2,
             "color": "#009e73", "title": "damped"},
        ],
    )


def gp_log_y():
    """Y logarithmic, plain labels 1 to 100000, minor ticks, Liberation Sans."""
    x = dense(0, 10, 600)
    gp_chart(
        "gp_log_y", "gnuplot log", 900, 600, "Liberation Sans,11",
        {"x": ("linear", 0.0, 10.0, 2.0, 0), "y": ("log", 1.0, 1e5, 10.0, 10)},
        [
            {"kind": "lines", "x": x, "y": 10 ** (x / 2.2), "width": 2, "color": "#e51e10", "title": "growth"},
            {"kind": "lines", "x": x, "y": 5e4 * np.exp(-x), "width": 1, "color": "#0072b2", "title": "decay"},
        ],
        settings=["set key top left"],
    )


def gp_log_y_powers():
    """Y logarithmic labelled 10^n (enhanced text: a raised exponent), FreeSans."""
    x = dense(-5, 5, 700)
    gp_chart(
        "gp_log_y_powers", "gnuplot log", 1280, 720, "FreeSans,14",
        {"x": ("linear", -5.0, 5.0, 1.0, 2), "y": ("log", 1e-3, 1e3, 10.0, 10)},
        [
            {"kind": "lines", "x": x, "y": 10 ** (x * 0.55), "width": 1.5, "color": "#56b4e9", "title": "10^{0.55x}"},
            {"kind": "lines", "x": x, "y": 1 / (1 + x * x), "width": 3, "color": "#e69f00", "title": "Lorentz"},
        ],
        settings=["set format y '10^{%L}'"],
    )


def gp_points():
    """Filled circles and squares of three sizes, X from 1990 to 2020, Liberation Serif."""
    series = []
    for k, (pt, ps, colour) in enumerate(((7, 1.0, "#d55e00"), (7, 2.0, "#0072b2"), (5, 1.5, "#009e73"),
                                           (5, 0.8, "#cc79a7"))):
        x = np.arange(1991 + k * 0.6, 2020, 2.3)
        y = 20 + 15 * k + 5 * np.sin(x / 3 + k)
        series.append({"kind": "points", "x": x, "y": y, "pt": pt, "ps": ps, "color": colour,
                       "title": "set %d" % (k + 1)})
    gp_chart(
        "gp_points", "gnuplot points", 1024, 768, "Liberation Serif,12",
        {"x": ("linear", 1990.0, 2020.0, 5.0, 0), "y": ("linear", 0.0, 100.0, 20.0, 0)},
        series,
        settings=["set key outside right"],
    )


def gp_large_log_log():
    """3000 x 2000, both axes logarithmic labelled 10^n, Liberation Sans 36, lw 4."""
    x = np.logspace(-1, 4, 1500)
    gp_chart(
        "gp_large_log_log", "gnuplot log", 3000, 2000, "Liberation Sans,36",
        {"x": ("log", 0.1, 1e4, 10.0, 10), "y": ("log", 1e-4, 1e1, 10.0, 10)},
        [{"kind": "lines", "x": x, "y": 1 / (1 + (x / 30) ** 2), "width": 4, "color": "#000080", "title": "response"}],
        settings=["set format x '10^{%L}'", "set format y '10^{%L}'", "set key bottom left"],
    )


def gp_small():
    """500 x 350, 8 point type."""
    x = dense(0, 5, 300)
    gp_chart(
        "gp_small", "gnuplot default", 500, 350, "DejaVu Sans,8",
        {"x": ("linear", 0.0, 5.0, 1.0, 0), "y": ("linear", -2.0, 2.0, 1.0, 0)},
        [{"kind": "lines", "x": x, "y": 1.6 * np.sin(2 * x) * np.exp(-x / 4), "width": 1.5,
          "color": "#ff0000", "title": "signal"}],
    )


def gp_widths():
    """Lines 1, 2 and 3 pixels wide, X from 0.5, decimals on Y, FreeSerif 20."""
    x = dense(0.5, 3.5, 900)
    series = []
    for k, (w, colour) in enumerate(((1, "#1b9e77"), (2, "#d95f02"), (3, "#7570b3"))):
        series.append({"kind": "lines", "x": x, "y": 0.3 + 0.25 * k + 0.1 * np.sin(3 * x + k),
                       "width": w, "color": colour, "title": "lw %d" % w})
    gp_chart(
        "gp_widths", "gnuplot default", 1600, 900, "FreeSerif,20",
        {"x": ("linear", 0.5, 3.5, 0.5, 0), "y": ("linear", 0.0, 1.0, 0.2, 0)},
        series,
        settings=["set key bottom right"],
    )


def gp_open_axes():
    """Only the lower and left sides of the border, ticks outward and not
    mirrored, negative values, Nimbus Sans."""
    x = dense(-40, 40, 900)
    gp_chart(
        "gp_open_axes", "gnuplot open axes", 1100, 700, "Nimbus Sans,13",
        {"x": ("linear", -40.0, 40.0, 10.0, 0), "y": ("linear", -300.0, 500.0, 100.0, 0)},
        [{"kind": "lines", "x": x, "y": 0.006 * x ** 3 - 2 * x + 50, "width": 2.5, "color": "#b8860b",
          "title": "cubic"}],
        settings=["set border 3", "set xtics nomirror out", "set ytics nomirror out", "set key top left"],
    )


GNUPLOT_CHARTS = [gp_default, gp_log_y, gp_log_y_powers, gp_points, gp_large_log_log, gp_small, gp_widths,
                  gp_open_axes]

if __name__ == "__main__":
    # Names given on the command line draw only those charts.
    wanted = set(sys.argv[1:])
    for chart in MPL_CHARTS + GNUPLOT_CHARTS:
        if not wanted or chart.__name__ in wanted:
            print(chart.__name__)
            chart()
