// SPDX-License-Identifier: GPL-3.0-or-later
// TempFolder: a fresh folder under the system's temporary folder, removed with its contents
// when the test ends; plus whole-file helpers for checking what was written.
#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        std::random_device Seed;
        for (;;) {
            Path_ = std::filesystem::temp_directory_path() /
                    ("calvetra-test-" + std::to_string(Seed()) + std::to_string(Seed()));
            if (std::filesystem::create_directory(Path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(Path_, Ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return Path_; }
    std::string File(const std::string& Name) const { return (Path_ / Name).string(); }

    // The names in the folder, for "nothing else was left behind" checks.
    size_t EntryCount() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(Path_),
                                                 std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path Path_;
};

inline void WriteBytes(const std::string& Path, const std::string& Bytes) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Bytes;
}

inline std::string ReadBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Buffer;
    Buffer << In.rdbuf();
    return Buffer.str();
}

// A named pipe at Path, as a settings or picture "file" that nothing ever writes to.
inline bool MakeFifo(const std::string& Path) { return mkfifo(Path.c_str(), 0600) == 0; }

// Runs Work and says whether it finished within a few seconds. Work that waits on the pipe at
// Fifo (a reader blocked in open or read) is set free afterwards, so a failing test ends.
inline bool FinishesAtOnce(const std::string& Fifo, const std::function<void()>& Work) {
    auto Done = std::async(std::launch::async, Work);
    if (Done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) {
        Done.get();
        return true;
    }
    // A reader waiting in open() counts as one, so this open succeeds; closing gives it EOF.
    const int Writer = open(Fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (Writer >= 0) close(Writer);
    Done.wait();
    return false;
}

// For work that must run on this thread (windows): while it lives, a watchdog sets free a
// reader that waits on the pipe at Fifo for more than a few seconds, and says so in Blocked.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string Fifo) : Path(std::move(Fifo)) {
        Watcher = std::thread([this] {
            const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!Stop.load()) {
                if (std::chrono::steady_clock::now() >= Deadline) {
                    const int Writer = open(Path.c_str(), O_WRONLY | O_NONBLOCK);
                    if (Writer >= 0) {
                        Blocked = true;
                        close(Writer);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~FifoWatchdog() {
        Stop = true;
        Watcher.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    std::atomic<bool> Blocked{false};

private:
    std::string Path;
    std::atomic<bool> Stop{false};
    std::thread Watcher;
};
