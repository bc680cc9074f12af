// SPDX-License-Identifier: GPL-3.0-or-later
// frmVariant: the board size, the piece, its leaps and the picture of its jumps.
#include "mainwindow/frmVariant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "game/GameState.h"
#include "mainwindow/BoardModel.h"
#include "platform/FormPlacement.h"
#include "platform/PictureFile.h"
#include "platform/QtColour.h"
#include "platform/QtTranslation.h"
#include "platform/WindowFit.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

namespace {

// The leaps as the field shows them, never a preset's name: "1,2", "0,3;2,2". Appended piece by
// piece: "text" + a string inserts in place, which GCC 12 flags at -O3 (-Wrestrict).
QString LeapsText(LeapSet Piece) {
    std::string Text;
    for (const Leap& L : Piece.Leaps()) {
        if (!Text.empty()) Text.append(";");
        Text.append(std::to_string(L.A)).append(",").append(std::to_string(L.B));
    }
    return QString::fromStdString(Text);
}

} // namespace

// ============================================================================ the preview

JumpPreview::JumpPreview(Platform& P, QWidget* Parent) : QWidget(Parent), Plat(&P) {
    setAccessibleName(Tr(frmVariant::PreviewName));
    // With a fixed policy the layout keeps the widget at its sizeHint, 9 * 16 + 1 = 145 pixels a
    // side, whatever room the column has.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Takes the piece to draw, tells a screen reader how many jumps it has and loads its picture if
// the kind changed. The constructor, PieceChosen and LeapsEdited call it, so the preview follows
// both the list and the typed leaps.
void JumpPreview::SetPiece(LeapSet Leaps) {
    Piece = Leaps;
    int Jumps = 0;
    // Counts offsets, not leaps: each sign of DX and DY is a jump of its own, so the single leap
    // 2,2 adds 4. The piece's own square (0, 0) is left out.
    for (int DX = -LeapSet::MaxLeap; DX <= LeapSet::MaxLeap; ++DX)
        for (int DY = -LeapSet::MaxLeap; DY <= LeapSet::MaxLeap; ++DY)
            Jumps += (DX || DY) && Piece.Contains(std::abs(DX), std::abs(DY)) ? 1 : 0;
    setAccessibleDescription(Tr(frmVariant::PreviewDescription).arg(Jumps));
    // The picture the board gives this piece: its own beside the knight's, else the knight's.
    const PieceKind Kind = KindOfLeaps(Piece);
    // PicturedKind is empty at first, so the first call with pictures on loads. Later calls load
    // only for another kind, which keeps typing in the leaps field from reading the file at each
    // key.
    if (Globals.UseImages && PicturedKind != Kind) {
        // Set before the load, so a picture that can't be loaded is not tried again until the kind
        // changes.
        PicturedKind = Kind;
        const std::string& Folder = CurrentFileLocations().DataFolder;
        const double Ratio = devicePixelRatioF();
        Picture =
            LoadPixmapFile(JoinPath(Folder, PiecePictureName(Globals.KnightImage, Kind)), Ratio);
        // If the knight's picture fails too, Picture stays null and paintEvent draws a filled
        // square in the middle instead.
        if (Picture.isNull() && Kind != PieceKind::Knight)
            Picture = LoadPixmapFile(JoinPath(Folder, Globals.KnightImage), Ratio);
    }
    update();
}

// Paints in two passes: first the squares with their colours, the picture and the outlines, then
// the marks on top. The piece stands at X = Y = MaxLeap, so a column or row less MaxLeap is the
// distance jumped.
void JumpPreview::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // Whole pixels per square: 145 / 9 gives 16, so the squares cover 144 pixels and the last
    // pixel on the right and at the bottom stays free.
    const int Cell = std::min(width(), height()) / Cells;
    const QColor Light = ResolvedQColor(*Plat, Globals.LightColor),
                 Dark = ResolvedQColor(*Plat, Globals.DarkColor),
                 Target = ResolvedQColor(*Plat, Globals.HighlightColor),
                 Own = ResolvedQColor(*Plat, Globals.KnightColor);
    for (int X = 0; X < Cells; ++X) {
        for (int Y = 0; Y < Cells; ++Y) {
            const int DX = X - LeapSet::MaxLeap, DY = Y - LeapSet::MaxLeap;
            QColor Fill = (X + Y) % 2 == 0 ? Dark : Light;
            // The middle is tested first, so it takes the piece's own colour whatever the leaps
            // contain.
            if (DX == 0 && DY == 0)
                Fill = Own;
            else if (Piece.Contains(std::abs(DX), std::abs(DY)))
                Fill = Target;
            const QRect Square(X * Cell, Y * Cell, Cell, Cell);
            Painter.fillRect(Square, Fill);
            if (DX == 0 && DY == 0 && !Picture.isNull()) {
                Painter.setRenderHint(QPainter::SmoothPixmapTransform);
                Painter.drawPixmap(Square, Picture);
            }
            Painter.setPen(palette().color(QPalette::WindowText));
            // A one pixel pen draws a rectangle one pixel wider and higher than its size. Taking
            // one off keeps the outline inside its square, where the next square's fill can't
            // cover it.
            Painter.drawRect(Square.adjusted(0, 0, -1, -1));
        }
    }
    // The piece's square and its targets are marked by shape too, not by colour alone.
    const int Mark = std::max(2, Cell / 4);
    // Set only after the first pass, because drawRect also fills with the brush: set earlier, the
    // outlines would cover the colours and the picture. With 16 pixel squares Mark is 4, so a
    // target's dot is 8 pixels across; the pen is still the one of the first pass.
    Painter.setBrush(palette().color(QPalette::WindowText));
    for (int X = 0; X < Cells; ++X) {
        for (int Y = 0; Y < Cells; ++Y) {
            const int DX = X - LeapSet::MaxLeap, DY = Y - LeapSet::MaxLeap;
            const QPoint Centre(X * Cell + Cell / 2, Y * Cell + Cell / 2);
            if (DX == 0 && DY == 0 && Picture.isNull())
                Painter.drawRect(QRect(Centre - QPoint(Mark, Mark), QSize(2 * Mark, 2 * Mark)));
            else if (Piece.Contains(std::abs(DX), std::abs(DY)))
                Painter.drawEllipse(Centre, Mark, Mark);
        }
    }
}

