// SPDX-License-Identifier: GPL-3.0-or-later
// frmScores: the scores window's layout, the name box's typing rules, the clicks on the list
// and the closing rules that write a new entry back to the score file.
#include "scores/frmScores.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "game/GameState.h"
#include "platform/Announcement.h"
#include "platform/Contrast.h"
#include "platform/FormPlacement.h"
#include "platform/PictureFile.h"
#include "platform/QtColour.h"
#include "platform/QtTranslation.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"
#include "shared/ErrorCodes.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Layout in twips; list positions are inside picBackground.
constexpr int ClientWidth = 7515, ClientHeight = 5505;
constexpr int BackgroundTop = 240, BackgroundWidth = 7020, BackgroundHeight = 4455;
constexpr int TitleTop = 120, TitleHeight = 300, TitleLineY = 480;
constexpr int NamesTitleLeft = 120, NamesTitleWidth = 2895, NamesLineRight = 3000;
constexpr int MovesTitleLeft = 3120, MovesTitleWidth = 1815, MovesLineRight = 4920;
constexpr int TimesTitleLeft = 5040, TimesTitleWidth = 1815, TimesLineRight = 6840;
constexpr int RowTop = 600, RowHeight = 375;
constexpr int NumbersLeft = 120, NumbersWidth = 375;
constexpr int NamesLeft = 600, NamesWidth = 2175;
constexpr int MovesLeft = 3360, MovesWidth = 1335;
constexpr int TimesLeft = 5280, TimesWidth = 1335;
constexpr int NoScoresLeft = 120, NoScoresTop = 720, NoScoresWidth = 6615, NoScoresHeight = 375;
constexpr int NameBoxLeft = 555, NameBoxWidth = 2265, NameBoxHeight = 360;
// The buttons' least size; they stand in a row under the list, at its right end: Close at
// 3150, each next one ButtonStep further, the last ending 75 twips short of the list's end.
constexpr int ButtonWidth = 1215, ButtonHeight = 405;
constexpr int CloseLeft = 3150, ButtonStep = 1410, ButtonTop = 4890;
constexpr int ButtonsInset = 240 + BackgroundWidth - (CloseLeft + 2 * ButtonStep + ButtonWidth);
// The picture box's sunken border, in pixels on each side.
constexpr int BackgroundBorder = 2;

constexpr int SystemWindowColour = 5;
constexpr int SystemWindowTextColour = 8;
constexpr int32_t NewEntryColour = 255; // RGB 255, 0, 0

const char* const ListFontName = "Arial";
// What a screen reader calls the controls that show no text of their own.
constexpr const char* CornerPictureName = QT_TRANSLATE_NOOP("Calvetra", "Scores picture");
constexpr const char* NameBoxName = QT_TRANSLATE_NOOP("Calvetra", "Your name");
// The list's own name; the window's title says which list it is (named "Low Scores" too, the
// list had the title spoken a second time as the focus entered the name box).
constexpr const char* ListName = QT_TRANSLATE_NOOP("Calvetra", "Score list");
constexpr double TitleFontSize = 11.25;
constexpr double RowFontSize = 9.75;
constexpr double NoScoresFontSize = 12;

QFont ListFont(double PointSize) {
    QFont Font(ListFontName);
    Font.setPointSizeF(PointSize);
    Font.setBold(true);
    Font.setItalic(false);
    return Font;
}

