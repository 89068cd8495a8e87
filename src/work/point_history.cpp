// The undo and redo steps of the point edits: recording, undoing, redoing.
#include "work/point_history.h"

#include "colorscan/rect_helpers.h"

#include <stdexcept>
#include <utility>

std::vector<TRemovedPoint> ErasePointsInRectReporting(TPointList& list, TRect r) {
    const TRect n = NormRect(r);
    // A read-only pass first notes what goes; the compaction is then the same
    // one ErasePointsInRect makes, so both erase exactly the same points.
    std::vector<TRemovedPoint> removed;
    std::int32_t i = 0;
    for (const TPointClass& item : list) {
        if (PtInRectIncl(item.TPoint(), n))
            removed.push_back({i, item.X, item.Y});
        ++i;
    }
    if (!removed.empty())
        ErasePointsInRect(list, n);
    return removed;
}

TText TPointHistory::NameOf(TKind kind) {
    switch (kind) {
    case TKind::Click:
        return {MIRELDA_TEXT("TPointHistory", "inserir ponto")};
    case TKind::Erase:
        return {MIRELDA_TEXT("TPointHistory", "apagar pontos")};
    case TKind::Scan:
        return {MIRELDA_TEXT("TPointHistory", "busca por cor")};
    }
    return {};
}

void TPointHistory::Push(TStep step) {
    undo_.push_back(std::move(step));
    redo_.clear();
}

void TPointHistory::Clicked(double x, double y, std::int32_t curve) {
    Push(TStep{TKind::Click, curve, {}, {TPointClass(x, y)}});
}

void TPointHistory::Erased(std::vector<TRemovedPoint> removed, std::int32_t curve) {
    Push(TStep{TKind::Erase, curve, std::move(removed), {}});
}

void TPointHistory::Scanned(std::vector<TPointClass> added, std::int32_t curve) {
    Push(TStep{TKind::Scan, curve, {}, std::move(added)});
}

void TPointHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

void TPointHistory::CurveDeleted(std::int32_t index) {
    for (auto* stack : {&undo_, &redo_}) {
        std::erase_if(*stack, [&](const TStep& step) { return step.Curve == index; });
        for (TStep& step : *stack)
            if (step.Curve > index)
                --step.Curve;
    }
}

TText TPointHistory::UndoName() const {
    return undo_.empty() ? TText{} : NameOf(undo_.back().Kind);
}

TText TPointHistory::RedoName() const {
    return redo_.empty() ? TText{} : NameOf(redo_.back().Kind);
}

void TPointHistory::UndoStep(const TStep& step, TPointList& list) {
    if (step.Kind != TKind::Erase) {
        // The appended points are the last ones; taking them from the end
        // moves nothing else.
        const auto n = static_cast<std::int32_t>(step.Added.size());
        if (n > list.Count())
            throw std::logic_error("point history out of step with the list");
        for (std::int32_t k = 0; k < n; ++k)
            list.Delete(list.Count() - 1);
        return;
    }
    // Merges the remaining points with the removed ones at their old
    // indices, in one pass, into a new list: the old order comes back exactly.
    TPointList merged;
    const std::int32_t total = list.Count() + static_cast<std::int32_t>(step.Removed.size());
    auto removed = step.Removed.begin();
    auto kept = list.begin();
    for (std::int32_t i = 0; i < total; ++i) {
        if (removed != step.Removed.end() && removed->Index == i) {
            merged.AddXY(removed->X, removed->Y);
            ++removed;
        } else {
            if (kept == list.end())
                throw std::logic_error("point history out of step with the list");
            merged.AddXY(kept->X, kept->Y);
            ++kept;
        }
    }
    list = std::move(merged);
}

void TPointHistory::RedoStep(const TStep& step, TPointList& list) {
    if (step.Kind == TKind::Erase) {
        // The list is as the erase found it: the points at the noted indices
        // go, in one pass, with no rectangle test (and no rounding) per point.
        TPointList kept;
        auto removed = step.Removed.begin();
        std::int32_t i = 0;
        for (const TPointClass& p : list) {
            if (removed != step.Removed.end() && removed->Index == i)
                ++removed;
            else
                kept.AddXY(p.X, p.Y);
            ++i;
        }
        if (removed != step.Removed.end())
            throw std::logic_error("point history out of step with the list");
        list = std::move(kept);
        return;
    }
    for (const TPointClass& p : step.Added)
        list.AddXY(p.X, p.Y);
}

void TPointHistory::Undo(TPointList& list) {
    if (undo_.empty())
        return;
    UndoStep(undo_.back(), list);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
}

void TPointHistory::Redo(TPointList& list) {
    if (redo_.empty())
        return;
    RedoStep(redo_.back(), list);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
}

std::size_t TPointHistory::BytesHeld() const {
    std::size_t bytes = (undo_.capacity() + redo_.capacity()) * sizeof(TStep);
    for (const auto* stack : {&undo_, &redo_})
        for (const TStep& step : *stack)
            bytes += step.Removed.capacity() * sizeof(TRemovedPoint) +
                     step.Added.capacity() * sizeof(TPointClass);
    return bytes;
}
