# gp_default: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 800,600 font 'sans,12'
set output dir.'/gp_default.png'
set print dir.'/gp_default.gpval'
set xrange [-10.0:10.0]
set xtics -10.0, 5.0, 10.0
unset mxtics
set yrange [-1.5:1.5]
set ytics -1.5, 0.5, 1.5
unset mytics
plot dir.'/gp_default_0.dat' with lines lw 1 lc rgb '#9400d3' title 'sin(x)', \
     dir.'/gp_default_1.dat' with lines lw 2 lc rgb '#009e73' title 'damped'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
