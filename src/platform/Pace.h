// SPDX-License-Identifier: GPL-3.0-or-later
// Pace: the clock and the delayed call that a window's own short waits are measured by. By
// default the steady clock and a single-shot timer; a test gives a Pace of its own and moves its
// time by hand, so that a wait takes no real time and what the test sees does not depend on how
// fast the machine is.
#pragma once

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

struct Pace {
    // Milliseconds from any fixed start, never going back.
    std::function<int64_t()> Now;
    // Calls Call once, Milliseconds from now, from the event loop.
    std::function<void(int Milliseconds, std::function<void()> Call)> Later;

    static Pace Steady() {
        return {[] {
                    return static_cast<int64_t>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
                },
                [](int Milliseconds, std::function<void()> Call) {
                    QTimer::singleShot(Milliseconds, std::move(Call));
                }};
    }
};
