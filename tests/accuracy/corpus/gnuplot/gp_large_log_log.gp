# gp_large_log_log: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 3000,2000 font 'Liberation Sans,36'
set output dir.'/gp_large_log_log.png'
set print dir.'/gp_large_log_log.gpval'
set xrange [0.1:10000.0]
set logscale x
set xtics 0.1, 10.0, 10000.0
set mxtics 10
set yrange [0.0001:10.0]
set logscale y
set ytics 0.0001, 10.0, 10.0
set mytics 10
set format x '10^{%L}'
set format y '10^{%L}'
set key bottom left
plot dir.'/gp_large_log_log_0.dat' with lines lw 4 lc rgb '#000080' title 'response'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
