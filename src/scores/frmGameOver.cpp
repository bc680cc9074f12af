// SPDX-License-Identifier: GPL-3.0-or-later
// frmGameOver: the end-of-game dialog: Submit to Scores / View Replay, or Undo Last Move.
#include "scores/frmGameOver.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "decorations/frmWin.h"
#include "platform/FormPlacement.h"
#include "platform/PictureFile.h"
#include "platform/QtTranslation.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"
#include "scores/ScoreList.h"
#include "scores/frmScores.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

namespace {

// Design sizes in twips: the dialog's inside, the message's least width, the buttons'.
constexpr int ClientWidth = 4215, ClientHeight = 1575;
constexpr int MessageWidth = 3015;
constexpr int ButtonWidth = 1575, ButtonHeight = 405;
constexpr int IconPixels = 32;
// What a screen reader calls the picture beside the message.
constexpr const char* IconName = QT_TRANSLATE_NOOP("Calvetra", "Game over");

// The message: as wide as its room in the design, wrapped onto the lines it needs there, and
// wider only for a word that would not fit.
class MessageLabel : public QLabel {
public:
    MessageLabel(int Width, QWidget* Parent) : QLabel(Parent), Room(Width) {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        const int Width = WidthNeeded();
        return QSize(Width, heightForWidth(Width));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int Room;
    int WidthNeeded() const {
        int Width = Room;
        const QFontMetrics Metrics(font());
        for (const QString& Line : text().split(QLatin1Char('\n')))
            for (const QString& Word : Line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                Width = std::max(Width,
                                 Metrics.horizontalAdvance(Word) + 2 * margin() + 2 * frameWidth());
        return Width;
    }
};

} // namespace

frmGameOver::frmGameOver(GameState& G, QWidget* Main) : QDialog(Main), Game(G), MainWindow(Main) {
    SetDialogFrame(this);
    Platform& P = G.Plat();
    const int TX = P.TwipsPerPixelX(), TY = P.TwipsPerPixelY();
    auto Px = [&](int Twips) { return TwipsToPixels(Twips, TX); };
    auto Py = [&](int Twips) { return TwipsToPixels(Twips, TY); };

    setWindowTitle(Tr(CaptionText));

    // The buttons come first: the action button is first in the tab order and has the focus.
    cmdScoresReplay = new QPushButton(Tr(GameTexts::SubmitCaption), this);
    cmdScoresReplay->setDefault(true);
    cmdUndo = new QPushButton(Tr(UndoCaption), this);
    setTabOrder(cmdScoresReplay, cmdUndo);
    connect(cmdScoresReplay, &QPushButton::clicked, this, [this] { cmdScoresReplay_Click(); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    // A game whose rules allow no undo cannot take its last move back here either.
    cmdUndo->setEnabled(G.UndoAllowed());

    imgIcon = new QLabel(this);
    imgIcon->setFixedSize(IconPixels, IconPixels);
    imgIcon->setScaledContents(true);
    imgIcon->setAccessibleName(Tr(IconName));
    const QPixmap Icon = LoadPixmapFile(JoinPath(CurrentFileLocations().DataFolder, IconFileName));
    if (!Icon.isNull()) imgIcon->setPixmap(Icon);

    // The message keeps the lines it is given, each wrapped within the design's width.
    lblMessage = new MessageLabel(Px(MessageWidth), this);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The icon beside the message, the two buttons centred below them.
    auto* MessageRow = new QHBoxLayout;
    MessageRow->addWidget(imgIcon, 0, Qt::AlignTop);
    MessageRow->addSpacing(IconPixels / 2);
    MessageRow->addWidget(lblMessage, 1);
    auto* Buttons = new QHBoxLayout;
    ButtonRow = Buttons;
    ButtonMinimumWidth = Px(ButtonWidth);
    ButtonMinimumHeight = Py(ButtonHeight);
    Buttons->addStretch(1);
    for (QPushButton* Button : {cmdScoresReplay, cmdUndo}) {
        Button->setMinimumSize(Px(ButtonWidth), Py(ButtonHeight));
        Buttons->addWidget(Button);
    }
    OneWidth({cmdScoresReplay, cmdUndo}, Px(ButtonWidth));
    Buttons->addStretch(1);
    auto* Contents = new QVBoxLayout;
    Contents->addLayout(MessageRow, 1);
    Contents->addLayout(Buttons);
    DesignGrid(this, QSize(Px(ClientWidth), Py(ClientHeight)))->addLayout(Contents, 0, 0);
    KeepTitleWhole(this);
    SizeAndCenterOverGame(this, MainWindow, P);
    Chosen = false;
}

frmGameOver::~frmGameOver() = default;

void frmGameOver::OfferPicture(std::function<void()> SavePicture) {
    if (cmdPicture || !SavePicture) return;
    cmdPicture = new QPushButton(Tr(PictureCaption), this);
    cmdPicture->setMinimumSize(ButtonMinimumWidth, ButtonMinimumHeight);
    // After the two buttons, before the closing stretch.
    ButtonRow->insertWidget(ButtonRow->count() - 1, cmdPicture);
    // Its own width: three buttons as wide as the widest leave no room on a small screen.
    setTabOrder(cmdUndo, cmdPicture);
    connect(cmdPicture, &QPushButton::clicked, this, [SavePicture] { SavePicture(); });
}

void frmGameOver::SendScores(int16_t TotalFilled, int32_t GameTime, bool Won) {
    KeptFilled = TotalFilled;
    KeptTime = GameTime;
    // The full board that meets the game's goal is the win, on every board.
    if (Won && TotalFilled == Game.GameVariant().Squares() && !Game.ScoreLocked())
        ShowWinWindow(Game, MainWindow);
}

void frmGameOver::cmdScoresReplay_Click() {
    if (Chosen) return;
    Chosen = true;
    if (cmdScoresReplay->text() != Tr(GameTexts::SubmitCaption)) {
        Next = FollowUp::Replay;
        done(QDialog::Accepted);
        return;
    }
    Scores = std::make_unique<frmScores>(Game, MainWindow);
    // The game goes to its own configuration's lists; more than half the board is the high
    // list's (33 squares of 64).
    Scores->UseConfiguration(Game.GameConfiguration());
    if (!IsHighScoreGame(KeptFilled, Game.GameVariant().Squares())) {
        Scores->LoadLow();
        Scores->SendScore(KeptFilled, KeptTime, false);
    } else {
        Scores->LoadHigh();
        Scores->SendScore(KeptFilled, KeptTime, true);
    }
    // The same game cannot be submitted twice; a later game-over for it offers the replay.
    Game.LockScore();
    Next = FollowUp::Scores;
    done(QDialog::Accepted);
}

void frmGameOver::cmdUndo_Click() {
    if (Chosen || !Game.UndoAllowed()) return;
    Game.mnuEditUndo_Click();
    Game.Plat().DoEvents();
    Chosen = true;
    done(QDialog::Rejected);
}

void frmGameOver::reject() {
    if (Chosen) {
        QDialog::reject();
        return;
    }
    // A finished game is always either submitted or replayed unless the player chose Undo.
    hide();
    cmdScoresReplay_Click();
}

void frmGameOver::RunFollowUp() {
    const FollowUp What = Next;
    Next = FollowUp::None;
    if (What == FollowUp::Replay) {
        Game.Win().mnuViewReplay_Click();
    } else if (What == FollowUp::Scores && Scores) {
        Scores->exec();
        Scores->RunFollowUp();
    }
}

void ShowGameOver(GameState& G, const GameOverInfo& Info, QWidget* Main,
                  std::function<void()> SavePicture) {
    frmGameOver Dialog(G, Main);
    if (Info.TotalFilled == G.GameVariant().Squares()) Dialog.OfferPicture(std::move(SavePicture));
    Dialog.cmdScoresReplay->setText(QString::fromStdString(Info.ButtonCaption));
    // Message lines are joined with CR LF; the label breaks lines at LF.
    Dialog.lblMessage->setText(QString::fromStdString(Info.Message).replace("\r\n", "\n"));
    SizeAndCenterOverGame(&Dialog, Main, G.Plat());
    Dialog.SendScores(Info.TotalFilled, Info.GameTime, Info.Won);
    Dialog.exec();
    Dialog.RunFollowUp();
}
