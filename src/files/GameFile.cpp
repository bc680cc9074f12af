// SPDX-License-Identifier: GPL-3.0-or-later
// GameFile: reading and writing the game file's lines.
#include "files/GameFile.h"

#include "shared/NumberRead.h"

#include <algorithm>
#include <string>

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

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
    return Text;
}

bool IsMarkedLine(std::string_view Line, std::string_view Mark) {
    return Line.substr(0, Mark.size()) == Mark &&
           (Line.size() == Mark.size() || Line[Mark.size()] == ' ');
}

bool IsVariantLine(std::string_view Line) { return IsMarkedLine(Line, VariantLineMark); }

// The rules line after its mark: "0 closed expert". Empty when it does not read at all; Fits
// false when it reads but cannot be played on the board.
struct RulesRead {
    std::optional<GameFileRules> Rules;
    bool Fits = true;
};

RulesRead ReadRulesLine(std::string_view Text, const Variant& V) {
    RulesRead Read;
    Text = Trimmed(Text);
    const size_t Blank = Text.find(' ');
    if (Blank == std::string_view::npos) return Read;
    const std::string_view Count = Text.substr(0, Blank);
    if (Count.empty() || Count.size() > 5 ||
        Count.find_first_not_of("0123456789") != std::string_view::npos)
        return Read;
    const auto GR = ParseGoalAndRules(Text.substr(Blank + 1));
    if (!GR) return Read;
    const int Taken = std::stoi(std::string(Count));
    Read.Rules = GameFileRules{GR->Goal, GR->Rules, static_cast<int16_t>(std::min(Taken, 32767))};
    Read.Fits = GoalFits(GR->Goal, V) &&
                (GR->Rules.Hints == GameRules::AnyHints ? Taken == 0 : Taken <= GR->Rules.Hints);
    return Read;
}

} // namespace

VariantParse<Variant> ParseVariantText(std::string_view Text) {
    VariantParse<Variant> Result;
    Text = Trimmed(Text);
    const size_t Blank = Text.find(' ');
    if (Blank == std::string_view::npos) {
        Result.Error = VariantError::Malformed;
        return Result;
    }
    const auto Size = ParseBoardSize(Text.substr(0, Blank));
    const auto Piece = ParsePiece(Trimmed(Text.substr(Blank + 1)));
    // A malformed part decides over one out of range.
    if (Size.Error == VariantError::Malformed || Piece.Error == VariantError::Malformed)
        Result.Error = VariantError::Malformed;
    else if (!Size || !Piece)
        Result.Error = VariantError::OutOfRange;
    else if (const auto Made = Variant::Make(Size.Value, Piece.Value))
        Result.Value = *Made;
    else
        Result.Error = VariantError::OutOfRange;
    return Result;
}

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

    bool HaveLine = Lines.Next(Line);
    if (HaveLine && IsVariantLine(Line)) {
        const auto Read = ParseVariantText(Line.substr(VariantLineMark.size()));
        if (Read.Error == VariantError::OutOfRange)
            return Fail(std::move(Parse), GameFileFaultAt::VariantLine,
                        ErrorKind::SubscriptOutOfRange);
        // A malformed one is a move line with an X below -1, refused as it always was.
        if (Read) {
            Parse.TheVariant = Read.Value;
            HaveLine = Lines.Next(Line);
        }
    }
    const Variant& V = Parse.TheVariant;
    if (HaveLine && IsMarkedLine(Line, RulesLineMark)) {
        const RulesRead Read = ReadRulesLine(Line.substr(RulesLineMark.size()), V);
        if (Read.Rules && !Read.Fits)
            return Fail(std::move(Parse), GameFileFaultAt::VariantLine,
                        ErrorKind::SubscriptOutOfRange);
        // A malformed one is a move line with an X below -1, refused as it always was.
        if (Read.Rules) {
            Parse.Rules = *Read.Rules;
            HaveLine = Lines.Next(Line);
        }
    }

    bool Seen[Variant::MaxSide][Variant::MaxSide] = {};
    Parse.Moves.reserve(static_cast<size_t>(V.Squares()));
    while (static_cast<int>(Parse.Moves.size()) < V.Squares()) {
        if (!Parse.Moves.empty()) HaveLine = Lines.Next(Line);
        if (!HaveLine)
            return Fail(std::move(Parse), GameFileFaultAt::MoveLine, ErrorKind::InputPastEndOfFile);
        const int16_t X = ReadHalf(Line.substr(0, 2));
        if (X == -1) break;
        const int16_t Y = ReadHalf(Line.size() > 2 ? Line.substr(Line.size() - 2) : Line);
        if (X < -1 || Y < 0) {
            Parse.Fault = GameFileFault{GameFileFaultKind::Rejected, GameFileFaultAt::MoveLine, {}};
            return Parse;
        }
        if (X >= V.Width() || Y >= V.Height())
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

std::string FormatGameFile(const Variant& TheVariant, int32_t GameTime, bool ScoreLocked,
                           int16_t TotalMoves, const MoveRow* MoveList,
                           const GameFileRules& Rules) {
    std::string Text = std::to_string(GameTime);
    if (ScoreLocked) Text += '-';
    Text += "\r\n";
    if (!TheVariant.IsDefault())
        Text.append(VariantLineMark).append(" ").append(FormatVariant(TheVariant)).append("\r\n");
    if (Rules.Goal != TourGoal::Any || !(Rules.Rules == GameRules{}))
        Text.append(RulesLineMark)
            .append(" ")
            .append(std::to_string(Rules.HintsTaken))
            .append(" ")
            .append(FormatGoalAndRules(Rules.Goal, Rules.Rules))
            .append("\r\n");
    for (int I = 0; I < TheVariant.Squares(); ++I) {
        if (I < TotalMoves)
            Text += std::to_string(MoveList[I].X) + ' ' + std::to_string(MoveList[I].Y);
        else
            Text += "-1 -1";
        Text += "\r\n";
    }
    return Text;
}
