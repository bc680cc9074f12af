// Calvetra: builds the Qt seam, the globals and the main window; nothing else.
#include <QApplication>
#include <QStringList>

#include "mainwindow/frmGame.h"
#include "platform/QtPlatform.h"
#include "shared/CommonTexts.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(CommonTexts::ProgramName);
    // The main window's close ends the program; the help window must not keep it alive.
    QApplication::setQuitOnLastWindowClosed(false);
    Globals.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    Globals.Files = DecideFileLocations(ObserveLocationFacts(Globals.ProgramFolder));

    QtPlatform Plat;
    frmGame Game(Plat);
    Plat.SetParentWidget(&Game);

    // The program's arguments joined by blanks form its command line.
    QStringList Arguments = QCoreApplication::arguments();
    Arguments.removeFirst();
    Game.Form_Load(Arguments.join(' ').toStdString());
    return QApplication::exec();
}
