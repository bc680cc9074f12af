// SPDX-License-Identifier: GPL-3.0-or-later
// frmPreferences: the Preferences dialog, its appearance pickers and its mini board.
#include "settings/frmPreferences.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "game/StartingSquares.h"
#include "platform/Contrast.h"
#include "platform/FormPlacement.h"
#include "platform/KeyCodes.h"
#include "platform/KeyboardReach.h"
#include "platform/OptionMarks.h"
#include "platform/QtTranslation.h"
#include "platform/SafeWrite.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"
#include "scores/ScoreList.h"
#include "settings/PreviewBoard.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsTable.h"
#include "shared/CommonTexts.h"
#include "shared/ErrorCodes.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"
#include "shared/NumberRead.h"
#include "shared/ProgramFolder.h"
#include "shared/Squares.h"

namespace {

// ---- design sizes in twips: the dialog's inside, and the least size of its controls ----
constexpr int ClientWidth = 8055, ClientHeight = 4785;
constexpr int GridSquare = 255;
constexpr int SwatchSize = 375;
constexpr int ButtonWidth = 1575, ButtonHeight = 375;
constexpr int ProgramButtonWidth = 2055, ProgramButtonHeight = 375;
constexpr int CloseWidth = 1215, CloseHeight = 405;
// The frames' inner panels: the gap between the controls of a frame.
constexpr int RowGap = 180;

// ---- texts ----
constexpr const char* PositionFrameCaption = QT_TRANSLATE_NOOP("Calvetra", " Starting Position: ");
constexpr const char* ChessboardFrameCaption = QT_TRANSLATE_NOOP("Calvetra", " Chessboard: ");
constexpr const char* HighlightFrameCaption = QT_TRANSLATE_NOOP("Calvetra", " Highlight: ");
constexpr const char* ProgramFrameCaption = QT_TRANSLATE_NOOP("Calvetra", " Program: ");
constexpr const char* PositionCaptions[3] = {QT_TRANSLATE_NOOP("Calvetra", "&Above Position"),
                                             QT_TRANSLATE_NOOP("Calvetra", "&Chosen Positon"),
                                             QT_TRANSLATE_NOOP("Calvetra", "&Random Positon")};
constexpr const char* HighlightCaptions[3] = {QT_TRANSLATE_NOOP("Calvetra", "&None"),
                                              QT_TRANSLATE_NOOP("Calvetra", "Cursor &Position"),
                                              QT_TRANSLATE_NOOP("Calvetra", "Valid &Moves Only")};
constexpr const char* UseImagesCaption = QT_TRANSLATE_NOOP("Calvetra", "Use &Images");
constexpr const char* DefaultConfigurationCaption =
    QT_TRANSLATE_NOOP("Calvetra", "Defa&ult Configuration");
constexpr const char* ClearScoresCaption = QT_TRANSLATE_NOOP("Calvetra", "Clear &Score Lists");
constexpr const char* OKCaption = QT_TRANSLATE_NOOP("Calvetra", "OK");
constexpr const char* CancelCaption = QT_TRANSLATE_NOOP("Calvetra", "Cancel");
constexpr const char* SystemColorsCaption = QT_TRANSLATE_NOOP("Calvetra", "System Colors");
constexpr const char* ImageOptionsCaption = QT_TRANSLATE_NOOP("Calvetra", "Image Options");
constexpr const char* FrameWidthEntryCaption = QT_TRANSLATE_NOOP("Calvetra", "Frame &Width...");
constexpr const char* BordersCaption = QT_TRANSLATE_NOOP("Calvetra", "&Borders");
constexpr const char* MiniBoardName = QT_TRANSLATE_NOOP("Calvetra", "Starting square board");
constexpr const char* MenuCancelCaption = QT_TRANSLATE_NOOP("Calvetra", "&Cancel");
constexpr const char* StretchCaption = QT_TRANSLATE_NOOP("Calvetra", "&Stretch Images");
constexpr const char* CentreCaption = QT_TRANSLATE_NOOP("Calvetra", "C&enter Images");
constexpr const char* FrameWidthPromptFirst =
    QT_TRANSLATE_NOOP("Calvetra", "Enter the frame width (in pixels).");
//: Followed by a blank, the largest width and a full stop.
constexpr const char* FrameWidthPromptRange =
    QT_TRANSLATE_NOOP("Calvetra", "Valid numbers are between 0 and");
//: Followed by a blank, the default width and a full stop.
constexpr const char* FrameWidthPromptDefault =
    QT_TRANSLATE_NOOP("Calvetra", "The default value is");
// clang-format off
// A colour button as a screen reader speaks it: "%1: %2", the caption and the colour, which is
// a system colour's name or its three parts.
constexpr const char* ButtonColourSpoken = QT_TRANSLATE_NOOP("Calvetra", "%1: %2");
constexpr const char* ColourPartsSpoken = QT_TRANSLATE_NOOP("Calvetra", "red %1, green %2, blue %3");
constexpr const char* SystemColorNames[25] = {
    QT_TRANSLATE_NOOP("Calvetra", "Scroll Bar"), QT_TRANSLATE_NOOP("Calvetra", "Desktop"), QT_TRANSLATE_NOOP("Calvetra", "Active Window Title Bar"), QT_TRANSLATE_NOOP("Calvetra", "Inactive Window Title Bar "),
    QT_TRANSLATE_NOOP("Calvetra", "Menu Bar "), QT_TRANSLATE_NOOP("Calvetra", "Window Background"), QT_TRANSLATE_NOOP("Calvetra", "Window Frame "), QT_TRANSLATE_NOOP("Calvetra", "Menu Text "), QT_TRANSLATE_NOOP("Calvetra", "Window Text "),
    QT_TRANSLATE_NOOP("Calvetra", "Title Bar Text "), QT_TRANSLATE_NOOP("Calvetra", "Active Window Border "), QT_TRANSLATE_NOOP("Calvetra", "Inactive Window Border "),
    QT_TRANSLATE_NOOP("Calvetra", "Application Background "), QT_TRANSLATE_NOOP("Calvetra", "Highlight "), QT_TRANSLATE_NOOP("Calvetra", "Highlight Text "), QT_TRANSLATE_NOOP("Calvetra", "3-D Face "), QT_TRANSLATE_NOOP("Calvetra", "3-D Shadow "),
    QT_TRANSLATE_NOOP("Calvetra", "Disabled Text "), QT_TRANSLATE_NOOP("Calvetra", "Button Text "), QT_TRANSLATE_NOOP("Calvetra", "Inactive Window Title Bar Text "), QT_TRANSLATE_NOOP("Calvetra", "3-D Highlight "),
    QT_TRANSLATE_NOOP("Calvetra", "3-D Dark Shadow "), QT_TRANSLATE_NOOP("Calvetra", "3-D Light Shadow"), QT_TRANSLATE_NOOP("Calvetra", "ToolTip Text "), QT_TRANSLATE_NOOP("Calvetra", "ToolTip Background ")};
// clang-format on
constexpr int SystemColorCount = 25;
constexpr int LargestFrameWidth = 1500, DefaultFrameWidth = 240;
constexpr int RightMouseButton = 2;

// The family of appearance buttons: what each works on.
struct AppearanceEntry {
    int32_t GlobalsModule::*Colour;
    std::string GlobalsModule::*Picture;
    const char* ColourCaption;
    const char* PictureCaption;
    bool RecolourPreview; // the mini board shows this colour
};
// clang-format off
const AppearanceEntry Appearance[AppearanceButtons] = {
    {&GlobalsModule::LightColor, &GlobalsModule::LightImage, QT_TRANSLATE_NOOP("Calvetra", "&Light Color..."), QT_TRANSLATE_NOOP("Calvetra", "&Light Image..."), true},
    {&GlobalsModule::DarkColor, &GlobalsModule::DarkImage, QT_TRANSLATE_NOOP("Calvetra", "&Dark Color..."), QT_TRANSLATE_NOOP("Calvetra", "&Dark Image..."), true},
    {&GlobalsModule::VisitedColor, &GlobalsModule::VisitedImage, QT_TRANSLATE_NOOP("Calvetra", "&Visited Color..."), QT_TRANSLATE_NOOP("Calvetra", "&Visited Image..."), false},
    {&GlobalsModule::KnightColor, &GlobalsModule::KnightImage, QT_TRANSLATE_NOOP("Calvetra", "&Knight Color..."), QT_TRANSLATE_NOOP("Calvetra", "&Knight Image..."), true},
    {&GlobalsModule::HighlightColor, &GlobalsModule::HighlightImage, QT_TRANSLATE_NOOP("Calvetra", "&Highlight Color..."), QT_TRANSLATE_NOOP("Calvetra", "&Highlight Image..."), false},
    {&GlobalsModule::ChessboardBackgroundColor, &GlobalsModule::ChessboardBackgroundImage, QT_TRANSLATE_NOOP("Calvetra", "&Frame Color..."), QT_TRANSLATE_NOOP("Calvetra", "&Frame Image..."), true},
};
// clang-format on

int ShiftState(Qt::KeyboardModifiers Modifiers) {
    return (Modifiers & Qt::ShiftModifier ? 1 : 0) | (Modifiers & Qt::ControlModifier ? 2 : 0) |
           (Modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

frmPreferences::frmPreferences(GameState& G, MainWindowLink& MainLink, QWidget* Main)
    : QDialog(Main), Game(G), Link(MainLink), MainWindow(Main) {
    SetDialogFrame(this);
    setWindowTitle(Tr(CaptionText));
    BuildControls();
    BuildMenus();
    PopupMenu = [this](QMenu* Menu, QPoint At) { Menu->exec(mapToGlobal(At)); };
    Form_Load();
}

frmPreferences::~frmPreferences() = default;

int frmPreferences::TwipsX(int Twips) const {
    return TwipsToPixels(Twips, Game.Plat().TwipsPerPixelX());
}
int frmPreferences::TwipsY(int Twips) const {
    return TwipsToPixels(Twips, Game.Plat().TwipsPerPixelY());
}

// ============================================================================ building

void frmPreferences::BuildControls() {
    // A frame with its caption and the inner panel that carries its controls.
    auto MakeFrame = [this](const char* Caption, QWidget*& Panel) {
        auto* Frame = new QGroupBox(Tr(Caption), this);
        Panel = new QWidget(Frame);
        auto* Holder = new QVBoxLayout(Frame);
        Holder->addWidget(Panel);
        return Frame;
    };
    auto AtLeast = [this](QWidget* W, int Width, int Height) {
        W->setMinimumSize(TwipsX(Width), TwipsY(Height));
    };
    QWidget* fraxpProgram = nullptr;
    fraPosition = MakeFrame(PositionFrameCaption, fraxpPosition);
    fraChessboard = MakeFrame(ChessboardFrameCaption, fraxpChessboard);
    fraHighlight = MakeFrame(HighlightFrameCaption, fraxpHighlight);
    fraProgram = MakeFrame(ProgramFrameCaption, fraxpProgram);
    const int Gap = TwipsY(RowGap);

    Platform& P = Game.Plat();
    // The mini board is the game's board, in the room of 8×8 squares (a larger board has smaller
    // squares): square 0 is part of the design; the others are created by Form_Load.
    const Variant& Board = Game.GameVariant();
    BoardColumns = Board.Width();
    BoardRows = Board.Height();
    const int Side = GridSquare * 8 / std::max({8, BoardColumns, BoardRows});
    picBoard = new MiniBoard(fraxpPosition);
    picBoard->setAccessibleName(Tr(MiniBoardName));
    picBoard->setFixedSize(BoardColumns * TwipsX(Side), BoardRows * TwipsY(Side));
    BoardLayout = new QGridLayout(picBoard);
    BoardLayout->setContentsMargins(0, 0, 0, 0);
    BoardLayout->setSpacing(0);
    pctGrid[0] = new MiniSquare(0, P, picBoard);
    pctGrid[0]->setFixedSize(TwipsX(Side), TwipsY(Side));
    pctGrid[0]->setFocusPolicy(Qt::StrongFocus);
    pctGrid[0]->setAccessibleName(QString::fromStdString(Board.SquareName(0)));
    BoardLayout->addWidget(pctGrid[0], 0, 0);
    auto* PositionColumn = new QVBoxLayout(fraxpPosition);
    PositionColumn->setContentsMargins(0, 0, 0, 0);
    PositionColumn->addWidget(picBoard, 0, Qt::AlignLeft);
    PositionColumn->addStretch(1);
    for (int I = 0; I < 3; ++I) {
        optPosition[I] = new QRadioButton(Tr(PositionCaptions[I]), fraxpPosition);
        PositionColumn->addWidget(optPosition[I]);
        optHighlight[I] = new QRadioButton(Tr(HighlightCaptions[I]), fraxpHighlight);
    }

    auto* ChessboardGrid = new QGridLayout(fraxpChessboard);
    ChessboardGrid->setContentsMargins(0, 0, 0, 0);
    ChessboardGrid->setVerticalSpacing(Gap);
    auto* HighlightGrid = new QGridLayout(fraxpHighlight);
    HighlightGrid->setContentsMargins(0, 0, 0, 0);
    for (int I = 0; I < 3; ++I) HighlightGrid->addWidget(optHighlight[I], I, 0, 1, 2);
    HighlightGrid->setRowMinimumHeight(3, Gap);
    HighlightGrid->setRowStretch(5, 1);
    for (int B = 0; B < AppearanceButtons; ++B) {
        const bool Highlight = B == ButtonHighlight;
        QWidget* Panel = Highlight ? fraxpHighlight : fraxpChessboard;
        QGridLayout* Grid = Highlight ? HighlightGrid : ChessboardGrid;
        const int Row = Highlight ? 4 : B == ButtonFrame ? 4 : B;
        picAppearance[B] = new SwatchBox(P, Panel);
        picAppearance[B]->setFixedSize(TwipsX(SwatchSize), TwipsY(SwatchSize));
        picAppearance[B]->FillWithImage();
        cmdAppearance[B] = new QPushButton(Tr(Appearance[B].PictureCaption), Panel);
        AtLeast(cmdAppearance[B], ButtonWidth, ButtonHeight);
        // As wide for a colour as for a picture: switching keeps the dialog as it is.
        const int PictureWidth = cmdAppearance[B]->sizeHint().width();
        cmdAppearance[B]->setText(Tr(Appearance[B].ColourCaption));
        cmdAppearance[B]->setMinimumWidth(
            std::max({TwipsX(ButtonWidth), PictureWidth, cmdAppearance[B]->sizeHint().width()}));
        Grid->addWidget(picAppearance[B], Row, 0);
        Grid->addWidget(cmdAppearance[B], Row, 1);
        cmdAppearance[B]->installEventFilter(this);
        connect(cmdAppearance[B], &QPushButton::clicked, this,
                [this, B] { cmdAppearance_Click(B); });
    }
    auto* Separator = new QFrame(fraxpChessboard);
    Separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    ChessboardGrid->addWidget(Separator, 5, 0, 1, 2);
    chkUseImages = new QCheckBox(Tr(UseImagesCaption), fraxpChessboard);
    ChessboardGrid->addWidget(chkUseImages, 6, 0, 1, 2);
    ChessboardGrid->setRowStretch(7, 1);
    connect(chkUseImages, &QCheckBox::clicked, this, [this] { chkUseImages_Click(); });

    cmdDefaultConfiguration = new QPushButton(Tr(DefaultConfigurationCaption), fraxpProgram);
    cmdClearScores = new QPushButton(Tr(ClearScoresCaption), fraxpProgram);
    auto* ProgramColumn = new QVBoxLayout(fraxpProgram);
    ProgramColumn->setContentsMargins(0, 0, 0, 0);
    ProgramColumn->setSpacing(Gap);
    for (QPushButton* Button : {cmdDefaultConfiguration, cmdClearScores}) {
        AtLeast(Button, ProgramButtonWidth, ProgramButtonHeight);
        ProgramColumn->addWidget(Button);
    }
    ProgramColumn->addStretch(1);
    connect(cmdDefaultConfiguration, &QPushButton::clicked, this,
            [this] { cmdDefaultConfiguration_Click(); });
    connect(cmdClearScores, &QPushButton::clicked, this, [this] { cmdClearScores_Click(); });

    cmdOK = new QPushButton(Tr(OKCaption), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(Tr(CancelCaption), this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Three columns of frames (Highlight over Program in the third), OK and Cancel centred below.
    auto* RightColumn = new QVBoxLayout;
    RightColumn->addWidget(fraHighlight, 1);
    RightColumn->addWidget(fraProgram);
    auto* Frames = new QHBoxLayout;
    Frames->addWidget(fraPosition);
    Frames->addWidget(fraChessboard);
    Frames->addLayout(RightColumn);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    for (QPushButton* Button : {cmdOK, cmdCancel}) {
        AtLeast(Button, CloseWidth, CloseHeight);
        Buttons->addWidget(Button);
    }
    OneWidth({cmdOK, cmdCancel}, TwipsX(CloseWidth));
    Buttons->addStretch(1);
    auto* Contents = new QVBoxLayout;
    Contents->addLayout(Frames, 1);
    Contents->addLayout(Buttons);
    DesignGrid(this, QSize(TwipsX(ClientWidth), TwipsY(ClientHeight)))->addLayout(Contents, 0, 0);
    KeepTitleWhole(this);
    ShowOptionMarks(this);

    // Tab reads the window as it is laid out: each column top to bottom, then OK and Cancel.
    TabChain({pctGrid[0], optPosition[0], optPosition[1], optPosition[2],
              cmdAppearance[ButtonLight], cmdAppearance[ButtonDark], cmdAppearance[ButtonVisited],
              cmdAppearance[ButtonKnight], cmdAppearance[ButtonFrame], chkUseImages,
              optHighlight[0], optHighlight[1], optHighlight[2], cmdAppearance[ButtonHighlight],
              cmdDefaultConfiguration, cmdClearScores, cmdOK, cmdCancel});
    TabEntersCheckedOptions(this);
}

void frmPreferences::BuildMenus() {
    // Both menus end with the frame-width and borders commands; the frame-width pair shows
    // only while the menu is open for the frame button.
    auto AddTail = [this](QMenu* Menu, std::map<int, QAction*>& Entries, auto Handler) {
        Entries[EntryFrameSeparator] = Menu->addSeparator();
        Entries[EntryFrameWidth] = Menu->addAction(Tr(FrameWidthEntryCaption));
        Entries[50] = Menu->addSeparator();
        Entries[EntryBorders] = Menu->addAction(Tr(BordersCaption));
        Entries[EntryBorders]->setCheckable(true);
        Entries[100] = Menu->addSeparator();
        Entries[101] = Menu->addAction(Tr(MenuCancelCaption));
        Entries[EntryFrameSeparator]->setVisible(false);
        Entries[EntryFrameWidth]->setVisible(false);
        for (auto& [Index, Action] : Entries) {
            const int I = Index;
            connect(Action, &QAction::triggered, this, [this, Handler, I] { (this->*Handler)(I); });
        }
    };
    mnuSystemColors = new QMenu(Tr(SystemColorsCaption), this);
    for (int I = 0; I < SystemColorCount; ++I)
        mnuSystemColorsEntry[I] = mnuSystemColors->addAction(Tr(SystemColorNames[I]));
    AddTail(mnuSystemColors, mnuSystemColorsEntry, &frmPreferences::mnuSystemColorsEntry_Click);

    mnuImageOptions = new QMenu(Tr(ImageOptionsCaption), this);
    mnuImageOptionsEntry[EntryStretch] = mnuImageOptions->addAction(Tr(StretchCaption));
    mnuImageOptionsEntry[EntryCentre] = mnuImageOptions->addAction(Tr(CentreCaption));
    mnuImageOptionsEntry[EntryStretch]->setCheckable(true);
    mnuImageOptionsEntry[EntryCentre]->setCheckable(true);
    AddTail(mnuImageOptions, mnuImageOptionsEntry, &frmPreferences::mnuImageOptionsEntry_Click);
}

void frmPreferences::CreateMiniBoard() {
    Platform& P = Game.Plat();
    const QSize First = pctGrid[0]->size();
    const Variant& Board = Game.GameVariant();
    for (int Y = 0; Y < BoardRows; ++Y) {
        for (int X = 0; X < BoardColumns; ++X) {
            if (X == 0 && Y == 0) continue;
            const int Index = MiniIndex(X, Y);
            // Already there from an earlier load: the rest of the row stays as it is.
            if (pctGrid[Index]) break;
            auto* Square = new MiniSquare(Index, P, picBoard);
            Square->setFixedSize(First);
            Square->setAccessibleName(QString::fromStdString(Board.SquareName(X, Y)));
            BoardLayout->addWidget(Square, Y, X);
            Square->show();
            pctGrid[Index] = Square;
        }
    }
    // The squares follow each other in the focus chain, square 0 first, right after which Tab
    // goes on to the options; only the marked square is a Tab stop (GiveTabStop).
    for (int Index = 1; Index < MiniSquares(); ++Index)
        setTabOrder(pctGrid[Index - 1], pctGrid[Index]);
    for (MiniSquare* Square : MiniBoardSquares()) {
        Square->OnClick = [this](int Index) { pctGrid_Click(Index); };
        Square->OnKeyUp = [this](int KeyCode, int Shift) { pctGrid_KeyUp(KeyCode, Shift); };
    }
}

// ============================================================================ the dialog

void frmPreferences::Form_Load() {
    SizeToLayout(this);
    if (MainWindow) CenterFormOverGame(this, MainWindow, Game.Plat());
    CreateMiniBoard();
    for (int B = 0; B < AppearanceButtons; ++B)
        if (B != ButtonHighlight) picAppearance[B]->SetBackColor(Globals.*Appearance[B].Colour);

    chkUseImages->setChecked(Globals.UseImages);
    SetButtonCaptions();
    LoadAndShowImages(Globals.UseImages);

    if (Globals.StartingPosition >= 0 && Globals.StartingPosition < 3)
        optPosition[Globals.StartingPosition]->setChecked(true);

    if (BoardColumns == 8 && BoardRows == 8) {
        // A preset square off the board marks no square (and OK keeps the stored one).
        SetupLittleChessboard(OnBoard(Globals.StartingX, Globals.StartingY)
                                  ? SquareIndex(Globals.StartingX, Globals.StartingY)
                                  : -1);
        SelectedX = Globals.StartingX;
        SelectedY = Globals.StartingY;
    } else {
        // Another board marks its own kept square, else the square the game starts on: the
        // 8×8 preset brought onto the board. OK keeps a square for the board only once the
        // player has picked one.
        int Marked = -1;
        if (const auto Kept = KeptStartingSquare(Globals.StartingSquares, BoardColumns, BoardRows))
            Marked = MiniIndex(Kept->X, Kept->Y);
        else if (Globals.StartingX >= 0 && Globals.StartingY >= 0)
            Marked = MiniIndex(std::min<int>(Globals.StartingX, BoardColumns - 1),
                               std::min<int>(Globals.StartingY, BoardRows - 1));
        SetupLittleChessboard(Marked);
    }
    PickedSquare = false;

    picAppearance[ButtonHighlight]->SetBackColor(Globals.HighlightColor);
    SpeakButtonColours();
    if (Globals.HighlightingMethod >= 0 && Globals.HighlightingMethod < 3)
        optHighlight[Globals.HighlightingMethod]->setChecked(true);

    SetPositioningChecks();
    SetBordersChecks();
}

void frmPreferences::cmdOK_Click() {
    for (int16_t I = 0; I < 3; ++I) {
        if (optPosition[I]->isChecked()) {
            Globals.StartingPosition = I;
            break;
        }
    }
    // The 8×8 board's square is the preset of Starting X and Y; another board's is its own.
    bool KeepsBoardSquare = false;
    for (const MiniSquare* Square : MiniBoardSquares()) {
        if (Square->Tag != SelectedTag) continue;
        const int X = Square->Index() / BoardRows, Y = Square->Index() % BoardRows;
        if (BoardColumns == 8 && BoardRows == 8) {
            Globals.StartingX = static_cast<int16_t>(X);
            Globals.StartingY = static_cast<int16_t>(Y);
        } else if (PickedSquare) {
            const std::string Kept =
                KeepStartingSquare(Globals.StartingSquares, BoardColumns, BoardRows, {X, Y});
            KeepsBoardSquare = Kept != Globals.StartingSquares;
            Globals.StartingSquares = Kept;
        }
        break;
    }
    Globals.UseImages = chkUseImages->isChecked();
    for (int16_t I = 0; I < 3; ++I) {
        if (optHighlight[I]->isChecked()) {
            Globals.HighlightingMethod = I;
            break;
        }
    }
    ErrorInfo Error;
    const bool Written =
        (!KeepsBoardSquare || WriteSingleSetting(IniFile, Globals.IniFilePathName,
                                                 SettingId::StartingSquares, &Error)) &&
        WritePreferencesSettings(IniFile, Globals.IniFilePathName, &Error);
    if (!Written)
        Game.Plat().MsgBox(
            FileFailureText(CommonTexts::SettingsNotSavedSentence, Globals.IniFilePathName, Error),
            Translated(SorryTitle), MsgButtons::OK, MsgIcon::Exclamation);

    Link.ApplyAppearance();
    accept();
}

void frmPreferences::cmdCancel_Click() { reject(); }

void frmPreferences::done(int Result) {
    // Form_Unload: whatever closed the dialog, the file is the truth again.
    if (!Unloaded) {
        Unloaded = true;
        Link.LoadGameSetup();
    }
    QDialog::done(Result);
}

void frmPreferences::cmdDefaultConfiguration_Click() {
    if (Game.Plat().MsgBox(Translated(DefaultConfigurationQuestion), QuestionTitle,
                           MsgButtons::YesNo, MsgIcon::Question, true) != MsgResult::Yes)
        return;
    // With no file there is nothing to delete; the defaults load all the same. A settings file
    // that is a link loses the file it names, as a save writes through to it; the link stays.
    RemoveFileThroughLinks(Globals.IniFilePathName);
    Link.ApplyAppearance();
    Form_Load();
}

void frmPreferences::cmdClearScores_Click() {
    const FileLocations Kept = CurrentFileLocations();
    // With lists of other configurations the question says that they go too.
    clsIniFile ScoreIniFile;
    const bool Others = !ConfigurationsWithScores(ScoreIniFile, Kept.ScoreFolder).empty();
    if (Game.Plat().MsgBox(Translated(Others ? ClearAllScoresQuestion : ClearScoresQuestion),
                           QuestionTitle, MsgButtons::YesNo, MsgIcon::Question,
                           true) != MsgResult::Yes)
        return;
    QDir::setCurrent(QString::fromStdString(Kept.DataFolder));
    // Through links, as saving does: the shared lists are cleared and the links kept.
    ClearAllScoreLists(Kept.ScoreFolder);
}

// ============================================================================ pickers

void frmPreferences::SetButtonCaptions() {
    const bool Pictures = chkUseImages->isChecked();
    for (int B = 0; B < AppearanceButtons; ++B) {
        cmdAppearance[B]->setText(
            Tr(Pictures ? Appearance[B].PictureCaption : Appearance[B].ColourCaption));
        // A swatch is spoken as what it shows: "Light Color", "Light Image".
        const QString Spoken = SpokenCaption(cmdAppearance[B]->text());
        picAppearance[B]->setAccessibleName(Spoken);
        picAppearance[B]->Image->setAccessibleName(Spoken);
    }
    SpeakButtonColours();
}

void frmPreferences::SpeakButtonColours() {
    const bool Pictures = chkUseImages->isChecked();
    for (int B = 0; B < AppearanceButtons; ++B) {
        QString Name;
        if (!Pictures) {
            const int32_t Colour = picAppearance[B]->BackColor();
            const uint32_t Bits = static_cast<uint32_t>(Colour);
            QString Said;
            if ((Bits & 0x80000000u) && (Bits & 0x7FFFFFFFu) < 25)
                Said = Tr(SystemColorNames[Bits & 0x7FFFFFFFu]).trimmed();
            else
                Said = Tr(ColourPartsSpoken)
                           .arg(Bits & 0xFF)
                           .arg((Bits >> 8) & 0xFF)
                           .arg((Bits >> 16) & 0xFF);
            Name = Tr(ButtonColourSpoken).arg(SpokenCaption(cmdAppearance[B]->text()), Said);
        }
        // In picture mode the caption speaks for itself.
        if (cmdAppearance[B]->accessibleName() != Name) cmdAppearance[B]->setAccessibleName(Name);
    }
}

void frmPreferences::chkUseImages_Click() {
    SetButtonCaptions();
    LoadAndShowImages(chkUseImages->isChecked());
}

int32_t frmPreferences::GetColors(int32_t StartingColor) {
    int32_t Colour = StartingColor;
    if (!Game.Plat().ShowColor(Colour)) return -1;
    return Colour;
}

std::string frmPreferences::GetImages() {
    FileDialogRequest Request;
    Request.InitialDir = Globals.PreferencesPreviousDirectory;
    Request.FileName = "";
    Request.Filter = ImageFilter;
    Request.Flags = FileFlags::Open;
    const std::string Chosen = Game.Plat().ShowOpen(Request);
    if (!Chosen.empty()) Globals.PreferencesPreviousDirectory = FolderOf(Chosen);
    return Chosen;
}

void frmPreferences::cmdAppearance_Click(int Button) {
    if (Button < 0 || Button >= AppearanceButtons) return;
    const AppearanceEntry& Entry = Appearance[Button];
    SwatchBox* Swatch = picAppearance[Button];
    if (!chkUseImages->isChecked()) {
        const int32_t Chosen = GetColors(Globals.*Entry.Colour);
        if (Chosen != -1) {
            Globals.*Entry.Colour = Chosen;
            Swatch->SetBackColor(Chosen);
            SpeakButtonColours();
        }
        if (Entry.RecolourPreview) ReColorChessboard();
        return;
    }
    const std::string Chosen = GetImages();
    if (Chosen.empty()) return;
    Globals.*Entry.Picture = Chosen;
    if (Swatch->LoadImage(Chosen))
        PositionImages();
    else
        Globals.*Entry.Picture = "";
}

void frmPreferences::cmdAppearance_MouseUp(int Button, int MouseButton) {
    if (MouseButton != RightMouseButton || Button < 0 || Button >= AppearanceButtons) return;
    MenuTarget = static_cast<int16_t>(Button);
    const bool Pictures = chkUseImages->isChecked();
    QMenu* Menu = Pictures ? mnuImageOptions : mnuSystemColors;
    auto& Entries = Pictures ? mnuImageOptionsEntry : mnuSystemColorsEntry;
    const bool Frame = Button == ButtonFrame;
    if (Frame) {
        Entries[EntryFrameSeparator]->setVisible(true);
        Entries[EntryFrameWidth]->setVisible(true);
    }
    // Just below the button, its left edges aligned.
    const QPushButton* Target = cmdAppearance[Button];
    const QPoint At = Target->mapTo(this, QPoint(0, Target->height()));
    PopupMenu(Menu, At);
    if (Frame) {
        Entries[EntryFrameSeparator]->setVisible(false);
        Entries[EntryFrameWidth]->setVisible(false);
    }
}

void frmPreferences::cmdAppearance_KeyUp(int Button, int KeyCode, int Shift) {
    const bool ShiftPlus = KeyCode == VirtualKey::OemPlus && Shift == 1;
    if (ShiftPlus || KeyCode == VirtualKey::Add || KeyCode == VirtualKey::Apps)
        cmdAppearance_MouseUp(Button, RightMouseButton);
}

bool frmPreferences::eventFilter(QObject* Watched, QEvent* Event) {
    for (int B = 0; B < AppearanceButtons; ++B) {
        if (Watched != cmdAppearance[B]) continue;
        if (Event->type() == QEvent::MouseButtonRelease) {
            const auto* Mouse = static_cast<QMouseEvent*>(Event);
            if (Mouse->button() == Qt::RightButton) {
                cmdAppearance_MouseUp(B, RightMouseButton);
                return true;
            }
        } else if (Event->type() == QEvent::KeyRelease) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            if (!Key->isAutoRepeat())
                cmdAppearance_KeyUp(B, PickerKeyCode(Key->key(), Key->modifiers().toInt()),
                                    ShiftState(Key->modifiers()));
        }
        break;
    }
    return QDialog::eventFilter(Watched, Event);
}

void frmPreferences::mnuSystemColorsEntry_Click(int Index) {
    if (Index >= 0 && Index < SystemColorCount) {
        if (MenuTarget < 0 || MenuTarget >= AppearanceButtons) return;
        const int32_t Colour = SystemColorValue(Index);
        Globals.*Appearance[MenuTarget].Colour = Colour;
        picAppearance[MenuTarget]->SetBackColor(Colour);
        SpeakButtonColours();
    } else if (Index == EntryFrameWidth || Index == EntryBorders) {
        mnuImageOptionsEntry_Click(Index);
    }
}

void frmPreferences::mnuImageOptionsEntry_Click(int Index) {
    switch (Index) {
    case EntryStretch:
    case EntryCentre:
        Globals.ImagePositioning = static_cast<int16_t>(Index);
        SetPositioningChecks();
        PositionImages();
        break;
    case EntryFrameWidth: FrameWidthInput(); break;
    case EntryBorders:
        Globals.UseBorders = !Globals.UseBorders;
        SetBordersChecks();
        break;
    default: break;
    }
}

void frmPreferences::SetPositioningChecks() {
    const bool Centred = Globals.ImagePositioning == 1;
    mnuImageOptionsEntry[EntryCentre]->setChecked(Centred);
    mnuImageOptionsEntry[EntryStretch]->setChecked(!Centred);
}

void frmPreferences::SetBordersChecks() {
    mnuSystemColorsEntry[EntryBorders]->setChecked(Globals.UseBorders);
    mnuImageOptionsEntry[EntryBorders]->setChecked(Globals.UseBorders);
}

void frmPreferences::FrameWidthInput() {
    // The width is asked in pixels and kept in twips.
    int PerPixel = Game.Plat().TwipsPerPixelY();
    if (PerPixel < 1) PerPixel = 1;
    const std::string Prompt = Translated(FrameWidthPromptFirst) + "\r\n" +
                               Translated(FrameWidthPromptRange) + " " +
                               std::to_string(LargestFrameWidth / PerPixel) + ".\r\n" +
                               Translated(FrameWidthPromptDefault) + " " +
                               std::to_string(DefaultFrameWidth / PerPixel) + ".";
    const std::string Proposed = std::to_string(Globals.CornerDistance / PerPixel);
    for (;;) {
        const std::string Answer =
            Game.Plat().InputBox(Prompt, Translated(FrameWidthTitle), Proposed);
        if (Answer.empty()) return;
        const double Twips = RoundHalfEven(ReadNumber(Answer) * PerPixel);
        if (Twips >= 0 && Twips <= LargestFrameWidth) {
            Globals.CornerDistance = static_cast<int16_t>(Twips);
            return;
        }
    }
}

// ============================================================================ preview

void frmPreferences::ReColorChessboard() {
    // The marked square's colour marks it alone where it stands apart from both of the board's
    // colours; elsewhere it is ringed.
    Platform& P = Game.Plat();
    const int32_t Marked = ResolveColor(P, Globals.KnightColor);
    const bool Apart = ContrastRatio(Marked, ResolveColor(P, Globals.LightColor)) >= MarkContrast &&
                       ContrastRatio(Marked, ResolveColor(P, Globals.DarkColor)) >= MarkContrast;
    for (int X = 0; X < BoardColumns; ++X) {
        for (int Y = 0; Y < BoardRows; ++Y) {
            MiniSquare* Square = pctGrid[MiniIndex(X, Y)];
            if (!Square) continue;
            int32_t Colour = (X + Y) % 2 ? Globals.LightColor : Globals.DarkColor;
            const bool Selected = Square->Tag == SelectedTag;
            if (Selected) Colour = Globals.KnightColor;
            Square->SetBackColor(Colour);
            Square->SetRinged(Selected && !Apart);
        }
    }
}

void frmPreferences::SetupLittleChessboard(int Index) {
    SelectedX = static_cast<int16_t>(Index / BoardRows);
    SelectedY = static_cast<int16_t>(Index % BoardRows);
    // A screen reader tells the marked square as the chosen option, as the eye does by its
    // colour.
    for (MiniSquare* Square : MiniBoardSquares())
        Square->SetTag(Square->Index() == Index ? SelectedTag : "");
    GiveTabStop();
    ReColorChessboard();
}

void frmPreferences::GiveTabStop() {
    // Tab enters the board at its marked square (at the first square while none is marked),
    // and leaves it with the next Tab: the arrow keys move within it.
    bool AnyMarked = false;
    for (const MiniSquare* Square : MiniBoardSquares()) AnyMarked |= Square->Tag == SelectedTag;
    for (MiniSquare* Square : MiniBoardSquares()) {
        const bool Stop = AnyMarked ? Square->Tag == SelectedTag : Square->Index() == 0;
        Square->setFocusPolicy(Stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

std::vector<MiniSquare*> frmPreferences::MiniBoardSquares() const {
    std::vector<MiniSquare*> Squares;
    for (int Index = 0; Index < MiniSquares(); ++Index)
        if (pctGrid[Index]) Squares.push_back(pctGrid[Index]);
    return Squares;
}

void frmPreferences::pctGrid_Click(int Index) {
    PickedSquare = true;
    SetupLittleChessboard(Index);
    optPosition[0]->setChecked(true);
}

void frmPreferences::pctGrid_KeyUp(int KeyCode, int) {
    // With no square marked (a preset square off the board) the keys wait for a click.
    const int LastX = BoardColumns - 1, LastY = BoardRows - 1;
    if (SelectedX < 0 || SelectedX > LastX || SelectedY < 0 || SelectedY > LastY) return;
    int X = SelectedX, Y = SelectedY;
    switch (KeyCode) {
    case VirtualKey::Right:
    case VirtualKey::Numpad6: X += X < LastX; break;
    case VirtualKey::Left:
    case VirtualKey::Numpad4: X -= X >= 1; break;
    case VirtualKey::Down:
    case VirtualKey::Numpad2: Y += Y < LastY; break;
    case VirtualKey::Up:
    case VirtualKey::Numpad8: Y -= Y >= 1; break;
    case VirtualKey::End: X = LastX; break;
    case VirtualKey::Home: X = 0; break;
    case VirtualKey::Next: Y = LastY; break; // Page Down
    case VirtualKey::Prior: Y = 0; break;    // Page Up
    default: return;
    }
    if (X == SelectedX && Y == SelectedY) return;
    const int Index = MiniIndex(X, Y);
    pctGrid_Click(Index);
    // The keyboard focus goes with the mark, so a screen reader speaks the marked square.
    if (pctGrid[Index] && picBoard->isAncestorOf(QApplication::focusWidget()))
        pctGrid[Index]->setFocus(Qt::OtherFocusReason);
}

void frmPreferences::LoadAndShowImages(bool LoadAndShow) {
    if (!LoadAndShow) {
        for (SwatchBox* Swatch : picAppearance) {
            Swatch->ClearImage();
            Swatch->SetImageVisible(false);
        }
        return;
    }
    // Relative picture names are found in the data folder.
    QDir::setCurrent(QString::fromStdString(CurrentFileLocations().DataFolder));
    for (int B = 0; B < AppearanceButtons; ++B)
        picAppearance[B]->LoadImage(Globals.*Appearance[B].Picture);
    for (SwatchBox* Swatch : picAppearance) Swatch->SetImageVisible(true);
    PositionImages();
}

void frmPreferences::PositionImages() {
    if (Globals.ImagePositioning == 0) {
        for (SwatchBox* Swatch : picAppearance) Swatch->FillWithImage();
    } else if (Globals.ImagePositioning == 1) {
        // The frame picture lies behind the whole board on the main window, so it always fills.
        for (int B = 0; B < AppearanceButtons; ++B) {
            if (B == ButtonFrame)
                picAppearance[B]->FillWithImage();
            else
                picAppearance[B]->CentreImage();
        }
    }
}

// ============================================================================ the command

void mnuPrefs_Click(GameState& G, MainWindowLink& Link, QWidget* Main) {
    const ClockPause Pause(G);
    frmPreferences Form(G, Link, Main);
    Form.exec();
}
