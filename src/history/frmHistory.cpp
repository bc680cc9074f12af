// SPDX-License-Identifier: GPL-3.0-or-later
// frmHistory: the history window's controls, its two modes and the two commands that open it.
#include "history/frmHistory.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "game/MagicTour.h"
#include "history/HistoryLines.h"
#include "history/MoveListExport.h"
#include "history/TourOverlay.h"
#include "history/TourPicture.h"
#include "platform/FormPlacement.h"
#include "platform/QtTranslation.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

namespace {

// The list's size in twips; the buttons sit below it.
constexpr int ListWidthTwips = 2700;
constexpr int ListHeightTwips = 3600;
// What a screen reader calls the list.
constexpr const char* ListName = QT_TRANSLATE_NOOP("Calvetra", "Moves");

} // namespace

frmHistory::frmHistory(GameState& Game, QWidget* Main) : QDialog(Main), G(Game) {
    SetDialogFrame(this);
    BuildControls();
    adjustSize();
    if (Main) CenterFormOverGame(this, Main, G.Plat());
}

frmHistory::~frmHistory() = default;

void frmHistory::BuildControls() {
    setWindowTitle(Tr(HistoryTexts::DesignCaption));
    Platform& P = G.Plat();

    lstMoves = new QListWidget(this);
    lstMoves->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // At least as wide as designed, and as wide as the window when its title or its buttons
    // make it wider.
    lstMoves->setMinimumWidth(TwipsToPixels(ListWidthTwips, P.TwipsPerPixelX()));
    lstMoves->setFixedHeight(TwipsToPixels(ListHeightTwips, P.TwipsPerPixelY()));
    lstMoves->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lstMoves->installEventFilter(this);

    cmdOptionsOrUndo = new QPushButton(Tr(HistoryTexts::OptionsButton), this);
    cmdClose = new QPushButton(Tr(HistoryTexts::CloseButton), this);
    // Both buttons keep the width of the widest caption they can carry.
    int ButtonWidth = 0;
    for (const char* Caption : {HistoryTexts::OptionsButton, HistoryTexts::UndoRedoButton,
                                HistoryTexts::UndoButton, HistoryTexts::RedoButton}) {
        cmdOptionsOrUndo->setText(Tr(Caption));
        ButtonWidth = std::max(ButtonWidth, cmdOptionsOrUndo->sizeHint().width());
    }
    cmdOptionsOrUndo->setText(Tr(HistoryTexts::OptionsButton));
    for (QPushButton* Button : {cmdOptionsOrUndo, cmdClose}) Button->setMinimumWidth(ButtonWidth);
    cmdOptionsOrUndo->setAutoDefault(true);
    cmdOptionsOrUndo->setDefault(true);
    cmdClose->setAutoDefault(false);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(cmdOptionsOrUndo);
    Buttons->addStretch(1);
    Buttons->addWidget(cmdClose);
    auto* Column = new QVBoxLayout(this);
    Column->addWidget(lstMoves);
    Column->addLayout(Buttons);
    Column->setSizeConstraint(QLayout::SetFixedSize);
    // "Command History" is a long title for a narrow window.
    KeepTitleWhole(this);
    lstMoves->setAccessibleName(Tr(ListName));

    mnuEdit = new QMenu(Tr(HistoryTexts::EditMenu), this);
    mnuEditCopy = mnuEdit->addAction(Tr(HistoryTexts::CopyItem));
    mnuEditExport = mnuEdit->addAction(Tr(HistoryTexts::ExportItem));
    mnuEditPrint = mnuEdit->addAction(Tr(HistoryTexts::PrintItem));
    mnuEditPrintPicture = mnuEdit->addAction(Tr(HistoryTexts::PrintPictureItem));
    mnuEditNumberSquare = mnuEdit->addAction(Tr(HistoryTexts::NumberSquareItem));
    mnuSeparator = mnuEdit->addSeparator();
    mnuEditCancel = mnuEdit->addAction(Tr(HistoryTexts::CancelItem));
    connect(mnuEditCopy, &QAction::triggered, this, &frmHistory::mnuEditCopy_Click);
    connect(mnuEditExport, &QAction::triggered, this, &frmHistory::mnuEditExport_Click);
    connect(mnuEditPrint, &QAction::triggered, this, &frmHistory::mnuEditPrint_Click);
    connect(mnuEditPrintPicture, &QAction::triggered, this, &frmHistory::mnuEditPrintPicture_Click);
    connect(mnuEditNumberSquare, &QAction::triggered, this, &frmHistory::mnuEditNumberSquare_Click);
    // mnuEditCancel only closes the menu, which choosing any item does.

    connect(cmdOptionsOrUndo, &QPushButton::clicked, this, &frmHistory::cmdOptionsOrUndo_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmHistory::cmdClose_Click);
    // Whatever the mouse or the keyboard did to the selection, the window's rule decides it.
    connect(lstMoves, &QListWidget::itemSelectionChanged, this, [this] {
        if (!Selecting) lstMoves_Click();
    });
    connect(lstMoves, &QListWidget::currentRowChanged, this, [this] {
        if (!Selecting) lstMoves_Click();
    });
    connect(lstMoves, &QListWidget::clicked, this, [this] { lstMoves_Click(); });
}

