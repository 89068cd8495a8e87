// TWork: everything the user has done to a picture that a work file keeps, as one value.
#pragma once

#include "calib/axis_calib.h"
#include "calib/point.h"
#include "calib/point_list.h"
#include "colorscan/color_range.h"
#include "colorscan/scan_refine.h"
#include "work/click_condition.h"
#include "work/picture_source.h"
#include "work/shared_bytes.h"

#include <cstdint>
#include <string>

// The work on a picture as a plain value: a work file writes it and reads it
// back, the document restores it and compares it with the one last saved,
// and --extract repeats it on other pictures. The pixels are not in it: they
// are made again from the source. The document holds one and changes it
// only by its steps.
//
// Every field is handled by the work file's writer and reader and by the
// document's restore; each of them checks FieldCount<TWork>() (field_count.h),
// so a field added here does not compile until they handle it.
struct TWork {
    // ---- the picture ----
    TSharedBytes SourceBytes; // as read: a file, a PDF; a pasted picture as PNG
    TPictureSource Source;    // where it came from, to take it again
    std::string PicturePath;  // where it came from, as shown to the user
    // The picture area the work is done in: the points are its pixels.
    std::int32_t AreaWidth = 0;
    std::int32_t AreaHeight = 0;

    // ---- calibration and points ----
    TCalibration Calib;    // AxisX, AxisY, DecX, DecY
    TCalibChoices Choices; // the four calibration selectors
    TClickCondition ClickCond = ckcNone;
    TPointList PtsPixel; // picked points in layer pixels, in picking order

    // ---- appearance ----
    TColor ClrAxes = 0x000000FF;
    std::uint8_t WidthAxes = 2;
    TColor ClrPts = 0x00008000;
    std::uint8_t WidthPts = 2;
    std::uint8_t SizePts = 2;

    // ---- colour scan ----
    TColorRange ColorRange{0x00640007, 0x00FFB0B8, nullptr};
    // The spacings as typed; read as integers when a rectangle is released.
    std::string SpacingX = "2";
    std::string SpacingY = "2";
    // Beyond the whole-pixel hits: line centres or marker centres; both off
    // by default.
    TScanOptions ScanOptions;
    // The rectangle of the last colour scan, normalised; none before the first.
    bool HasLastScan = false;
    TRect LastScanRect;

    // ---- the user's switches ----
    bool Mensagens = true;    // information boxes repeat the instructions
    bool EraseChosen = false; // "Apagar" is checked: a click inserts nothing

    // Whether the point pages (picking, erasing) are the current step.
    bool PointPagesEnabled() const { return ClickCond == ckcPontos || ClickCond == ckcApagar; }

    // Bit for bit: a double is unchanged only when it is the same double.
    friend bool operator==(const TWork&, const TWork&) = default;
};

// The parts of a work whose change makes it unsaved: the source, the
// calibration (but its decimals, which the read-out sets at every move of
// the pointer), the choices, the condition and the points. The appearance
// and the colour scan's settings are the user's tools, not the work.
bool SameSavedParts(const TWork& a, const TWork& b);
