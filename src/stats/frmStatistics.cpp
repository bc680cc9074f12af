// SPDX-License-Identifier: GPL-3.0-or-later
// frmStatistics: the configuration picker, the figures' table, the four plots and Clear.
#include "stats/frmStatistics.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "game/Configuration.h"
#include "game/GameState.h"
#include "platform/FormPlacement.h"
#include "platform/QtTranslation.h"
#include "platform/WindowFit.h"
#include "shared/FileLocations.h"
#include "stats/StatisticsPlots.h"

namespace {

// A negative time means that there is none to show, and becomes the words for that instead of a
// clock reading.
QString TimeText(int32_t HalfSeconds) {
    return HalfSeconds < 0 ? Tr(StatisticsTexts::NoTime)
                           : QString::fromStdString(GameState::TimeString(HalfSeconds));
}

void Sorry(Platform& P, const std::string& Text) {
    P.MsgBox(Text, Translated(SorryTitle), MsgButtons::OK, MsgIcon::Exclamation);
}

} // namespace

QString KeyDisplayName(const std::string& Key, bool RulesInFull) {
    const std::optional<Configuration> C = ParseConfigurationKey(Key);
    // A key that cannot be parsed is shown as it stands, so its records can still be picked and
    // cleared.
    return QString::fromStdString(C ? ConfigurationDisplayName(*C, RulesInFull) : Key);
}

std::string DamagedFileText(const std::string& Path, const std::string& AsidePath) {
    return Translated(StatisticsTexts::DamagedText) + "\r\n" + Path + "\r\n" +
           Translated(StatisticsTexts::DamagedKeptText) + "\r\n" + AsidePath + "\r\n" +
           Translated(StatisticsTexts::DamagedFreshText);
}

// A file set aside takes precedence over a failed reading, so one load gives at most one message,
// and none when neither flag is set.
void ReportStatisticsFile(Platform& P, const std::string& Path, const StatisticsLoad& Load) {
    if (Load.SetAside)
        Sorry(P, DamagedFileText(Path, Load.SetAsidePath));
    else if (Load.ReadFailed)
        Sorry(P, FileFailureText(Translated(StatisticsTexts::NotReadSentence), Path, Load.Error));
}

void ReportStatisticsWrite(Platform& P, const std::string& Path, const StatisticsWrite& Write,
                           const char* NotDone) {
    // A file that could not be read is told by its write's failure alone.
    if (Write.Load.SetAside) ReportStatisticsFile(P, Path, Write.Load);
    // This can follow the message about a file set aside: the damaged file was moved away and the
    // new one could then not be written.
    if (!Write.Written) Sorry(P, FileFailureText(Translated(NotDone), Path, Write.Error));
}

