// SPDX-License-Identifier: GPL-3.0-or-later
// GameFile: reading and writing the game file's lines.
#include "files/GameFile.h"

#include "shared/NumberRead.h"

namespace {

// Hands out the file's lines one at a time, so that nothing after the last line the reading
// needs is ever looked at.
class LineReader {
public:
    explicit LineReader(std::string_view Bytes) : Rest(Bytes) {}

    // False at the end of the file. A final line without a line end still counts.
    bool Next(std::string_view& Line) {
        if (Rest.empty()) return false;
        const size_t End = Rest.find('\n');
        if (End == std::string_view::npos) {
            Line = Rest;
            Rest = {};
        } else {
            Line = Rest.substr(0, End);
            Rest.remove_prefix(End + 1);
        }
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        return true;
    }

private:
    std::string_view Rest;
};

// A coordinate half: at most two characters, so it always fits.
int16_t ReadHalf(std::string_view Text) {
    int16_t Value = 0;
    ToInt16(ReadNumber(Text), Value);
    return Value;
}

GameFileParse Fail(GameFileParse Parse, GameFileFaultAt At, ErrorKind Kind) {
    Parse.Fault = GameFileFault{GameFileFaultKind::Failed, At, MakeError(Kind)};
    return Parse;
}

} // namespace

GameFileParse ParseGameFile(std::string_view Bytes) {
    GameFileParse Parse;
    LineReader Lines(Bytes);
    std::string_view Line;

    if (!Lines.Next(Line))
        return Fail(std::move(Parse), GameFileFaultAt::TimeLine, ErrorKind::InputPastEndOfFile);
    int32_t Time = 0;
    // A negative time would show as nonsense in the caption and wrap the clock; it is outside
    // the clock's range just as a time beyond 32 bits is.
    if (!ToInt32(ReadNumber(Line), Time) || Time < 0)
        return Fail(std::move(Parse), GameFileFaultAt::TimeLine, ErrorKind::Overflow);
    Parse.GameTime = Time;
    Parse.ScoreLockedMark = !Line.empty() && Line.back() == '-';

    bool Seen[8][8] = {};
    Parse.Moves.reserve(GameFileMaxMoves);
    while (static_cast<int>(Parse.Moves.size()) < GameFileMaxMoves) {
        if (!Lines.Next(Line))
            return Fail(std::move(Parse), GameFileFaultAt::MoveLine, ErrorKind::InputPastEndOfFile);
        const int16_t X = ReadHalf(Line.substr(0, 2));
        if (X == -1) break;
        const int16_t Y = ReadHalf(Line.size() > 2 ? Line.substr(Line.size() - 2) : Line);
        if (X < -1 || Y < 0) {
            Parse.Fault = GameFileFault{GameFileFaultKind::Rejected, GameFileFaultAt::MoveLine, {}};
            return Parse;
        }
        if (X > 7 || Y > 7)
            return Fail(std::move(Parse), GameFileFaultAt::MoveLine,
                        ErrorKind::SubscriptOutOfRange);
        if (Seen[X][Y])
            return Fail(std::move(Parse), GameFileFaultAt::MoveLine, ErrorKind::InvalidArgument);
        Seen[X][Y] = true;
        Parse.Moves.push_back({X, Y});
    }
    if (Parse.Moves.empty())
        return Fail(std::move(Parse), GameFileFaultAt::AfterMoves, ErrorKind::SubscriptOutOfRange);
    return Parse;
}

std::string FormatGameFile(int32_t GameTime, bool ScoreLocked, int16_t TotalMoves,
                           const MoveRow* MoveList) {
    std::string Text = std::to_string(GameTime);
    if (ScoreLocked) Text += '-';
    Text += "\r\n";
    for (int I = 0; I < GameFileMaxMoves; ++I) {
        if (I < TotalMoves)
            Text += std::to_string(MoveList[I].X) + ' ' + std::to_string(MoveList[I].Y);
        else
            Text += "-1 -1";
        Text += "\r\n";
    }
    return Text;
}
