// SPDX-License-Identifier: GPL-3.0-or-later
// What the win window and the About window do alike, run over both: where and in which colours
// the texts go, the colours at each display depth, and the drawing loop that must end with the
// window, never outlive it and never start after it has closed.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "DecorationFixture.h"
#include "decorations/frmAbout.h"
#include "decorations/frmWin.h"

namespace {

bool InTable(int32_t Colour) {
    return std::find(std::begin(WinTableColours), std::end(WinTableColours), Colour) !=
           std::end(WinTableColours);
}

// The win window's small texts: every component 60 or more.
bool Light(int32_t Colour) {
    for (int Shift : {0, 8, 16})
        if (((Colour >> Shift) & 0xFF) < 60) return false;
    return true;
}

// The About window's initials: red 0, 128 or 255; green and blue 0 or 128.
bool DarkOrBrightMix(int32_t Colour) {
    const int Red = Colour & 0xFF, Green = (Colour >> 8) & 0xFF, Blue = Colour >> 16;
    return (Red == 0 || Red == 128 || Red == 255) && (Green == 0 || Green == 128) &&
           (Blue == 0 || Blue == 128);
}

// ============================================================================ the texts' rules

using TextRule = PictureText (*)(Platform&, int InnerWidth, int InnerHeight, bool ManyColors,
                                 int32_t CurrentColour);

struct RuleCase {
    const char* Label;
    TextRule Rule;
    int Width, Height;
    bool ManyColors;
    std::vector<float> Random;
    double X, Y;
    int32_t Colour;
};

void PrintTo(const RuleCase& C, std::ostream* Out) { *Out << C.Label; }

class TextRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TextRuleTest, PlaceAndColourComeFromTheRandomNumbers) {
    const RuleCase& C = GetParam();
    ScriptedPlatform P;
    P.RandomValues.assign(C.Random.begin(), C.Random.end());
    const PictureText Text = C.Rule(P, C.Width, C.Height, C.ManyColors, 0x123456);
    EXPECT_TRUE(P.RandomValues.empty()) << "every random number is used, no more";
    EXPECT_NEAR(Text.X, C.X, 1e-3);
    EXPECT_NEAR(Text.Y, C.Y, 1e-3);
    EXPECT_EQ(Text.PointColour, 0x123456) << "the point is drawn in the colour that was current";
    EXPECT_EQ(Text.TextColour, C.Colour) << std::hex << Text.TextColour;
    EXPECT_FALSE(Text.Large);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRuleTest,
    ::testing::Values(
        // The win window's small "You Win!".
        RuleCase{"SmallManyAtTheTopLeft", NextSmallText, 1000, 500, true, {0, 0, 0, 0, 0},
                 -400, -200, 0xFFFFFF},
        RuleCase{"SmallManyLightest", NextSmallText, 1000, 500, true, {0.5f, 0.25f, 0.999f, 0.5f, 0},
                 300, -25, 60 + 256 * 157 + 65536 * 255},
        RuleCase{"SmallFewFirstColour", NextSmallText, 1000, 500, false, {0.999f, 0.999f, 0},
                 998.6, 499.3, 0x00FF00},
        RuleCase{"SmallFewWhite", NextSmallText, 1000, 500, false, {0, 0, 3.0f / 7 + 0.001f},
                 -400, -200, 0xFFFFFF},
        RuleCase{"SmallFewLastColour", NextSmallText, 1000, 500, false, {0, 0, 0.999f},
                 -400, -200, 0x0000FF},
        // The About window's initials.
        RuleCase{"InitialsManyBlackAtTheTopLeft", NextInitials, 2385, 3525, true, {0, 0, 0, 0, 0},
                 -400, -200, 0x000000},
        RuleCase{"InitialsManyMiddle", NextInitials, 2385, 3525, true, {0.5f, 0.25f, 0.5f, 0.5f, 0.5f},
                 992.5, 731.25, 128 + 256 * 128 + 65536 * 128},
        RuleCase{"InitialsManyRedIsCutTo255", NextInitials, 2385, 3525, true,
                 {0.999f, 0.999f, 0.999f, 0.999f, 0.999f}, 2382.215, 3521.275,
                 255 + 256 * 128 + 65536 * 128},
        RuleCase{"InitialsManyEachComponentItsOwn", NextInitials, 2385, 3525, true,
                 {0, 0, 0.67f, 0, 0.6f}, -400, -200, 255 + 65536 * 128},
        RuleCase{"InitialsManyRedSteps", NextInitials, 2385, 3525, true, {0, 0, 0.34f, 0.49f, 0.51f},
                 -400, -200, 128 + 65536 * 128},
        RuleCase{"InitialsFewFirstColour", NextInitials, 2385, 3525, false, {0, 0, 0},
                 -400, -200, 0x00FF00},
        RuleCase{"InitialsFewWhite", NextInitials, 2385, 3525, false, {0, 0, 3.0f / 7 + 0.001f},
                 -400, -200, 0xFFFFFF},
        RuleCase{"InitialsFewLastColour", NextInitials, 2385, 3525, false, {0.5f, 0.5f, 0.999f},
                 992.5, 1662.5, 0x0000FF}),
    [](const ::testing::TestParamInfo<RuleCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// ============================================================================ the two windows

enum class CloseWay { OKButton, EnterKey, EscKey, TitleBar };

void Close(AnimationDialog& Form, CloseWay Way) {
    switch (Way) {
    case CloseWay::OKButton: QTest::mouseClick(Form.cmdOK, Qt::LeftButton); break;
    case CloseWay::EnterKey: QTest::keyClick(&Form, Qt::Key_Return); break;
    case CloseWay::EscKey: QTest::keyClick(&Form, Qt::Key_Escape); break;
    case CloseWay::TitleBar: Form.close(); break;
    }
}

// How each window is made, set going and shown, and what it draws.
struct Decoration {
    const char* Name;
    std::function<std::unique_ptr<AnimationDialog>(GameState&, QWidget*)> Make;
    // Runs the loop at once: the timer's event, the double-click.
    std::function<void(AnimationDialog&)> Start;
    // What the player does once the window is shown for the loop to begin, if anything.
    std::function<void(AnimationDialog&)> PlayerStart;
    // The command that shows the window modally.
    std::function<void(GameState&, QWidget*)> ShowModally;
    // Texts drawn while the window loads, and how many of them are random ones.
    long long LoadTexts;
    int LoadRandomTexts;
    // What one pass draws, in order; the first is the random text, the rest lie on top.
    std::vector<QString> Pass;
    // The texts on top have their points in their own colour (else the one that was current).
    bool TopPointsInTheirColour;
    bool (*ManyColour)(int32_t);
    // How many colours 300 passes of random texts show with many colours; 0: not counted.
    size_t ManyKinds;
    std::vector<CloseWay> CloseWays;
    Qt::Key ModalCloseKey;
    // The window draws the same picture each time it opens.
    bool SamePictureEachTime;
    // Something still pending that would start the loop later.
    std::function<bool(AnimationDialog&)> Pending;
};

const Decoration& WinWindow() {
    static const Decoration D{
        "Win",
        [](GameState& G, QWidget* Main) { return std::make_unique<frmWin>(G, Main); },
        [](AnimationDialog& F) { static_cast<frmWin&>(F).tmrDraw_Timer(); },
        {}, // the timer starts it, 75 ms after loading
        ShowWinWindow,
        1001 + 1,
        1001,
        {"You Win!", "You Win!"},
        false,
        Light,
        0,
        {CloseWay::OKButton, CloseWay::EnterKey, CloseWay::EscKey, CloseWay::TitleBar},
        Qt::Key_Escape,
        false,
        [](AnimationDialog& F) { return static_cast<frmWin&>(F).tmrDraw->isActive(); },
    };
    return D;
}

const Decoration& AboutWindow() {
    static const Decoration D{
        "About",
        [](GameState& G, QWidget* Main) { return std::make_unique<frmAbout>(G, Main); },
        [](AnimationDialog& F) { static_cast<frmAbout&>(F).picAboutImage_DblClick(); },
        [](AnimationDialog& F) { QTest::mouseDClick(F.Picture(), Qt::LeftButton); },
        mnuHelpAbout_Click,
        0,
        0,
        {"Zorv", "Cal", "vet", "ra"},
        true,
        DarkOrBrightMix,
        12, // red 0, 128 or 255 with green and blue 0 or 128
        {CloseWay::OKButton, CloseWay::EnterKey, CloseWay::TitleBar},
        Qt::Key_Return,
        true,
        [](AnimationDialog&) { return false; },
    };
    return D;
}

std::string NameOf(const Decoration& D) { return D.Name; }

struct DepthCase {
    const Decoration* Window;
    int Depth;
};

void PrintTo(const DepthCase& C, std::ostream* Out) {
    *Out << C.Window->Name << " at " << C.Depth << " bits";
}

class DecorationDepthTest : public DecorationFixture,
                            public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DecorationDepthTest, ColoursFollowTheDisplayDepth) {
    const Decoration& D = *GetParam().Window;
    P.Depth = GetParam().Depth;
    const bool Many = P.Depth > 8;
    const int RandomsPerText = Many ? 5 : 3; // the place, then three components or one colour
    const int32_t TopColour = Many ? 0x00FFFF : 0xFF0000;
    const std::unique_ptr<AnimationDialog> Form = D.Make(G, &Main);
    Form->show();
    const int InnerWidth = Form->Picture()->contentsRect().width() * 15;
    const int InnerHeight = Form->Picture()->contentsRect().height() * 15;

    // Before the first text the picture draws in the button text's colour; a window that
    // drew at load ended with a text on top.
    int32_t Previous = D.LoadTexts > 0 ? TopColour : P.SystemColor(18);
    std::vector<QString> Order;
    std::set<int32_t> RandomColours;
    Form->OnText = [&](const PictureText& Text, const QString& Message) {
        Order.push_back(Message);
        if (!Text.Large) {
            EXPECT_EQ(Text.PointColour, Previous) << "the point is drawn in the current colour";
            RandomColours.insert(Text.TextColour);
            EXPECT_GE(Text.X, -400);
            EXPECT_LT(Text.X, InnerWidth);
            EXPECT_GE(Text.Y, -200);
            EXPECT_LT(Text.Y, InnerHeight);
            if (Many) {
                EXPECT_TRUE(D.ManyColour(Text.TextColour)) << std::hex << Text.TextColour;
            } else {
                EXPECT_TRUE(InTable(Text.TextColour)) << std::hex << Text.TextColour;
            }
        } else {
            EXPECT_EQ(Text.TextColour, TopColour) << std::hex << Text.TextColour;
            EXPECT_EQ(Text.PointColour, D.TopPointsInTheirColour ? TopColour : Previous);
        }
        Previous = Text.TextColour;
    };
    const int Passes = 300;
    Animate(*Form, D.Start, [&](int Pass) {
        if (Pass == Passes) Form->cmdOK->click();
    });

    EXPECT_EQ(Form->ManyColors, Many);
    EXPECT_EQ(P.RandomizeCount, 1);
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>((D.LoadRandomTexts + Passes) * RandomsPerText));
    ASSERT_EQ(Order.size(), Passes * D.Pass.size());
    EXPECT_EQ(std::vector<QString>(Order.begin(), Order.begin() + D.Pass.size()), D.Pass);
    if (!Many) {
        EXPECT_EQ(RandomColours.size(), 7u) << "every table colour turns up in 300 passes";
    } else if (D.ManyKinds > 0) {
        EXPECT_EQ(RandomColours.size(), D.ManyKinds) << "every mix turns up in 300 passes";
    }

