// Tasks on a pool of threads within one memory budget: the bytes are taken at the start and given
// back when the task returns; a tail runs after it on a thread of its own.
#include "batch/budgeted_pool.h"

#include <algorithm>
#include <utility>

TBudgetedPool::TBudgetedPool(int threads, qint64 budget) : budget_(budget), free_(budget) {
    if (threads > 0)
        pool_.setMaxThreadCount(threads);
    tailPool_.setMaxThreadCount(pool_.maxThreadCount());
}

TBudgetedPool::~TBudgetedPool() {
    pool_.waitForDone();
    tailPool_.waitForDone();
}

bool TBudgetedPool::Fits(qint64 bytes) const {
    return bytes <= free_ && qsizetype(charged_.size()) < pool_.maxThreadCount() &&
           tails_ < 3 * tailPool_.maxThreadCount();
}

void TBudgetedPool::Start(std::size_t id, qint64 bytes, std::function<void()> task) {
    StartWithTail(id, bytes, [task = std::move(task)] {
        task();
        return std::function<void()>();
    });
}

void TBudgetedPool::StartWithTail(std::size_t id, qint64 bytes,
                                  std::function<std::function<void()>()> task) {
    free_ -= bytes;
    charged_.push_back({id, bytes});
    pool_.start([this, id, task = std::move(task)] {
        std::function<void()> tail = task();
        // The task's memory is given back by then: it is reported only once
        // everything it held is gone.
        {
            const std::lock_guard lock(mutex_);
            returnedIds_.push_back(id);
            if (!tail)
                endedIds_.push_back(id);
        }
        changed_.notify_one();
        if (tail)
            tailPool_.start([this, id, tail = std::move(tail)] {
                tail();
                {
                    const std::lock_guard lock(mutex_);
                    endedIds_.push_back(id);
                }
                changed_.notify_one();
            });
    });
}

std::vector<std::size_t> TBudgetedPool::WaitForEnded() {
    std::vector<std::size_t> returned;
    std::vector<std::size_t> ended;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !returnedIds_.empty() || !endedIds_.empty(); });
        returned.swap(returnedIds_);
        ended.swap(endedIds_);
    }
    // Returned before it ended: a task is in one of the lists first, or in both.
    for (const std::size_t id : returned) {
        const auto charge = std::find_if(charged_.begin(), charged_.end(),
                                         [id](const TCharge& c) { return c.Id == id; });
        free_ += charge->Bytes;
        charged_.erase(charge);
        ++tails_;
    }
    tails_ -= int(ended.size());
    return ended;
}