// picBackground: the white list area. It draws the lines under the titles and reports clicks
// on the free background. Tab reaches it, and there the arrow keys, Home and End go from row to
// row for a screen reader (OnRowKey: 0 for the focus coming in, -1 and 1 for the row above and
// below, -2 and 2 for the first and last row).
class ScoresBackground : public QFrame {
public:
    ScoresBackground(QWidget* Parent, Platform& P) : QFrame(Parent), Plat(P) {
        setFocusPolicy(Qt::TabFocus);
    }
    std::function<void()> OnClick;
    std::function<void(int)> OnRowKey;

protected:
    void focusInEvent(QFocusEvent* Event) override {
        QFrame::focusInEvent(Event);
        // After the screen reader has read the list itself; once while the focus stays.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && !RowSaid && OnRowKey) OnRowKey(0);
            RowSaid = hasFocus();
        });
    }
    void focusOutEvent(QFocusEvent* Event) override {
        QFrame::focusOutEvent(Event);
        RowSaid = false;
    }
    void keyPressEvent(QKeyEvent* Event) override {
        int Step = 0;
        switch (Event->key()) {
        case Qt::Key_Up: Step = -1; break;
        case Qt::Key_Down: Step = 1; break;
        case Qt::Key_Home: Step = -2; break;
        case Qt::Key_End: Step = 2; break;
        default: QFrame::keyPressEvent(Event); return;
        }
        if (OnRowKey) OnRowKey(Step);
    }
    bool RowSaid = false;
    void paintEvent(QPaintEvent* Event) override {
        QFrame::paintEvent(Event);
        QPainter Painter(this);
        Painter.setPen(QColorOf(Plat.SystemColor(SystemWindowTextColour)));
        const int Y = Inner(TitleLineY, Plat.TwipsPerPixelY());
        for (auto [Left, Right] :
             {std::pair{NamesTitleLeft, NamesLineRight}, std::pair{MovesTitleLeft, MovesLineRight},
              std::pair{TimesTitleLeft, TimesLineRight}})
            Painter.drawLine(Inner(Left, Plat.TwipsPerPixelX()), Y,
                             Inner(Right, Plat.TwipsPerPixelX()), Y);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) &&
            OnClick)
            OnClick();
    }

private:
    int Inner(int Twips, int PerPixel) const {
        return frameWidth() + TwipsToPixels(Twips, PerPixel);
    }
    Platform& Plat;
};

// Whether Control is a label that shows nothing: an empty row's cell.
bool ShowsNothing(const QWidget* Control) {
    const auto* Label = qobject_cast<const QLabel*>(Control);
    return Label && Label->text().isEmpty() && Label->pixmap().isNull();
}

// picBackground as a screen reader reads it: its titles, its rows' cells and its name box,
// but not the cells of empty rows, which show nothing and would each be read as an empty
// label.
class ScoresListAccessible : public QAccessibleWidget {
public:
    explicit ScoresListAccessible(QWidget* List) : QAccessibleWidget(List, QAccessible::Border) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int Index) const override {
        const QWidgetList Children = Shown();
        return Index >= 0 && Index < Children.size()
                   ? QAccessible::queryAccessibleInterface(Children[Index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return Child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(Child->object())))
                     : -1;
    }

private:
    QWidgetList Shown() const {
        QWidgetList Children;
        for (QWidget* W : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!W->isWindow() && !ShowsNothing(W)) Children.push_back(W);
        return Children;
    }
};

QAccessibleInterface* ScoresListFactory(const QString& Key, QObject* Object) {
    if (Key != QLatin1String("QFrame")) return nullptr;
    auto* List = dynamic_cast<ScoresBackground*>(Object);
    return List ? new ScoresListAccessible(List) : nullptr;
}

// A label of the list that reports a click (press and release on it).
class ScoresLabel : public QLabel {
public:
    ScoresLabel(QWidget* Parent, std::function<void()> Clicked)
        : QLabel(Parent), OnClick(std::move(Clicked)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) &&
            OnClick)
            OnClick();
    }

private:
    std::function<void()> OnClick;
};

} // namespace

