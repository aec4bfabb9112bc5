/*
 * Builds the player's main window and routes names from the start-up argument, address box,
 * dialogs and drops to the run loop or the browser pane. OpenFileOrUrl sends application files
 * straight to RunApplicationFile and passes other names to NavigateTo, which classifies them and
 * starts the pane. The pane reports a navigation through BeforeNavigate; classifyNavigations_ and
 * cancelNextNavigation_ tell it whether NavigateTo has already dealt with that navigation. Work
 * that must not run inside an event or engine callback waits on a zero timer and runs through
 * guarded. The window also serves as the run loop's shell from the end of its constructor until
 * its destruction.
 */
#include "QU_player.h"

#include "Cp1251.h"
#include "Errors.h"
#include "FilePaths.h"
#include "FrontDoor.h"
#include "LockForm.h"
#include "ModalService.h"
#include "NumberText.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QUAbout.h"
#include "QarvenGraph.h"
#include "ShowError.h"
#include "TextUtils.h"
#include "UrlClassify.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

namespace qarven {

namespace {

// Names and statement texts are CP1251 inside the player while Qt holds Unicode. Text crosses
// between the two through this pair, with UTF-8 as the step in between.
QString widgetText(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
std::string languageText(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

constexpr const char* ApplicationFilter = "QARVEN (.qvx)|*.qvx";
// The literals are UTF-8 and the dialog texts are passed in CP1251, hence the conversion;
// ApplicationFilter is plain ASCII and needs none.
const std::string PageFilter = Utf8ToCp1251(
    "Все WWW файлы|*.htm;*.html;*.mpg;*.mpeg;*.avi;*.asf;*.mp3;*.mp4;*.wav;*.jpg;*.jpeg;*.gif;*.giff;*.qvx|"
    "Приложения QARVEN|*.qvx|HTML документы|*.htm;*.html|"
    "Мультимедийные файлы|*.mpg;*.mpeg;*.avi;*.asf;*.mp3;*.mp4;*.wav;*.jpg;*.jpeg;*.gif;*.giff|Все файлы|*.*");

// The makers' start page, shown in the address box until something else is opened.
constexpr const char* StartPage = "http://www.qarven.ru/";

// The extension includes its dot and is compared in upper case, so demo.qvx and DEMO.Qvx both
// count.
bool isApplicationName(const std::string& name) { return UpperCaseStr(SplitFileName(name).extension) == ".QVX"; }

struct Classified {
    int code;
    std::string place;
    std::string failure;  // what the classification failed at; empty when it did not
};

// The exception carries a code as well, which is kept: callers treat a remote application that
// failed differently from other failures. They must test failure before they use place. Other
// exception types pass through to the caller.
Classified classify(const std::string& name)
{
    Classified result;
    try {
        result.code = ClassifyUrl(name, result.place);
    } catch (const EURLTypeAnalyzeException& e) {
        result.code = e.code;
        result.failure = e.what();
    }
    return result;
}

bool runsApplication(int code)
{
    return code == LocalCarryingPage || code == LocalApplication || code == RemoteCarryingPage ||
           code == RemoteApplication;
}

}  // namespace

void ShowException(const std::string& message)
{
    // Messages that name either library, in any letter case, are dropped without a box.
    const std::string upper = UpperCaseStr(message);
    if (upper.find("SHLWAPI.DLL") != std::string::npos || upper.find("JSCRIPT.DLL") != std::string::npos)
        return;
    Modal().MessageBox(message, "QARVEN");
}

void AddToHistory(QComboBox& box, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    const int at = box.findText(text);
    // A known entry changes places with the top one instead of moving up: with A, B, C in the
    // list, adding C gives C, B, A. A new D gives D, A, B, C. An entry already on top leaves the
    // list alone.
    if (at > 0) {
        const QString top = box.itemText(0);
        box.setItemText(0, text);
        box.setItemText(at, top);
    } else if (at < 0) {
        box.insertItem(0, trimmed);
    }
    // Set last, because changing items can also change the text in the edit line.
    box.setCurrentText(text);
}

template <class F>
void TQ_player::guarded(F&& work)
{
    // Exceptions must not travel through Qt's event loop, so slots and timers wrap their work in
    // this and the failure ends as a message box.
    try {
        work();
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown error");
    }
}

TQ_player::TQ_player(std::string argument1) : argument1_(std::move(argument1))
{
    setWindowTitle("QARVEN: ");
    resize(731, 574);
    QFont font("Liberation Mono");
    font.setBold(true);
    font.setPointSize(10);
    setFont(font);
    setAcceptDrops(true);

    File1 = menuBar()->addMenu(QString::fromUtf8("Файл"));
    Open1 = File1->addAction(QString::fromUtf8("Запустить приложение ..."), this, [this] { openApplicationDialog(); });
    WWW1 = File1->addAction(QString::fromUtf8("Открыть WWW файл ..."), this, [this] { openPageDialog(); });
    File1->addSeparator();
    Close1 = File1->addAction(QString::fromUtf8("Выход из программы"), this, &QWidget::close);
    Back1 = menuBar()->addAction(QString::fromUtf8("<Назад"), this, [this] {
        guarded([this] {
            // An earlier navigation may have switched recording off, as NavigateTo does for mail
            // and resource addresses, so it is switched on again first.
            QarvenGraph1->SetRecordHistory(true);
            QarvenGraph1->HistoryBack(1);
        });
    });
    Forward1 = menuBar()->addAction(QString::fromUtf8("Вперед>"), this, [this] {
        guarded([this] {
            QarvenGraph1->SetRecordHistory(true);
            QarvenGraph1->HistoryForward(1);
        });
    });
    menuBar()->addAction(QString::fromUtf8("О программе"), this, [this] {
        TQAbout about(this);
        about.exec();
    });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    ComboBox3 = new QComboBox(central);
    ComboBox3->setEditable(true);
    ComboBox3->setCurrentText(StartPage);
    ComboBox3->setFont(QFont("Liberation Sans", 11));
    Button1 = new QPushButton("...", central);
    connect(Button1, &QPushButton::clicked, this, [this] { openPageDialog(); });
    top->addWidget(ComboBox3, 1);
    top->addWidget(Button1);
    layout->addLayout(top);
    QarvenGraph1 = new TQarvenGraph(central);
    QarvenGraph1->SetColor(0xFFFFFF);
    QarvenGraph1->SetAxesColor(0x000000);
    QarvenGraph1->SetPenColor(0x008000);
    QarvenGraph1->SetBrushColor(0x00FFFF);
    // Axis 1 gets the title X, axis 2 gets Y and axis 3 gets Z.
    for (int32_t axis = 1; axis <= 3; ++axis)
        QarvenGraph1->SetTitle(axis, std::string(1, static_cast<char>('X' + axis - 1)));
    layout->addWidget(QarvenGraph1, 1);
    QarvenGraph1->BrowserCreate();
    QarvenGraph1->SetOnBeforeNavigate(
        [this](const std::string& url, bool mainFrame, bool& cancel) { BeforeNavigate(url, mainFrame, cancel); });
    auto* bottom = new QHBoxLayout;
    ComboBox2 = new QComboBox(central);
    ComboBox2->setEditable(true);
    // Calculate puts the lines into the list itself; Qt's own insertion would add them a second
    // time.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    Edit1 = new QLineEdit(central);
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    bottom->addWidget(new QLabel(QString::fromUtf8("Вычислить:"), central));
    bottom->addWidget(ComboBox2, 1);
    bottom->addWidget(new QLabel(QString::fromUtf8("Результат:"), central));
    bottom->addWidget(Edit1, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);

    // Key presses go to the line edit inside an editable combo box, not to the box, so the filter
    // has to sit there.
    ComboBox3->lineEdit()->installEventFilter(this);
    ComboBox2->lineEdit()->installEventFilter(this);
    qApp->installEventFilter(&applicationMessage_);
    SetShell(this);
}

TQ_player::~TQ_player()
{
    // A shell set in the meantime by other code stays in force.
    if (Shell() == this)
        SetShell(nullptr);
}

void TQ_player::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Done at each showing, also when the player returns after a run; the steps after the
    // firstShow_ test happen once.
    HideLockWindow();
    if (!firstShow_)
        return;
    // The first showing stands for the first activation: without a window manager a window is never active.
    firstShow_ = false;
    setWindowTitle(QString::fromUtf8("Проигрыватель QARVEN "));
    CurrentGraph = QarvenGraph1;  // the pane that plot statements draw into
    QarvenGraph1->ShowGraph();
    // The start-up file opens once the window is up and the event loop idles.
    QTimer::singleShot(0, this, [this] { guarded([this] { Idle(); }); });
}

void TQ_player::Idle()
{
    // The start-up argument wins over index.html, and index.html over autorun.qvx; with none of
    // them the pane stays as it is. The file names are appended directly, so the folder must end
    // with a separator.
    if (!argument1_.empty()) {
        OpenFileOrUrl(argument1_);
        return;
    }
    const std::string folder = GetProgramFolder();
    if (std::filesystem::exists(folder + "index.html")) {
        ComboBox3->setCurrentText(QString::fromStdString(folder + "index.html"));
        navigateAddressBox();
    } else if (std::filesystem::exists(folder + "autorun.qvx")) {
        OpenFileOrUrl(Utf8ToCp1251(folder + "autorun.qvx"));
    }
}

void TQ_player::OpenFileOrUrl(const std::string& name)
{
    // A cancelled file dialog arrives here as an empty name.
    if (name.empty())
        return;
    if (isApplicationName(name)) {
        RunApplicationFile(UrlToFileName(name));
        return;
    }
    // Set before NavigateTo, which reads the box as its previous text and therefore finds this
    // name there, not the older one.
    ComboBox3->setCurrentText(widgetText(UrlToFileName(name)));
    NavigateTo(name);
}

void TQ_player::NavigateTo(const std::string& name)
{
    // The name is classified here, so the BeforeNavigate call that Navigate causes must not
    // classify it again.
    classifyNavigations_ = false;
    const QString previous = ComboBox3->currentText();
    const Classified named = classify(name);
    if (!named.failure.empty()) {
        showFailure(name, named.failure);
        if (named.code == RemoteApplication) {
            // Nothing was fetched: the navigation that follows is cancelled as well.
            QarvenGraph1->SetRecordHistory(false);
            cancelNextNavigation_ = true;
        }
        return;
    }
    if (runsApplication(named.code)) {
        // The application taken from a page runs from a temporary file, so the page's own folder
        // is recorded as the application folder.
        if (named.code == LocalCarryingPage)
            ApplicationFolder() = NativePath(SplitFileName(name).folder);
        const bool fromUrl = named.code != LocalApplication;  // and then a temporary file
        runApplication(named.place, fromUrl);
        AddToHistory(*ComboBox3, widgetText(name));
        // With P in the box and the list, opening U first gives U, P; adding P again swaps them to
        // P, U, and the box shows P.
        AddToHistory(*ComboBox3, previous);  // the previous text stays on top
        // No navigation was started, so the flag is raised again; otherwise the next link the user
        // follows would pass unclassified.
        classifyNavigations_ = true;
        Urls().sourceUrl = fromUrl ? name : std::string();
        Urls().fromUrl = fromUrl;
        return;
    }
    if (named.code == ResourceUrl) {
        ComboBox3->setCurrentText(widgetText(name));
    } else {
        AddToHistory(*ComboBox3, widgetText(name));
        // A mail address opens no page here: it enters the list, but the box goes back to the
        // previous text.
        if (named.code == MailUrl)
            AddToHistory(*ComboBox3, previous);
    }
    QarvenGraph1->SetRecordHistory(named.code != ResourceUrl && named.code != MailUrl);
    // Cleared before Navigate, since a cancel left from an earlier failure would stop this
    // navigation.
    cancelNextNavigation_ = false;
    QarvenGraph1->Navigate(name);
    Urls().sourceUrl.clear();
    Urls().fromUrl = false;
}

void TQ_player::BeforeNavigate(const std::string& url, bool mainFrame, bool& cancel)
{
    // Both flags serve one navigation: they are reset here, so the next one, such as a followed
    // link, is classified below. This test comes before the frame test, so a sub-frame call can
    // use them up too.
    if (!classifyNavigations_) {
        classifyNavigations_ = true;
        cancel = cancelNextNavigation_;
        cancelNextNavigation_ = false;
        return;
    }
    // Navigations inside frames are left to the engine, with cancel untouched.
    if (!mainFrame)
        return;
    const QString previous = ComboBox3->currentText();
    const Classified named = classify(url);
    // What runs or is shown waits until the engine has its answer: no application runs inside its call.
    const auto later = [this](std::function<void()> work) {
        QTimer::singleShot(0, this, [this, work = std::move(work)] { guarded(work); });
    };
    if (!named.failure.empty()) {
        later([this, url, failure = named.failure] { showFailure(url, failure); });
        cancel = true;
        if (named.code != RemoteApplication)
            return;  // the pane and the address box stay as they are
        QarvenGraph1->SetRecordHistory(false);
    } else if (runsApplication(named.code)) {
        const bool fromUrl = named.code != LocalApplication;
        later([this, place = named.place, fromUrl] { runApplication(place, fromUrl); });
        AddToHistory(*ComboBox3, widgetText(url));
        AddToHistory(*ComboBox3, previous);
        QarvenGraph1->SetRecordHistory(false);
        cancel = true;
        Urls().sourceUrl = fromUrl ? url : std::string();
        Urls().fromUrl = fromUrl;
    } else {
        // Relies on the numeric order of the codes: those of ordinary pages must not exceed
        // RemoteOther, and a new special scheme needs a higher one.
        const bool page = named.code <= RemoteOther;  // not one of the special schemes
        if (page)
            AddToHistory(*ComboBox3, widgetText(url));
        QarvenGraph1->SetRecordHistory(page);
        Urls().sourceUrl.clear();
        Urls().fromUrl = false;
    }
    // Also reached for an application whose navigation was cancelled, but not for other failures,
    // which return above.
    QarvenGraph1->NoteURL(url);
}

void TQ_player::runApplication(const std::string& place, bool temporary)
{
    // The destructor removes the file after the run, also when the run throws. For a local
    // application the name is empty, so the user's own file is never deleted.
    struct RemoveTemporary {
        std::string file;
        ~RemoveTemporary()
        {
            std::error_code ignored;  // a file that cannot go stays in the private folder, removed at exit
            if (!file.empty())
                std::filesystem::remove(NativePath(file), ignored);
        }
    } cleanup{temporary ? place : std::string()};
    RunApplicationFile(place);
}

void TQ_player::showFailure(const std::string& name, const std::string& failure)
{
    Modal().MessageBox("Can't open " + name + ": " + failure, "QARVEN");
}

void TQ_player::navigateAddressBox() { NavigateTo(languageText(ComboBox3->currentText())); }

void TQ_player::openApplicationDialog()
{
    guarded([this] {
        const std::string file = FileDialog(ApplicationFilter, Utf8ToCp1251("Запустить приложение:"), 1, "", false);
        // AddRecentFile also runs the file, and returns at once for the empty name of a cancelled
        // dialog.
        AddRecentFile(file);
    });
}

void TQ_player::openPageDialog()
{
    guarded([this] { OpenFileOrUrl(FileDialog(PageFilter, Utf8ToCp1251("Открыть файл:"), 1, "", false)); });
}

void TQ_player::AddRecentFile(const std::string& file)
{
    if (file.empty())
        return;
    // The separator is made with the first recent file and sits just before the exit item, so an
    // unused list leaves no trace in the menu.
    if (!recentSeparator_)
        recentSeparator_ = File1->insertSeparator(Close1);
    // An earlier item with the same name is deleted, so a file run again moves to the front
    // instead of appearing twice.
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if ((*it)->data().toString() == widgetText(file)) {
            delete *it;
            recent_.erase(it);
            break;
        }
    }
    // Found after the removal, because the removed item may have been the front one. Running A and
    // then B gives the menu order B, A, separator, exit, which matches recent_.
    QAction* before = recent_.empty() ? recentSeparator_ : recent_.front();
    auto* item = new QAction(widgetText(file), File1);
    item->setData(widgetText(file));
    connect(item, &QAction::triggered, this, [this, item] {
        // The name is copied out first, because AddRecentFile deletes the item that holds it.
        const std::string name = languageText(item->data().toString());
        guarded([this, name] { AddRecentFile(name); });
    });
    File1->insertAction(before, item);
    recent_.insert(recent_.begin(), item);
    if (static_cast<int>(recent_.size()) > MaxRecentFiles) {
        delete recent_.back();  // the oldest goes; the separator stays
        recent_.pop_back();
    }
    // Runs last, so the menu already lists the file even if the run throws.
    RunApplicationFile(file);
}

std::vector<std::string> TQ_player::RecentFiles() const
{
    std::vector<std::string> files;
    for (QAction* item : recent_)
        files.push_back(languageText(item->data().toString()));
    return files;
}

void TQ_player::Calculate()
{
    const QString line = ComboBox2->currentText();
    const long double value = EvaluateText(languageText(line));
    Edit1->setText(widgetText(RealToStr(value)));
    // The line joins the list whether or not it evaluates, so a faulty one can be picked again.
    ComboBox2->insertItem(0, line);
    ComboBox2->setCurrentText(line);
    if (ErrorPending()) {
        // Read before the error is shown. An errorPos of 5 puts the cursor at 4, just before the
        // fifth character; 0 is held at 0. The line stays in the box for correction, while a
        // correct one is cleared.
        const int32_t at = ErrorState().errorPos;
        ShowError(ErrorState().errorCode);
        ComboBox2->lineEdit()->setCursorPosition(std::max(0, at - 1));
    } else {
        ComboBox2->setCurrentText("");
    }
}

bool TQ_player::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the handled keys from the combo boxes, which would otherwise act on
    // them as well.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == ComboBox2->lineEdit() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            guarded([this] { Calculate(); });
            return true;
        }
        if (watched == ComboBox2->lineEdit() && key == Qt::Key_Escape) {
            ComboBox2->setCurrentText("");
            return true;
        }
        if (watched == ComboBox3->lineEdit() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            guarded([this] { navigateAddressBox(); });
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == ComboBox2->lineEdit()) {
        guarded([this] { Calculate(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TQ_player::DropFile(const std::string& file)
{
    if (SplitFileName(file).extension == ".qvx" || LowerCaseStr(SplitFileName(file).extension) == ".qvx")
        AddRecentFile(file);
    else
        NavigateTo(file);
}

void TQ_player::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted here.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TQ_player::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files is used.
    const std::string file = languageText(urls.front().toLocalFile());
    event->acceptProposedAction();
    // The file runs once the drop has finished, not inside it.
    QTimer::singleShot(0, this, [this, file] { guarded([this, file] { DropFile(file); }); });
}

void TQ_player::closeEvent(QCloseEvent* event)
{
    // While application windows are open, a close request closes those and the player itself
    // stays, even when all of them agree to close.
    if (OpenFormsList().Count > 0) {
        for (TMember* m = OpenFormsList().Head; m;) {
            // Read before the close, because a window that closes leaves the list and its card may
            // be gone.
            TMember* next = m->Next;
            TQvForm* form = static_cast<TCard*>(m)->Form;
            PlayerWindows().Close(form);
            if (FindByForm(OpenFormsList(), form))
                break;  // a window that stays open stops the closing
            m = next;
        }
        event->ignore();
        return;
    }
    // The application is unloaded only once no application window is listed.
    UnloadApplication();
    event->accept();
}

void TQ_player::ShowPlayer() { show(); }
void TQ_player::HidePlayer() { hide(); }
void TQ_player::ClosePlayer() { close(); }
void TQ_player::SetFileMenuEnabled(bool enabled) { File1->setEnabled(enabled); }

void TQ_player::SetBusyCursor(bool busy)
{
    // Qt keeps override cursors on a stack, so calls with true and false must come in pairs.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TQ_player::ClearCaption() { setWindowTitle(""); }

}  // namespace qarven
