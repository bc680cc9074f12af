// frmGameOver: the end-of-game dialog: Submit to Scores / View Replay, or Undo Last Move.
#include "scores/frmGameOver.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "decorations/frmWin.h"
#include "platform/FormPlacement.h"
#include "platform/PictureFile.h"
#include "platform/Twips.h"
#include "scores/ScoreList.h"
#include "scores/frmScores.h"
#include "shared/Globals.h"
#include "shared/ProgramFolder.h"

namespace {

// Layout in twips.
constexpr int ClientWidth = 4215, ClientHeight = 1575;
constexpr int IconLeft = 360, IconTop = 360, IconPixels = 32;
constexpr int MessageLeft = 1080, MessageTop = 360, MessageWidth = 3015, MessageHeight = 495;
constexpr int ButtonTop = 960, ButtonWidth = 1575, ButtonHeight = 405;
constexpr int ScoresReplayLeft = 480, UndoLeft = 2160;

} // namespace

frmGameOver::frmGameOver(GameState& G, QWidget* Main) : QDialog(Main), Game(G), MainWindow(Main) {
    SetDialogFrame(this);
    Platform& P = G.Plat();
    const int TX = P.TwipsPerPixelX(), TY = P.TwipsPerPixelY();
    auto Px = [&](int Twips) { return TwipsToPixels(Twips, TX); };
    auto Py = [&](int Twips) { return TwipsToPixels(Twips, TY); };

    setWindowTitle(CaptionText);
    setFixedSize(Px(ClientWidth), Py(ClientHeight));

    // The buttons come first: the action button is first in the tab order and has the focus.
    cmdScoresReplay = new QPushButton(GameTexts::SubmitCaption, this);
    cmdScoresReplay->setGeometry(Px(ScoresReplayLeft), Py(ButtonTop), Px(ButtonWidth),
                                 Py(ButtonHeight));
    cmdScoresReplay->setDefault(true);
    cmdUndo = new QPushButton(UndoCaption, this);
    cmdUndo->setGeometry(Px(UndoLeft), Py(ButtonTop), Px(ButtonWidth), Py(ButtonHeight));
    setTabOrder(cmdScoresReplay, cmdUndo);
    connect(cmdScoresReplay, &QPushButton::clicked, this, [this] { cmdScoresReplay_Click(); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });

    imgIcon = new QLabel(this);
    imgIcon->setGeometry(Px(IconLeft), Py(IconTop), IconPixels, IconPixels);
    imgIcon->setScaledContents(true);
    const QPixmap Icon = LoadPixmapFile(JoinPath(Globals.ProgramFolder, IconFileName));
    if (!Icon.isNull()) imgIcon->setPixmap(Icon);

    lblMessage = new QLabel(this);
    lblMessage->setGeometry(Px(MessageLeft), Py(MessageTop), Px(MessageWidth), Py(MessageHeight));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (MainWindow) CenterFormOverGame(this, MainWindow, P);
    Chosen = false;
}

frmGameOver::~frmGameOver() = default;

void frmGameOver::SendScores(int16_t TotalFilled, int32_t GameTime) {
    KeptFilled = TotalFilled;
    KeptTime = GameTime;
    if (TotalFilled == 64 && !Globals.ScoreLocked) ShowWinWindow(Game, MainWindow);
}

void frmGameOver::cmdScoresReplay_Click() {
    if (Chosen) return;
    Chosen = true;
    if (cmdScoresReplay->text() != QLatin1String(GameTexts::SubmitCaption)) {
        Next = FollowUp::Replay;
        done(QDialog::Accepted);
        return;
    }
    Scores = std::make_unique<frmScores>(Game, MainWindow);
    if (KeptFilled < ScoreFile::HighListFrom) {
        Scores->LoadLow();
        Scores->SendScore(KeptFilled, KeptTime, false);
    } else {
        Scores->LoadHigh();
        Scores->SendScore(KeptFilled, KeptTime, true);
    }
    // The same game cannot be submitted twice; a later game-over for it offers the replay.
    Globals.ScoreLocked = true;
    Next = FollowUp::Scores;
    done(QDialog::Accepted);
}

void frmGameOver::cmdUndo_Click() {
    if (Chosen) return;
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

void ShowGameOver(GameState& G, const GameOverInfo& Info, QWidget* Main) {
    frmGameOver Dialog(G, Main);
    Dialog.cmdScoresReplay->setText(QString::fromStdString(Info.ButtonCaption));
    Dialog.lblMessage->setText(QString::fromStdString(Info.Message));
    Dialog.SendScores(Info.TotalFilled, Info.GameTime);
    Dialog.exec();
    Dialog.RunFollowUp();
}