// txtHighScore: hands its keys, changes and focus to the window's rules.
class ScoresNameBox : public QLineEdit {
public:
    ScoresNameBox(QWidget* Parent, frmScores& Form) : QLineEdit(Parent), Owner(&Form) {}
    // The window is going away: focus changes while its children are destroyed are not the
    // player's.
    void Detach() { Owner = nullptr; }

protected:
    void focusInEvent(QFocusEvent* Event) override {
        QLineEdit::focusInEvent(Event);
        selectAll();
        ClickedIn = Event->reason() == Qt::MouseFocusReason;
        // After the screen reader has read the box itself.
        QTimer::singleShot(0, this, [this] {
            if (Owner && hasFocus()) Owner->SpeakNewScore();
        });
    }
    void mousePressEvent(QMouseEvent* Event) override {
        // The click that brings the focus in keeps the whole text selected, so the first key
        // replaces the prompt; later clicks place the cursor as usual.
        if (ClickedIn) {
            ClickedIn = false;
            return;
        }
        QLineEdit::mousePressEvent(Event);
    }
    void focusOutEvent(QFocusEvent* Event) override {
        QLineEdit::focusOutEvent(Event);
        ClickedIn = false;
        if (Owner) Owner->txtHighScore_LostFocus(Event->reason());
    }
    void keyPressEvent(QKeyEvent* Event) override {
        if (Owner && !Owner->txtHighScore_KeyPress(Event->text())) {
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    }

private:
    frmScores* Owner;
    bool ClickedIn = false;
};

// ============================================================================ loading

frmScores::frmScores(GameState& G, QWidget* Main) : QDialog(Main), Game(G), MainWindow(Main) {
    SetDialogFrame(this);
    Platform& P = G.Plat();
    const int TX = P.TwipsPerPixelX(), TY = P.TwipsPerPixelY();
    auto Px = [&](int Twips) { return TwipsToPixels(Twips, TX); };
    auto Py = [&](int Twips) { return TwipsToPixels(Twips, TY); };

    setWindowTitle(Tr(ScoreFile::HighSection));

    static const bool ListReadable = [] {
        QAccessible::installFactory(ScoresListFactory);
        return true;
    }();
    (void)ListReadable;
    auto* Background = new ScoresBackground(this, P);
    Background->OnClick = [this] { FixText(-1); };
    Background->OnRowKey = [this](int Step) { SpeakRow(Step); };
    picBackground = Background;
    picBackground->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picBackground->setLineWidth(BackgroundBorder);
    // The list is a picture laid out in twips: its size is part of the design.
    picBackground->setFixedSize(Px(BackgroundWidth), Py(BackgroundHeight));
    {
        QPalette Palette = picBackground->palette();
        Palette.setColor(QPalette::Window, QColorOf(P.SystemColor(SystemWindowColour)));
        picBackground->setPalette(Palette);
        picBackground->setAutoFillBackground(true);
    }
    const int Border = picBackground->frameWidth();
    // Places a control of the list at inner twips coordinates of picBackground.
    auto PlaceInner = [&](QWidget* Control, int Left, int Top, int Width, int Height) {
        Control->setGeometry(Border + Px(Left), Border + Py(Top), Px(Width), Py(Height));
    };
    const QColor TextColour = QColorOf(P.SystemColor(SystemWindowTextColour));
    auto SetTextColour = [&](QLabel* Label) {
        QPalette Palette = Label->palette();
        Palette.setColor(QPalette::WindowText, TextColour);
        Label->setPalette(Palette);
    };

    // The corner picture lies under the list; clicks on it count as clicks on the background.
    imgBackgroundCorner = new QLabel(picBackground);
    imgBackgroundCorner->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        const QPixmap Picture =
            LoadPixmapFile(JoinPath(CurrentFileLocations().DataFolder, Globals.ScoresImage));
        if (!Picture.isNull()) {
            imgBackgroundCorner->setPixmap(Picture);
            const QRect Inside = picBackground->contentsRect();
            imgBackgroundCorner->setGeometry(Inside.right() + 1 - Picture.width(),
                                             Inside.bottom() + 1 - Picture.height(),
                                             Picture.width(), Picture.height());
        } else {
            imgBackgroundCorner->setGeometry(0, 0, 0, 0);
        }
    }

    auto MakeTitle = [&](const char* Text, int Left, int Width) {
        QLabel* Label = new ScoresLabel(picBackground, [this] { FixText(-1); });
        Label->setText(Tr(Text));
        Label->setFont(ListFont(TitleFontSize));
        Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColour(Label);
        PlaceInner(Label, Left, TitleTop, Width, TitleHeight);
        return Label;
    };
    lblNamesTitle = MakeTitle(NamesTitleText, NamesTitleLeft, NamesTitleWidth);
    lblMovesTitle = MakeTitle(MovesTitleText, MovesTitleLeft, MovesTitleWidth);
    lblTimesTitle = MakeTitle(TimesTitleText, TimesTitleLeft, TimesTitleWidth);

