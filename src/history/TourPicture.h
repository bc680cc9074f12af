// SPDX-License-Identifier: GPL-3.0-or-later
// TourPicture: a picture of a game to keep and share: the board in its colours with the path and
// the move numbers drawn over it, as SVG or as PNG, written with the safe write. File > Export
// Picture... and the command line's --export-picture make it.
#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Variant.h"
#include "platform/Platform.h"
#include "shared/ErrorCodes.h"
#include "shared/MoveRow.h"
#include "shared/PictureSize.h"
#include "shared/Translation.h"

namespace PictureTexts {
inline constexpr const char* SaveFilter = QT_TRANSLATE_NOOP(
    "Calvetra", "SVG Picture (*.svg)|*.svg|PNG Picture (*.png)|*.png|All Files (*.*)|*.*");
inline constexpr const char* SizeTitle = QT_TRANSLATE_NOOP("Calvetra", "Export Picture");
//: %1 and %2 are the least and the largest size.
inline constexpr const char* SizePrompt =
    QT_TRANSLATE_NOOP("Calvetra", "The picture's size in pixels (%1 to %2):");
inline constexpr const char* SaveFailureSentence =
    QT_TRANSLATE_NOOP("Calvetra", "Your picture was not saved due to the following error:");
inline constexpr const char* NameReason =
    QT_TRANSLATE_NOOP("Calvetra", "a picture's name ends in .svg or .png");
} // namespace PictureTexts

struct TourPictureModel {
    int Width = 8, Height = 8; // files and ranks
    // Each square's colour (red + 256 green + 65536 blue) by X * Height + Y.
    std::vector<int32_t> Fills;
    std::vector<MoveRow> Rows; // the visited squares in move order
    // Every colour a square can show (for the path's ink).
    std::vector<int32_t> SquareColours;
};

// The board of a game as the main window colours it (light, dark, visited and the piece's
// square, already resolved to plain colours), with its visited squares in move order.
TourPictureModel PictureOf(const Variant& V, const std::vector<MoveRow>& Rows, int32_t Light,
                           int32_t Dark, int32_t Visited, int32_t Piece);
// The same with the settings' colours.
TourPictureModel PictureWithSettings(Platform& P, const Variant& V,
                                     const std::vector<MoveRow>& Rows);

// The side of one square for a picture of Size pixels.
int PictureSquareSide(const TourPictureModel& M, int Size);
QImage TourPicturePng(const TourPictureModel& M, int Size);
// The same encoded as a PNG file's bytes ("" when it cannot be encoded).
std::string TourPicturePngBytes(const TourPictureModel& M, int Size);
std::string TourPictureSvg(const TourPictureModel& M, int Size);

enum class PictureFormat { Svg, Png, Unknown };
// By the name's ending, in any letter case.
PictureFormat PictureFormatOf(const std::string& FileName);
// Writes the picture in the format the name asks for; false with the error otherwise.
bool WriteTourPicture(const TourPictureModel& M, int Size, const std::string& FileName,
                      ErrorInfo* Error);

// File > Export Picture...: the file name (an SVG unless it ends in .png), for a PNG its size,
// then the picture; a failure is reported in a "Sorry..." message.
void ExportTourPicture(Platform& P, const TourPictureModel& M);

// The command line's --export-picture: the whole game in GameFile (a file the loader would take
// only in part is refused) drawn into PictureFile, in the settings' colours. False with the file
// that failed and why.
bool ExportGamePicture(Platform& P, const std::string& GameFile, const std::string& PictureFile,
                       int Size, std::string& FailedFile, std::string& Reason);
