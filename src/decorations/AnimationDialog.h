// SPDX-License-Identifier: GPL-3.0-or-later
// AnimationDialog: what the win window and the About window share. A picture box drawn in
// twips, with a picture that survives repaints and the drawing over it; texts placed by a point
// in the colour that was current; the loop that draws pass after pass until the window closes;
// and the OK button, Enter and the title bar that close it.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "game/GameState.h"

class QFrame;
class QLayout;
class QPushButton;

// One text as the picture draws it: the point that sets the text position (in the colour that
// was current), then the text there in its own colour. Positions in twips inside the picture.
struct PictureText {
    double X = 0, Y = 0;
    int32_t PointColour = 0;
    int32_t TextColour = 0;
    bool Large = false;
};

// A text and what it says, for the texts drawn the same in every pass.
struct PictureLine {
    PictureText Text;
    QString Message;
};

// A random place inside a picture of InnerWidth x InnerHeight twips, from two random numbers
// (X first), up to 400 twips beyond the left edge and 200 beyond the top; the point is drawn in
// CurrentColour.
PictureText RandomPlace(Platform& P, int InnerWidth, int InnerHeight, int32_t CurrentColour);

class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* OKCaption = QT_TRANSLATE_NOOP("Calvetra", "OK");
    static constexpr const char* TextFontName = "Times New Roman";

    ~AnimationDialog() override;

    void cmdOK_Click();
    // The title bar (and Esc, where the window lets it) closes the window like OK.
    void reject() override;

    bool Animating = false;
    bool ManyColors = false;

    // Texts drawn so far, and a watcher for each one (tests use it).
    long long TextsDrawn = 0;
    std::function<void(const PictureText&, const QString& Message)> OnText;
    // What a repaint shows: the persistent picture, and the loop's drawing over it.
    const QImage& PersistentPicture() const { return Persistent; }
    const QImage& LivePicture() const { return Live; }
    // The picture box (picWin, picAboutImage).
    QFrame* Picture() const { return Box; }

    QPushButton* cmdOK = nullptr;

protected:
    AnimationDialog(GameState& G, QWidget* Main);

    int Px(int Twips) const;
    int Py(int Twips) const;
    // The picture box at its design size (it is drawn in twips, so its size is part of the
    // design), named for a screen reader. A double-click on it runs OnDoubleClick when set.
    QFrame* MakePicture(int WidthTwips, int HeightTwips, const QString& Name,
                        std::function<void()> OnDoubleClick = {});
    // cmdOK: the default button that closes the window, at least as large as designed.
    QPushButton* MakeOKButton();
    // Lays the window out at least at its design size, keeps its title whole and centres it
    // over Main.
    void FinishLayout(QLayout* Contents, int ClientWidthTwips, int ClientHeightTwips,
                      QWidget* Main);

    // A cleared picture in the screen's own pixels: the background colour, persistent drawing
    // on, and the drawing colour the button text's.
    void ClearPicture(const QColor& Background);
    // Shows Picture at its own size from the top-left corner, as a picture box shows a picture.
    void ShowPicture(const QImage& Picture);
    // Animating on, the random numbers seeded, ManyColors from the display's depth.
    void BeginAnimating();
    // Switches the persistent drawing off and draws a pass, then processes pending events, for
    // as long as Animating is true.
    void RunLoop();
    virtual void DrawPass() = 0;
    // Animating off, the pending events processed (the loop ends at its next test), and the
    // window closed; once only.
    virtual void Form_Unload();

    // Font of the picture's texts, Points large, bold.
    static QFont TextFont(int Points, bool Italic);
    // One text: its point, then the text, into the persistent picture while it is drawn
    // persistently and over it otherwise. The text becomes the current colour.
    void Print(const PictureText& Text, const QString& Message, const QFont& Font);
    // Texts that are the same in every pass and large (slow to draw): their points as Print
    // draws them, the texts from a layer made once and copied on top.
    void PrintOnTop(std::span<const PictureLine> Lines, const QFont& Font);

    int InnerWidthTwips() const;
    int InnerHeightTwips() const;

    GameState& Game;
    int32_t CurrentColour = 0;
    bool Closing = false;

private:
    friend class AnimationPicture;
    QImage& Target() { return PersistentDrawing ? Persistent : Live; }
    void Drawn(const PictureText& Text, const QString& Message);

    QFrame* Box = nullptr;
    QImage Persistent;
    QImage Live;
    bool PersistentDrawing = true;
    QImage Layer; // the texts PrintOnTop was last given, drawn once
    std::vector<PictureLine> LayerLines;
    QFont LayerFont;
};
