#!/usr/bin/python3
"""Measures where matplotlib (Agg) and gnuplot (pngcairo) put a line or a
point of known coordinates on the picture's pixel grid, to settle the
conventions make_corpus.py writes its truth in: pixel (i, j) covers
[i, i+1) x [j, j+1), its centre is (i + 0.5, j + 0.5).

Each figure drawn here fills its picture with the data range, so that data
coordinates are display pixels; each measurement is the centre of the ink
(coverage-weighted) against where the convention puts it. Prints a table;
the README quotes it.
"""

import os
import subprocess
import tempfile

import numpy as np

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from PIL import Image  # noqa: E402

W, H = 500, 400


def ink_of(rgb):
    return (255.0 - rgb[..., :3].astype(np.float64)).sum(axis=2)


def column_centre(ink, i, y):
    r0 = int(y) - 5
    col = ink[r0:r0 + 11, i]
    return (col * (np.arange(r0, r0 + 11) + 0.5)).sum() / col.sum()


def centre(ink, x, y, r=9):
    x0, y0 = int(x) - r, int(y) - r
    w = ink[y0:y0 + 2 * r + 1, x0:x0 + 2 * r + 1]
    ys, xs = np.mgrid[y0:y0 + 2 * r + 1, x0:x0 + 2 * r + 1]
    return (w * (xs + 0.5)).sum() / w.sum(), (w * (ys + 0.5)).sum() / w.sum()


def report(what, errors):
    errors = np.asarray(errors)
    print("%-58s mean %+.4f  worst %.4f  (%d)" % (what, errors.mean(), np.abs(errors).max(), len(errors)))


