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

QString widgetText(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
std::string languageText(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

constexpr const char* ApplicationFilter = "QARVEN (.qvx)|*.qvx";
const std::string PageFilter = Utf8ToCp1251(
    "Все WWW файлы|*.htm;*.html;*.mpg;*.mpeg;*.avi;*.asf;*.mp3;*.mp4;*.wav;*.jpg;*.jpeg;*.gif;*.giff;*.qvx|"
    "Приложения QARVEN|*.qvx|HTML документы|*.htm;*.html|"
    "Мультимедийные файлы|*.mpg;*.mpeg;*.avi;*.asf;*.mp3;*.mp4;*.wav;*.jpg;*.jpeg;*.gif;*.giff|Все файлы|*.*");

// The makers' start page, shown in the address box until something else is opened.
constexpr const char* StartPage = "http://www.qarven.ru/";

bool isApplicationName(const std::string& name) { return UpperCaseStr(SplitFileName(name).extension) == ".QVX"; }

}  // namespace

void ShowException(const std::string& message)
{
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
    if (at > 0) {
        const QString top = box.itemText(0);
        box.setItemText(0, text);
        box.setItemText(at, top);
    } else if (at < 0) {
        box.insertItem(0, trimmed);
    }
    box.setCurrentText(text);
}

template <class F>
void TQ_player::guarded(F&& work)
{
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
    menuBar()->addAction(QString::fromUtf8("<Назад"));
    menuBar()->addAction(QString::fromUtf8("Вперед>"));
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
    for (int32_t axis = 1; axis <= 3; ++axis)
        QarvenGraph1->SetTitle(axis, std::string(1, static_cast<char>('X' + axis - 1)));
    layout->addWidget(QarvenGraph1, 1);
    auto* bottom = new QHBoxLayout;
    ComboBox2 = new QComboBox(central);
    ComboBox2->setEditable(true);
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

    ComboBox3->lineEdit()->installEventFilter(this);
    ComboBox2->lineEdit()->installEventFilter(this);
    qApp->installEventFilter(&applicationMessage_);
    SetShell(this);
}

TQ_player::~TQ_player()
{
    if (Shell() == this)
        SetShell(nullptr);
}

void TQ_player::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    HideLockWindow();
    if (!firstShow_)
        return;
    // The first showing stands for the first activation: without a window manager a window is never active.
    firstShow_ = false;
    setWindowTitle(QString::fromUtf8("Проигрыватель QARVEN "));
    CurrentGraph = QarvenGraph1;  // the pane that plot statements draw into
    // The start-up file opens once the window is up and the event loop idles.
    QTimer::singleShot(0, this, [this] { guarded([this] { Idle(); }); });
}

void TQ_player::Idle()
{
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
    if (name.empty())
        return;
    if (isApplicationName(name)) {
        RunApplicationFile(UrlToFileName(name));
        return;
    }
    ComboBox3->setCurrentText(widgetText(UrlToFileName(name)));
    NavigateTo(name);
}

void TQ_player::NavigateTo(const std::string& name)
{
    const QString previous = ComboBox3->currentText();
    std::string place;
    std::string failure;
    int code;
    try {
        code = ClassifyUrl(name, place);
    } catch (const EURLTypeAnalyzeException& e) {
        failure = e.what();
        code = -1;
    }
    if (code < 0) {
        // Nothing was run: the address box and the pane stay as they were.
        Modal().MessageBox("Can't open " + name + ": " + failure, "QARVEN");
        return;
    }
    const bool application = code == LocalCarryingPage || code == LocalApplication || code == RemoteCarryingPage ||
                             code == RemoteApplication;
    if (!application) {
        // Pages and other documents are shown by the browser pane, which the player does not have yet.
        if (code != ResourceUrl)
            AddToHistory(*ComboBox3, widgetText(name));
        Modal().MessageBox("The browser pane is not available: " + name, "QARVEN");
        return;
    }
    if (code == LocalCarryingPage)
        ApplicationFolder() = NativePath(SplitFileName(name).folder);
    const bool temporary = code != LocalApplication;
    struct RemoveTemporary {
        std::string file;
        ~RemoveTemporary()
        {
            if (!file.empty())
                std::filesystem::remove(NativePath(file));
        }
    } cleanup{temporary ? place : std::string()};
    AddToHistory(*ComboBox3, widgetText(name));
    AddToHistory(*ComboBox3, previous);
    RunApplicationFile(place);
}

void TQ_player::navigateAddressBox() { NavigateTo(languageText(ComboBox3->currentText())); }

void TQ_player::openApplicationDialog()
{
    guarded([this] {
        const std::string file = FileDialog(ApplicationFilter, Utf8ToCp1251("Запустить приложение:"), 1, "", false);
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
    if (!recentSeparator_)
        recentSeparator_ = File1->insertSeparator(Close1);
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if ((*it)->data().toString() == widgetText(file)) {
            delete *it;
            recent_.erase(it);
            break;
        }
    }
    QAction* before = recent_.empty() ? recentSeparator_ : recent_.front();
    auto* item = new QAction(widgetText(file), File1);
    item->setData(widgetText(file));
    connect(item, &QAction::triggered, this, [this, item] {
        const std::string name = languageText(item->data().toString());
        guarded([this, name] { AddRecentFile(name); });
    });
    File1->insertAction(before, item);
    recent_.insert(recent_.begin(), item);
    if (static_cast<int>(recent_.size()) > MaxRecentFiles) {
        delete recent_.back();  // the oldest goes; the separator stays
        recent_.pop_back();
    }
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
    ComboBox2->insertItem(0, line);
    ComboBox2->setCurrentText(line);
    if (ErrorPending()) {
        const int32_t at = ErrorState().errorPos;
        ShowError(ErrorState().errorCode);
        ComboBox2->lineEdit()->setCursorPosition(std::max(0, at - 1));
    } else {
        ComboBox2->setCurrentText("");
    }
}

bool TQ_player::eventFilter(QObject* watched, QEvent* event)
{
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
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TQ_player::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const std::string file = languageText(urls.front().toLocalFile());
    event->acceptProposedAction();
    // The file runs once the drop has finished, not inside it.
    QTimer::singleShot(0, this, [this, file] { guarded([this, file] { DropFile(file); }); });
}

void TQ_player::closeEvent(QCloseEvent* event)
{
    if (OpenFormsList().Count > 0) {
        for (TMember* m = OpenFormsList().Head; m;) {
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
    UnloadApplication();
    event->accept();
}

void TQ_player::ShowPlayer() { show(); }
void TQ_player::HidePlayer() { hide(); }
void TQ_player::ClosePlayer() { close(); }
void TQ_player::SetFileMenuEnabled(bool enabled) { File1->setEnabled(enabled); }

void TQ_player::SetBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TQ_player::ClearCaption() { setWindowTitle(""); }

}  // namespace qarven
