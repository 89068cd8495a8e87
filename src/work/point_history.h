// TPointHistory: the undo and redo steps of the point edits, each kept as what it changed.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"
#include "text/user_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A point an erase took, with the index it had in the list before the erase.
struct TRemovedPoint {
    std::int32_t Index;
    double X;
    double Y;
};

// Like ErasePointsInRect (same points go, same order kept, one compaction),
// but hands back what went, in list order, so that an undo can put it back.
std::vector<TRemovedPoint> ErasePointsInRectReporting(TPointList& list, TRect r);

// The edits of the curves' point lists as undo and redo stacks. A step holds
// only what it changed, and the index of the curve it changed: a click its
// point, an erase the points it took and where they were, a scan the points
// it appended. Never a copy of a whole list, so a long session on a large
// list stays small. Each step touches one curve's list only, so the steps of
// one curve stay true when another curve's are dropped.
class TPointHistory {
public:
    enum class TKind : std::uint8_t { Click, Erase, Scan };

    // After the step was made on curve's list. A new step drops what could
    // be redone.
    void Clicked(double x, double y, std::int32_t curve = 0);
    void Erased(std::vector<TRemovedPoint> removed, std::int32_t curve = 0);
    // The points the scan appended at the end of the list, in order.
    void Scanned(std::vector<TPointClass> added, std::int32_t curve = 0);

    void Clear();
    // The curve at index was deleted: its steps go, and the later curves'
    // indices move down by one.
    void CurveDeleted(std::int32_t index);

    // The curve an undo or a redo would change; -1 when there is none.
    std::int32_t UndoCurve() const { return undo_.empty() ? -1 : undo_.back().Curve; }
    std::int32_t RedoCurve() const { return redo_.empty() ? -1 : redo_.back().Curve; }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step an undo or a redo would make ("inserir ponto", ...);
    // empty when there is none.
    TText UndoName() const;
    TText RedoName() const;

    // The list must be the one the step was made on (the curve UndoCurve or
    // RedoCurve names), as the later steps left it.
    // Nothing happens when there is nothing to undo or redo.
    void Undo(TPointList& list);
    void Redo(TPointList& list);

    // The bytes the stored steps hold, their buffers included.
    std::size_t BytesHeld() const;

    static TText NameOf(TKind kind);

private:
    struct TStep {
        TKind Kind;
        std::int32_t Curve;
        std::vector<TRemovedPoint> Removed; // erase: what went, in list order
        std::vector<TPointClass> Added;     // click (one) and scan: appended at the end
    };

    static void UndoStep(const TStep& step, TPointList& list);
    static void RedoStep(const TStep& step, TPointList& list);
    void Push(TStep step);

    std::vector<TStep> undo_;
    std::vector<TStep> redo_;
};
