// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewBoard: the mini-board square and the swatch of the preferences dialog.
#include "settings/PreviewBoard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Contrast.h"
#include "platform/KeyCodes.h"
#include "platform/PictureFile.h"
#include "platform/QtColour.h"

namespace {

// Reports a square as a radio button whose checked state is worked out from the tag on each query,
// so there is no second copy to keep in step.
class MiniSquareAccessible : public QAccessibleWidget {
public:
    explicit MiniSquareAccessible(QWidget* Square)
        : QAccessibleWidget(Square, QAccessible::RadioButton) {}
    QAccessible::State state() const override {
        QAccessible::State State = QAccessibleWidget::state();
        State.checkable = true;
        State.checked = !static_cast<const MiniSquare*>(widget())->Tag.empty();
        return State;
    }
};

// Qt passes the class name along with the object. A null answer leaves other widgets to Qt's
// remaining factories, and the exact name match is what makes the cast to MiniSquare in state()
// valid.
QAccessibleInterface* MiniBoardAccessible(const QString& Class, QObject* Object) {
    if (!Object || !Object->isWidgetType()) return nullptr;
    auto* Widget = static_cast<QWidget*>(Object);
    if (Class == QLatin1String("MiniSquare")) return new MiniSquareAccessible(Widget);
    if (Class == QLatin1String("MiniBoard"))
        return new QAccessibleWidget(Widget, QAccessible::Grouping);
    return nullptr;
}

// Before the first square or board is asked for its interface (Qt keeps the first one).
void InstallMiniBoardAccessibility() {
    // A static local is initialised once, so the factory is installed a single time however many
    // squares and boards are built.
    static const bool Installed = [] {
        QAccessible::installFactory(MiniBoardAccessible);
        return true;
    }();
    (void)Installed;
}

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int ShiftState(Qt::KeyboardModifiers Modifiers) {
    return (Modifiers & Qt::ShiftModifier ? 1 : 0) | (Modifiers & Qt::ControlModifier ? 2 : 0) |
           (Modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

// ============================================================================ mini square

MiniBoard::MiniBoard(QWidget* Parent) : QWidget(Parent) { InstallMiniBoardAccessibility(); }

MiniSquare::MiniSquare(int Index, Platform& P, QWidget* Parent)
    : QWidget(Parent), SquareIndex(Index), Plat(P) {
    InstallMiniBoardAccessibility();
    setFocusPolicy(Qt::ClickFocus);
}

void MiniSquare::SetTag(const std::string& NewTag) {
    if (Tag == NewTag) return;
    Tag = NewTag;
    // Tag is already stored here, because a screen reader answers the event by asking state() for
    // the new value.
    if (!QAccessible::isActive()) return;
    QAccessible::State Changed;
    // The event names which state changed, not its new value, so checked is set here even when the
    // tag was cleared.
    Changed.checked = true;
    QAccessibleStateChangeEvent Event(this, Changed);
    QAccessible::updateAccessibility(&Event);
}

void MiniSquare::SetBackColor(int32_t NewColour) {
    if (Colour == NewColour) return;
    Colour = NewColour;
    update();
}

void MiniSquare::SetRinged(bool On) {
    if (Ring == On) return;
    Ring = On;
    update();
}

// Picks black or white, whichever contrasts more with the resolved fill; a tie goes to black. A
// white fill gets black marks, a black fill white ones.
QColor MiniSquare::MarkColour() const {
    const int32_t Fill = ResolveColor(Plat, Colour);
    return ContrastRatio(Fill, 0) >= ContrastRatio(Fill, 0xFFFFFF) ? Qt::black : Qt::white;
}

void MiniSquare::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), ResolvedQColor(Plat, Colour));
    // Only a tagged square goes on to draw the ring or the focus frame.
    if (Tag.empty()) return;
    const auto Frame = [&](int Inset, int Width) {
        const QRect R = rect().adjusted(Inset, Inset, -Inset, -Inset);
        const QColor Mark = MarkColour();
        Painter.fillRect(QRect(R.left(), R.top(), R.width(), Width), Mark);
        // QRect's bottom() and right() are the last pixel inside, hence the + 1: in a square 20
        // high with no inset, bottom() is 19 and a strip 2 thick starts at 18, covering 18 and 19.
        Painter.fillRect(QRect(R.left(), R.bottom() + 1 - Width, R.width(), Width), Mark);
        Painter.fillRect(QRect(R.left(), R.top(), Width, R.height()), Mark);
        Painter.fillRect(QRect(R.right() + 1 - Width, R.top(), Width, R.height()), Mark);
    };
    if (Ring) Frame(0, MarkWidth);
    // While the board has the focus, a frame inside the square follows the marked square that
    // the keys move, not the square that was clicked; solid and in the colour that stands
    // furthest from the square, so that it shows in any scheme.
    if (BoardHasFocus()) Frame(FocusInset, MarkWidth);
}

