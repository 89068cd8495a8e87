<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TPointPlot</name>
    <message numerus="yes">
        <location filename="../../src/table/point_plot.cpp" line="72"/>
        <source>%n ponto(s) com X ≤ 0 fora do gráfico: o eixo X é logarítmico.</source>
        <translation>
            <numerusform>%n point with X ≤ 0 left out of the plot: the X axis is logarithmic.</numerusform>
            <numerusform>%n points with X ≤ 0 left out of the plot: the X axis is logarithmic.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/table/point_plot.cpp" line="75"/>
        <source>%n ponto(s) com Y ≤ 0 fora do gráfico: o eixo Y é logarítmico.</source>
        <translation>
            <numerusform>%n point with Y ≤ 0 left out of the plot: the Y axis is logarithmic.</numerusform>
            <numerusform>%n points with Y ≤ 0 left out of the plot: the Y axis is logarithmic.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/table/point_plot.cpp" line="78"/>
        <source>%n ponto(s) sem valor finito fora do gráfico.</source>
        <translation>
            <numerusform>%n point without a finite value left out of the plot.</numerusform>
            <numerusform>%n points without a finite value left out of the plot.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/table/point_plot.cpp" line="80"/>
        <source>Nenhum ponto a desenhar.</source>
        <translation>No points to draw.</translation>
    </message>
    <message>
        <location filename="../../src/table/plot_save.cpp" line="20"/>
        <source>Não foi possível desenhar o gráfico de &quot;%1&quot;</source>
        <translation>Could not draw the plot for &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../src/table/plot_save.cpp" line="48"/>
        <source>Gráfico da tabela</source>
        <translation>Plot of the table</translation>
    </message>
    <message>
        <location filename="../../src/table/plot_save.cpp" line="49"/>
        <source>Feito pelo Mirelda</source>
        <translation>Made by Mirelda</translation>
    </message>
    <message>
        <location filename="../../src/table/plot_save.cpp" line="62"/>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../../src/table/plot_save.cpp" line="66"/>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
</context>
<context>
    <name>Tf_tabela</name>
    <message>
        <location filename="../../src/table/tabela.cpp" line="176"/>
        <source>Salvar &amp;gráfico</source>
        <translation>Save &amp;plot</translation>
    </message>
    <message>
        <location filename="../../src/table/tabela.cpp" line="178"/>
        <source>Salvar o gráfico como imagem PNG ou SVG</source>
        <translation>Save the plot as a PNG or SVG image</translation>
    </message>
</context>
</TS>
