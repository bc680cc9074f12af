// SPDX-License-Identifier: GPL-3.0-or-later
// Calvetra: reads the options, builds the Qt seam, the globals and the main window; nothing else.
#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "history/TourPicture.h"
#include "mainwindow/frmGame.h"
#include "platform/ModalDialogs.h"
#include "platform/QtPlatform.h"
#include "platform/QtTranslation.h"
#include "platform/QuitRequests.h"
#include "settings/SettingsModel.h"
#include "settings/clsIniFile.h"
#include "shared/CommonTexts.h"
#include "shared/FileLocations.h"
#include "shared/Globals.h"

namespace {

// The folder the program was started in, before anything changes the current folder.
std::string StartFolder() {
    std::vector<char> Buffer(4096);
    while (getcwd(Buffer.data(), Buffer.size()) == nullptr) {
        if (errno != ERANGE) return "";
        Buffer.resize(Buffer.size() * 2);
    }
    return Buffer.data();
}

// --export-picture: drawn off screen, so that no display is needed; the settings' colours.
int ExportPicture(const CommandLineRequest& Request, const char* Program) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int Argc = 1;
    char* Argv[] = {const_cast<char*>(Program), nullptr};
    QApplication App(Argc, Argv);
    Globals.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    Globals.Files = DecideFileLocations(ObserveLocationFacts(Globals.ProgramFolder));
    Globals.IniFilePathName = IniFilePathIn(CurrentFileLocations().SettingsFolder);
    clsIniFile Ini;
    ReadGameSetup(Ini, Globals.IniFilePathName);
    QtPlatform Plat;
    std::string FailedFile, Reason;
    if (ExportGamePicture(Plat, Request.PictureGame, Request.PictureFile,
                          Request.PictureSize.value_or(PictureSizeDefault), FailedFile, Reason))
        return 0;
    std::fprintf(stderr, "%s\n", PictureFailureText(FailedFile, Reason).c_str());
    return 1;
}

// Qt ends a program that finds no display with a fatal message and SIGABRT. While the
// application object is made, that message becomes the program's one line and status 1, and
// Qt's words about its platform plugins are held back until the display is known to be there.
QtMessageHandler HandlerBefore = nullptr;
std::vector<QString> HeldBack;
void WhileStarting(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Type == QtFatalMsg && Message.contains(u"platform plugin")) {
        std::fputs(NoDisplayText().c_str(), stderr);
        std::fflush(stderr);
        _exit(1);
    }
    if (Context.category && std::string_view(Context.category).starts_with("qt.qpa")) {
        HeldBack.push_back(qFormatLogMessage(Type, Context, Message));
        return;
    }
    if (HandlerBefore)
        HandlerBefore(Type, Context, Message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Message)));
}

} // namespace

int main(int argc, char** argv) {
    // The options are read before the application object exists, so that --help and --version
    // answer without a display (in the desktop's language); the arguments are the shell's
    // bytes, never decoded.
    InstallCommandLineTranslations();
    const CommandLineRequest Request =
        ReadCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    // An answer that could not be written (a closed or full output) is a failure.
    const auto Answer = [](const std::string& Text) {
        if (std::fputs(Text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
        std::fprintf(stderr, "%s: %s\n", CommonTexts::CommandName, std::strerror(errno));
        return 1;
    };
    switch (Request.What) {
    case CommandLineRequest::Kind::Help: return Answer(UsageText());
    case CommandLineRequest::Kind::Version: return Answer(CommandVersionText());
    case CommandLineRequest::Kind::Error:
        std::fprintf(stderr, "%s\n%s", Request.Error.c_str(), UsageHintText().c_str());
        return 2;
    case CommandLineRequest::Kind::ExportPicture:
        return ExportPicture(Request, argc > 0 ? argv[0] : CommonTexts::CommandName);
    case CommandLineRequest::Kind::Run: break;
    }
    const std::string GameFile = GameFileFromStartFolder(Request.GameLine, StartFolder());
    if (GameFile.empty() && !Request.GameLine.empty())
        std::fputs(IgnoredArgumentsText(Request.GameLine).c_str(), stderr);

    // Qt sees its own options only; the game file never reaches it.
    std::vector<std::string> ToolkitArguments = Request.ToolkitArguments;
    ToolkitArguments.insert(ToolkitArguments.begin(),
                            argc > 0 ? argv[0] : CommonTexts::CommandName);
    std::vector<char*> ToolkitArgv;
    for (std::string& Each : ToolkitArguments) ToolkitArgv.push_back(Each.data());
    ToolkitArgv.push_back(nullptr);
    int ToolkitArgc = static_cast<int>(ToolkitArguments.size());

    HandlerBefore = qInstallMessageHandler(WhileStarting);
    QApplication App(ToolkitArgc, ToolkitArgv.data());
    qInstallMessageHandler(HandlerBefore);
    for (const QString& Held : HeldBack) std::fprintf(stderr, "%s\n", qPrintable(Held));
    HeldBack.clear();
    QApplication::setApplicationName(CommonTexts::ProgramName);
    // The main window's close ends the program; the help window must not keep it alive.
    QApplication::setQuitOnLastWindowClosed(false);
    Globals.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    Globals.Files = DecideFileLocations(ObserveLocationFacts(Globals.ProgramFolder));
    // The desktop's language, from its catalogues beside the data; English without them.
    InstallTranslations(CurrentFileLocations().DataFolder);

    const ModalDialogsStayNormal DialogStates;
    QtPlatform Plat;
    frmGame Game(Plat);
    Plat.SetParentWidget(&Game);

    // A signal or the session's quit request ends the program as Exit does, without asking;
    // once its files are written the process ends at once, wherever the event loop was.
    QuitRequests Quit([&Game] {
        if (!Game.EndWithoutAsking()) return;
        std::fflush(nullptr);
        _exit(0);
    });

    Game.Form_Load(GameFile, [&Request](const Configuration& Kept) {
        return StartConfiguration(Request, Kept);
    });
    return QApplication::exec();
}
