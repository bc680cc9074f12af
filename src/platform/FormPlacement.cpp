// SPDX-License-Identifier: GPL-3.0-or-later
// FormPlacement: the placement rules applied to Qt windows, converting at the widget edge.
#include "platform/FormPlacement.h"

#include <QWidget>
#include <QWindow>

#include "platform/Twips.h"
#include "platform/WindowFit.h"

WindowRect FormRectTwips(const QWidget* Form, Platform& P) {
    const QRect R = Form->frameGeometry();
    return {R.x() * P.TwipsPerPixelX(), R.y() * P.TwipsPerPixelY(), R.width() * P.TwipsPerPixelX(),
            R.height() * P.TwipsPerPixelY()};
}

int InnerWidthTwips(const QWidget* Form, Platform& P) { return Form->width() * P.TwipsPerPixelX(); }
int InnerHeightTwips(const QWidget* Form, Platform& P) {
    return Form->height() * P.TwipsPerPixelY();
}

void MoveFormTwips(QWidget* Form, int Left, int Top, Platform& P) {
    // QWidget::move places the frame's top-left corner for a top-level window.
    Form->move(TwipsToPixels(Left, P.TwipsPerPixelX()), TwipsToPixels(Top, P.TwipsPerPixelY()));
}

int FormState(const QWidget* Form) {
    if (Form->isMinimized()) return 1;
    if (Form->isMaximized()) return 2;
    return 0;
}

void SetDialogFrame(QWidget* Form) {
    Form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

namespace {

// The form's outer rectangle; for a form not shown yet, which has no frame, the one the window
// manager will give it, framed as it framed the main window.
WindowRect FramedRectTwips(const QWidget* Form, const QWidget* Main, Platform& P) {
    const WindowRect FormRect = FormRectTwips(Form, P);
    if (Form->isVisible()) return FormRect;
    const QRect Inside = Main->geometry();
    const WindowRect MainInner{Inside.x() * P.TwipsPerPixelX(), Inside.y() * P.TwipsPerPixelY(),
                               Inside.width() * P.TwipsPerPixelX(),
                               Inside.height() * P.TwipsPerPixelY()};
    return WithFrameLike(FormRect, InnerWidthTwips(Form, P), InnerHeightTwips(Form, P),
                         FormRectTwips(Main, P), MainInner);
}

} // namespace

void CenterFormOverGame(QWidget* Form, const QWidget* Main, Platform& P) {
    const WindowRect MainRect = FormRectTwips(Main, P);
    const int InnerW = InnerWidthTwips(Form, P);
    const int InnerH = InnerHeightTwips(Form, P);
    // A dialog placed before it is first shown has no frame yet: centred by its inside alone it
    // would come up lower than the middle by half its title bar.
    const WindowRect FormRect = FramedRectTwips(Form, Main, P);
    const WindowRect Placed =
        CenterFormOverGame(MainRect, FormRect, InnerW, InnerH, P.ScreenWidth(), P.ScreenHeight());
    MoveFormTwips(Form, Placed.Left, Placed.Top, P);
}

void SizeAndCenterOverGame(QWidget* Form, const QWidget* Main, Platform& P) {
    SizeToLayout(Form);
    if (Main) CenterFormOverGame(Form, Main, P);
}

DockSaved DockFormBeside(QWidget* Tool, QWidget* Main, Platform& P) {
    if (!P.WindowPositionsKnown()) {
        // Where no window knows its place, the compositor puts the tool window next to the
        // window it belongs to; nothing is moved, so nothing is to be put back.
        if (!Tool->windowHandle()) Tool->winId();
        if (Tool->windowHandle() && Main->windowHandle())
            Tool->windowHandle()->setTransientParent(Main->windowHandle());
        return {};
    }
    // Where the main window's inside begins below its outer top, as its frame has it.
    const int InsideTop =
        (Main->geometry().top() - Main->frameGeometry().top()) * P.TwipsPerPixelY();
    // The tool window is docked before it is shown: by the frame it will have, so that whether
    // it fits beside and below is judged with its title bar.
    const DockResult R =
        DockBeside(FormRectTwips(Main, P), FormState(Main), InnerWidthTwips(Main, P),
                   InnerHeightTwips(Main, P), FramedRectTwips(Tool, Main, P),
                   InnerHeightTwips(Tool, P), P.ScreenWidth(), P.ScreenHeight(), InsideTop);
    const WindowRect Before = FormRectTwips(Main, P);
    if (FormState(Main) == 0 && (R.Main.Left != Before.Left || R.Main.Top != Before.Top))
        MoveFormTwips(Main, R.Main.Left, R.Main.Top, P);
    MoveFormTwips(Tool, R.Tool.Left, R.Tool.Top, P);
    return {R.MainLeftSaved, R.SavedLeft, R.MainTopSaved, R.SavedTop};
}

void RestoreDockedMain(QWidget* Main, const DockSaved& Saved, Platform& P) {
    if (!Saved.LeftSaved && !Saved.TopSaved) return;
    const WindowRect Now = FormRectTwips(Main, P);
    MoveFormTwips(Main, Saved.LeftSaved ? Saved.Left : Now.Left,
                  Saved.TopSaved ? Saved.Top : Now.Top, P);
}