    const QFont RowFont = ListFont(RowFontSize);
    for (int I = 0; I < ScoreRowCount; ++I) {
        const int Top = RowTop + I * RowHeight;
        auto MakeCell = [&](int Left, int Width, Qt::Alignment Align) {
            QLabel* Label =
                new ScoresLabel(picBackground, [this, I] { FixText(static_cast<int16_t>(I)); });
            Label->setFont(RowFont);
            Label->setAlignment(Align | Qt::AlignTop);
            SetTextColour(Label);
            PlaceInner(Label, Left, Top, Width, RowHeight);
            return Label;
        };
        lblNumbers[I] = MakeCell(NumbersLeft, NumbersWidth, Qt::AlignRight);
        lblNames[I] = MakeCell(NamesLeft, NamesWidth, Qt::AlignLeft);
        lblMoves[I] = MakeCell(MovesLeft, MovesWidth, Qt::AlignHCenter);
        lblTimes[I] = MakeCell(TimesLeft, TimesWidth, Qt::AlignHCenter);
    }

    lblNoScoresYet = new QLabel(Tr(NoScoresYetText), picBackground);
    lblNoScoresYet->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblNoScoresYet->setFont(ListFont(NoScoresFontSize));
    lblNoScoresYet->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(lblNoScoresYet);
    PlaceInner(lblNoScoresYet, NoScoresLeft, NoScoresTop, NoScoresWidth, NoScoresHeight);
    lblNoScoresYet->hide();

    lblMeasureWidth = new QLabel(picBackground);
    lblMeasureWidth->setFont(RowFont);
    lblMeasureWidth->hide();

    txtHighScore = new ScoresNameBox(picBackground, *this);
    txtHighScore->setFont(RowFont);
    txtHighScore->setText(Tr(EnterNameText));
    PlaceInner(txtHighScore, NameBoxLeft, RowTop, NameBoxWidth, NameBoxHeight);
    txtHighScore->hide();
    connect(txtHighScore, &QLineEdit::textChanged, this, [this] { txtHighScore_Change(); });

    // The row of buttons is as wide as the list and lines up with it.
    auto* ButtonRow = new QWidget(this);
    ButtonRow->setMinimumWidth(Px(BackgroundWidth));
    auto MakeButton = [&](const char* Caption) {
        auto* Button = new QPushButton(Tr(Caption), ButtonRow);
        Button->setMinimumSize(Px(ButtonWidth), Py(ButtonHeight));
        Button->installEventFilter(this);
        return Button;
    };
    cmdClose = MakeButton(CloseCaption);
    cmdReplay = MakeButton(ReplayCaption);
    cmdNewGame = MakeButton(NewGameCaption);
    // Close keeps its place whether or not the other two show.
    for (QPushButton* Button : {cmdReplay, cmdNewGame}) {
        QSizePolicy Policy = Button->sizePolicy();
        Policy.setRetainSizeWhenHidden(true);
        Button->setSizePolicy(Policy);
    }
    auto* Buttons = new QHBoxLayout(ButtonRow);
    Buttons->setContentsMargins(0, 0, 0, 0);
    Buttons->setSpacing(Px(ButtonStep - ButtonWidth));
    Buttons->addStretch(1);
    for (QPushButton* Button : {cmdClose, cmdReplay, cmdNewGame}) Buttons->addWidget(Button);
    Buttons->addSpacing(Px(ButtonsInset));
    OneWidth({cmdClose, cmdReplay, cmdNewGame}, Px(ButtonWidth));
    // The picker of the lists' configuration stands over the list, as wide as it; it shows
    // only when there is more than the default's lists to pick from.
    auto* PickerRow = new QWidget(this);
    PickerRow->setMinimumWidth(Px(BackgroundWidth));
    lblConfiguration = new QLabel(Tr(ConfigurationCaption), PickerRow);
    cboConfiguration = new QComboBox(PickerRow);
    // As wide as the list: a long name is shown whole in the open list, not by a wider window.
    cboConfiguration->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboConfiguration->setMinimumContentsLength(1);
    lblConfiguration->setBuddy(cboConfiguration);
    cboConfiguration->setAccessibleName(SpokenCaption(lblConfiguration->text()));
    {
        auto* Picker = new QHBoxLayout(PickerRow);
        Picker->setContentsMargins(0, 0, 0, 0);
        Picker->addWidget(lblConfiguration);
        Picker->addWidget(cboConfiguration, 1);
    }
    PickerRow->hide();
    connect(cboConfiguration, &QComboBox::activated, this,
            [this](int Index) { cboConfiguration_Click(Index); });

