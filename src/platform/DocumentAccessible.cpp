// SPDX-License-Identifier: GPL-3.0-or-later
// DocumentAccessible: the interface of a text browser's page, and the factory that hands it out.
#include "platform/DocumentAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

// The characters a text document holds where a table or frame begins and where it ends.
constexpr char16_t FrameBegins = 0xfdd0, FrameEnds = 0xfdd1;

class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentAccessible(QTextBrowser* Page)
        : QAccessibleWidget(Page, QAccessible::Document) {}

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.readOnly = true;
        S.multiLine = true;
        S.selectableText = true;
        return S;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // ---- selection and caret ----
    void selection(int Index, int* Start, int* End) const override {
        *Start = *End = 0;
        const QTextCursor Cursor = Page()->textCursor();
        if (Index != 0 || !Cursor.hasSelection()) return;
        *Start = Cursor.selectionStart();
        *End = Cursor.selectionEnd();
    }
    int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int Index) override {
        if (Index != 0) return;
        QTextCursor Cursor = Page()->textCursor();
        Cursor.clearSelection();
        Page()->setTextCursor(Cursor);
    }
    void setSelection(int Index, int Start, int End) override {
        if (Index != 0) return;
        QTextCursor Cursor(Document());
        Cursor.setPosition(Clamped(Start));
        Cursor.setPosition(Clamped(End), QTextCursor::KeepAnchor);
        Page()->setTextCursor(Cursor);
    }
    int cursorPosition() const override { return Page()->textCursor().position(); }
    void setCursorPosition(int Position) override {
        QTextCursor Cursor(Document());
        Cursor.setPosition(Clamped(Position));
        Page()->setTextCursor(Cursor);
    }

    // ---- the text ----
    QString text(int Start, int End) const override {
        Start = Clamped(Start);
        End = Clamped(End);
        if (End <= Start) return {};
        // Not through a selection, which widens itself to whole tables.
        return Readable(Document()->toRawText().mid(Start, End - Start));
    }
    int characterCount() const override { return std::max(0, Document()->characterCount() - 1); }

    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                         int* End) const override {
        Unit(Clamped(Offset), Boundary, Start, End);
        return text(*Start, *End);
    }
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                             int* End) const override {
        int From = 0, To = 0;
        Unit(Clamped(Offset), Boundary, &From, &To);
        if (From <= 0) {
            *Start = *End = 0;
            return {};
        }
        return textAtOffset(From - 1, Boundary, Start, End);
    }
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                            int* End) const override {
        int From = 0, To = 0;
        Unit(Clamped(Offset), Boundary, &From, &To);
        if (To >= characterCount() || To <= Offset) {
            *Start = *End = characterCount();
            return {};
        }
        return textAtOffset(To, Boundary, Start, End);
    }

    // ---- where the text is ----
    QRect characterRect(int Offset) const override {
        QTextCursor Cursor(Document());
        Cursor.setPosition(Clamped(Offset));
        QRect Area = Page()->cursorRect(Cursor);
        const QString Letter = text(Clamped(Offset), Clamped(Offset) + 1);
        Area.setWidth(std::max(1, QFontMetrics(Page()->font()).horizontalAdvance(Letter)));
        return Area.translated(Page()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& Point) const override {
        const QPoint Inside = Page()->viewport()->mapFromGlobal(Point);
        if (!Page()->viewport()->rect().contains(Inside)) return -1;
        return Page()->cursorForPosition(Inside).position();
    }
    void scrollToSubstring(int Start, int End) override {
        QTextCursor Cursor(Document());
        Cursor.setPosition(Clamped(End));
        Page()->setTextCursor(Cursor);
        Page()->ensureCursorVisible();
        Cursor.setPosition(Clamped(Start));
        Page()->setTextCursor(Cursor);
        Page()->ensureCursorVisible();
    }
    QString attributes(int Offset, int* Start, int* End) const override {
        *Start = 0;
        *End = characterCount();
        (void)Offset;
        return {};
    }

private:
    QTextBrowser* Page() const { return static_cast<QTextBrowser*>(widget()); }
    QTextDocument* Document() const { return Page()->document(); }
    int Clamped(int Offset) const { return std::clamp(Offset, 0, characterCount()); }
    // Where a table or frame begins or ends, the page holds a mark of its own (no block's text).
    bool FrameMark(int Offset) const {
        const QChar C = Document()->characterAt(Offset);
        return C == QChar(FrameBegins) || C == QChar(FrameEnds);
    }
    // The paragraph ends and the frames' marks of the page's text as line ends, its
    // non-breaking spaces as spaces: one character for one, so that the offsets stay.
    static QString Readable(QString Text) {
        for (const QChar Break : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator),
                                  QChar(FrameBegins), QChar(FrameEnds)})
            Text.replace(Break, QLatin1Char('\n'));
        Text.replace(QChar::Nbsp, QLatin1Char(' '));
        return Text;
    }

    // The character, word, line (as the page shows it), paragraph or whole text at Offset; a
    // line or paragraph takes the line end after it.
    void Unit(int Offset, QAccessible::TextBoundaryType Boundary, int* Start, int* End) const {
        const int Count = characterCount();
        const QTextBlock Block = Document()->findBlock(Offset);
        // A frame's mark stands alone: a line of its own, read as nothing.
        if (Boundary != QAccessible::NoBoundary &&
            (FrameMark(Offset) || !Block.isValid() || !Block.contains(Offset))) {
            *Start = Offset;
            *End = std::min(Offset + 1, Count);
            return;
        }
        const int BlockStart = Block.position();
        const int BlockEnd = BlockStart + Block.length() - 1; // before its separator
        const auto WithLineEnd = [Count](int At) { return std::min(At + 1, Count); };
        switch (Boundary) {
        case QAccessible::CharBoundary:
            *Start = Offset;
            *End = std::min(Offset + 1, Count);
            return;
        case QAccessible::WordBoundary: {
            QTextCursor Cursor(Document());
            Cursor.setPosition(Offset);
            Cursor.movePosition(QTextCursor::StartOfWord);
            *Start = Cursor.position();
            Cursor.movePosition(QTextCursor::EndOfWord);
            *End = std::max(Cursor.position(), std::min(Offset + 1, Count));
            return;
        }
        case QAccessible::LineBoundary: {
            const QTextLayout* Layout = Block.layout();
            const QTextLine Line =
                Layout ? Layout->lineForTextPosition(Offset - BlockStart) : QTextLine();
            if (Line.isValid()) {
                *Start = BlockStart + Line.textStart();
                const int LineEnd = *Start + Line.textLength();
                *End = LineEnd >= BlockEnd ? WithLineEnd(BlockEnd) : LineEnd;
                return;
            }
            [[fallthrough]];
        }
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
            *Start = BlockStart;
            *End = WithLineEnd(BlockEnd);
            return;
        case QAccessible::NoBoundary: break;
        }
        *Start = 0;
        *End = Count;
    }
};

QAccessibleInterface* DocumentFactory(const QString& ClassName, QObject* Object) {
    if (ClassName != QLatin1String("QTextBrowser")) return nullptr;
    auto* Page = qobject_cast<QTextBrowser*>(Object);
    return Page ? new DocumentAccessible(Page) : nullptr;
}

} // namespace

void InstallDocumentAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(DocumentFactory);
        return true;
    }();
    (void)Installed;
}