// True for every square of the board as soon as one sibling has the focus, so the marked square
// can show it on behalf of the clicked one.
bool MiniSquare::BoardHasFocus() const {
    const auto* Focused = qobject_cast<const MiniSquare*>(QApplication::focusWidget());
    return Focused && Focused->parentWidget() == parentWidget();
}

// Repaints all siblings, since the square that draws the focus frame need not be the one that
// gained or lost the focus.
void MiniSquare::UpdateBoard() {
    if (!parentWidget()) return;
    for (MiniSquare* Square : parentWidget()->findChildren<MiniSquare*>(Qt::FindDirectChildrenOnly))
        Square->update();
}

void MiniSquare::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    UpdateBoard();
}

void MiniSquare::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    UpdateBoard();
}

void MiniSquare::mousePressEvent(QMouseEvent* Event) {
    // Pressing another button while the left one is held resets this, so that left release no
    // longer counts as a click.
    Pressed = Event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(Event);
}

void MiniSquare::mouseReleaseEvent(QMouseEvent* Event) {
    // A click is a left press and release over the same square.
    const bool Click = Pressed && Event->button() == Qt::LeftButton &&
                       rect().contains(Event->position().toPoint());
    Pressed = false;
    if (Click && OnClick) OnClick(SquareIndex);
}

void MiniSquare::keyReleaseEvent(QKeyEvent* Event) {
    // A held key sends repeated releases; dropping them leaves one OnKeyUp call for the real
    // release.
    if (Event->isAutoRepeat()) return;
    const int Code = WindowsKeyCode(Event->key(), Event->modifiers().toInt());
    if (Code && OnKeyUp) OnKeyUp(Code, ShiftState(Event->modifiers()));
}

// ============================================================================ swatch

SwatchBox::SwatchBox(Platform& P, QWidget* Parent) : QFrame(Parent), Plat(P) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Inside covers just the area within the frame and clips its child, so a picture larger than
    // the swatch can't paint over the border.
    Inside = new QWidget(this);
    // This also covers the label inside, so mouse events over the picture reach the swatch itself.
    Inside->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image = new QLabel(Inside);
    Image->setScaledContents(true);
    Image->hide();
}

void SwatchBox::SetBackColor(int32_t NewColour) {
    Colour = NewColour;
    update();
}

void SwatchBox::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    Inside->setGeometry(contentsRect());
    // Only a stretched picture follows the new size; a centred one keeps its place until
    // CentreImage runs again.
    if (Stretch) Image->setGeometry(Inside->rect());
}

void SwatchBox::paintEvent(QPaintEvent* Event) {
    {
        // The block ends this painter before QFrame::paintEvent opens its own, as a widget can
        // have only one active painter at a time.
        QPainter Painter(this);
        Painter.fillRect(contentsRect(), ResolvedQColor(Plat, Colour));
    }
    QFrame::paintEvent(Event);
}

// On failure the previous picture stays as it was. Success changes neither the visibility nor the
// stretch mode.
bool SwatchBox::LoadImage(const std::string& FileName) {
    const QPixmap Loaded = LoadPixmapFile(FileName);
    if (Loaded.isNull()) return false;
    ImagePicture = Loaded;
    Image->setPixmap(ImagePicture);
    if (!Stretch) Image->resize(ImagePicture.size());
    return true;
}

void SwatchBox::ClearImage() {
    ImagePicture = QPixmap();
    Image->clear();
}

void SwatchBox::SetImageVisible(bool Visible) { Image->setVisible(Visible); }

// Asks for the label's own hidden flag, because isVisible() would also be false while the window
// around it is not shown.
bool SwatchBox::ImageVisible() const { return !Image->isHidden(); }

// Sets the geometry at once instead of waiting for a resize event; from then on resizeEvent keeps
// the picture filling the area.
void SwatchBox::FillWithImage() {
    Stretch = true;
    Image->setScaledContents(true);
    Inside->setGeometry(contentsRect());
    Image->setGeometry(Inside->rect());
}

// Shows the picture at its own size, so it has to be loaded first. In a 100 by 60 area a 32 by 32
// picture lands at 50 - 16 = 34 and 30 - 16 = 14; one 132 wide starts at -16 and is cut equally on
// both sides.
void SwatchBox::CentreImage() {
    Stretch = false;
    Image->setScaledContents(false);
    const QSize Own = ImagePicture.size();
    Inside->setGeometry(contentsRect());
    const QSize Inner = Inside->size();
    Image->setGeometry(Inner.width() / 2 - Own.width() / 2, Inner.height() / 2 - Own.height() / 2,
                       Own.width(), Own.height());
}

// In the coordinates of Inside, so the frame's width is not included.
QRect SwatchBox::ImageRect() const { return Image->geometry(); }