    // The texts on top lie over the loop's drawing in their own colour.
    const QRgb Yellow = qRgb(255, 255, 0), Blue = qRgb(0, 0, 255);
    EXPECT_GT(PixelsOf(Form->LivePicture(), Many ? Yellow : Blue), 300);
    if (Many) {
        EXPECT_EQ(PixelsOf(Form->LivePicture(), Blue), 0);
    }
}

std::vector<DepthCase> DepthCases() {
    std::vector<DepthCase> Cases;
    for (const Decoration* Window : {&WinWindow(), &AboutWindow()})
        for (int Depth : {32, 24, 16, 8, 4}) Cases.push_back({Window, Depth});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Displays, DecorationDepthTest, ::testing::ValuesIn(DepthCases()),
                         [](const ::testing::TestParamInfo<DepthCase>& Info) {
                             return NameOf(*Info.param.Window) + std::to_string(Info.param.Depth) +
                                    "Bits";
                         });

struct CloseCase {
    const Decoration* Window;
    CloseWay Way;
};

const char* NameOf(CloseWay Way) {
    switch (Way) {
    case CloseWay::OKButton: return "OKButton";
    case CloseWay::EnterKey: return "EnterKey";
    case CloseWay::EscKey: return "EscKey";
    case CloseWay::TitleBar: return "TitleBar";
    }
    return "";
}