void frmHistory::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    if (Event->type() != QEvent::WindowTitleChange || isVisible() || !parentWidget()) return;
    SizeToLayout(this);
    CenterFormOverGame(this, parentWidget(), G.Plat());
}

bool frmHistory::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lstMoves && Event->type() == QEvent::KeyRelease) lstMoves_KeyUp();
    return QDialog::eventFilter(Watched, Event);
}

// ============================================================================ loading

void frmHistory::FillList(const std::vector<std::string>& Lines) {
    const QSignalBlocker Quiet(lstMoves);
    lstMoves->clear();
    for (const std::string& Line : Lines) lstMoves->addItem(QString::fromStdString(Line));
}

void frmHistory::LoadMoveHistory() {
    setWindowTitle(Tr(HistoryTexts::MoveHistoryCaption));
    cmdOptionsOrUndo->setText(Tr(HistoryTexts::OptionsButton));
    cmdOptionsOrUndo->setEnabled(true);
    cmdClose->setText(Tr(HistoryTexts::CloseButton));
    lstMovesTag.clear();
    FillList(MoveHistoryLines(G.GameVariant(), G.MoveList(), G.TotalMoves()));
}

void frmHistory::LoadCommandHistory() {
    setWindowTitle(Tr(HistoryTexts::CommandHistoryCaption));
    lstMovesTag.clear();
    const CommandHistoryList List = CommandHistoryLines(G.GameVariant(), G.MoveList(),
                                                        G.TotalMoves(), G.GameStartingPosition());
    FillList(List.Lines);
    lstMovesTag = QString::number(List.NoChangeIndex);
    // The keyboard starts from "No Change" too.
    Selecting = true;
    lstMoves->selectionModel()->setCurrentIndex(lstMoves->model()->index(List.NoChangeIndex, 0),
                                                QItemSelectionModel::NoUpdate);
    Selecting = false;
    SelectOnly(List.NoChangeIndex, List.NoChangeIndex);
    cmdOptionsOrUndo->setEnabled(false);
    cmdOptionsOrUndo->setText(Tr(HistoryTexts::UndoRedoButton));
    cmdClose->setText(Tr(HistoryTexts::CancelButton));
}

bool frmHistory::IsMoveHistory() const {
    return cmdOptionsOrUndo->text() == Tr(HistoryTexts::OptionsButton);
}

std::vector<std::string> frmHistory::ListLines() const {
    std::vector<std::string> Lines;
    for (int I = 0; I < lstMoves->count(); ++I)
        Lines.push_back(lstMoves->item(I)->text().toStdString());
    return Lines;
}

// ============================================================================ the list

void frmHistory::SelectOnly(int First, int Last) {
    Selecting = true;
    QItemSelectionModel* Model = lstMoves->selectionModel();
    if (First < 0 || Last < First) {
        Model->clearSelection();
    } else {
        const QItemSelection Run(lstMoves->model()->index(First, 0),
                                 lstMoves->model()->index(Last, 0));
        Model->select(Run, QItemSelectionModel::ClearAndSelect);
    }
    Selecting = false;
}

void frmHistory::lstMoves_Click() {
    // Move History is for reading only.
    if (IsMoveHistory()) {
        SelectOnly(-1, -1);
        return;
    }
    const int T = lstMovesTag.toInt();
    const int L = lstMoves->currentRow() >= 0 ? lstMoves->currentRow() : T;
    if (L == T) {
        SelectOnly(T, T);
        cmdOptionsOrUndo->setEnabled(false);
        cmdOptionsOrUndo->setText(Tr(HistoryTexts::UndoRedoButton));
    } else if (L > T) {
        SelectOnly(T + 1, L);
        cmdOptionsOrUndo->setText(Tr(HistoryTexts::RedoButton));
        cmdOptionsOrUndo->setEnabled(true);
    } else {
        SelectOnly(L, T - 1);
        cmdOptionsOrUndo->setText(Tr(HistoryTexts::UndoButton));
        cmdOptionsOrUndo->setEnabled(true);
    }
}

void frmHistory::lstMoves_KeyUp() { lstMoves_Click(); }

// ============================================================================ buttons and menu

void frmHistory::cmdOptionsOrUndo_Click() {
    if (IsMoveHistory()) {
        // The menu's top-left corner at the button's bottom-left corner.
        const QPoint Corner = cmdOptionsOrUndo->mapTo(this, QPoint(0, cmdOptionsOrUndo->height()));
        mnuEdit->popup(mapToGlobal(Corner));
        return;
    }
    if (!G.UndoAllowed()) return;
    const QString Caption = cmdOptionsOrUndo->text();
    const bool Redo = Caption == Tr(HistoryTexts::RedoButton);
    if (!Redo && Caption != Tr(HistoryTexts::UndoButton)) return; // "Undo/Redo": nothing chosen

    const auto Steps = lstMoves->selectedItems().size();
    hide();
    Applied = true;
    for (qsizetype Step = 0; Step < Steps; ++Step) {
        if (Redo)
            G.mnuEditRedo_Click();
        else
            G.mnuEditUndo_Click();
        G.Plat().DoEvents();
    }
    done(QDialog::Accepted);
}

