// TWork: everything the user has done to a picture that a work file keeps, as one value.
#pragma once

#include "calib/axis_calib.h"
#include "calib/point.h"
#include "work/click_condition.h"
#include "work/curve.h"
#include "work/picture_source.h"
#include "work/shared_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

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

    // ---- the curves ----
    // Never empty: a new work has one curve, kFirstCurveName. Clicks,
    // erasing and scans act on the active one.
    std::vector<TCurve> Curves{TCurve{}};
    std::int32_t ActiveCurve = 0;

    // ---- appearance ----
    TColor ClrAxes = 0x000000FF;
    std::uint8_t WidthAxes = 2;
    std::uint8_t WidthPts = 2;
    std::uint8_t SizePts = 2;

    // ---- the user's switches ----
    bool Mensagens = true;    // information boxes repeat the instructions
    bool EraseChosen = false; // "Apagar" is checked: a click inserts nothing

    // Whether the point pages (picking, erasing) are the current step.
    bool PointPagesEnabled() const { return ClickCond == ckcPontos || ClickCond == ckcApagar; }
    // The curve clicks, erasing and scans act on.
    const TCurve& Active() const { return Curves[static_cast<std::size_t>(ActiveCurve)]; }
    TCurve& Active() { return Curves[static_cast<std::size_t>(ActiveCurve)]; }
    // Whether any curve has a point.
    bool HasPoints() const;

    // Bit for bit: a double is unchanged only when it is the same double.
    friend bool operator==(const TWork&, const TWork&) = default;
};

// The parts of a work whose change makes it unsaved: the source, the
// calibration (but its decimals, which the read-out sets at every move of
// the pointer), the choices, the condition, and the curves' names and
// points. The appearance, the curve chosen and the colour scan's settings
// are the user's tools, not the work.
bool SameSavedParts(const TWork& a, const TWork& b);
