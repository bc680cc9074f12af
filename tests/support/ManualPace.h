// SPDX-License-Identifier: GPL-3.0-or-later
// ManualPace: a Pace whose time moves only when the test says so. Delayed calls wait in a list
// and run, in the order they fall due, when Pass moves the time past them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Pace.h"

class ManualPace {
public:
    Pace Get() {
        return {[this] { return Time; },
                [this](int Milliseconds, std::function<void()> Call) {
                    Waiting.push_back({Time + Milliseconds, Order++, std::move(Call)});
                }};
    }

    // Moves the time on and runs every call that falls due meanwhile (also one that such a
    // call asks for and that falls due in time).
    void Pass(int Milliseconds) {
        const int64_t Until = Time + Milliseconds;
        for (;;) {
            auto Next = std::min_element(
                Waiting.begin(), Waiting.end(), [](const Entry& A, const Entry& B) {
                    return A.Due != B.Due ? A.Due < B.Due : A.Order < B.Order;
                });
            if (Next == Waiting.end() || Next->Due > Until) break;
            Time = std::max(Time, Next->Due);
            std::function<void()> Run = std::move(Next->Run);
            Waiting.erase(Next);
            Run();
        }
        Time = Until;
    }

    size_t Pending() const { return Waiting.size(); }

private:
    struct Entry {
        int64_t Due;
        uint64_t Order;
        std::function<void()> Run;
    };
    int64_t Time = 1'000'000;
    uint64_t Order = 0;
    std::vector<Entry> Waiting;
};
