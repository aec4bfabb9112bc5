#include "QUBack.h"

#include "Cp1251.h"
#include "Errors.h"
#include "FilePaths.h"
#include "FrontDoor.h"
#include "ModalService.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QInOut.h"
#include "QNodes_Scanner.h"
#include "QSubPr.h"
#include "RunResets.h"
#include "ShowError.h"
#include "TextUtils.h"
#include "UrlClassify.h"

#include <chrono>
#include <filesystem>
#include <typeinfo>
#include <utility>

namespace qarven {

namespace {

PlayerShell* shell = nullptr;

// "onProgramStart" and "onTimeOut" must be commands, not subprograms or anything else of that name.
bool isCommand(const TQarvObj* object) { return object && typeid(*object) == typeid(Cmd); }
int32_t busyCount = 0;

void showPlayer()
{
    if (shell)
        shell->ShowPlayer();
}

// The folder of a file as the process's current folder: a trailing separator goes, except from a root.
std::string enterFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    if (!folder.empty()) {
        std::string native = NativePath(folder);
        if (native.size() > 1 && (native.back() == '/' || native.back() == '\\'))
            native.pop_back();
        fs::current_path(native);  // a missing folder raises, as an input-output error would
    }
    std::string current = Utf8ToCp1251(fs::current_path().string());
    if (current.empty() || (current.back() != '/' && current.back() != '\\'))
        current += '/';
    return current;
}

// The extension of the filter entry in use, "" when it has a wildcard in it.
std::string filterEntryExtension(const std::string& filter, int32_t index)
{
    size_t at = 0;
    for (int32_t n = 1; n < 2 * index; ++n) {
        at = filter.find('|', at);
        if (at == std::string::npos)
            return {};
        ++at;
    }
    const std::string pattern = filter.substr(at, filter.find('|', at) - at);
    const size_t point = pattern.rfind('.');
    if (point == std::string::npos)
        return {};
    const std::string extension = pattern.substr(point);
    return extension.find_first_of("*?;") == std::string::npos ? extension : std::string();
}

}  // namespace

PlayerShell* Shell() { return shell; }

PlayerShell* SetShell(PlayerShell* newShell)
{
    PlayerShell* previous = shell;
    shell = newShell;
    return previous;
}

std::string& NextFileName()
{
    static std::string name;
    return name;
}

int32_t BusyCount() { return busyCount; }

void ChangeBusy(bool up)
{
    busyCount += up ? 1 : -1;
    const bool transition = up ? busyCount == 1 : busyCount == 0;
    if (!transition)
        return;
    if (TQvForm* tail = TailForm())
        SetFormBusy(tail, up);
    if (shell) {
        shell->SetFileMenuEnabled(busyCount == 0 && !ActiveAppForm());
        shell->SetBusyCursor(busyCount != 0);
    }
}

bool RunCommandIn(Modl* module, const std::string& text, bool busy)
{
    // The text runs at the top level of the module, outside any subprogram activation that may be under way
    // (an element's command can run while a subprogram waits in processMessages).
    struct Restore {
        Modl* module;
        TFrame* frame;
        bool busy;
        ~Restore()
        {
            LeaveModule(module);
            CurrentFrame() = frame;
            if (busy)
                ChangeBusy(false);
        }
    } restore{EnterModule(module), std::exchange(CurrentFrame(), nullptr), busy};
    if (busy)
        ChangeBusy(true);
    return ExecuteTextReport(text);
}

void UnloadApplication()
{
    ClearModules();
    if (shell)
        shell->ClearCaption();
}

void RunApplicationFile(std::string file)
{
    for (;;) {
        if (file.empty()) {
            UnloadApplication();
            showPlayer();
            return;
        }
        ClearError();
        const SplitName parts = SplitFileName(file);
        try {
            const std::string folder = enterFolder(parts.folder);
            if (!Urls().fromUrl)
                ApplicationFolder() = NativePath(folder);
            file = folder + parts.name + parts.extension;
            LoadApplication(file);
        } catch (...) {
            showPlayer();
            throw;
        }
        if (ErrorPending()) {
            ShowError(ErrorState().errorCode);
            showPlayer();
            return;
        }
        NextFileName().clear();
        ResetRunLimits();
        ImaginaryUnitReserved() = false;

        TQarvObj* start = FindObject(MainModule->Members, "onProgramStart");
        if (!isCommand(start)) {
            Modal().MessageBox(Utf8ToCp1251("Файл неправильного формата: отсутствует команда \"onProgramStart\" "), "");
            showPlayer();  // a chained file must not leave the player hidden
            return;
        }
        if (shell)
            shell->HidePlayer();
        RunCommandIn(MainModule, "onProgramStart", true);

        Back().StopTimeOut();
        file.clear();
        if (ErrorPending() && ErrorState().errorCode == Code::Quit) {
            if (ErrorState().errorPos == 3) {
                if (shell)
                    shell->ClosePlayer();
                return;
            }
            file = NextFileName();
        }
        UnloadApplication();
    }
}

std::string FileDialog(const std::string& filter, const std::string& title, int32_t filterIndex,
                       const std::string& initialName, bool save)
{
    FileDialogRequest request;
    request.filter = filter;
    request.title = title;
    request.filterIndex = filterIndex;
    request.initialName = initialName;
    request.save = save;
    request.folder = Utf8ToCp1251(GetCurrentFolder());
    const auto answer = Modal().FileDialog(request);
    if (!answer || answer->fileName.empty())
        return {};
    SplitName parts = SplitFileName(answer->fileName);
    if (!parts.folder.empty())
        CurrentFolder() = NativePath(parts.folder);
    if (parts.extension.empty())
        parts.extension = filterEntryExtension(filter, answer->filterIndex);
    return parts.folder + parts.name + parts.extension;
}

const std::string& GetUrlQuery() { return Urls().query; }

long double TimeSeconds()
{
    static const auto start = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<long double>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) / 1000;
}

TQBack::TQBack()
{
    setObjectName("QBack");
    Timer1.setInterval(1);
    // Armed only by the time-out command: a timer that fired at start-up would run "onTimeOut" at once.
    connect(&Timer1, &QTimer::timeout, this, &TQBack::Timer1Timer);
}

void TQBack::SetTimeOut(long double seconds)
{
    if (seconds < 0) {
        StopTimeOut();
        return;
    }
    limit_ = seconds;
    start_ = TimeSeconds();
    Timer1.start();
}

void TQBack::StopTimeOut() { Timer1.stop(); }

void TQBack::Timer1Timer()
{
    if (TimeSeconds() - start_ <= limit_)
        return;
    Timer1.stop();
    if (!isCommand(FindObject(MainModule->Members, "onTimeOut")))
        return;
    try {
        ExecuteText("onTimeOut");  // its errors are not shown
    } catch (...) {
    }
}

TQBack& Back()
{
    static TQBack back;
    return back;
}

}  // namespace qarven
