# gp_small: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 500,350 font 'DejaVu Sans,8'
set output dir.'/gp_small.png'
set print dir.'/gp_small.gpval'
set xrange [0.0:5.0]
set xtics 0.0, 1.0, 5.0
unset mxtics
set yrange [-2.0:2.0]
set ytics -2.0, 1.0, 2.0
unset mytics
plot dir.'/gp_small_0.dat' with lines lw 1.5 lc rgb '#ff0000' title 'signal'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
