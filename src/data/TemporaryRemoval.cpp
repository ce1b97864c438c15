#include "data/TemporaryRemoval.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#include <limits.h>
#include <unistd.h>

namespace servosel {

namespace {

constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP, SIGXFSZ};
constexpr int kSlots = 8;

// The handler reads these and nothing else: a slot's name is complete before the slot is marked
// used, and the mark is taken away before the name is touched again.
struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX] = {};
};
std::array<Slot, kSlots> slots;

std::mutex installation;
int watchers = 0;
std::array<struct sigaction, kStopSignals.size()> previous{};
std::array<bool, kStopSignals.size()> taken{};

// Async-signal-safe: unlink, and the re-raise of a signal whose handler SA_RESETHAND has already
// put back to the default, which ends the process as soon as the handler returns.
void removeAndStop(int signal)
{
    for (Slot& slot : slots) {
        if (slot.used.load(std::memory_order_acquire))
            ::unlink(slot.path);
    }
    ::raise(signal);
}

void takeSignals()
{
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        struct sigaction current {};
        taken[i] = false;
        if (::sigaction(kStopSignals[i], nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction ours {};
        ours.sa_handler = removeAndStop;
        ours.sa_flags = SA_RESETHAND;
        sigemptyset(&ours.sa_mask);
        taken[i] = ::sigaction(kStopSignals[i], &ours, &previous[i]) == 0;
    }
}

void giveSignalsBack()
{
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (taken[i])
            ::sigaction(kStopSignals[i], &previous[i], nullptr);
    }
}

} // namespace

TemporaryRemoval::TemporaryRemoval(const std::string& path) : slot_(-1)
{
    const std::lock_guard lock(installation);
    if (path.size() < PATH_MAX) {
        for (int i = 0; i < kSlots && slot_ < 0; ++i) {
            if (!slots[i].used.load(std::memory_order_relaxed)) {
                std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
                slots[i].used.store(true, std::memory_order_release);
                slot_ = i;
            }
        }
    }
    if (watchers++ == 0)
        takeSignals();
}

TemporaryRemoval::~TemporaryRemoval()
{
    const std::lock_guard lock(installation);
    if (slot_ >= 0)
        slots[slot_].used.store(false, std::memory_order_release);
    if (--watchers == 0)
        giveSignalsBack();
}

} // namespace servosel
