# gp_log_y: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 900,600 font 'Liberation Sans,11'
set output dir.'/gp_log_y.png'
set print dir.'/gp_log_y.gpval'
set xrange [0.0:10.0]
set xtics 0.0, 2.0, 10.0
unset mxtics
set yrange [1.0:100000.0]
set logscale y
set ytics 1.0, 10.0, 100000.0
set mytics 10
set key top left
plot dir.'/gp_log_y_0.dat' with lines lw 2 lc rgb '#e51e10' title 'growth', \
     dir.'/gp_log_y_1.dat' with lines lw 1 lc rgb '#0072b2' title 'decay'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