void PrintTo(const CloseCase& C, std::ostream* Out) {
    *Out << C.Window->Name << " by " << NameOf(C.Way);
}

class DecorationCloseTest : public DecorationFixture,
                            public ::testing::WithParamInterface<CloseCase> {};

// The window's timers that still run: once it is closed, none may be left to start the loop
// (checked at once, instead of waiting longer than any of them).
int RunningTimers(const QWidget& Window) {
    int Running = 0;
    for (const QTimer* Timer : Window.findChildren<QTimer*>()) Running += Timer->isActive();
    return Running;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

TEST_P(DecorationCloseTest, TheLoopStopsWithTheWindow) {
    const Decoration& D = *GetParam().Window;
    const std::unique_ptr<AnimationDialog> Form = D.Make(G, &Main);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    PaintCounter Counter;
    Form->Picture()->installEventFilter(&Counter);
    int PaintsAfterFirstPass = -1;
    Animate(*Form, D.Start, [&](int Pass) {
        if (Pass == 2) PaintsAfterFirstPass = Counter.Paints;
        if (Pass == 3) {
            EXPECT_GT(Counter.Paints, PaintsAfterFirstPass) << "the screen follows the drawing";
            Close(*Form, GetParam().Way);
        }
    });
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->Animating);
    EXPECT_EQ(Form->TextsDrawn, D.LoadTexts + static_cast<long long>(3 * D.Pass.size()))
        << "three passes, then the loop ended";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>((D.LoadRandomTexts + 3) * 5));

    const QImage Live = Form->LivePicture().copy();
    const int Events = P.DoEventsCount;
    EXPECT_EQ(RunningTimers(*Form), 0);
    QCoreApplication::processEvents();
    D.Start(*Form);
    EXPECT_EQ(Form->TextsDrawn, D.LoadTexts + static_cast<long long>(3 * D.Pass.size()))
        << "nothing is drawn after the close";
    EXPECT_EQ(Form->LivePicture(), Live);
    EXPECT_EQ(P.DoEventsCount, Events);

    // The window opens again with its plain picture.
    const std::unique_ptr<AnimationDialog> Again = D.Make(G, &Main);
    Again->show();
    EXPECT_TRUE(AllClear(Again->LivePicture()));
    EXPECT_EQ(Shown(*Again), Again->PersistentPicture());
    if (D.SamePictureEachTime) {
        EXPECT_EQ(Again->PersistentPicture(), Form->PersistentPicture());
    }
    EXPECT_NE(Shown(*Form), Form->PersistentPicture()) << "the first window did draw";
}

