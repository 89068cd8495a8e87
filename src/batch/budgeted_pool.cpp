// Tasks on a pool of threads within one memory budget: the bytes are taken at the start and given
// back at the end.
#include "batch/budgeted_pool.h"

#include <algorithm>
#include <utility>

TBudgetedPool::TBudgetedPool(int threads, qint64 budget) : budget_(budget), free_(budget) {
    if (threads > 0)
        pool_.setMaxThreadCount(threads);
}

TBudgetedPool::~TBudgetedPool() {
    pool_.waitForDone();
}

bool TBudgetedPool::Fits(qint64 bytes) const {
    return bytes <= free_ && qsizetype(charged_.size()) < pool_.maxThreadCount();
}

void TBudgetedPool::Start(std::size_t id, qint64 bytes, std::function<void()> task) {
    free_ -= bytes;
    charged_.push_back({id, bytes});
    pool_.start([this, id, task = std::move(task)] {
        task();
        // The task's memory is given back by then: it is reported only once
        // everything it held is gone.
        {
            const std::lock_guard lock(mutex_);
            endedIds_.push_back(id);
        }
        ended_.notify_one();
    });
}

std::vector<std::size_t> TBudgetedPool::WaitForEnded() {
    std::vector<std::size_t> ended;
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return !endedIds_.empty(); });
        ended.swap(endedIds_);
    }
    for (const std::size_t id : ended) {
        const auto charge = std::find_if(charged_.begin(), charged_.end(),
                                         [id](const TCharge& c) { return c.Id == id; });
        free_ += charge->Bytes;
        charged_.erase(charge);
    }
    return ended;
}