frmStatistics::frmStatistics(std::string FilePath, const std::string& CurrentKey, Platform& P,
                             QWidget* Main)
    : QDialog(Main), Plat(P), Path(std::move(FilePath)) {
    SetDialogFrame(this);
    setWindowTitle(Tr(StatisticsTexts::Caption));

    cboConfiguration = new QComboBox(this);
    // A long name (custom rules in full) does not widen the window; the list shows it whole.
    cboConfiguration->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboConfiguration->setMinimumContentsLength(28);
    cboConfiguration->setAccessibleName(SpokenCaption(Tr(StatisticsTexts::ConfigurationCaption)));
    auto* lblConfiguration = new QLabel(Tr(StatisticsTexts::ConfigurationCaption), this);
    lblConfiguration->setBuddy(cboConfiguration);
    auto* Picker = new QHBoxLayout;
    Picker->addWidget(lblConfiguration);
    Picker->addWidget(cboConfiguration, 1);

    grdFigures = new QTableWidget(0, 2, this);
    grdFigures->setAccessibleName(Tr(StatisticsTexts::TableName));
    // Its scroll bars are read as the table's.
    for (QScrollBar* Bar : {grdFigures->verticalScrollBar(), grdFigures->horizontalScrollBar()})
        Bar->setAccessibleName(Tr(StatisticsTexts::TableName));
    grdFigures->setHorizontalHeaderLabels(
        {Tr(StatisticsTexts::FigureColumn), Tr(StatisticsTexts::ValueColumn)});
    grdFigures->verticalHeader()->hide();
    grdFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFigures->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFigures->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab has to leave the table for the next control, as the tab order set below expects, instead
    // of stepping from cell to cell. The arrow keys still move within it.
    grdFigures->setTabKeyNavigation(false);
    // The names take the width that is left over, while the value column is as wide as its
    // contents need.
    grdFigures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdFigures->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    const QFontMetrics M(font());
    grdFigures->setMinimumWidth(15 * M.height());

    // The plots start without figures; cboConfiguration_Click hands them over, first through
    // FillConfigurations at the end of the constructor.
    picFilled = new StatisticsPlot(StatisticsPlot::Kind::Filled, this);
    picEnded = new StatisticsPlot(StatisticsPlot::Kind::Ended, this);
    picLost = new StatisticsPlot(StatisticsPlot::Kind::Lost, this);
    picOverTime = new StatisticsPlot(StatisticsPlot::Kind::OverTime, this);
    auto* Plots = new QGridLayout;
    Plots->addWidget(picFilled, 0, 0);
    Plots->addWidget(picOverTime, 0, 1);
    Plots->addWidget(picEnded, 1, 0);
    Plots->addWidget(picLost, 1, 1);
    lblNoGames = new QLabel(Tr(StatisticsTexts::NoGames), this);

    auto* Columns = new QHBoxLayout;
    Columns->addWidget(grdFigures);
    Columns->addLayout(Plots, 1);

    cmdClear = new QPushButton(Tr(StatisticsTexts::ClearCaption), this);
    cmdClose = new QPushButton(Tr(StatisticsTexts::CloseCaption), this);
    // Enter closes the window and does not start clearing.
    cmdClose->setDefault(true);
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(lblNoGames);
    Buttons->addStretch(1);
    Buttons->addWidget(cmdClear);
    Buttons->addWidget(cmdClose);
    OneWidth({cmdClear, cmdClose}, cmdClose->sizeHint().width());

    auto* Contents = new QVBoxLayout;
    Contents->addLayout(Picker);
    Contents->addLayout(Columns, 1);
    Contents->addLayout(Buttons);
    DesignGrid(this, QSize(1, 1))->addLayout(Contents, 0, 0);

    // The file is read while the window is being built, so a message about it comes before the
    // window shows. The window opens in any case, with the records the load returned.
    const StatisticsLoad Load = LoadStatistics(Path);
    ReportStatisticsFile(Plat, Path, Load);
    Records = Load.Records;
    // This has to come after the widgets are made, as it fills the plots, the label, the button
    // and the table.
    FillConfigurations(CurrentKey);
    connect(cboConfiguration, &QComboBox::currentIndexChanged, this,
            [this](int Row) { cboConfiguration_Click(Row); });

    setTabOrder(cboConfiguration, grdFigures);
    setTabOrder(grdFigures, cmdClear);
    setTabOrder(cmdClear, cmdClose);
    cboConfiguration->setFocus();
    KeepTitleWhole(this);
    SizeAndCenterOverGame(this, Main, P);
}

void frmStatistics::FillConfigurations(const std::string& First) {
    // Keys and the rows of the picker keep the same order, since a row number is used as an index
    // into Keys. First may refer to an element of Keys, as it does after clearing, so it must not
    // be read once this assignment has replaced the list.
    Keys = RecordedConfigurations(Records, First);
    // Clearing the picker and adding its first item both change the current index. Unblocked, each
    // change would run cboConfiguration_Click while the list is half built. The direct call at the
    // end shows the figures once, and does so even if the index was 0 before.
    const QSignalBlocker Quiet(cboConfiguration);
    cboConfiguration->clear();
    for (const std::string& Key : Keys) cboConfiguration->addItem(KeyDisplayName(Key));
    cboConfiguration->setCurrentIndex(0);
    cboConfiguration_Click(0);
}

void frmStatistics::cboConfiguration_Click(int Row) {
    // The picker reports row -1 when nothing is selected; that leaves the figures shown as they
    // are.
    if (Row < 0 || Row >= static_cast<int>(Keys.size())) return;
    // Shown is replaced first, because the plots, the label, the button and FillTable all take
    // their figures from it.
    Shown = FiguresOf(Records, Keys[static_cast<size_t>(Row)]);
    for (StatisticsPlot* Plot : {picFilled, picEnded, picLost, picOverTime})
        Plot->SetFigures(Shown);
    lblNoGames->setVisible(Shown.Played == 0);
    cmdClear->setEnabled(Shown.Played > 0);
    FillTable();
}

