// Tasks on a pool of threads that together keep within one memory budget.
#pragma once

#include <QThreadPool>
#include <QtGlobal>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// Starts tasks on threads of their own while they fit: each says beforehand
// how many bytes it holds at most, and starts only when those fit in what the
// running tasks leave of the budget and a thread is free. Which task comes
// next, and what to do with one bigger than the whole budget, is the
// caller's: such a task would never fit and must not be started.
// A task may hand back a tail, work that holds little memory and mostly
// waits (a file written to disk): its thread and its bytes are given back as
// soon as it returns, the tail runs on a thread of its own, and the task
// counts as ended once its tail has run. At most as many tails as threads
// run at once, and twice that many wait, at most: no new task fits while
// more wait.
// Used from one thread; the tasks run on the others.
class TBudgetedPool {
public:
    // threads 0: one per core.
    TBudgetedPool(int threads, qint64 budget);
    // Waits for every task started, and its tail.
    ~TBudgetedPool();
    TBudgetedPool(const TBudgetedPool&) = delete;
    TBudgetedPool& operator=(const TBudgetedPool&) = delete;

    qint64 Budget() const { return budget_; }
    // Whether a task of bytes may start now.
    bool Fits(qint64 bytes) const;
    // Whether some task started has not yet been reported by WaitForEnded.
    bool Running() const { return !charged_.empty() || tails_ > 0; }

    // Starts task, which must fit, under id; its bytes are taken until it ends.
    void Start(std::size_t id, qint64 bytes, std::function<void()> task);
    // The same for a task that returns its tail (or an empty one); its bytes
    // are taken until it returns.
    void StartWithTail(std::size_t id, qint64 bytes, std::function<std::function<void()>()> task);
    // Waits until some running task has ended or handed over its tail; the
    // ids of every task that ended (tail included) since the last call, the
    // bytes and threads of the ones that returned given back. Everything a
    // task and its tail wrote before it ended is seen by the caller. Only
    // while Running().
    std::vector<std::size_t> WaitForEnded();

private:
    struct TCharge {
        std::size_t Id;
        qint64 Bytes;
    };

    QThreadPool pool_;
    QThreadPool tailPool_;
    qint64 budget_;
    qint64 free_;
    std::vector<TCharge> charged_; // the tasks started and not yet returned
    int tails_ = 0;                // the tails handed over and not yet reported

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::size_t> returnedIds_; // guarded by mutex_
    std::vector<std::size_t> endedIds_;    // guarded by mutex_
};
