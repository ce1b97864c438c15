#pragma once

// Work over many independent items (the motors of a catalogue, the ratios of a scan) shared
// among the machine's cores. A long cycle's verdicts are wanted at the pace of typing; each
// item's result goes to its own place, so the threads share nothing they write.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace servosel {

// Calls work(begin, end) on consecutive ranges covering [0, count), each on a thread of its own
// when there is enough to do: `cost` estimates the whole job in steps, and a thread is worth
// starting for about minStepsPerThread of them. The first exception a range throws is thrown
// again here once every range has ended.
template <typename Work>
void inParallel(std::size_t count, std::size_t cost, std::size_t minStepsPerThread, Work work)
{
    const std::size_t worthwhile = minStepsPerThread > 0 ? cost / minStepsPerThread : count;
    std::size_t threads = std::min(worthwhile, count);
    if (threads > 1) {
        // Asking the system reads a file: once is enough, and many small jobs come through here.
        static const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
        threads = std::min(threads, cores);
    }
    if (threads <= 1) {
        work(std::size_t{0}, count);
        return;
    }
    std::vector<std::exception_ptr> failures(threads);
    {
        std::vector<std::jthread> running;
        running.reserve(threads - 1);
        const auto range = [&](std::size_t k) {
            try {
                work(count * k / threads, count * (k + 1) / threads);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        };
        for (std::size_t k = 1; k < threads; ++k)
            running.emplace_back(range, k);
        range(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

// A motor's checks over a cycle cost some tens of nanoseconds a piece; a thread is worth its
// start (some tens of microseconds) from about this many pieces checked on.
inline constexpr std::size_t kCheckedPiecesPerThread = 20000;

} // namespace servosel