void frmStatistics::FillTable() {
    // The rows are gathered before the table is touched, as their number depends on the figures
    // and the table needs it before it can take items.
    std::vector<std::pair<QString, QString>> Rows;
    const auto Count = [](int N) { return SpokenNumber(N); };
    Rows.emplace_back(Tr(StatisticsTexts::GamesPlayed), Count(Shown.Played));
    Rows.emplace_back(Tr(StatisticsTexts::CompletedTours), Count(Shown.Completed));
    Rows.emplace_back(Tr(StatisticsTexts::HelpedGames), Count(Shown.Helped));
    Rows.emplace_back(Tr(StatisticsTexts::UnfinishedGames), Count(Shown.Unfinished));
    Rows.emplace_back(Tr(StatisticsTexts::BestTime), TimeText(Shown.BestTime));
    Rows.emplace_back(Tr(StatisticsTexts::MedianTime), TimeText(Shown.MedianTime));
    if (Shown.Played > 0) {
        Rows.emplace_back(Tr(StatisticsTexts::LongestGame), Count(Shown.LongestFilled));
        Rows.emplace_back(Tr(StatisticsTexts::LongestGameTime), TimeText(Shown.LongestTime));
    }
    // The same grouping as the histogram's, so a row of the table matches a bar of the plot. Bars
    // without games get no row, and a bar that covers one square count is named by that number and
    // not as a range.
    for (const FilledBar& Bar : FilledBars(Shown, StatisticsPlot::MaxBars)) {
        if (Bar.Games == 0) continue;
        Rows.emplace_back(
            Bar.From == Bar.To
                ? Tr(StatisticsTexts::FilledOne).arg(Count(Bar.From))
                : Tr(StatisticsTexts::FilledRange).arg(Count(Bar.From), Count(Bar.To)),
            Count(Bar.Games));
    }
    const std::optional<Configuration> C = ParseConfigurationKey(Shown.Key);
    // The squares by their counts, the most first; equal counts in the board's order.
    const auto SquareRows = [&](const std::vector<int>& Counts, const char* Text) {
        // The squares' names come from the parsed configuration. With a key that cannot be parsed
        // these rows are left out, and the other figures still appear.
        if (!C) return;
        std::vector<int> Squares;
        for (int S = 0; S < static_cast<int>(Counts.size()); ++S)
            if (Counts[static_cast<size_t>(S)] > 0) Squares.push_back(S);
        // Squares holds board indexes in rising order, and the stable sort keeps that order among
        // equal counts. Counts of 0, 3, 1, 3 give the squares 1, 3, 2.
        std::stable_sort(Squares.begin(), Squares.end(), [&](int A, int B) {
            return Counts[static_cast<size_t>(A)] > Counts[static_cast<size_t>(B)];
        });
        for (const int S : Squares)
            Rows.emplace_back(Tr(Text).arg(QString::fromStdString(C->TheVariant.SquareName(S))),
                              Count(Counts[static_cast<size_t>(S)]));
    };
    SquareRows(Shown.EndedOn, StatisticsTexts::EndedOn);
    SquareRows(Shown.LostOn, StatisticsTexts::LostOn);
    if (Shown.LostUnknown > 0)
        Rows.emplace_back(Tr(StatisticsTexts::LostUnknown), Count(Shown.LostUnknown));
    // The games are numbered from 1, in the order the plot over time draws them.
    for (size_t I = 0; I < Shown.FilledOverTime.size(); ++I)
        Rows.emplace_back(Tr(StatisticsTexts::GameNumber).arg(Count(static_cast<int>(I) + 1)),
                          Count(Shown.FilledOverTime[I]));

    // setItem needs its row to exist, so the count is set first. It also drops rows left from a
    // configuration with more of them. The table owns the items it is given and deletes those they
    // replace.
    grdFigures->setRowCount(static_cast<int>(Rows.size()));
    for (int R = 0; R < static_cast<int>(Rows.size()); ++R) {
        grdFigures->setItem(R, 0, new QTableWidgetItem(Rows[static_cast<size_t>(R)].first));
        auto* Value = new QTableWidgetItem(Rows[static_cast<size_t>(R)].second);
        Value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdFigures->setItem(R, 1, Value);
    }
    // Puts the keyboard and the screen reader back on the first figure, as the row they were on
    // may now hold another one or be gone.
    grdFigures->setCurrentCell(0, 0);
}

