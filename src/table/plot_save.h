// "Salvar gráfico": the plot written as a PNG or SVG picture.
#pragma once

#include "table/table_save.h"

#include <QByteArray>
#include <QString>

class QWidget;
class TDialogs;
class TPointPlot;

// The picture file types, known by their Portuguese names like the table's
// (see kTextFileType); the save dialog shows them translated.
QString PngFileType();
QString SvgFileType();

// The plot at its size as a file of fileType (PngFileType or SvgFileType),
// drawn by the same Paint as the screen. A name ending in .svg or .png is
// written as it says, whatever type was chosen, so that "grafico.svg" typed
// under the PNG type is an SVG file. path names the file in the error
// thrown (std::runtime_error) when the picture cannot be made.
QByteArray PlotBytes(const TPointPlot& plot, const QString& fileType, const QString& path);

// Asks through the save dialog for a PNG or SVG file (the last one offered
// again) and writes the plot there whole or not at all; a failure throws with
// the file's name and the system's reason. Cancelled: nothing is written.
void SavePlot(TDialogs& dialogs, QWidget* parent, const TPointPlot& plot, TLastSave& last);
