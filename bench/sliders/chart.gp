# The chart of what a slider costs: resident memory and start-up against the number of sliders,
# glui beside the two floors, from the data x_slider_bench writes. scripts/bench.sh runs it:
#   gnuplot -e "data='FILE'; out='FILE.png'" bench/sliders/chart.gp
set terminal pngcairo size 1200,480 font "DejaVu Sans,11"
set output out
set multiplot layout 1,2
set key top left
set grid
set xlabel "sliders (subwindows) in one 1600 x 1000 window"
set style line 1 lc rgb "#b03030" lw 2 pt 7
set style line 2 lc rgb "#3060b0" lw 2 pt 5
set style line 3 lc rgb "#808080" lw 2 pt 9 dt 2

set title "Resident memory once the start-up frames are drawn"
set ylabel "MiB"
plot data using 1:2 with linespoints ls 1 title "glui sliders", \
     data using 1:3 with linespoints ls 2 title "bare subwindows: clear and one line", \
     data using 1:4 with linespoints ls 3 title "bare subwindows: clear only"

set title "Start-up to every window's first frame"
set ylabel "ms"
plot data using 1:5 with linespoints ls 1 title "glui sliders", \
     data using 1:6 with linespoints ls 2 title "bare subwindows: clear and one line", \
     data using 1:7 with linespoints ls 3 title "bare subwindows: clear only"
unset multiplot
