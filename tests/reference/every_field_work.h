#pragma once

// A work with every field away from its default, within what a work file
// accepts: restored or written and read back, any field lost shows.

#include "work/field_count.h"
#include "work/work.h"

#include <memory>
#include <string>

inline TWork EveryFieldWork() {
    // A field added to TWork must get a value here too.
    static_assert(FieldCount<TWork>() == 16, "EveryFieldWork does not set every field of TWork");
    static const auto bytes = std::make_shared<const std::string>("%PDF-1.4 a page's bytes");
    TWork w;
    w.SourceBytes = TSharedBytes(bytes, bytes->data(), bytes->size());
    w.Source = TPictureSource{TPictureSource::TKind::PdfPage, "/docs/relatório.pdf", 3,
                              TRegion{0.125, 0.25, 0.75, 0.875}};
    w.PicturePath = "/docs/relatório.pdf (página 3)";
    w.AreaWidth = 64;
    w.AreaHeight = 48;
    // Both axes from one origin, each slope and intercept the fit of its
    // references, as the calibration leaves them: a work file holds no other.
    w.Choices = TCalibChoices{TScaleKind::Logarithmic, false, TScaleKind::Logarithmic, false};
    w.Calib.AxisX = TAxisCalib{{5, 40}, {60, 41}, {10, 40}, {55, 41}, 0.1, 7.30000000000001, false};
    w.Calib.AxisY = TAxisCalib{{5, 40}, {7, 2}, {6, 35}, {7, 5}, 0.03125, 1e-300, false};
    w.Calib.CalcScales(w.Choices);
    w.Calib.DecX = 3;
    w.Calib.DecY = -2;
    w.ClickCond = ckcApagar;
    TCurve& first = w.Curves.front();
    first.Name = "Curva de subida";
    first.Points.AddXY(12, 30);
    first.Points.AddXY(20.5, 18.25);
    first.Points.AddXY(1.0 / 3.0, 47);
    first.Colour = 1;
    first.ColorRange.SetColorA(0x00102030);
    first.ColorRange.SetColorB(0x00F0E0D0);
    first.SpacingX = "5";
    first.SpacingY = " 7 ";
    first.ScanOptions = TScanOptions{true, true, 30};
    first.HasLastScan = true;
    first.LastScanRect = TRect{3, 4, 50, 40};
    // A second curve, with a name a CSV must quote, every field its own.
    TCurve second;
    second.Name = "Descida, 2º \"ensaio\"";
    second.Colour = 0x00E9B456;
    second.Points.AddXY(40.125, 10);
    second.ColorRange.SetColorA(0x00000080);
    second.ColorRange.SetColorB(0x004040FF);
    second.SpacingX = "1";
    second.SpacingY = "3";
    second.ScanOptions = TScanOptions{false, true, 5};
    second.HasLastScan = true;
    second.LastScanRect = TRect{30, 2, 63, 20};
    w.Curves.push_back(second);
    w.ActiveCurve = 1;
    w.ClrAxes = 0x00ABCDEF;
    w.WidthAxes = 255;
    w.WidthPts = 0;
    w.SizePts = 9;
    w.Mensagens = false;
    w.EraseChosen = true;
    return w;
}
