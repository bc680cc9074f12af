// SPDX-License-Identifier: GPL-3.0-or-later
// The Variant window (its fields, the piece's leaps, a refused set of leaps) and the main
// window's start on the kept board and piece or the command line's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <string>

#include "MainWindowFixture.h"
#include "mainwindow/BoardWidget.h"
#include "mainwindow/frmVariant.h"
#include "platform/QtTranslation.h"

namespace {

Variant Make(int Width, int Height, const char* Piece) {
    const auto Leaps = ParsePiece(Piece);
    return *Variant::Make(Width, Height, Leaps.Value);
}

TEST(frmVariant, ShowsTheCurrentBoardAndPiece) {
    ScriptedPlatform P;
    frmVariant Dialog(Configuration{Make(12, 7, "Star"), TourGoal::Any, {}}, P, nullptr);
    EXPECT_EQ(Dialog.txtWidth->value(), 12);
    EXPECT_EQ(Dialog.txtHeight->value(), 7);
    EXPECT_EQ(Dialog.cboPiece->currentText(), QStringLiteral("Star"));
    EXPECT_EQ(Dialog.txtLeaps->text(), QStringLiteral("0,3;2,2"));
    EXPECT_EQ(Dialog.picPreview->accessibleDescription(), QStringLiteral("8 jumps from a square"));
    // A custom piece shows as Custom with its leaps.
    frmVariant Custom(Configuration{Make(8, 8, "1,1;0,2"), TourGoal::Any, {}}, P, nullptr);
    EXPECT_EQ(Custom.cboPiece->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(Custom.txtLeaps->text(), QStringLiteral("0,2;1,1"));
}

// With pictures the preview's middle square shows the piece as the board does (its own
// picture, else the knight's); without them the square mark.
TEST_F(MainWindowFixture, ThePreviewShowsThePiecesPicture) {
    const auto Picture = [this](const char* Name, QColor Colour) {
        QImage Image(64, 64, QImage::Format_RGB32);
        Image.fill(Colour);
        ASSERT_TRUE(Image.save(QString::fromStdString((Dir.Path() / Name).string()), "PNG"));
    };
    const QColor Knight(200, 30, 30), Zebra(30, 30, 200);
    Picture("Wood Knight.gif", Knight);
    Picture("Wood Zebra.gif", Zebra);
    const auto Middle = [](JumpPreview* Preview) {
        const QImage Painted = Preview->grab().toImage();
        return Painted.pixelColor(Painted.width() / 2, Painted.height() / 2);
    };
    const struct {
        bool Pictures;
        const char* Piece;
        QColor Expected;
    } Cases[] = {{true, "Zebra", Zebra},
                 {true, "Camel", Knight},
                 {true, "Knight", Knight},
                 {false, "Zebra", QColor()}};
    for (const auto& C : Cases) {
        Globals.UseImages = C.Pictures;
        frmVariant Dialog(Configuration{Make(10, 10, C.Piece), TourGoal::Any, {}}, P, nullptr);
        // The mark is drawn in the window's text colour.
        const QColor Expected =
            C.Pictures ? C.Expected : Dialog.picPreview->palette().color(QPalette::WindowText);
        EXPECT_EQ(Middle(Dialog.picPreview), Expected)
            << C.Piece << (C.Pictures ? " with pictures" : "");
    }
}

struct ChoiceCase {
    const char* Name;
    int Width, Height;
    int PieceRow;       // the piece chosen in the list, -1 for none
    const char* Typed;  // leaps typed afterwards, nullptr for none
    const char* Shown;  // the list's text afterwards
    const char* Chosen; // the variant OK gives, as FormatVariant writes it
};
void PrintTo(const ChoiceCase& C, std::ostream* Out) { *Out << C.Name; }

class VariantChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(VariantChoice, OKGivesTheBoardAndPieceShown) {
    const ChoiceCase& C = GetParam();
    ScriptedPlatform P;
    frmVariant Dialog(Configuration{Variant(), TourGoal::Any, {}}, P, nullptr);
    Dialog.txtWidth->setValue(C.Width);
    Dialog.txtHeight->setValue(C.Height);
    if (C.PieceRow >= 0) Dialog.cboPiece->setCurrentIndex(C.PieceRow);
    if (C.Typed) {
        Dialog.txtLeaps->selectAll();
        QTest::keyClicks(Dialog.txtLeaps, QString::fromLatin1(C.Typed));
    }
    EXPECT_EQ(Dialog.cboPiece->currentText(), QString::fromLatin1(C.Shown));
    Dialog.cmdOK_Click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FormatVariant(Dialog.Chosen().TheVariant), C.Chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, VariantChoice,
    ::testing::Values(
        ChoiceCase{"the default", 8, 8, -1, nullptr, "Knight", "8x8 Knight"},
        ChoiceCase{"a zebra on a rectangle", 12, 7, 2, nullptr, "Zebra", "12x7 Zebra"},
        ChoiceCase{"typed leaps of a preset", 10, 10, -1, "2,2;3,0", "Star", "10x10 Star"},
        ChoiceCase{"typed leaps of a custom piece", 16, 3, 1, "1,1;2,4", "Custom", "16x3 1,1;2,4"},
        ChoiceCase{"the smallest board", 3, 3, 3, nullptr, "Giraffe", "3x3 Giraffe"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& Info) {
        std::string Name = Info.param.Name;
        for (char& Ch : Name)
            if (!isalnum(static_cast<unsigned char>(Ch))) Ch = '_';
        return Name;
    });

TEST(frmVariant, LeapsThatDoNotReadAreToldAndTheWindowStays) {
    for (const char* Typed : {"", "1,5", "0,0", "1,2;;", "knigt"}) {
        ScriptedPlatform P;
        frmVariant Dialog(Configuration{Variant(), TourGoal::Any, {}}, P, nullptr);
        Dialog.txtLeaps->setText(QString::fromLatin1(Typed));
        P.ExpectMsgBox(Translated(frmVariant::BadLeapsText), Translated(frmVariant::CaptionText),
                       MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
        Dialog.cmdOK_Click();
        EXPECT_NE(Dialog.result(), QDialog::Accepted) << Typed;
        EXPECT_TRUE(Dialog.Chosen().TheVariant == Variant()) << Typed;
        P.VerifyAllShown();
    }
}

// The rules: a preset sets the three rules, a rule changed by hand makes them custom.
TEST(frmVariant, RulesFollowThePresetAndMakeCustomRules) {
    ScriptedPlatform P;
    frmVariant Dialog(Configuration{Variant(), TourGoal::Closed, PresetRules(RulesPreset::Medium)},
                      P, nullptr);
    EXPECT_EQ(Dialog.cboGoal->currentIndex(), static_cast<int>(TourGoal::Closed));
    EXPECT_EQ(Dialog.cboRules->currentText(), Tr(GameTexts::MediumName));
    EXPECT_EQ(Dialog.cboHints->currentText(), "3");

    Dialog.cboRules->setCurrentIndex(static_cast<int>(RulesPreset::Expert));
    EXPECT_FALSE(Dialog.chkHighlight->isChecked());
    EXPECT_FALSE(Dialog.chkUndo->isChecked());
    EXPECT_EQ(Dialog.cboHints->currentText(), Tr(frmVariant::NoHintsItem));

    Dialog.chkHighlight->setChecked(true);
    EXPECT_EQ(Dialog.cboRules->currentText(), Tr(GameTexts::CustomRulesName));
    Dialog.cboHints->setCurrentIndex(0); // any number
    Dialog.cmdOK_Click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    const Configuration Chosen = Dialog.Chosen();
    EXPECT_EQ(Chosen.Goal, TourGoal::Closed);
    EXPECT_EQ(Chosen.Rules, (GameRules{true, false, GameRules::AnyHints}));

    // Back to the preset's rules by hand: the preset is shown again.
    frmVariant Again(Configuration{}, P, nullptr);
    Again.chkUndo->setChecked(false);
    Again.chkUndo->setChecked(true);
    EXPECT_EQ(Again.cboRules->currentText(), Tr(GameTexts::EasyName));
}

TEST(frmVariant, TheMagicCheckNeedsASquareBoard) {
    ScriptedPlatform P;
    frmVariant Dialog(Configuration{}, P, nullptr);
    Dialog.cboGoal->setCurrentIndex(static_cast<int>(TourGoal::Magic));
    Dialog.txtHeight->setValue(6);
    P.ExpectMsgBox(Translated(frmVariant::MagicNotSquareText), Translated(frmVariant::CaptionText),
                   MsgButtons::OK, MsgIcon::Exclamation, MsgResult::OK);
    Dialog.cmdOK_Click();
    EXPECT_NE(Dialog.result(), QDialog::Accepted);
    P.VerifyAllShown();
    Dialog.txtWidth->setValue(6);
    Dialog.cmdOK_Click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ConfigurationKey(Dialog.Chosen()), "6x6 Knight magic easy");
}

// ---------------------------------------------------------------- the first game's board

class VariantStart : public MainWindowFixture {
protected:
    void Restart(const char* KeptLine, const frmGame::CommandLineConfiguration& Asked = {}) {
        Main.reset();
        Globals = GlobalsModule{};
        Globals.ProgramFolder = Dir.Path().string();
        {
            std::ofstream Ini(Dir.Path() / "Calvetra.ini", std::ios::binary);
            Ini << "[Settings]\r\n" << KeptLine << "\r\n";
        }
        Main = std::make_unique<frmGame>(P);
        if (Asked)
            Main->Form_Load("", Asked);
        else
            Main->Form_Load("");
        QCoreApplication::processEvents();
    }
};

TEST_F(VariantStart, TheKeptBoardAndPieceOrTheCommandLines) {
    Restart("Variant=12x7 Zebra");
    EXPECT_EQ(FormatVariant(G().GameVariant()), "12x7 Zebra");
    EXPECT_EQ(G().Caption(), "Calvetra (12×7 Zebra): 1 - 0:00:00.0");
    // The board's inside follows its proportions: 12 squares wide, 7 high.
    const BoardWidget* Board = Main->findChild<BoardWidget*>();
    ASSERT_NE(Board, nullptr);
    const QRect First = Board->SquareArea(0), Last = Board->SquareArea(11 * 7 + 6);
    EXPECT_EQ(First.width(), First.height());
    // Each square's edges are rounded to pixels on their own: a pixel per square at most.
    EXPECT_NEAR(Last.right() - First.left() + 1, 12 * First.width(), 12);
    EXPECT_NEAR(Last.bottom() - First.top() + 1, 7 * First.height(), 7);
    EXPECT_NEAR(Board->width() - (Last.right() + 1), First.left(), 2) << "even frames";

    // The command line's board and piece instead, for this run.
    Restart("Variant=12x7 Zebra", [](const Configuration&) {
        return Configuration{Make(5, 5, "Knight"), TourGoal::Any, {}};
    });
    EXPECT_EQ(FormatVariant(G().GameVariant()), "5x5 Knight");
    // A kept text that no longer reads is the 8×8 knight's game.
    Restart("Variant=99x99 Knight");
    EXPECT_TRUE(G().GameVariant().IsDefault());
    EXPECT_EQ(G().Caption(), "Calvetra: 1 - 0:00:00.0");
}

TEST_F(VariantStart, TheKeptGoalAndRulesOrTheCommandLines) {
    Restart("Rules=closed expert");
    EXPECT_EQ(G().Goal(), TourGoal::Closed);
    EXPECT_EQ(G().Rules(), PresetRules(RulesPreset::Expert));
    EXPECT_EQ(G().Caption(), "Calvetra (Closed tour, Expert): 1 - 0:00:00.0");
    EXPECT_FALSE(G().MenuEnabled(MenuItem::mnuEditUndo));

    Restart("Rules=closed expert", [](const Configuration& Kept) {
        Configuration First = Kept;
        First.Rules = PresetRules(RulesPreset::Easy);
        return First;
    });
    EXPECT_EQ(G().Goal(), TourGoal::Closed);
    EXPECT_EQ(G().Rules(), GameRules{});

    // Kept rules that no longer read, or a magic goal on a board that is not square, are the
    // classic game's.
    for (const char* Kept : {"Rules=closed hardest", "Variant=6x8 Knight\r\nRules=magic hard"}) {
        Restart(Kept);
        EXPECT_EQ(G().Goal(), TourGoal::Any) << Kept;
        EXPECT_EQ(G().Rules(), GameRules{}) << Kept;
    }
}

// File > Variant...: OK on another board asks as New Game does, starts the game with the clock
// stopped and keeps the choice; Cancel changes nothing and writes nothing.
TEST_F(VariantStart, TheMenuStartsTheChosenGameAndKeepsTheChoice) {
    Restart("Show Tour Status=0");
    const auto Answer = [this](bool Accept, int Width) {
        QTimer::singleShot(0, [Accept, Width] {
            auto* Dialog = qobject_cast<frmVariant*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr) << "no Variant window";
            Dialog->txtWidth->setValue(Width);
            if (Accept)
                Dialog->cmdOK_Click();
            else
                Dialog->reject();
        });
        Main->mnuFileVariant_Click();
    };
    const auto Kept = [this] {
        std::ifstream Ini(Dir.Path() / "Calvetra.ini", std::ios::binary);
        const std::string Text((std::istreambuf_iterator<char>(Ini)), {});
        return Text.find("Variant=") == std::string::npos
                   ? std::string()
                   : Text.substr(Text.find("Variant="),
                                 Text.find('\r', Text.find("Variant=")) - Text.find("Variant="));
    };
    G().PlayMove(1, 2); // a game in progress, its clock running
    ASSERT_TRUE(G().ClockRunning());

    Answer(false, 5);
    EXPECT_TRUE(G().GameVariant().IsDefault());
    EXPECT_TRUE(G().ClockRunning()) << "the clock goes on after Cancel";
    EXPECT_EQ(Kept(), "");

    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, false);
    Answer(true, 5);
    EXPECT_TRUE(G().GameVariant().IsDefault()) << "the player kept the game";
    EXPECT_EQ(G().TotalMoves(), 2);
    EXPECT_TRUE(G().ClockRunning());
    EXPECT_EQ(Kept(), "");

    P.ExpectQuestion(GameTexts::NewGameText, GameTexts::NewGameTitle, true);
    Answer(true, 5);
    EXPECT_EQ(FormatVariant(G().GameVariant()), "5x8 Knight");
    EXPECT_EQ(G().TotalMoves(), 1);
    EXPECT_FALSE(G().ClockRunning()) << "a new game's clock waits for its first move";
    EXPECT_EQ(Kept(), "Variant=5x8 Knight");
    P.VerifyAllShown();

    // Other rules on the same board: a new game under them, and the rules kept beside the board.
    QTimer::singleShot(0, [] {
        auto* Dialog = qobject_cast<frmVariant*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr) << "no Variant window";
        Dialog->cboRules->setCurrentIndex(static_cast<int>(RulesPreset::Expert));
        Dialog->cmdOK_Click();
    });
    Main->mnuFileVariant_Click();
    EXPECT_EQ(G().Rules(), PresetRules(RulesPreset::Expert));
    EXPECT_EQ(FormatVariant(G().GameVariant()), "5x8 Knight");
    std::ifstream Ini(Dir.Path() / "Calvetra.ini", std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(Ini)), {});
    EXPECT_NE(Text.find("Rules=any expert\r\n"), std::string::npos) << Text;
}

} // namespace
