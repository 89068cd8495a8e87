# gp_widths: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 1600,900 font 'FreeSerif,20'
set output dir.'/gp_widths.png'
set print dir.'/gp_widths.gpval'
set xrange [0.5:3.5]
set xtics 0.5, 0.5, 3.5
unset mxtics
set yrange [0.0:1.0]
set ytics 0.0, 0.2, 1.0
unset mytics
set key bottom right
plot dir.'/gp_widths_0.dat' with lines lw 1 lc rgb '#1b9e77' title 'lw 1', \
     dir.'/gp_widths_1.dat' with lines lw 2 lc rgb '#d95f02' title 'lw 2', \
     dir.'/gp_widths_2.dat' with lines lw 3 lc rgb '#7570b3' title 'lw 3'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
