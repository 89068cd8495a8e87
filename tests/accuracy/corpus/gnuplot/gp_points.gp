# gp_points: written by make_corpus.py, run with gnuplot -e "dir='...'"
set terminal pngcairo size 1024,768 font 'Liberation Serif,12'
set output dir.'/gp_points.png'
set print dir.'/gp_points.gpval'
set xrange [1990.0:2020.0]
set xtics 1990.0, 5.0, 2020.0
unset mxtics
set yrange [0.0:100.0]
set ytics 0.0, 20.0, 100.0
unset mytics
set key outside right
plot dir.'/gp_points_0.dat' with points pt 7 ps 1 lc rgb '#d55e00' title 'set 1', \
     dir.'/gp_points_1.dat' with points pt 7 ps 2 lc rgb '#0072b2' title 'set 2', \
     dir.'/gp_points_2.dat' with points pt 5 ps 1.5 lc rgb '#009e73' title 'set 3', \
     dir.'/gp_points_3.dat' with points pt 5 ps 0.8 lc rgb '#cc79a7' title 'set 4'
print GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_SCALE
