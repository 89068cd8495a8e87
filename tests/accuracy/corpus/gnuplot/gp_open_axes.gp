# gp_open_axes: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 1100,700 font 'Nimbus Sans,13'
set output dir.'/gp_open_axes.png'
set print dir.'/gp_open_axes.gpval'
set xrange [-40.0:40.0]
set xtics -40.0, 10.0, 40.0
unset mxtics
set yrange [-300.0:500.0]
set ytics -300.0, 100.0, 500.0
unset mytics
set border 3
set xtics nomirror out
set ytics nomirror out
set key top left
plot dir.'/gp_open_axes_0.dat' with lines lw 2.5 lc rgb '#b8860b' title 'cubic'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