TEST_P(DecorationCloseTest, ClosingBeforeTheLoopLeavesNoLoop) {
    const Decoration& D = *GetParam().Window;
    const std::unique_ptr<AnimationDialog> Form = D.Make(G, &Main);
    const int Randomized = P.RandomizeCount;
    Form->show();
    Close(*Form, GetParam().Way);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->Animating);
    EXPECT_FALSE(D.Pending(*Form)) << "nothing is left to start the loop";
    GuardLoops(*Form);
    const int Events = P.DoEventsCount;
    EXPECT_EQ(RunningTimers(*Form), 0);
    QCoreApplication::processEvents();
    D.Start(*Form);
    EXPECT_FALSE(Form->Animating);
    EXPECT_EQ(Form->TextsDrawn, D.LoadTexts);
    EXPECT_EQ(P.RandomizeCount, Randomized);
    EXPECT_EQ(P.DoEventsCount, Events) << "no drawing loop processes events";
}

std::vector<CloseCase> CloseCases() {
    std::vector<CloseCase> Cases;
    for (const Decoration* Window : {&WinWindow(), &AboutWindow()})
        for (CloseWay Way : Window->CloseWays) Cases.push_back({Window, Way});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, DecorationCloseTest, ::testing::ValuesIn(CloseCases()),
                         [](const ::testing::TestParamInfo<CloseCase>& Info) {
                             return NameOf(*Info.param.Window) + NameOf(Info.param.Way);
                         });

class DecorationModalTest : public DecorationFixture,
                            public ::testing::WithParamInterface<const Decoration*> {};

TEST_P(DecorationModalTest, ShownModallyTheLoopRunsUntilTheWindowCloses) {
    const Decoration& D = *GetParam();
    int Passes = 0;
    QPointer<AnimationDialog> Shown;
    P.OnDoEvents = [&] {
        ++Passes;
        if (Passes == 5 && Shown) QTest::keyClick(Shown, D.ModalCloseKey);
        QCoreApplication::processEvents();
        if (Passes > 5000 && Shown) {
            ADD_FAILURE() << "the loop does not stop";
            Shown->Animating = false;
        }
    };
    QTimer::singleShot(0, [&] {
        Shown = qobject_cast<AnimationDialog*>(QApplication::activeModalWidget());
        if (!Shown) {
            ADD_FAILURE() << D.Name << " is not shown";
            return;
        }
        if (D.PlayerStart) D.PlayerStart(*Shown);
    });
    D.ShowModally(G, &Main);
    EXPECT_EQ(Passes, 6) << "five passes, and the close's own event processing";
    EXPECT_EQ(RandomsUsed(), static_cast<size_t>((D.LoadRandomTexts + 5) * 5));
    EXPECT_TRUE(Shown.isNull()) << "the window is gone when the command returns";
}

INSTANTIATE_TEST_SUITE_P(Windows, DecorationModalTest,
                         ::testing::Values(&WinWindow(), &AboutWindow()),
                         [](const ::testing::TestParamInfo<const Decoration*>& Info) {
                             return NameOf(*Info.param);
                         });

} // namespace
