// The search for a calibration: a thread of its own, and only the latest result let through.
#include "app/proposal_search.h"

#include "ocr/tesseract_label_reader.h"

#include <utility>

std::optional<TCalibProposal> TProposalSearch::SearchPicture(const TPixelView& picture) {
    TTesseractLabelReader reader;
    if (!reader.Ready())
        return std::nullopt;
    return ProposeCalibration(picture, reader);
}

TProposalSearch::TProposalSearch(QObject* parent, TSearch search)
    : QObject(parent), search_(std::move(search)) {
    setObjectName("proposalSearch");
    pool_.setMaxThreadCount(1);
}

TProposalSearch::~TProposalSearch() {
    Drop();
    pool_.clear();
    // The running search posts its result to this object; it must be done
    // before the object goes (posted events die with it).
    pool_.waitForDone();
}

void TProposalSearch::Start(TPixels picture) {
    Drop();
    if (picture.IsEmpty())
        return;
    pending_ = true;
    const std::uint64_t ticket = ticket_;
    // A search queued behind one still running need not wait for it: the
    // older one is of no use any more.
    pool_.clear();
    pool_.start([this, ticket, picture = std::move(picture), search = search_] {
        std::optional<TCalibProposal> found;
        try {
            found = search(picture.View);
        } catch (...) {
            // A search that fails proposes nothing; the user calibrates by hand.
            found.reset();
        }
        QMetaObject::invokeMethod(
            this,
            [this, ticket, found] {
                if (ticket != ticket_)
                    return;
                pending_ = false;
                if (found)
                    emit Found(*found);
                else
                    emit NothingFound();
            },
            Qt::QueuedConnection);
    });
}

void TProposalSearch::Drop() {
    ++ticket_;
    pending_ = false;
}
