// The search for a calibration the picture shows, run away from the user-interface thread.
#pragma once

#include "axisfind/calib_proposal.h"
#include "work/pixels.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// Runs one search at a time on its own thread. Only the latest search
// reports, and only if it was not dropped since it started: a proposal that
// comes after the user clicked, or for a picture no longer shown, is never
// seen.
class TProposalSearch : public QObject {
    Q_OBJECT
public:
    using TSearch = std::function<std::optional<TCalibProposal>(const TPixelView&)>;

    // The search reads the axes and reads their labels with Tesseract.
    static std::optional<TCalibProposal> SearchPicture(const TPixelView& picture);

    explicit TProposalSearch(QObject* parent, TSearch search = &SearchPicture);
    // Waits for a search still running; its result is dropped.
    ~TProposalSearch() override;

    // Searches picture (kept alive by the search); a search still running
    // is dropped.
    void Start(TPixels picture);
    // Whatever the search running now finds is dropped.
    void Drop();
    // A search has started and neither reported nor been dropped.
    bool Pending() const { return pending_; }
    // A search is still running on its thread, dropped or not.
    bool Searching() const { return pool_.activeThreadCount() > 0; }

signals:
    // The latest search, not dropped, found a proposal.
    void Found(const TCalibProposal& proposal);
    // The latest search, not dropped, found nothing.
    void NothingFound();

private:
    TSearch search_;
    QThreadPool pool_;
    std::uint64_t ticket_ = 0; // read and written on the user-interface thread only
    bool pending_ = false;
};
