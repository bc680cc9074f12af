// SPDX-License-Identifier: GPL-3.0-or-later
// frmVariant: File > Variant...: the board's width and height and the piece (a named one, or
// leaps typed as "1,2" or "3,0;2,2"), with a small picture of the piece's jumps from a square;
// the goal and the rules (a preset, or the jumps' highlight, undo and hints set one by one).
// It only chooses: the main window starts the new game and keeps the choice.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QWidget>

#include <optional>

#include "game/Configuration.h"
#include "game/Variant.h"
#include "platform/Platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The piece's jumps from the middle of a 9×9 square, drawn in the board's colours, the piece
// on its square as the board shows it while the board shows pictures.
class JumpPreview : public QWidget {
public:
    explicit JumpPreview(Platform& P, QWidget* Parent = nullptr);
    void SetPiece(LeapSet Leaps);
    QSize sizeHint() const override { return {Cells * 16 + 1, Cells * 16 + 1}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    static constexpr int Cells = 2 * LeapSet::MaxLeap + 1;
    Platform* Plat;
    LeapSet Piece;
    // The piece's picture (null without pictures, or without a file), and whose it is.
    QPixmap Picture;
    std::optional<PieceKind> PicturedKind;
};

class frmVariant : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* CaptionText = QT_TRANSLATE_NOOP("Calvetra", "Variant");
    static constexpr const char* BoardCaption = QT_TRANSLATE_NOOP("Calvetra", "Board");
    static constexpr const char* WidthCaption = QT_TRANSLATE_NOOP("Calvetra", "&Width:");
    static constexpr const char* HeightCaption = QT_TRANSLATE_NOOP("Calvetra", "&Height:");
    static constexpr const char* PieceCaption = QT_TRANSLATE_NOOP("Calvetra", "&Piece:");
    //: The custom piece's leaps; the text field takes them as 1,2 or 3,0;2,2.
    static constexpr const char* LeapsCaption = QT_TRANSLATE_NOOP("Calvetra", "&Leaps:");
    static constexpr const char* CustomPiece = QT_TRANSLATE_NOOP("Calvetra", "Custom");
    static constexpr const char* LeapsHelp = QT_TRANSLATE_NOOP(
        "Calvetra", "Each leap a,b (0 <= a <= b <= 4) jumps a squares one way and b the other.");
    static constexpr const char* PreviewName = QT_TRANSLATE_NOOP("Calvetra", "Jumps of the piece");
    //: %1 is the number of squares the piece can jump to from the middle of a large board.
    static constexpr const char* PreviewDescription =
        QT_TRANSLATE_NOOP("Calvetra", "%1 jumps from a square");
    static constexpr const char* BadLeapsText = QT_TRANSLATE_NOOP(
        "Calvetra", "The leaps are not valid.\r\n"
                    "Write them as a,b with 0 <= a <= b <= 4, separated by semicolons,\r\n"
                    "such as 1,2 or 3,0;2,2.");
    static constexpr const char* GoalRulesCaption = QT_TRANSLATE_NOOP("Calvetra", "Goal and Rules");
    static constexpr const char* GoalCaption = QT_TRANSLATE_NOOP("Calvetra", "&Goal:");
    static constexpr const char* RulesCaption = QT_TRANSLATE_NOOP("Calvetra", "&Rules:");
    static constexpr const char* HighlightCaption =
        QT_TRANSLATE_NOOP("Calvetra", "Highlight the &jumps");
    static constexpr const char* UndoCaption = QT_TRANSLATE_NOOP("Calvetra", "Allow &undo");
    static constexpr const char* HintsCaption = QT_TRANSLATE_NOOP("Calvetra", "H&ints:");
    //: The number of hints a game allows: any number.
    static constexpr const char* AnyHintsItem = QT_TRANSLATE_NOOP("Calvetra", "Any");
    //: The number of hints a game allows: none.
    static constexpr const char* NoHintsItem = QT_TRANSLATE_NOOP("Calvetra", "None");
    static constexpr const char* MagicHelp = QT_TRANSLATE_NOOP(
        "Calvetra", "The magic check needs a square board: a finished tour is checked for equal "
                    "sums of the move numbers in every row and column (and both diagonals).");
    static constexpr const char* MagicNotSquareText = QT_TRANSLATE_NOOP(
        "Calvetra", "The magic check needs a square board. Make the width and the height the "
                    "same, or choose another goal.");
    static constexpr const char* OKCaption = QT_TRANSLATE_NOOP("Calvetra", "OK");
    static constexpr const char* CancelCaption = QT_TRANSLATE_NOOP("Calvetra", "Cancel");

    frmVariant(const Configuration& Current, Platform& P, QWidget* Main);
    // The board, piece, goal and rules chosen (after OK).
    Configuration Chosen() const { return Result; }

    QSpinBox* txtWidth = nullptr;
    QSpinBox* txtHeight = nullptr;
    QComboBox* cboPiece = nullptr;
    QLineEdit* txtLeaps = nullptr;
    JumpPreview* picPreview = nullptr;
    QComboBox* cboGoal = nullptr;
    QComboBox* cboRules = nullptr;
    QCheckBox* chkHighlight = nullptr;
    QCheckBox* chkUndo = nullptr;
    QComboBox* cboHints = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // OK: the leaps are checked; a fault is told and the dialog stays open.
    void cmdOK_Click();

private:
    Platform& Plat;
    Configuration Result;
    bool Syncing = false;
    void PieceChosen(int Row);
    void LeapsEdited();
    // The rules the three controls show, and a preset chosen or a control changed.
    GameRules ShownRules() const;
    void ShowRules(GameRules Rules);
    void PresetChosen(int Row);
    void RuleEdited();
};