    auto* Contents = new QVBoxLayout;
    Contents->setSpacing(Py(ButtonTop - BackgroundTop - BackgroundHeight));
    Contents->addWidget(PickerRow, 0, Qt::AlignHCenter);
    Contents->addWidget(picBackground, 0, Qt::AlignHCenter);
    Contents->addWidget(ButtonRow, 0, Qt::AlignHCenter);
    DesignGrid(this, QSize(Px(ClientWidth), Py(ClientHeight)))->addLayout(Contents, 0, 0);
    KeepTitleWhole(this);

    picBackground->setAccessibleName(Tr(ListName));
    imgBackgroundCorner->setAccessibleName(Tr(CornerPictureName));
    txtHighScore->setAccessibleName(Tr(NameBoxName));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdReplay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
    connect(cmdNewGame, &QPushButton::clicked, this, [this] { cmdNewGame_Click(); });
    setTabOrder(txtHighScore, cmdClose);
    setTabOrder(cmdClose, cmdReplay);
    setTabOrder(cmdReplay, cmdNewGame);
    // After the buttons, the picker (when shown), then the list, read row by row
    // (ScoresBackground).
    setTabOrder(cmdNewGame, cboConfiguration);
    setTabOrder(cboConfiguration, picBackground);

    ScoreFolder = CurrentFileLocations().ScoreFolder;
    Place = ScoreListPlaceOf(Shown, ScoreFolder);
    ScoreFilePathName = Place.Path;
    EntryPending = false;
    cmdReplay->hide();
    cmdNewGame->hide();

    SizeAndCenterOverGame(this, MainWindow, P);
}

frmScores::~frmScores() { static_cast<ScoresNameBox*>(txtHighScore)->Detach(); }

void frmScores::UseConfiguration(const Configuration& C, bool Offered) {
    Offers = ConfigurationsWithScores(ScoreIniFile, ScoreFolder);
    const bool Listed = C.IsDefault() || std::ranges::find(Offers, C) != Offers.end();
    if (!Listed && Offered)
        Offers.insert(std::ranges::upper_bound(Offers, C, ConfigurationBefore), C);
    Offers.insert(Offers.begin(), Configuration{});
    Shown = Listed || Offered ? C : Configuration{};
    Place = ScoreListPlaceOf(Shown, ScoreFolder);
    ScoreFilePathName = Place.Path;

    cboConfiguration->clear();
    for (const Configuration& Offer : Offers)
        cboConfiguration->addItem(QString::fromStdString(ConfigurationDisplayName(Offer)));
    cboConfiguration->view()->setMinimumWidth(cboConfiguration->view()->sizeHintForColumn(0));
    cboConfiguration->setCurrentIndex(
        static_cast<int>(std::ranges::find(Offers, Shown) - Offers.begin()));
    QWidget* PickerRow = cboConfiguration->parentWidget();
    const bool Picking = Offers.size() > 1;
    if (Picking != !PickerRow->isHidden()) {
        PickerRow->setVisible(Picking);
        SizeAndCenterOverGame(this, MainWindow, Game.Plat());
    }
}

void frmScores::cboConfiguration_Click(int Index) {
    // A new entry belongs to its game's list: the picker waits until the window closes.
    if (EntryPending || Index < 0 || Index >= static_cast<int>(Offers.size())) return;
    Shown = Offers[static_cast<size_t>(Index)];
    Place = ScoreListPlaceOf(Shown, ScoreFolder);
    ScoreFilePathName = Place.Path;
    Load(ShownHigh);
}

void frmScores::LoadHigh() { Load(true); }
void frmScores::LoadLow() { Load(false); }

void frmScores::Load(bool High) {
    ShownHigh = High;
    const char* Section = High ? ScoreFile::HighSection : ScoreFile::LowSection;
    // The default's title is the list's name alone, as it always was.
    setWindowTitle(Shown.IsDefault()
                       ? Tr(Section)
                       : Tr(High ? ConfigurationHighTitle : ConfigurationLowTitle)
                             .arg(QString::fromStdString(ConfigurationDisplayName(Shown, false))));
    const ScoreListRead Read = ReadScoreList(ScoreIniFile, Place.Path, Place.Section(High));
    ShownRows = Read.Rows;
    ShowRows();
    lblNoScoresYet->setVisible(Read.NoScoresYet);
}

