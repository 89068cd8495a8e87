# gp_log_y_powers: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 1280,720 font 'FreeSans,14'
set output dir.'/gp_log_y_powers.png'
set print dir.'/gp_log_y_powers.gpval'
set xrange [-5.0:5.0]
set xtics -5.0, 1.0, 5.0
set mxtics 2
set yrange [0.001:1000.0]
set logscale y
set ytics 0.001, 10.0, 1000.0
set mytics 10
set format y '10^{%L}'
plot dir.'/gp_log_y_powers_0.dat' with lines lw 1.5 lc rgb '#56b4e9' title '10^{0.55x}', \
     dir.'/gp_log_y_powers_1.dat' with lines lw 3 lc rgb '#e69f00' title 'Lorentz'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
