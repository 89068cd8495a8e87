// What a step of the work asks of whoever shows it: questions, and what to draw anew.
#pragma once

#include "calib/point.h"
#include "text/user_text.h"
#include "work/click_condition.h"

#include <string>

// The window answers through its dialogs and draws on its layers; a test or
// a run with no window answers from a script or not at all. Every call has
// a default that shows nothing and answers "no".
class TWorkView {
public:
    virtual ~TWorkView() = default;

    // The value typed for a reference point; empty when the box came back
    // empty or was cancelled. The texts are the core's, shown translated.
    virtual std::string AskValue(const TText& prompt);
    virtual bool AskYesNo(const TText& question);
    virtual void Inform(const TText& message);

    // The click condition is about to become next: the pages it calls for.
    virtual void ConditionChanging(TClickCondition next);
    // The instruction or what can be used changed.
    virtual void StatusChanged();
    // The calibration selectors changed from the step (a locked crossing).
    virtual void ChoicesChanged();
    // The proposed Y axis is to be shown dashed before the question about it.
    virtual void ShowProposedAxisY();
    // Transient drawings (rubber lines, frames) go.
    virtual void ClearTransient();
    // The lasting overlay is drawn anew from the document.
    virtual void OverlayChanged();
    // One point was appended: its marker.
    virtual void PointAdded(TPoint P);
    // A curve was added, renamed, recoloured, deleted or chosen.
    virtual void CurvesChanged();
};
