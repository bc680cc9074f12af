// SPDX-License-Identifier: GPL-3.0-or-later
// WindowFit: title widths, unbroken message lines and spoken captions.
#include "platform/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSpacerItem>

#include "platform/QtTranslation.h"

#include <algorithm>

#include "platform/QtPrivateNames.h"

namespace {

// Room for the window manager's icon, its three buttons and the gaps between them, in heights
// of the title-bar font (a title bar's buttons are about as high as its text).
constexpr int DecorationHeights = 6;

// What a screen reader calls the box's icon.
const char* IconName(QMessageBox::Icon Icon) {
    switch (Icon) {
    case QMessageBox::Question: return QT_TRANSLATE_NOOP("Calvetra", "Question");
    case QMessageBox::Warning: return QT_TRANSLATE_NOOP("Calvetra", "Warning");
    case QMessageBox::Information: return QT_TRANSLATE_NOOP("Calvetra", "Information");
    case QMessageBox::Critical: return QT_TRANSLATE_NOOP("Calvetra", "Error");
    case QMessageBox::NoIcon: break;
    }
    return "";
}

// A spacer in the window's layout as wide as the title needs; it follows the title and font.
class TitleKeeper : public QObject {
public:
    TitleKeeper(QWidget* Form, QSpacerItem* Spacer) : QObject(Form), Window(Form), Item(Spacer) {
        Form->installEventFilter(this);
        Update();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == Window) {
            switch (Event->type()) {
            case QEvent::WindowTitleChange:
            case QEvent::FontChange:
            case QEvent::ApplicationFontChange:
            case QEvent::StyleChange:
            case QEvent::ScreenChangeInternal: Update(); break;
            default: break;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Update() {
        const int Width = TitleWidthNeeded(Window);
        if (Item->sizeHint().width() == Width) return;
        Item->changeSize(Width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        if (QLayout* Layout = Window->layout()) {
            Layout->invalidate();
            Layout->activate();
        }
    }
    QWidget* Window;
    QSpacerItem* Item;
};

// The widest of the lines of Text.
int TextLinesWidth(const QFontMetrics& Metrics, const QString& Text) {
    int Widest = 0;
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
    return Widest;
}
// A line exactly as wide as its room may still be broken by rounding.
constexpr int LineSlack = 2;

// The widest a message box makes itself on its screen (beyond it, it breaks lines anywhere); on
// a small screen, where that is the whole width, less room for the window manager's frame.
int WidestBox(const QWidget& Box) {
    const QScreen* Screen = Box.screen();
    if (!Screen) return QWIDGETSIZE_MAX;
    const int Width = Screen->availableGeometry().width();
    constexpr int SmallScreen = 1024, Reserve = 480, Largest = 1000, Frame = 40;
    return Width <= SmallScreen ? Width - Frame : std::min(Width - Reserve, Largest);
}

} // namespace

int TitleWidthNeeded(const QWidget* Form) {
    QFont Font = QApplication::font("QMdiSubWindowTitleBar");
    Font.setBold(true);
    const QFontMetrics Metrics(Font);
    return Metrics.horizontalAdvance(Form->windowTitle()) + DecorationHeights * Metrics.height();
}

QGridLayout* DesignGrid(QWidget* Form, QSize Client) {
    auto* Grid = new QGridLayout(Form);
    const QMargins Margins = Grid->contentsMargins();
    Grid->addItem(new QSpacerItem(std::max(0, Client.width() - Margins.left() - Margins.right()),
                                  std::max(0, Client.height() - Margins.top() - Margins.bottom()),
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  0, 0);
    Grid->setSizeConstraint(QLayout::SetFixedSize);
    return Grid;
}

void SizeToLayout(QWidget* Form) {
    // The controls of a window not shown yet do not tell their layouts when their texts change:
    // the sizes the layouts kept for them are worked out afresh.
    for (QWidget* Control : Form->findChildren<QWidget*>()) Control->updateGeometry();
    for (QLayout* Layout : Form->findChildren<QLayout*>()) Layout->invalidate();
    if (QLayout* Layout = Form->layout()) Layout->activate();
    Form->adjustSize();
}

void OneWidth(std::initializer_list<QWidget*> Buttons, int Least) {
    int Width = Least;
    for (const QWidget* Button : Buttons) Width = std::max(Width, Button->sizeHint().width());
    for (QWidget* Button : Buttons) Button->setMinimumWidth(Width);
}

void KeepTitleWhole(QWidget* Form) {
    QLayout* Layout = Form->layout();
    if (!Layout) return;
    auto* Spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // A spacer holds no height and takes no spacing; only its width counts.
    if (auto* Grid = qobject_cast<QGridLayout*>(Layout))
        Grid->addItem(Spacer, Grid->rowCount(), 0, 1, std::max(1, Grid->columnCount()));
    else
        Layout->addItem(Spacer);
    new TitleKeeper(Form, Spacer);
}

namespace {

// Caption without its mnemonic marks ("&&" stands for one "&") and without the shortcut that a
// menu shows after a tab.
QString WithoutMarks(const QString& Caption) {
    const QString Shown = Caption.section(QLatin1Char('\t'), 0, 0);
    QString Plain;
    for (int I = 0; I < Shown.size(); ++I) {
        if (Shown[I] == QLatin1Char('&') && I + 1 < Shown.size()) ++I;
        Plain += Shown[I];
    }
    return Plain;
}

} // namespace

QString SpokenMenuCaption(const QString& Caption) {
    QString Spoken = WithoutMarks(Caption).trimmed();
    // A screen reader says the dots ("dot dot dot"); the item's window is heard when it opens.
    while (Spoken.endsWith(QLatin1Char('.')) || Spoken.endsWith(QChar(0x2026))) Spoken.chop(1);
    return Spoken.trimmed();
}

QString SpokenCaption(const QString& Caption) {
    QString Spoken = WithoutMarks(Caption).trimmed();
    while (Spoken.endsWith(QLatin1Char('.')) || Spoken.endsWith(QLatin1Char(':'))) Spoken.chop(1);
    return Spoken.trimmed();
}

void FittedMessageBox::showEvent(QShowEvent* Event) {
    if (auto* Picture = findChild<QLabel*>(QtPrivateNames::MessageBoxIcon))
        Picture->setAccessibleName(Tr(IconName(icon())));
    // A title ending in dots ("Sorry...") is named without them: a screen reader says the dots.
    if (const QString Title = windowTitle(); SpokenMenuCaption(Title) != Title.trimmed())
        setAccessibleName(SpokenMenuCaption(Title));
    // The box sizes itself whenever it lays itself out, breaking lines at about 500 pixels. The
    // program's own line breaks are meant to stand, so two spacers in its grid ask for room for
    // the widest line beside the icon and for the title; the box then only breaks a line that
    // is wider than the screen allows.
    auto* Grid = qobject_cast<QGridLayout*>(layout());
    auto* Label = findChild<QLabel*>(QtPrivateNames::MessageBoxText);
    if (Grid && Label) {
        if (SpacedGrid != Grid) {
            int Row = 0, Column = 0, RowSpan = 1, ColumnSpan = 1;
            Grid->getItemPosition(Grid->indexOf(Label), &Row, &Column, &RowSpan, &ColumnSpan);
            LineSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            TitleSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            Grid->addItem(LineSpacer, Grid->rowCount(), Column, 1, ColumnSpan);
            Grid->addItem(TitleSpacer, Grid->rowCount(), 0, 1, Grid->columnCount());
            SpacedGrid = Grid;
        }
        const QMargins Margins = Label->contentsMargins();
        int Line = TextLinesWidth(Label->fontMetrics(), Label->text()) + 2 * Label->margin() +
                   Margins.left() + Margins.right() + LineSlack;
        // Past the widest a box may grow, it would break lines inside words: asking no more
        // leaves it to break them between words.
        const int Widest = WidestBox(*this);
        const QMargins Around = Grid->contentsMargins();
        int Beside = Around.left() + Around.right();
        if (const auto* Picture = findChild<QLabel*>(QtPrivateNames::MessageBoxIcon))
            Beside += Picture->sizeHint().width() + Grid->horizontalSpacing() + LineSlack;
        Line = std::min(Line, Widest - Beside);
        LineSpacer->changeSize(std::max(Line, 0), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        TitleSpacer->changeSize(std::min(TitleWidthNeeded(this), Widest), 0, QSizePolicy::Minimum,
                                QSizePolicy::Minimum);
        Grid->invalidate();
    }
    QMessageBox::showEvent(Event);
}
