// SPDX-License-Identifier: GPL-3.0-or-later
// frmPreferences: the modal Preferences dialog: the board's colours or pictures (six
// appearance buttons with their popup menus), the highlighting, the first square of a game on
// a mini board, and the two reset commands. It edits the settings variables in Globals
// directly; OK stores them, and every close reloads the settings file.
#pragma once

#include "shared/CommonTexts.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/MainWindowLink.h"
#include "settings/clsIniFile.h"

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class MiniBoard;
class MiniSquare;
class SwatchBox;

// The six appearance buttons, numbered as MenuTarget counts them.
enum AppearanceButton : int16_t {
    ButtonLight = 0,
    ButtonDark = 1,
    ButtonVisited = 2,
    ButtonKnight = 3,
    ButtonHighlight = 4,
    ButtonFrame = 5,
    AppearanceButtons = 6
};

class frmPreferences : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* CaptionText = QT_TRANSLATE_NOOP("Calvetra", "Preferences");
    static constexpr const char* QuestionTitle = CommonTexts::ProgramName;
    static constexpr const char* DefaultConfigurationQuestion = QT_TRANSLATE_NOOP(
        "Calvetra", "Are you sure you want to restore the default configuration?");
    static constexpr const char* ClearScoresQuestion =
        QT_TRANSLATE_NOOP("Calvetra", "Are you sure you want to clear the score lists?");
    // The same when other boards, pieces, goals or rules have lists of their own too.
    static constexpr const char* ClearAllScoresQuestion = QT_TRANSLATE_NOOP(
        "Calvetra", "Are you sure you want to clear the score lists of every board, piece, goal "
                    "and rules?");
    static constexpr const char* SelectedTag = "Selected";
    static constexpr const char* ImageFilter = QT_TRANSLATE_NOOP(
        "Calvetra",
        "All Readable Images|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|"
        "Web Images (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|"
        "PNG Images (*.png)|*.png|"
        "Icons (*.ico;*.cur)|*.ico; *.cur|"
        "Windows Images (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|"
        "All Files (*.*)|*.*");
    static constexpr const char* FrameWidthTitle = QT_TRANSLATE_NOOP("Calvetra", "Frame Width");

    // Popup-menu entry numbers shared by both menus.
    static constexpr int EntryFrameSeparator = 25;
    static constexpr int EntryFrameWidth = 26;
    static constexpr int EntryBorders = 51;
    static constexpr int EntryStretch = 0;
    static constexpr int EntryCentre = 1;

    // Loads the dialog from the settings variables, centred over Main (when given).
    frmPreferences(GameState& G, MainWindowLink& Link, QWidget* Main);
    ~frmPreferences() override;

    // ---- the dialog ----
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDefaultConfiguration_Click();
    void cmdClearScores_Click();

    // ---- the appearance buttons and their menus ----
    void chkUseImages_Click();
    void cmdAppearance_Click(int Button);
    // Mouse button codes: 1 left, 2 right, 4 middle.
    void cmdAppearance_MouseUp(int Button, int MouseButton);
    void cmdAppearance_KeyUp(int Button, int KeyCode, int Shift);
    void mnuSystemColorsEntry_Click(int Index);
    void mnuImageOptionsEntry_Click(int Index);
    // The colour chosen starting from StartingColor, or -1 when cancelled.
    int32_t GetColors(int32_t StartingColor);
    // The picture file chosen, or "" when cancelled.
    std::string GetImages();

    // ---- the mini board and the swatches ----
    void ReColorChessboard();
    void SetupLittleChessboard(int Index);
    void LoadAndShowImages(bool LoadAndShow);
    void PositionImages();
    void pctGrid_Click(int Index);
    void pctGrid_KeyUp(int KeyCode, int Shift);

    int16_t MenuTarget = 0;
    int16_t SelectedX = 0;
    int16_t SelectedY = 0;

    // Shows a popup menu at a point of the dialog (pixels). Tests replace it to look at the
    // menu instead of running it.
    std::function<void(QMenu* Menu, QPoint At)> PopupMenu;

    // ---- controls ----
    QGroupBox *fraPosition = nullptr, *fraChessboard = nullptr, *fraHighlight = nullptr,
              *fraProgram = nullptr;
    // By the square index of the game's board (X * rows + Y; X * 8 + Y on 8×8).
    std::array<MiniSquare*, Variant::MaxSquares> pctGrid{};
    std::array<QRadioButton*, 3> optPosition{};
    std::array<QRadioButton*, 3> optHighlight{};
    // Indexed by AppearanceButton.
    std::array<QPushButton*, AppearanceButtons> cmdAppearance{};
    std::array<SwatchBox*, AppearanceButtons> picAppearance{};
    QCheckBox* chkUseImages = nullptr;
    QPushButton *cmdDefaultConfiguration = nullptr, *cmdClearScores = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    QMenu *mnuSystemColors = nullptr, *mnuImageOptions = nullptr;
    std::map<int, QAction*> mnuSystemColorsEntry;
    std::map<int, QAction*> mnuImageOptionsEntry;

    // Every way of closing the dialog ends here: the settings file is reloaded.
    void done(int Result) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    GameState& Game;
    MainWindowLink& Link;
    QWidget* MainWindow;
    clsIniFile IniFile;
    QWidget* fraxpPosition = nullptr;
    QWidget* fraxpChessboard = nullptr;
    QWidget* fraxpHighlight = nullptr;
    // The mini board's squares, on a grid of their own inside the position frame: the game's
    // board, its files and ranks.
    MiniBoard* picBoard = nullptr;
    int BoardColumns = 8, BoardRows = 8;
    int MiniIndex(int X, int Y) const { return X * BoardRows + Y; }
    int MiniSquares() const { return BoardColumns * BoardRows; }
    std::vector<MiniSquare*> MiniBoardSquares() const;
    // The player clicked a square or moved the mark since the dialog loaded.
    bool PickedSquare = false;
    void GiveTabStop();
    QGridLayout* BoardLayout = nullptr;
    bool Unloaded = false;

    void BuildControls();
    void BuildMenus();
    void CreateMiniBoard();
    void SetButtonCaptions();
    // In colour mode each button is spoken with its swatch's colour: "Light Color: red 240,
    // green 217, blue 181", or the system colour's name.
    void SpeakButtonColours();
    void FrameWidthInput();
    void SetBordersChecks();
    void SetPositioningChecks();
    int TwipsX(int Twips) const;
    int TwipsY(int Twips) const;
};

// Edit > Preferences...: the clock stops while the dialog is open and runs again afterwards
// when it was running.
void mnuPrefs_Click(GameState& G, MainWindowLink& Link, QWidget* Main);
