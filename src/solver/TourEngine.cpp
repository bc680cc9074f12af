// SPDX-License-Identifier: GPL-3.0-or-later
// TourEngine: the tour decider's calls: the tie orders and restarts of Decide, and the choice
// of the search's build for the processor. The search and its prunings are in
// TourEngineSearch.inc.
#include "solver/TourEngine.h"

#include <array>
#include <bit>

#include "solver/TourEngineSearch.h"

namespace {

constexpr uint64_t Bit(int Square) { return uint64_t{1} << Square; }

// A processor with the popcount instruction counts the squares of a set in one instruction,
// where the code for every x86-64 processor needs a dozen; the engine counts at every square
// it examines, so it picks the search built for that instruction whenever it may.
struct SearchBuild {
    int (*Search)(TourSearchState&, uint64_t, int, int);
    bool (*Prune)(uint32_t, uint64_t, int, uint64_t, TourOpenings&);
};
SearchBuild PickBuild() {
#if defined(CALVETRA_POPCOUNT_BUILD)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("popcnt"))
        return {TourSearchPopcount::Search, TourSearchPopcount::Prune};
#endif
    return {TourSearchBaseline::Search, TourSearchBaseline::Prune};
}
// Picked at the first use, whenever that is.
const SearchBuild& Active() {
    static const SearchBuild Build = PickBuild();
    return Build;
}

// The order among targets of equal onward degree. Squares near the edge have few ways in and
// are the first to be cut off, so visiting them early avoids long searches behind a square
// that was doomed from the start: the first attempt prefers the square farther from the
// centre. Any order gives a complete search; a search that takes long in one order is often
// short in another, so the later attempts (see Decide) use other orders, one table each.
constexpr int TieOrders = 8;
constexpr std::array<std::array<uint8_t, 64>, TieOrders> MakeTieRanks() {
    std::array<std::array<uint8_t, 64>, TieOrders> Ranks{};
    for (int S = 0; S < 64; ++S) {
        const int DX = 2 * (S / 8) - 7, DY = 2 * (S % 8) - 7; // odd: 2..98 from the centre
        Ranks[0][S] = static_cast<uint8_t>((98 - DX * DX - DY * DY) / 2);
    }
    uint64_t Seed = 0x2545F4914F6CDD1Dull;
    for (int Order = 1; Order < TieOrders; ++Order)
        for (int S = 0; S < 64; ++S) {
            Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
            Ranks[Order][S] = static_cast<uint8_t>(Seed >> 58);
        }
    return Ranks;
}
constexpr std::array<std::array<uint8_t, 64>, TieOrders> TieRanks = MakeTieRanks();
constexpr std::array<uint8_t, 64> NoTieRanks{}; // ties keep the solver's jump order

// The nodes of each attempt but the last, which runs until it is done or the deadline passes.
constexpr int64_t FirstBudget = 1000;
constexpr int64_t BudgetGrowth = 4;

} // namespace

TourEngine::TourEngine(uint32_t EnabledRules) : State(std::make_unique<TourSearchState>()) {
    State->Rules = EnabledRules;
}

TourEngine::~TourEngine() = default;

void TourEngine::ClearTable() { State->Refutations.Clear(); }

bool TourEngine::UsesPopcountInstruction() { return Active().Search != TourSearchBaseline::Search; }

uint64_t VisitedMask(const int* Squares, int Count) {
    uint64_t Visited = 0;
    for (int I = 0; I < Count; ++I) Visited |= Bit(Squares[I]);
    return Visited;
}

bool TourEngine::RefutedAtOnce(uint64_t Visited, int Knight) const {
    const uint64_t Free = ~(Visited | Bit(Knight));
    if (Free == 0) return false;
    TourOpenings Open;
    return !Active().Prune(State->Rules, Free, Knight, ~uint64_t{0}, Open);
}

TourAnswer TourEngine::Decide(uint64_t Visited, int Knight, Clock::time_point Until,
                              const std::atomic<bool>* StopFlag) {
    TourAnswer Answer;
    TourSearchState& S = *State;
    S.Deadline = Until;
    S.Stop = StopFlag;
    S.Aborted = false;
    S.Nodes = 0;
    S.TableHits = 0;
    if ((StopFlag && StopFlag->load()) || Clock::now() >= Until) return Answer;
    const uint64_t Free = ~(Visited | Bit(Knight));
    // Restarts: each attempt is a complete search in its own tie order, broken off when its
    // nodes run out; the next one has more. A broken-off attempt proves nothing and adds
    // nothing to the refuted table (only finished refutations are added, and those hold
    // whatever the order), so the first attempt that finishes decides; the last attempt has
    // no limit but the deadline, so the answer is Unknown only when time runs out.
    const bool Restarting = (S.Rules & TourRules::Restarts) != 0;
    int64_t Budget = FirstBudget;
    int Result = -1;
    for (int Attempt = 0; Attempt < TieOrders; ++Attempt) {
        const bool Last = !Restarting || Attempt + 1 == TieOrders;
        S.TieRank = Attempt > 0 || (S.Rules & TourRules::EdgeFirst) ? TieRanks[Attempt].data()
                                                                    : NoTieRanks.data();
        S.NodeBudget = Last ? INT64_MAX : S.Nodes + Budget;
        Budget *= BudgetGrowth;
        Result = Active().Search(S, Free, Knight, 0);
        if (Result >= 0 || S.Aborted || Last) break;
    }
    Answer.Nodes = S.Nodes;
    Answer.TableHits = S.TableHits;
    if (Result == 1) {
        Answer.Verdict = TourVerdict::Possible;
        Answer.Completion.assign(S.Path, S.Path + std::popcount(Free));
    } else if (Result == 0) {
        Answer.Verdict = TourVerdict::Impossible;
    }
    return Answer;
}

// ---------------------------------------------------------------- a game's history

GameAnalysis AnalyseGame(TourEngine& Engine, const std::vector<int>& Squares,
                         TourEngine::Clock::time_point Deadline, const std::atomic<bool>* Stop) {
    GameAnalysis Result;
    const int Count = static_cast<int>(Squares.size());
    if (Count == 0) return Result;
    const TourAnswer Now =
        Engine.Decide(VisitedMask(Squares.data(), Count), Squares.back(), Deadline, Stop);
    Result.Verdict = Now.Verdict;
    if (Now.Verdict == TourVerdict::Possible) {
        if (!Now.Completion.empty()) Result.NextSquare = Now.Completion.front();
        return Result;
    }
    if (Now.Verdict != TourVerdict::Impossible) return Result;
    // A completion of a later position, after the moves that led there, completes every
    // earlier one; so every position after a doomed one is doomed too, and walking back the
    // first position with a completion is the last one the game had.
    for (int Moves = Count - 1; Moves >= 1; --Moves) {
        const TourAnswer Earlier =
            Engine.Decide(VisitedMask(Squares.data(), Moves), Squares[Moves - 1], Deadline, Stop);
        if (Earlier.Verdict == TourVerdict::Unknown) return Result;
        if (Earlier.Verdict == TourVerdict::Possible) {
            Result.LastPossibleMove = Moves;
            return Result;
        }
    }
    Result.LastPossibleMove = 0;
    return Result;
}
