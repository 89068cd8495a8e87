// The program's pictures, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

// Mirelda's pictures, drawn in code so that no image plug-in is needed.
QIcon ProgramIcon();
QIcon AxisTabIcon();         // page of the axes
QIcon ManualPointsTabIcon(); // page of points by click
QIcon AutoPointsTabIcon();   // page of points by colour scan
QPixmap CopyPicture();       // two overlapping sheets, 52 x 52
QPixmap DiskettePicture();   // a diskette, 52 x 52