// ============================================================================ the dialog

frmVariant::frmVariant(const Configuration& CurrentConfiguration, Platform& P, QWidget* Main)
    : QDialog(Main), Plat(P), Result(CurrentConfiguration) {
    // Result already holds the configuration passed in, so Chosen() returns that one unchanged
    // until OK replaces it.
    const Variant& Current = CurrentConfiguration.TheVariant;
    SetDialogFrame(this);
    setWindowTitle(Tr(CaptionText));

    const auto Side = [this](int Value) {
        auto* Box = new QSpinBox(this);
        // The range comes before the value: a spin box clamps a value to the range it has at that
        // moment.
        Box->setRange(Variant::MinSide, Variant::MaxSide);
        Box->setValue(Value);
        return Box;
    };
    txtWidth = Side(Current.Width());
    txtHeight = Side(Current.Height());
    auto* lblWidth = new QLabel(Tr(WidthCaption), this);
    auto* lblHeight = new QLabel(Tr(HeightCaption), this);
    lblWidth->setBuddy(txtWidth);
    lblHeight->setBuddy(txtHeight);
    // Each field is spoken by its caption, without the colon; a spin box's text field too.
    const auto Name = [](QWidget* Field, const char* Caption) {
        Field->setAccessibleName(SpokenCaption(Tr(Caption)));
        if (auto* Text = Field->findChild<QLineEdit*>())
            Text->setAccessibleName(SpokenCaption(Tr(Caption)));
    };
    Name(txtWidth, WidthCaption);
    Name(txtHeight, HeightCaption);
    auto* fraBoard = new QGroupBox(Tr(BoardCaption), this);
    auto* BoardGrid = new QGridLayout(fraBoard);
    BoardGrid->addWidget(lblWidth, 0, 0);
    BoardGrid->addWidget(txtWidth, 0, 1);
    BoardGrid->addWidget(lblHeight, 1, 0);
    BoardGrid->addWidget(txtHeight, 1, 1);

    // The rows follow PiecePresets(), with Custom after the last. PieceChosen uses the row as an
    // index into the presets, while the constructor and LeapsEdited set the row from a PieceKind,
    // so the order of that enum and of the presets must stay the same.
    cboPiece = new QComboBox(this);
    for (const PiecePreset& Preset : PiecePresets())
        cboPiece->addItem(QString::fromStdString(PieceDisplayName(Preset.Leaps)));
    cboPiece->addItem(Tr(CustomPiece));
    auto* lblPiece = new QLabel(Tr(PieceCaption), this);
    lblPiece->setBuddy(cboPiece);
    txtLeaps = new QLineEdit(LeapsText(Current.Piece()), this);
    txtLeaps->setToolTip(Tr(LeapsHelp));
    txtLeaps->setAccessibleDescription(Tr(LeapsHelp));
    auto* lblLeaps = new QLabel(Tr(LeapsCaption), this);
    lblLeaps->setBuddy(txtLeaps);
    Name(txtLeaps, LeapsCaption);
    Name(cboPiece, PieceCaption);
    picPreview = new JumpPreview(P, this);
    picPreview->SetPiece(Current.Piece());

    auto* PieceGrid = new QGridLayout;
    PieceGrid->addWidget(lblPiece, 0, 0);
    PieceGrid->addWidget(cboPiece, 0, 1);
    PieceGrid->addWidget(lblLeaps, 1, 0);
    PieceGrid->addWidget(txtLeaps, 1, 1);
    PieceGrid->addWidget(picPreview, 2, 0, 1, 2, Qt::AlignHCenter);

    // The goal and the rules.
    cboGoal = new QComboBox(this);
    // The items must stand in the order of the TourGoal values: the row is set by a cast from the
    // goal here, and cmdOK_Click casts it back.
    for (const TourGoal Goal : {TourGoal::Any, TourGoal::Closed, TourGoal::Magic})
        cboGoal->addItem(QString::fromStdString(GoalDisplayName(Goal)));
    cboGoal->setCurrentIndex(static_cast<int>(CurrentConfiguration.Goal));
    cboGoal->setToolTip(Tr(MagicHelp));
    auto* lblGoal = new QLabel(Tr(GoalCaption), this);
    lblGoal->setBuddy(cboGoal);
    cboRules = new QComboBox(this);
    // Runs one past the last preset on purpose: row RulesPresetCount is the custom entry, which
    // PresetChosen doesn't turn into rules.
    for (int Preset = 0; Preset <= RulesPresetCount; ++Preset)
        cboRules->addItem(
            QString::fromStdString(PresetDisplayName(static_cast<RulesPreset>(Preset))));
    auto* lblRules = new QLabel(Tr(RulesCaption), this);
    lblRules->setBuddy(cboRules);
    chkHighlight = new QCheckBox(Tr(HighlightCaption), this);
    chkUndo = new QCheckBox(Tr(UndoCaption), this);
    cboHints = new QComboBox(this);
    // Row 0 is any number, row 1 none, and from there on the row is the number of hints plus one:
    // 3 hints stand in row 4. ShownRules and ShowRules both count on this.
    cboHints->addItem(Tr(AnyHintsItem));
    cboHints->addItem(Tr(NoHintsItem));
    for (int Hints = 1; Hints <= GameRules::MaxHints; ++Hints)
        cboHints->addItem(QString::number(Hints));
    auto* lblHints = new QLabel(Tr(HintsCaption), this);
    lblHints->setBuddy(cboHints);
    auto* fraGoalRules = new QGroupBox(Tr(GoalRulesCaption), this);
    auto* RulesGrid = new QGridLayout(fraGoalRules);
    RulesGrid->addWidget(lblGoal, 0, 0);
    RulesGrid->addWidget(cboGoal, 0, 1);
    RulesGrid->addWidget(lblRules, 1, 0);
    RulesGrid->addWidget(cboRules, 1, 1);
    RulesGrid->addWidget(chkHighlight, 2, 0, 1, 2);
    RulesGrid->addWidget(chkUndo, 3, 0, 1, 2);
    RulesGrid->addWidget(lblHints, 4, 0);
    RulesGrid->addWidget(cboHints, 4, 1);
    // Fills the controls before their signals are connected, so opening the dialog doesn't count
    // as an edit.
    ShowRules(CurrentConfiguration.Rules);
    connect(cboRules, &QComboBox::currentIndexChanged, this, [this](int R) { PresetChosen(R); });
    connect(chkHighlight, &QCheckBox::toggled, this, [this] { RuleEdited(); });
    connect(chkUndo, &QCheckBox::toggled, this, [this] { RuleEdited(); });
    connect(cboHints, &QComboBox::currentIndexChanged, this, [this] { RuleEdited(); });

    cmdOK = new QPushButton(Tr(OKCaption), this);
    // Enter in a field presses this button, so cmdOK_Click can run while the leaps are still half
    // typed.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(Tr(CancelCaption), this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(cmdOK);
    Buttons->addWidget(cmdCancel);
    OneWidth({cmdOK, cmdCancel}, cmdOK->sizeHint().width());

    // The board and piece on the left, the goal and rules beside them, so that the window stays
    // low enough for small screens.
    auto* VariantColumn = new QVBoxLayout;
    VariantColumn->addWidget(fraBoard);
    VariantColumn->addLayout(PieceGrid);
    auto* RulesColumn = new QVBoxLayout;
    RulesColumn->addWidget(fraGoalRules);
    RulesColumn->addStretch(1);
    auto* Columns = new QHBoxLayout;
    Columns->addLayout(VariantColumn);
    Columns->addLayout(RulesColumn);
    auto* Contents = new QVBoxLayout;
    Contents->addLayout(Columns);
    Contents->addLayout(Buttons);
    DesignGrid(this, QSize(1, 1))->addLayout(Contents, 0, 0);

    // The row is set before PieceChosen is connected. Otherwise opening the dialog on a custom
    // piece would run it and move the focus to the leaps.
    const int Row = static_cast<int>(Current.Kind());
    cboPiece->setCurrentIndex(Row);
    connect(cboPiece, &QComboBox::currentIndexChanged, this, [this](int R) { PieceChosen(R); });
    // textEdited comes only from the user's typing, not from setText, so the text PieceChosen
    // writes doesn't come back through LeapsEdited.
    connect(txtLeaps, &QLineEdit::textEdited, this, [this] { LeapsEdited(); });
    // Each call puts its second field right after its first, so the chain has to be built from
    // front to back. A new field needs its link at its place in the chain.
    setTabOrder(txtWidth, txtHeight);
    setTabOrder(txtHeight, cboPiece);
    setTabOrder(cboPiece, txtLeaps);
    setTabOrder(txtLeaps, cboGoal);
    setTabOrder(cboGoal, cboRules);
    setTabOrder(cboRules, chkHighlight);
    setTabOrder(chkHighlight, chkUndo);
    setTabOrder(chkUndo, cboHints);
    setTabOrder(cboHints, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtWidth->setFocus();
    KeepTitleWhole(this);
    SizeAndCenterOverGame(this, Main, P);
}

void frmVariant::PieceChosen(int Row) {
    // LeapsEdited is moving the list to match the typed text. Going on would rewrite that text
    // under the player's cursor, or select it all so that the next key replaced it.
    if (Syncing) return;
    const std::vector<PiecePreset>& Presets = PiecePresets();
    if (Row < 0 || Row >= static_cast<int>(Presets.size())) {
        // Custom: the leaps are the player's to type, starting from those shown.
        txtLeaps->setFocus();
        txtLeaps->selectAll();
        return;
    }
    // setText doesn't raise textEdited, so the preview has to be told separately.
    txtLeaps->setText(LeapsText(Presets[static_cast<size_t>(Row)].Leaps));
    picPreview->SetPiece(Presets[static_cast<size_t>(Row)].Leaps);
}

// Keeps the preview and the list in step with the leaps while they are typed.
void frmVariant::LeapsEdited() {
    const auto Read = ParsePiece(txtLeaps->text().toStdString());
    // Text that can't be read, as halfway through a leap, leaves the preview and the list at the
    // last piece that could. No message comes here; cmdOK_Click tells the fault.
    if (!Read) return;
    picPreview->SetPiece(Read.Value);
    // setCurrentIndex calls PieceChosen before it returns, so the flag has to be up around the
    // call and down again after it.
    Syncing = true;
    cboPiece->setCurrentIndex(static_cast<int>(KindOfLeaps(Read.Value)));
    Syncing = false;
}

// Reads the rules back from the controls; the inverse of ShowRules. The preset's row isn't read,
// as the three controls alone decide.
GameRules frmVariant::ShownRules() const {
    GameRules Rules;
    Rules.Highlight = chkHighlight->isChecked();
    Rules.Undo = chkUndo->isChecked();
    const int Row = cboHints->currentIndex();
    // Row 1 gives 0 hints and row 4 gives 3. Row 0, or -1 for no selection, gives any number.
    Rules.Hints = Row <= 0 ? GameRules::AnyHints : static_cast<int8_t>(Row - 1);
    return Rules;
}

// Sets all three controls and then the matching preset. Syncing holds RuleEdited and PresetChosen
// back meanwhile, so neither acts on a mix of old and new rules. The flag ends as false rather
// than as it was, so don't call this while Syncing is set.
void frmVariant::ShowRules(GameRules Rules) {
    Syncing = true;
    chkHighlight->setChecked(Rules.Highlight);
    chkUndo->setChecked(Rules.Undo);
    // AnyHints is tested apart because it has no number to count from; 0 hints go to row 1 and 3
    // to row 4.
    cboHints->setCurrentIndex(Rules.Hints == GameRules::AnyHints ? 0 : Rules.Hints + 1);
    cboRules->setCurrentIndex(static_cast<int>(PresetOfRules(Rules)));
    Syncing = false;
}

void frmVariant::PresetChosen(int Row) {
    if (Syncing) return;
    // Custom keeps the rules shown, for the player to change one by one.
    if (Row >= 0 && Row < RulesPresetCount) ShowRules(PresetRules(static_cast<RulesPreset>(Row)));
}

// Looks the preset up anew from all three controls, so changing a rule and then changing it back
// selects the named preset again.
void frmVariant::RuleEdited() {
    if (Syncing) return;
    // The new row must not reach PresetChosen as if the player had picked it.
    Syncing = true;
    cboRules->setCurrentIndex(static_cast<int>(PresetOfRules(ShownRules())));
    Syncing = false;
}

// Checks the leaps first and then the goal, since whether a goal fits depends on the finished
// board. Each fault puts the focus on the field to change and returns with Result untouched.
void frmVariant::cmdOK_Click() {
    // Read afresh from the field, because LeapsEdited keeps no parsed piece and the list may still
    // show the last readable one.
    const auto Read = ParsePiece(txtLeaps->text().toStdString());
    const auto Made =
        Read ? Variant::Make(txtWidth->value(), txtHeight->value(), Read.Value) : std::nullopt;
    // Made is empty when the leaps can't be read and also when Variant::Make refuses the board
    // with this piece; both get the same message.
    if (!Made) {
        Plat.MsgBox(Translated(BadLeapsText), Translated(CaptionText), MsgButtons::OK,
                    MsgIcon::Exclamation);
        txtLeaps->setFocus();
        txtLeaps->selectAll();
        return;
    }
    // A list without a selection gives -1, which counts as row 0, the goal Any.
    const auto Goal = static_cast<TourGoal>(std::max(0, cboGoal->currentIndex()));
    if (!GoalFits(Goal, *Made)) {
        Plat.MsgBox(Translated(MagicNotSquareText), Translated(CaptionText), MsgButtons::OK,
                    MsgIcon::Exclamation);
        cboGoal->setFocus();
        return;
    }
    // The only place that changes Result after the constructor. It comes before accept(), so
    // whoever waits for the dialog finds the new choice in Chosen().
    Result = Configuration{*Made, Goal, ShownRules()};
    accept();
}
