#include "settings/BackupRestoreWindow.h"

#include "data/DatabaseBackup.h"
#include "data/DatabaseError.h"
#include "data/DatabaseRestore.h"
#include "platform/FaultReport.h"
#include "platform/MessageService.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/TypedInputMove.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

const QString Filter = QStringLiteral("*.dat (*.dat)");
// The common dialogs' own titles on a Chinese system.
const QString SaveDialogTitle = QStringLiteral("另存为");
const QString OpenDialogTitle = QStringLiteral("打开");
// How close the explanations' lines stand, and how wide a frame's border is drawn, in pixels.
constexpr int LineHeightPercent = 78;
constexpr int FrameBorder = 2;
// Where both panels stand when shown, left and top in twips.
constexpr int PanelShownAt = 60;

void paintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QGroupBox* whiteFrame(QWidget* container, const char* name, const QString& caption, int left, int top,
                      int width, int height) {
    auto* frame = new QGroupBox(caption, container);
    frame->setObjectName(QString::fromLatin1(name));
    paintWhite(frame);
    PlaceInTwips(frame, left, top, width, height);
    return frame;
}

// The CJK font spaces its lines half as wide again as the layout's font, so a text written for its
// place in the layout would run out of its frame: the lines stand closer, and the label stays inside
// its frame's border, growing downwards within it where its text needs the room.
QLabel* explanation(QGroupBox* frame, const char* name, const QString& text, int left, int top, int width,
                    int height) {
    auto* label = new QLabel(frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<p style=\"line-height:%1%\">%2</p>")
                       .arg(LineHeightPercent)
                       .arg(text.toHtmlEscaped()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceInTwips(label, left, top, width, height);
    const QRect inside = frame->rect().adjusted(FrameBorder, 0, -FrameBorder, -FrameBorder);
    QRect place = label->geometry().intersected(inside);
    place.setHeight(std::min(std::max(place.height(), label->heightForWidth(place.width())),
                             inside.bottom() - place.top() + 1));
    label->setGeometry(place);
    return label;
}

QPushButton* button(QGroupBox* panel, const char* name, const QString& caption, int left, int top) {
    auto* made = new QPushButton(caption, panel);
    made->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(made, left, top, 735, 255);
    return made;
}

QProgressBar* progressBar(QGroupBox* panel, const char* name, int left, int top, int width, int height) {
    auto* bar = new QProgressBar(panel);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    // The bar counts bytes, not percent: a figure on it would mean nothing.
    bar->setTextVisible(false);
    PlaceInTwips(bar, left, top, width, height);
    return bar;
}

// The bar's value for a count of bytes: a file larger than a bar can count moves it in larger steps.
int barSteps(qint64 bytes, int shift) {
    return int(bytes >> shift);
}

} // namespace

BackupRestoreWindow::BackupRestoreWindow(const QString& programFolder)
    : TitledWindow(nullptr, 5940, 2655), programFolder_(programFolder) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ProgramFont(QStringLiteral("宋体"), 9));
    paintWhite(this);

    QWidget* client = clientArea();
    BackupPanel = whiteFrame(client, "Frame9(0)", QStringLiteral("数据备份"), 60, 0, 5835, 2655);
    Frame3 = whiteFrame(BackupPanel, "Frame3", QStringLiteral("说明"), 300, 570, 4935, 1155);
    Label2 = explanation(
        Frame3, "Label2",
        QStringLiteral("点击备份按钮，选择数据文件保存到位置，单击确定按钮对当前的用户数据进行保存。"
                       "备份数据有利于用户数据的安全，在当前数据错误改动或其他意外情况时，"
                       "可以选择数据还原选项对系统数据进行还原。"),
        270, 270, 4575, 795);
    paintWhite(Label2);
    Command2 = button(BackupPanel, "Command2", QStringLiteral("备份"), 4500, 2010);
    Pro1 = progressBar(BackupPanel, "Pro1", 330, 2010, 4095, 255);

    RestorePanel = whiteFrame(client, "Frame1", QStringLiteral("数据还原"), 6180, 240, 5865, 2685);
    Frame2 = whiteFrame(RestorePanel, "Frame2", QStringLiteral("说明"), 360, 570, 4815, 1155);
    Label1 = explanation(
        Frame2, "Label1",
        QStringLiteral("点击还原按钮，选择想要还原的数据备份文件。数据还原后，还原的数据将覆盖当前"
                       "的数据，当前的数据将不可恢复。"),
        150, 360, 4695, 975);
    Command1 = button(RestorePanel, "Command1", QStringLiteral("还原"), 4440, 2040);
    Pro2 = progressBar(RestorePanel, "Pro2", 390, 2040, 4005, 285);

    connect(Command2, &QPushButton::clicked, this, &BackupRestoreWindow::BackupDatabase);
    connect(Command1, &QPushButton::clicked, this, &BackupRestoreWindow::RestoreDatabase);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void BackupRestoreWindow::ShowPanel(Panel panel) {
    const int shownAt = PixelsFromTwips(PanelShownAt);
    if (panel == Panel::Backup) {
        RestorePanel->hide();
        Pro1->hide();
        BackupPanel->show();
        BackupPanel->move(shownAt, shownAt);
    } else {
        BackupPanel->hide();
        Pro2->hide();
        RestorePanel->move(shownAt, shownAt);
        RestorePanel->show();
    }
    show();
    raise();
    activateWindow();
}