void frmStatistics::cmdClear_Click() {
    const int Row = cboConfiguration->currentIndex();
    // The button is disabled without games, but this method is public and can be called without
    // it.
    if (Row < 0 || Shown.Played == 0) return;
    // The question fits one line: custom rules by that name alone (the window shows them).
    const std::string Name = KeyDisplayName(Shown.Key, false).toStdString();
    // Only Yes goes on; No, or closing the question, leaves the file and the window unchanged.
    if (Plat.MsgBox(TranslatedWith(StatisticsTexts::ClearText, {Name}),
                    Translated(StatisticsTexts::ClearTitle), MsgButtons::YesNo,
                    MsgIcon::Question) != MsgResult::Yes)
        return;
    const StatisticsWrite Done = ClearStatistics(Path, Shown.Key);
    ReportStatisticsWrite(Plat, Path, Done, StatisticsTexts::NotClearedSentence);
    // After a failed write the records are presumably still in the file, so the window goes on
    // showing them.
    if (!Done.Written) return;
    // The records are dropped from memory before the file is read again. If that reading fails,
    // the cleared configuration is gone from the window all the same. Shown.Key stays valid for
    // the comparison, since Shown changes only in FillConfigurations below.
    std::erase_if(Records, [this](const GameRecord& R) { return R.Key == Shown.Key; });
    // What another copy of the program recorded meanwhile is shown too.
    const StatisticsLoad Now = LoadStatistics(Path);
    if (!Now.SetAside && !Now.ReadFailed) Records = Now.Records;
    // The key at the front is passed on as the first one again, so after clearing another
    // configuration the window returns to the top row.
    FillConfigurations(Keys.front());
    cboConfiguration->setFocus();
}

void mnuViewStatistics_Click(GameState& G, const std::string& FilePath, QWidget* Main) {
    // Pause is made before the window and lives until the function returns, which is after exec
    // has ended, so reading the file and its messages fall within the pause too.
    const ClockPause Pause(G);
    frmStatistics Window(FilePath, ConfigurationKey(G.GameConfiguration()), G.Plat(), Main);
    Window.exec();
}

// ============================================================================ the main window's
// side

StatisticsKeeper::StatisticsKeeper(GameState& Game) : G(Game), Keeper(FilePath()) {
    // The hook holds a pointer to this object, so the keeper must stay at its address and live for
    // as long as the game can call it. It has to run while G still holds the old game, as
    // GameLeaving reads the moves from it.
    G.SetLeavingHook([this] {
        Keeper.SetFilePath(FilePath());
        Report(Keeper.GameLeaving(G));
    });
}

std::string StatisticsKeeper::FilePath() {
    // Worked out anew on each call. The methods that record hand the result to the recorder first,
    // so the file written and the file named in a message are the same.
    return StatisticsFilePathName(CurrentFileLocations().ScoreFolder);
}

void StatisticsKeeper::Report(const std::optional<StatisticsWrite>& Write) {
    // No value means that the recorder had nothing to write, which is not a failure and is not
    // reported.
    if (!Write) return;
    // The game's clock stands still while a message box is open.
    const ClockPause Pause(G);
    ReportStatisticsWrite(G.Plat(), Keeper.FilePath(), *Write, StatisticsTexts::NotSavedSentence);
}

void StatisticsKeeper::GameEnded(bool Won) {
    // The path is set before recording. For a board that is not full, the recorder then analyses
    // where the tour was lost, on this thread and with a time limit, so the call can take a
    // moment.
    Keeper.SetFilePath(FilePath());
    Report(Keeper.GameEnded(G, Won));
}

std::string StatisticsKeeper::Quitting(bool Told) {
    Keeper.SetFilePath(FilePath());
    // The game is recorded whichever way Told is set; Told only decides how a failure reaches the
    // player. GameLeaving also forgets the game's stamp, so a second call would add a new record
    // and not replace this one.
    const std::optional<StatisticsWrite> Write = Keeper.GameLeaving(G);
    if (Told) {
        Report(Write);
        return {};
    }
    // An empty text tells the caller that there is nothing to report: either no game was recorded
    // or the write succeeded.
    if (!Write || Write->Written) return {};
    return FileFailureText(Translated(StatisticsTexts::NotSavedSentence), Keeper.FilePath(),
                           Write->Error);
}

void StatisticsKeeper::mnuViewStatistics_Click(QWidget* Main) {
    ::mnuViewStatistics_Click(G, FilePath(), Main);
}
