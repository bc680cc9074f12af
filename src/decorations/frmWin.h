// frmWin: the win window. It fills its picture with "You Win!" in small type, in random light
// colours at random places, with one large "You Win!" kept on top, over and over until the
// player closes it. The drawing loop runs inside the one-shot timer and ends through Animating.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <functional>

#include "game/GameState.h"

class QFrame;
class QPainter;
class QPushButton;
class QTimer;

// One "You Win!" as the window draws it: the point that sets the text position (in the colour
// that was current), then the text there in its own colour. Positions in twips inside picWin.
struct WinText {
    double X = 0, Y = 0;
    int32_t PointColour = 0;
    int32_t TextColour = 0;
    bool Large = false;
};

// The seven colours of a display with 8 bits per pixel or fewer (colour values are
// red + 256 green + 65536 blue).
inline constexpr int32_t WinTableColours[7] = {
    0x00FF00, // green
    0xFFFF00, // cyan
    0x00FFFF, // yellow
    0xFFFFFF, // white
    0xFF00FF, // magenta
    0xC0C0C0, // silver
    0x0000FF, // red
};
inline constexpr int32_t WinLargeManyColours = 0x00FFFF; // yellow
inline constexpr int32_t WinLargeFewColours = 0xFF0000;  // blue

// The next small text inside a picture of InnerWidth x InnerHeight twips: two random numbers
// for its place, then one for a table colour or three for a light colour.
WinText NextSmallText(Platform& P, int InnerWidth, int InnerHeight, bool ManyColors,
                      int32_t CurrentColour);
// The large text, always at the same place.
WinText NextLargeText(bool ManyColors, int32_t CurrentColour);

class frmWin : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* CaptionText = QT_TRANSLATE_NOOP("Calvetra", "You Win!");
    static constexpr const char* OKCaption = QT_TRANSLATE_NOOP("Calvetra", "OK");
    static constexpr const char* WinMessage = QT_TRANSLATE_NOOP("Calvetra", "You Win!");
    static constexpr const char* WinFontName = "Times New Roman";
    static constexpr int SmallFontSize = 20;
    static constexpr int LargeFontSize = 80;
    static constexpr int LoadTexts = 1001;

    // Loads the window: centred over Main (when given), the picture already full, tmrDraw on.
    frmWin(GameState& G, QWidget* Main);
    ~frmWin() override;

    // Runs the drawing loop until Animating is cleared.
    void tmrDraw_Timer();
    void cmdOK_Click();
    // Enter, Esc and the title bar close the window like OK.
    void reject() override;

    bool Animating = false;
    bool ManyColors = false;

    // Texts drawn so far (load and loop), and a watcher for each one (tests use it).
    long long TextsDrawn = 0;
    std::function<void(const WinText&)> OnText;
    // What a repaint shows: the picture made at load time, and the loop's drawing over it.
    const QImage& PersistentPicture() const { return Persistent; }
    const QImage& LivePicture() const { return Live; }

    QFrame* picWin = nullptr;
    QPushButton* cmdOK = nullptr;
    QTimer* tmrDraw = nullptr;

private:
    friend class WinPicture;
    void Form_Unload();
    void DrawSmallText();
    void DrawLargeText();
    void Draw(const WinText& Text);
    static QFont TextFont(bool Large);
    static void PrintText(QPainter& Painter, const QFont& Font, const WinText& Text);
    int InnerWidthTwips() const;
    int InnerHeightTwips() const;

    GameState& Game;
    QImage Persistent;
    QImage Live;
    QFont SmallFont;
    QImage LargeText; // the large text alone, drawn once
    int32_t LargeTextColour = 0;
    bool PersistentDrawing = true;
    bool Closing = false;
    int32_t CurrentColour = 0;
};

// Shows the win window modally.
void ShowWinWindow(GameState& G, QWidget* Main);