void BackupRestoreWindow::BackupDatabase() {
    CopyWithProgress(
        QStringLiteral("请指定数据库备份的位置。"), Pro1,
        [](const QString& remembered) {
            return MessageService::ChooseSaveFile(SaveDialogTitle, remembered, Filter);
        },
        [] { return true; },
        [this](const QString& target, const ::CopyProgress& progress) {
            BackUpDatabaseFile(programFolder_, target, progress);
        },
        QStringLiteral("备份完成。"));
}

void BackupRestoreWindow::RestoreDatabase() {
    // What the user typed goes with the records the restore replaces: it is asked about once a file is
    // chosen, and "取消" calls the restore off. A restore that fails drops nothing.
    std::optional<TypedInputMove> replacing;
    CopyWithProgress(
        QStringLiteral("请指定要还原的数据库备份文件所在的位置。"), Pro2,
        [](const QString& remembered) {
            return MessageService::ChooseOpenFile(OpenDialogTitle, remembered, Filter);
        },
        [this, &replacing] {
            replacing.emplace(TypedInputMove::Replacing{QStringLiteral("还原")},
                              typedInputs_ ? typedInputs_() : std::vector<TypedInput*>{});
            return bool(*replacing);
        },
        [this, &replacing](const QString& chosen, const ::CopyProgress& progress) {
            RestoreDatabaseFile(programFolder_, chosen, progress);
            // Let go before the pages show the restored records: a page refilled now has dropped what the
            // user let go, and a page refilled only as it opens again drops it then.
            replacing->Happened();
            // The pages show the restored records before the user reads that the restore is done.
            emit restored();
        },
        QStringLiteral("还原完毕。"));
}

void BackupRestoreWindow::CopyWithProgress(
    const QString& question, QProgressBar* bar, const std::function<QString(const QString&)>& chooseFile,
    const std::function<bool()>& goesOn,
    const std::function<void(const QString&, const ::CopyProgress&)>& copy, const QString& closingMessage) {
    if (!MessageService::AskOkCancel(question)) return;
    const QString chosen = chooseFile(rememberedFile_);
    if (chosen.isEmpty()) return;
    rememberedFile_ = chosen;
    if (!goesOn()) return;

    bar->show();
    int shift = 0;
    const auto progress = [bar, &shift](qint64 copied, qint64 length) {
        if (copied == 0) {
            // As many steps as bytes, and five more, so the bar never quite fills.
            shift = 0;
            while (((length + 5) >> shift) > INT_MAX)
                ++shift;
            bar->setMaximum(barSteps(length + 5, shift));
        }
        bar->setValue(barSteps(copied, shift));
        // Painted at once: the copy takes no user input until it ends, so no event loop runs meanwhile.
        bar->repaint();
    };
    std::optional<DatabaseError> failure;
    try {
        copy(chosen, progress);
    } catch (const DatabaseError& error) {
        failure = error;
    }
    bar->hide();
    bar->setValue(0);
    if (failure)
        ShowFault(*failure);
    else
        MessageService::Show(closingMessage);
}