void frmScores::ShowRows() {
    for (int I = 0; I < ScoreRowCount; ++I) {
        const ScoreRow& Row = ShownRows[I];
        lblNumbers[I]->setText(QString::fromStdString(Row.RankText));
        lblNames[I]->setText(QString::fromStdString(Row.Name));
        lblMoves[I]->setText(QString::fromStdString(Row.MovesText));
        lblTimes[I]->setText(QString::fromStdString(Row.TimeText));
    }
    ListChanged();
}

// Rows that fill or empty join or leave what a screen reader reads of the list.
void frmScores::ListChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent Event(picBackground, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&Event);
}

void frmScores::SetRowColour(int Row, int32_t Colour) {
    for (QLabel* Label : {lblNumbers[Row], lblNames[Row], lblMoves[Row], lblTimes[Row]}) {
        QPalette Palette = Label->palette();
        Palette.setColor(QPalette::WindowText, QColorOf(Colour));
        Label->setPalette(Palette);
    }
}

// ============================================================================ a new entry

void frmScores::SendScore(int16_t TotalFilled, int32_t TotalTime, bool HighScore) {
    cmdReplay->show();
    cmdNewGame->show();
    for (int I = 0; I < ScoreRowCount; ++I)
        if (RedRow[I]) {
            SetRowColour(I, Game.Plat().SystemColor(SystemWindowTextColour));
            RedRow[I] = false;
        }
    HideNameBox();

    ScoreRows Updated = ShownRows;
    const int K = InsertScore(Updated, TotalFilled, TotalTime, HighScore);
    if (K == NotInList) {
        EntryPending = false;
        return;
    }
    EntryPending = true;
    cboConfiguration->setEnabled(false);
    SentGame = {TotalFilled, TotalTime, HighScore, {}};
    txtHighScore->setText(Tr(EnterNameText));
    lblNoScoresYet->hide();

    // The box's text lines up with the row's text: it sits higher by half the background's
    // border, since its own border takes the same room.
    Platform& P = Game.Plat();
    const int BorderTwips =
        (picBackground->width() - picBackground->contentsRect().width()) * P.TwipsPerPixelX();
    const int TopTwips = RowTop + K * RowHeight - BorderTwips / 2;
    txtHighScore->move(txtHighScore->x(),
                       picBackground->frameWidth() + TwipsToPixels(TopTwips, P.TwipsPerPixelY()));
    txtHighScore->show();
    NameRow = K;

    ShownRows = Updated;
    ShowRows();
    // Red, darker or lighter as the list's background asks, so that the row stays readable.
    SetRowColour(K, StandingApart(NewEntryColour, Game.Plat().SystemColor(SystemWindowColour),
                                  TextContrast));
    RedRow[K] = true;
    txtHighScore->setFocus(Qt::OtherFocusReason);
    txtHighScore->selectAll();
}

// ============================================================================ the rows by ear

void frmScores::SpeakRow(int Step) {
    int Filled = 0;
    while (Filled < ScoreRowCount && !ShownRows[Filled].RankText.empty()) ++Filled;
    if (Filled == 0) {
        Announce(Tr(NoScoresYetText), this);
        return;
    }
    if (Step == -2)
        SpokenRow = 0;
    else if (Step == 2)
        SpokenRow = Filled - 1;
    else
        SpokenRow = std::clamp(SpokenRow + Step, 0, Filled - 1);
    const ScoreRow& Row = ShownRows[SpokenRow];
    Announce(Tr(RowSpoken).arg(
                 QString::fromStdString(Row.RankText), QString::fromStdString(Row.Name),
                 QString::fromStdString(Row.MovesText), QString::fromStdString(Row.TimeText)),
             this);
}

// ============================================================================ the name box

void frmScores::SpeakNewScore() {
    if (!EntryPending || NameRow < 0) return;
    Announce(Tr(NewScoreSpoken)
                 .arg(NameRow + 1)
                 .arg(SentGame.TotalFilled)
                 .arg(QString::fromStdString(GameState::TimeString(SentGame.TotalTime))),
             this);
}

