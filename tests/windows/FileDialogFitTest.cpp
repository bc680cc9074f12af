// SPDX-License-Identifier: GPL-3.0-or-later
// FileDialogFitTest: the open and save dialogs at a large font show the columns of their detail
// view whole (every title, and the size, kind and date of a listed file), without scrolling
// sideways and within the screen; a size the player gives the dialog is kept for the next one.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

#include "WhenDialogOpen.h"
#include "platform/QtPlatform.h"

namespace {

// Every column of the detail view is as wide as its title and as the texts of the first row.
void ExpectColumnsWhole(QFileDialog* Dialog) {
    Dialog->setViewMode(QFileDialog::Detail);
    auto* Tree = Dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(Tree, nullptr);
    QAbstractItemModel* Model = Tree->model();
    // The folder is read in the background: wait for the file and its date.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return Model->rowCount(Tree->rootIndex()) > 0 &&
               !Model->index(0, 3, Tree->rootIndex()).data().toString().isEmpty();
    }));
    QApplication::processEvents();
    QHeaderView* Header = Tree->header();
    const QFontMetrics Metrics(Tree->font());
    // An item's text has the focus frame's margin and a pixel on either side.
    const int Margins =
        2 * (Tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tree) + 1);
    ASSERT_EQ(Header->count(), 4);
    for (int Column = 0; Column < Header->count(); ++Column) {
        const QString Title = Model->headerData(Column, Qt::Horizontal).toString();
        SCOPED_TRACE(Title.toStdString());
        ASSERT_FALSE(Header->isSectionHidden(Column));
        EXPECT_GE(Header->sectionSize(Column), Header->sectionSizeHint(Column));
        const QString Text = Model->index(0, Column, Tree->rootIndex()).data().toString();
        const int Icon = Column == 0 ? Tree->iconSize().width() + Margins : 0;
        EXPECT_GE(Header->sectionSize(Column), Metrics.horizontalAdvance(Text) + Margins + Icon)
            << '"' << Text.toStdString() << '"';
    }
    EXPECT_LE(Header->length(), Header->viewport()->width()) << "the columns scroll sideways";
    const QRect Screen = Dialog->screen()->availableGeometry();
    EXPECT_LE(Dialog->frameGeometry().width(), Screen.width());
}

} // namespace

TEST(FileDialogFit, DetailColumnsAreWholeAtALargeFontAndTheDialogKeepsItsSize) {
    // Qt's file dialog keeps its column widths in the user's settings: a fresh place for them,
    // so that no earlier run and no desktop session decides the widths.
    QTemporaryDir Settings;
    ASSERT_TRUE(Settings.isValid());
    const bool HadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray Config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Settings.path().toLocal8Bit());
    const QFont Platform = QApplication::font();
    QFont Large = Platform;
    Large.setPointSize(14);
    QApplication::setFont(Large);

    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    {
        QFile Board(Folder.filePath(QStringLiteral("Evening Tour.chessboard")));
        ASSERT_TRUE(Board.open(QIODevice::WriteOnly));
        Board.write("[Chessboard]\r\n");
    }
    QWidget Main;
    Main.resize(434, 453);
    Main.show();
    QtPlatform P;
    P.SetParentWidget(&Main);
    FileDialogRequest Request;
    Request.InitialDir = Folder.path().toStdString();
    Request.Filter = "Chessboards|*.chessboard;*.che|All Files|*.*";

    for (const bool Save : {false, true}) {
        SCOPED_TRACE(Save ? "save" : "open");
        WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
            ExpectColumnsWhole(Dialog);
            Dialog->reject();
        });
        EXPECT_EQ(Save ? P.ShowSave(Request) : P.ShowOpen(Request), "");
    }

    // Once the player has made it larger, it opens at that size again.
    QSize Resized;
    WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
        Resized = Dialog->size() + QSize(41, 29);
        Dialog->resize(Resized);
        Dialog->reject();
    });
    P.ShowOpen(Request);
    WhenOpen<QFileDialog>([&](QFileDialog* Dialog) {
        EXPECT_EQ(Dialog->size(), Resized);
        Dialog->reject();
    });
    P.ShowSave(Request);
    QApplication::setFont(Platform);
    if (HadConfig)
        qputenv("XDG_CONFIG_HOME", Config);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