def matplotlib_conventions():
    print("matplotlib %s, Agg: display (x, y) drawn at picture (x, H - y)?" % matplotlib.__version__)
    plt.rcParams["path.simplify"] = False
    dpi = 100
    fig = plt.figure(figsize=(W / dpi, H / dpi), dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(0, W)
    ax.set_ylim(0, H)
    ax.axis("off")
    sloped = [(40.0 + 17.37 * k, 0.013 * (k - 4.5)) for k in range(9)]  # y = a + b x, many offsets
    xs = np.linspace(-10, W + 10, 60)
    for a, b in sloped:
        for width in (1.0,):
            ax.plot(xs, a + b * xs, "-", color="#1f77b4", lw=width * 72 / dpi, snap=False)
    circles = [(60.2 + 47.3 * k, 250.37 + 3.31 * k) for k in range(8)]
    squares = [(70.3 + 51.7 * k, 310.7 + 2.13 * k) for k in range(8)]
    for x, y in circles:
        ax.plot([x], [y], "o", ms=8 * 72 / dpi, color="k", mew=0)
    for x, y in squares:
        ax.plot([x], [y], "s", ms=7 * 72 / dpi, color="k", mew=0)
    ax.plot([20, 480], [370.3, 370.3], "-", color="k", lw=1.0 * 72 / dpi)  # snapped: two points, level
    fig.canvas.draw()
    ink = ink_of(np.asarray(fig.canvas.buffer_rgba()))

    errors = []
    for a, b in sloped:
        for i in range(30, W - 30, 3):
            y = H - (a + b * (i + 0.5))
            errors.append(column_centre(ink, i, y) - y)
    report("curve 1 px wide, centre per column vs H - y", errors)
    errors = []
    for x, y in circles:
        py = H - y
        m = centre(ink, x, py)
        errors += [m[0] - (np.floor(x + 0.5) + 0.5), m[1] - (np.floor(py + 0.5) + 0.5)]
    report("circle marker vs (floor(x + 0.5) + 0.5, same for H - y)", errors)
    errors = []
    for x, y in squares:
        py = H - y
        m = centre(ink, x, py)
        # corners at +-3.5 px snapped to floor(v + 0.5): 4 and -3, centre +0.5
        errors += [m[0] - (np.floor(x + 0.5) + 0.5), m[1] - (np.floor(py + 0.5) + 0.5)]
    report("7 px square marker vs corners snapped to floor(v + 0.5)", errors)
    py = H - 370.3
    errors = [column_centre(ink, i, py) - (np.floor(py + 0.5) + 0.5) for i in range(40, 460, 7)]
    report("level 2-point line, 1 px, vs floor(v + 0.5) + 0.5", errors)
    plt.close(fig)


def gnuplot_conventions():
    version = subprocess.run(["gnuplot", "--version"], capture_output=True, text=True).stdout.strip()
    print("%s, pngcairo: terminal (u, v) drawn at picture (u + 0.5, H - 0.5 - v)?" % version)
    with tempfile.TemporaryDirectory() as tmp:
        lines = [(40.0 + 17.37 * k, 0.013 * (k - 4.5)) for k in range(9)]
        with open(os.path.join(tmp, "lines.dat"), "w") as f:
            for a, b in lines:
                for x in np.linspace(0, W - 1, 60):
                    f.write("%.9g %.9g\n" % (x, a + b * x))
                f.write("\n")
        points = [(60.2 + 47.3 * k, 250.37 + 3.31 * k) for k in range(8)]
        with open(os.path.join(tmp, "points.dat"), "w") as f:
            for x, y in points:
                f.write("%.9g %.9g\n" % (x, y))
        levels = [(0.5, 300.3), (1.2, 320.3), (1.3, 340.3), (2.0, 360.3)]
        with open(os.path.join(tmp, "levels.dat"), "w") as f:
            for length, y in levels:
                f.write("100 %g\n150 %g\n%g %g\n200 %g\n\n" % (y - 3, y, 150 + length, y, y + 3))
        script = """set terminal pngcairo size %d,%d
set output '%s/out.png'
set print '%s/out.txt'
set lmargin at screen 0.1
set rmargin at screen 0.9
set bmargin at screen 0.1
set tmargin at screen 0.9
unset border; unset xtics; unset ytics; unset key
set xrange [0:%d]
set yrange [0:%d]
plot '%s/lines.dat' w l lw 1 lc rgb '#000000', '%s/points.dat' w p pt 7 ps 1 lc rgb '#000000', \\
     '%s/levels.dat' w l lw 1 lc rgb '#000000'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX
""" % (W, H, tmp, tmp, W - 1, H - 1, tmp, tmp, tmp)
        with open(os.path.join(tmp, "probe.gp"), "w") as f:
            f.write(script)
        subprocess.run(["gnuplot", os.path.join(tmp, "probe.gp")], check=True)
        xmin, xmax, ymin, ymax = (float(v) for v in open(os.path.join(tmp, "out.txt")).read().split())
        ink = ink_of(np.asarray(Image.open(os.path.join(tmp, "out.png")).convert("RGB")))

    def u_of(x):
        return xmin + x / (W - 1) * (xmax - xmin)

    def v_of(y):
        return ymin + y / (H - 1) * (ymax - ymin)

    errors = []
    for a, b in lines:
        for i in range(int(u_of(0)) + 10, int(u_of(W - 1)) - 10, 3):
            x = (i + 0.5 - 0.5 - xmin) / (xmax - xmin) * (W - 1)
            y = H - 0.5 - v_of(a + b * x)
            errors.append(column_centre(ink, i, y) - y)
    report("curve 1 px wide, centre per column vs H - 0.5 - v", errors)
    errors = []
    for x, y in points:
        u, py = u_of(x), H - 1 - v_of(y)
        m = centre(ink, u + 0.5, py + 0.5, r=8)
        errors += [m[0] - (np.rint(u) + 0.5), m[1] - (np.rint(py) + 0.5)]
    report("point (pt 7) vs (rint(u) + 0.5, rint(H - 1 - v) + 0.5)", errors)
    for length, y in levels:
        u = u_of(150 + length / 2)
        py = H - 0.5 - v_of(y)
        m = column_centre(ink, int(u), py)
        print("%-58s %.3f, unhinted %.3f, hinted %.3f"
              % ("level segment %.1f px long (%.2f px drawn): centre" % (length, length * (xmax - xmin) / (W - 1)),
                 m, py, np.rint(py - 0.5) + 0.5))


if __name__ == "__main__":
    matplotlib_conventions()
    gnuplot_conventions()
