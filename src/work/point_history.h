// TPointHistory: the undo and redo steps of the point edits, each kept as what it changed.
#pragma once

#include "calib/point.h"
#include "calib/point_list.h"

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

// The edits of the point list as undo and redo stacks. A step holds only
// what it changed: a click its point, an erase the points it took and where
// they were, a scan the points it appended. Never a copy of the whole list,
// so a long session on a large list stays small.
class TPointHistory {
public:
    enum class TKind : std::uint8_t { Click, Erase, Scan };

    // After the step was made on the list. A new step drops what could be redone.
    void Clicked(double x, double y);
    void Erased(std::vector<TRemovedPoint> removed);
    // The points the scan appended at the end of the list, in order.
    void Scanned(std::vector<TPointClass> added);

    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step an undo or a redo would make ("inserir ponto", ...);
    // empty when there is none.
    const char* UndoName() const;
    const char* RedoName() const;

    // The list must be the one the steps were made on, as they left it.
    // Nothing happens when there is nothing to undo or redo.
    void Undo(TPointList& list);
    void Redo(TPointList& list);

    // The bytes the stored steps hold, their buffers included.
    std::size_t BytesHeld() const;

    static const char* NameOf(TKind kind);

private:
    struct TStep {
        TKind Kind;
        std::vector<TRemovedPoint> Removed; // erase: what went, in list order
        std::vector<TPointClass> Added;     // click (one) and scan: appended at the end
    };

    static void UndoStep(const TStep& step, TPointList& list);
    static void RedoStep(const TStep& step, TPointList& list);
    void Push(TStep step);

    std::vector<TStep> undo_;
    std::vector<TStep> redo_;
};
