// SPDX-License-Identifier: GPL-3.0-or-later
// VariantSolve: the Solve command's search on any variant. It tries the jumps in the variant's
// fixed order (Variant.h) and counts exactly as the search of the classic board does: one
// position per invocation, a refresh every SolveRefresh + 1 positions, success tested before the
// stop request. It runs on a compact position of its own (a set of visited squares in one 64-bit
// word up to 64 squares, four words beyond, and a stack of square indices) and hands that
// position to its host whenever the game can be looked at: at every refresh, at success and
// when it returns. The classic board keeps its own search (SolverSearch.h).
//
// The game's side is a VariantSolveHost: it writes the position into the game, repaints, shows
// the progress and processes pending events at a refresh, and says whether a stop was asked.
#pragma once

#include <cstdint>
#include <vector>

#include "game/Variant.h"

// A position of the search as the game takes it.
struct VariantSolvePosition {
    // The move list: one row per move (the board's squares + 1 rows), a square index or -1 for
    // none; rows from TotalMoves on are redo data, as the search leaves them.
    std::vector<int> MoveList;
    int TotalMoves = 0;           // squares on the board; the piece is on row TotalMoves - 1
    int StartMoves = 0;           // TotalMoves where the search began
    int64_t MovesMade = 0;        // moves played on the way, those taken back included
    bool LastWasTakeBack = false; // the last step took a move back, to StartMoves
    // The counters, as the game keeps them; a refresh may change them (the search reads them
    // back).
    int64_t TestedPositions = 0;
    int RefreshCounter = 0;
};

class VariantSolveHost {
public:
    virtual ~VariantSolveHost() = default;
    // The refresh interval, read at the start and after every refresh (only a refresh's events
    // can change it).
    virtual int SolveRefresh() = 0;
    // Every SolveRefresh + 1 positions (RefreshCounter is 0 again): take the position, show it,
    // process events. True when a stop was asked for.
    virtual bool Refresh(VariantSolvePosition& Position) = 0;
    // A full tour: take it, stop the clock, show it and process events.
    virtual void Solved(VariantSolvePosition& Position) = 0;
    // No completion, or stopped: every move made has been taken back and left as redo data.
    virtual void NotSolved(VariantSolvePosition& Position) = 0;
};

// Looks for a full tour from the piece's square. Position holds the game as the search starts:
// the move list (redo rows included; missing rows are -1), TotalMoves (1 or more) and the
// counters; Stop is the game's StopSolving at the start. True when solved (Host.Solved was
// called), false otherwise (Host.NotSolved was called). Position ends as the host last saw it.
bool SolveVariant(const Variant& V, VariantSolvePosition& Position, bool Stop,
                  VariantSolveHost& Host);