bool frmScores::NameFits(const QString& Text) {
    lblMeasureWidth->setText(Text);
    return lblMeasureWidth->fontMetrics().horizontalAdvance(Text) <= lblNames[0]->width();
}

bool frmScores::txtHighScore_KeyPress(const QString& Text) {
    if (Text.isEmpty()) return true;
    const char16_t Code = Text.at(0).unicode();
    if (Code == u'\r' || Code == u'\n') {
        ValidateName();
        return false;
    }
    if (Code < 32 || Code == 127) return true;
    QString Result;
    if (txtHighScore->hasSelectedText()) {
        const int Start = txtHighScore->selectionStart();
        const QString Current = txtHighScore->text();
        Result =
            Current.left(Start) + Text + Current.mid(Start + txtHighScore->selectedText().size());
    } else {
        Result = txtHighScore->text() + Text;
    }
    return NameFits(Result);
}

void frmScores::txtHighScore_Change() {
    // The prompt is shown whole (it is selected, and the first key replaces it).
    if (Trimming || txtHighScore->text() == Tr(EnterNameText)) return;
    Trimming = true;
    QString Text = txtHighScore->text();
    while (!Text.isEmpty() && !NameFits(Text)) {
        Text.chop(1);
        txtHighScore->setText(Text);
    }
    Trimming = false;
}

bool frmScores::NameBoxShown() const { return !txtHighScore->isHidden(); }

// Blank (only spaces) or still the prompt.
static bool NameMissing(const QString& Text) {
    QString Bare = Text;
    while (Bare.startsWith(u' ')) Bare.remove(0, 1);
    while (Bare.endsWith(u' ')) Bare.chop(1);
    return Bare.isEmpty() || Text == Tr(frmScores::EnterNameText);
}

void frmScores::HideNameBox() {
    // Hiding the box moves the focus away; that is not the player leaving it.
    Validating = true;
    txtHighScore->hide();
    Validating = false;
}

bool frmScores::ValidateName() {
    const QString Text = txtHighScore->text();
    if (NameMissing(Text)) {
        Validating = true;
        Game.Plat().MsgBox(Translated(NameMissingText), Translated(NameMissingTitle),
                           MsgButtons::OK, MsgIcon::Exclamation);
        Validating = false;
        if (NameBoxShown()) {
            txtHighScore->setFocus(Qt::OtherFocusReason);
            txtHighScore->selectAll();
        }
        return false;
    }
    ShownRows[NameRow].Name = Text.toStdString();
    lblNames[NameRow]->setText(Text);
    ListChanged();
    HideNameBox();
    return true;
}

void frmScores::txtHighScore_LostFocus(int Reason) {
    if (Validating || Closing || !NameBoxShown() || !EntryPending) return;
    switch (static_cast<Qt::FocusReason>(Reason)) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason: break;
    default: return; // the window lost the focus, a popup opened, or the program moved it
    }
    QWidget* Target = QApplication::focusWidget();
    if (ValidateName()) return;
    // Refused: the focus is back in the box, and the control the player clicked must not act
    // on the click that was on its way to it.
    if (Reason == Qt::MouseFocusReason && Target && Target != txtHighScore) {
        SwallowPress = Target;
        QTimer::singleShot(0, this, [this] { SwallowPress = nullptr; });
    }
}