void frmHistory::cmdClose_Click() { done(QDialog::Rejected); }

void frmHistory::reject() { cmdClose_Click(); }

void frmHistory::mnuEditCopy_Click() { CopyMoveList(G.Plat(), ListLines()); }
void frmHistory::mnuEditExport_Click() { ExportMoveList(G.Plat(), ListLines()); }
void frmHistory::mnuEditPrint_Click() { PrintMoveList(G.Plat(), ListLines()); }

void frmHistory::mnuEditPrintPicture_Click() {
    // The picture as it prints three inches wide at 300 dots per inch.
    const TourPictureModel Picture = PictureWithSettings(G.Plat(), G.GameVariant(), VisitedRows(G));
    PrintMoveList(G.Plat(), ListLines(), TourPicturePngBytes(Picture, 900));
}

void frmHistory::mnuEditNumberSquare_Click() { ShowNumberSquare(G, this); }

// ============================================================================ the number square

QTableWidget* MakeNumberSquareTable(const GameState& G, QWidget* Parent) {
    const Variant& V = G.GameVariant();
    const std::vector<std::vector<int>> Numbers = MoveNumberSquare(V, G.MoveList(), G.TotalMoves());
    auto* Table = new QTableWidget(V.Height(), V.Width(), Parent);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setAccessibleName(Tr(HistoryTexts::NumberSquareName));
    for (int X = 0; X < V.Width(); ++X) {
        // The file letter and the rank number are those of the squares' names.
        const std::string Name = V.SquareName(X, V.Height() - 1);
        Table->setHorizontalHeaderItem(
            X, new QTableWidgetItem(QString::fromStdString(Name.substr(0, 1))));
    }
    for (int Y = 0; Y < V.Height(); ++Y) {
        Table->setVerticalHeaderItem(Y, new QTableWidgetItem(QString::number(V.Height() - Y)));
        for (int X = 0; X < V.Width(); ++X) {
            const int Number = Numbers[static_cast<size_t>(Y)][static_cast<size_t>(X)];
            auto* Cell = new QTableWidgetItem(Number ? QString::number(Number) : QString());
            Cell->setTextAlignment(Qt::AlignCenter);
            Table->setItem(Y, X, Cell);
        }
    }
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->resizeColumnsToContents();
    Table->resizeRowsToContents();
    // As large as the whole square, so that nothing scrolls.
    int Width = Table->verticalHeader()->width() + 2 * Table->frameWidth();
    for (int X = 0; X < V.Width(); ++X) Width += Table->columnWidth(X);
    int Height = Table->horizontalHeader()->height() + 2 * Table->frameWidth();
    for (int Y = 0; Y < V.Height(); ++Y) Height += Table->rowHeight(Y);
    Table->setFixedSize(Width, Height);
    Table->setCurrentCell(0, 0);
    return Table;
}

std::unique_ptr<QDialog> MakeNumberSquareWindow(GameState& G, QWidget* Over) {
    auto Form = std::make_unique<QDialog>(Over);
    SetDialogFrame(Form.get());
    Form->setWindowTitle(Tr(HistoryTexts::NumberSquareCaption));
    QTableWidget* Table = MakeNumberSquareTable(G, Form.get());
    auto* Close = new QPushButton(Tr(HistoryTexts::CloseButton), Form.get());
    Close->setDefault(true);
    QObject::connect(Close, &QPushButton::clicked, Form.get(), &QDialog::accept);
    auto* Column = new QVBoxLayout(Form.get());
    Column->addWidget(Table);
    Column->addWidget(Close, 0, Qt::AlignRight);
    Column->setSizeConstraint(QLayout::SetFixedSize);
    KeepTitleWhole(Form.get());
    Table->setFocus();
    SizeToLayout(Form.get());
    CenterFormOverGame(Form.get(), Over, G.Plat());
    return Form;
}

void ShowNumberSquare(GameState& G, QWidget* Over) { MakeNumberSquareWindow(G, Over)->exec(); }

// ============================================================================ the commands

void mnuViewHistory_Click(GameState& G, QWidget* Main) {
    const ClockPause Pause(G);
    frmHistory Form(G, Main);
    Form.LoadMoveHistory();
    Form.exec();
}

void mnuEditHistory_Click(GameState& G, QWidget* Main) {
    const bool WasRunning = G.ClockRunning();
    G.SetClock(false);
    bool Applied = false;
    {
        frmHistory Form(G, Main);
        Form.LoadCommandHistory();
        Form.exec();
        Applied = Form.MovesApplied();
    }
    // A finished game keeps its clock stopped. Moves taken back or redone leave a game that
    // goes on; without them the clock goes back to what it was, so a game whose first jump is
    // still to come does not start counting.
    if (G.CheckIfGameOver(G.KnightX(), G.KnightY())) return;
    G.SetClock(Applied || WasRunning);
}