bool frmScores::eventFilter(QObject* Watched, QEvent* Event) {
    if (SwallowPress && Watched == SwallowPress &&
        (Event->type() == QEvent::MouseButtonPress ||
         Event->type() == QEvent::MouseButtonDblClick)) {
        SwallowPress = nullptr;
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// ============================================================================ clicks on the list

void frmScores::FixText(int16_t Index) {
    if (EntryPending && Index == NameRow) {
        txtHighScore->show();
        txtHighScore->setFocus(Qt::OtherFocusReason);
        txtHighScore->selectAll();
        return;
    }
    if (EntryPending) ValidateName();
    if (NameBoxShown() && !NameMissing(txtHighScore->text())) HideNameBox();
}

// ============================================================================ closing

bool frmScores::Form_QueryUnload() {
    // A name still in the open box is committed before the list is written, however the window
    // is closed; an empty one refuses the close with the validation message.
    if (NameBoxShown() && !ValidateName()) return false;
    if (EntryPending) {
        // The entry goes into the list as the file holds it now, so that a score another copy
        // of the program stored meanwhile is kept. A failure is told once; the window closes.
        // A file that another program holds is likely free again soon: the player may try
        // again as often as they like, and the entry is kept meanwhile.
        for (;;) {
            ErrorInfo Error;
            if (SaveScore(ScoreIniFile, Place, EntryToStore(), &Error)) break;
            const std::string Failure =
                FileFailureText(ScoreNotSavedSentence, ScoreFilePathName, Error);
            const ErrorInfo InUse = FileInUseError();
            WaitedInVain = Error.Number == InUse.Number && Error.Description == InUse.Description;
            if (!WaitedInVain) {
                Game.Plat().MsgBox(Failure, Translated(SorryTitle), MsgButtons::OK,
                                   MsgIcon::Exclamation);
                break;
            }
            if (Game.Plat().MsgBox(Failure + "\r\n\r\n" + Translated(TryAgainQuestion),
                                   Translated(SorryTitle), MsgButtons::YesNo,
                                   MsgIcon::Exclamation) != MsgResult::Yes ||
                Closing) // the program ended meanwhile, and the quit has had its try
                break;
        }
        WaitedInVain = false;
    }
    return true;
}

ScoreEntry frmScores::EntryToStore() const {
    ScoreEntry Entry = SentGame;
    Entry.HighScore = ShownHigh;
    Entry.Name = ShownRows[NameRow].Name;
    return Entry;
}

// The name of the account the program runs under, for an entry whose player typed none.
static QString AccountName() {
    std::vector<char> Buffer(16384);
    passwd Entry{};
    passwd* Found = nullptr;
    if (getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found &&
        Found->pw_name && *Found->pw_name)
        return QString::fromLocal8Bit(Found->pw_name);
    return QString::number(getuid());
}

bool frmScores::StoreEntryOnQuit(ErrorInfo* Error) {
    if (!EntryPending || Closing) return true;
    Closing = true;
    EntryPending = false;
    if (WaitedInVain) {
        // The program is ending while the player is asked whether to try again: the file was
        // held a moment ago, and the quit must not wait as long again.
        if (Error) *Error = FileInUseError();
        return false;
    }
    if (NameBoxShown()) {
        // There is no one to ask for a name: a row without one would not be a score at all,
        // so it is stored under the account's name, cut to the name column like a typed one.
        QString Name = txtHighScore->text();
        if (NameMissing(Name)) Name = AccountName();
        while (Name.size() > 1 && !NameFits(Name)) Name.chop(1);
        ShownRows[NameRow].Name = Name.toStdString();
    }
    return SaveScore(ScoreIniFile, Place, EntryToStore(), Error);
}

void frmScores::CloseWith(FollowUp What) {
    if (Closing) return;
    if (!Form_QueryUnload()) return;
    Chosen = What;
    Closing = true;
    done(What == FollowUp::None ? QDialog::Rejected : QDialog::Accepted);
}

void frmScores::cmdClose_Click() { CloseWith(FollowUp::None); }
void frmScores::cmdNewGame_Click() { CloseWith(FollowUp::NewGame); }
void frmScores::cmdReplay_Click() { CloseWith(FollowUp::Replay); }
void frmScores::reject() { cmdClose_Click(); }

void frmScores::RunFollowUp() {
    const FollowUp What = Chosen;
    Chosen = FollowUp::None;
    if (What == FollowUp::NewGame)
        Game.mnuFileNew_Click();
    else if (What == FollowUp::Replay)
        Game.Win().mnuViewReplay_Click();
}

void ShowScoresList(GameState& G, QWidget* Main, bool High) {
    ClockPause Pause(G);
    frmScores Form(G, Main);
    // The lists of the game being played, when it has any.
    Form.UseConfiguration(G.GameConfiguration(), false);
    if (High)
        Form.LoadHigh();
    else
        Form.LoadLow();
    Form.exec();
    // The clock is as before the window; a New Game or Replay chosen in it then sets it.
    Pause.End();
    Form.RunFollowUp();
}
