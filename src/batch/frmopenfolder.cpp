/*
 * A folder picker dialog: a combo of volume roots, a FolderList of folders, and an unselectable
 * list of the shown folder's files, with buttons that create, rename and delete folders.
 * frmOpenFolder() creates one shared instance on demand. Rejecting it discards it, while OK leaves
 * it alive and hidden. OK stores the highlighted folder in the process-wide selectedFolder()
 * string, which openFolder returns whole or as its last component. Showing a folder also makes it
 * the process's current directory.
 */
#include "frmopenfolder.h"
#include "folderlist.h"

#include "platform/dialogs.h"
#include "platform/qt/boxowner.h"
#include "shared/apperror.h"
#include "shared/fileutil.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ts::batch {

namespace {

// A QPointer turns null when the dialog is destroyed, so frmOpenFolder() and frmOpenFolderLoaded()
// treat a deleted picker as absent.
QPointer<FrmOpenFolder> g_picker;

// A failure of the folder buttons, as the picker reports it: the number, two blanks and the description.
void reportFailure(const AppError &e) { msgBox(QString::number(e.number) + QStringLiteral("  ") + e.description); }

// A name typed for a folder: refused as a bad file name when it may not become one.
void checkFolderName(const QString &name)
{
    // isSafeFileName fills the reason, and it becomes the tail of the error's description.
    QString reason;
    if (!isSafeFileName(name, &reason))
        throw AppError(err::BadFileName, QStringLiteral("Bad file name or number: ") + reason);
}

QToolButton *pictureButton(QWidget *parent, const char *name, const char *themeIcon, QStyle::StandardPixmap icon,
                           const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // Uses the theme icon when the theme has one, or else the style's standard pixmap.
    button->setIcon(QIcon::fromTheme(QLatin1String(themeIcon), parent->style()->standardIcon(icon)));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

FrmOpenFolder::FrmOpenFolder(QWidget *parent)
    : QDialog(parent), m_lstDrives(new QComboBox(this)), m_lstFolders(new FolderList(this)),
      m_lstFiles(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmOpenFolder"));
    setWindowTitle(QStringLiteral("Select Course Directory"));
    auto *title = new QLabel(QStringLiteral("Look In:"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    m_lstDrives->setObjectName(QStringLiteral("lstDrives"));
    m_lstDrives->setMinimumWidth(180);
    m_lstFolders->setObjectName(QStringLiteral("lstFolders"));
    m_lstFiles->setObjectName(QStringLiteral("lstFiles"));
    m_lstFiles->setSelectionMode(QAbstractItemView::NoSelection);
    auto *newFolder = pictureButton(this, "imgNewFolder", "folder-new", QStyle::SP_FileDialogNewFolder,
                                    QStringLiteral("New Folder"));
    auto *rename = pictureButton(this, "imgRename", "edit-rename", QStyle::SP_FileDialogDetailedView,
                                 QStringLiteral("Rename Folder"));
    auto *remove = pictureButton(this, "imgDelete", "edit-delete", QStyle::SP_TrashIcon, QStringLiteral("Delete Folder"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addWidget(m_lstDrives, 1);
    top->addWidget(newFolder);
    top->addWidget(rename);
    top->addWidget(remove);
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_lstFolders, 3);
    lists->addWidget(m_lstFiles, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(520, 360);

    // Runs before the connections below, so filling the combo and setting the first folder fire no
    // slot; Form_Load calls lstFolders_Change itself.
    Form_Load();
    connect(m_lstDrives, &QComboBox::activated, this, &FrmOpenFolder::lstDrives_Change);
    connect(m_lstFolders, &FolderList::pathChanged, this, &FrmOpenFolder::lstFolders_Change);
    connect(ok, &QPushButton::clicked, this, &FrmOpenFolder::cmdOk_Click);
    connect(newFolder, &QToolButton::clicked, this, &FrmOpenFolder::imgNewFolder_Click);
    connect(rename, &QToolButton::clicked, this, &FrmOpenFolder::imgRename_Click);
    connect(remove, &QToolButton::clicked, this, &FrmOpenFolder::imgDelete_Click);
}

FrmOpenFolder::~FrmOpenFolder() = default;

void FrmOpenFolder::reject()
{
    // Clears the shared pointer only while it still names this dialog; after deleteLater the next
    // frmOpenFolder() builds a fresh picker.
    if (g_picker == this)
        g_picker = nullptr;
    QDialog::reject();
    deleteLater();
}

void FrmOpenFolder::Form_Load()
{
    // Offers each valid mounted volume whose root is a directory, plus the system root, with
    // duplicates dropped and sorted. The start folder is the current directory, or the root if
    // that cannot be shown.
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    roots << QDir::rootPath();
    roots.removeDuplicates();
    roots.sort();
    m_lstDrives->addItems(roots);
    if (!m_lstFolders->setPath(QDir::currentPath()))
        m_lstFolders->setPath(QDir::rootPath());
    lstFolders_Change();
}

void FrmOpenFolder::showDriveOf(const QString &folder)
{
    // A root missing from the combo, such as one mounted after loading, is added. The blocker
    // keeps the combo's signals quiet while its text is set.
    const QString root = QStorageInfo(folder).rootPath();
    const QSignalBlocker quiet(m_lstDrives);
    if (m_lstDrives->findText(root) < 0)
        m_lstDrives->addItem(root);
    m_lstDrives->setCurrentText(root);
}

void FrmOpenFolder::lstDrives_Change()
{
    const QString drive = m_lstDrives->currentText();
    // When the drive cannot be opened, the folder and file lists keep their previous contents.
    if (!m_lstFolders->setPath(drive)) {
        msgBox(QStringLiteral("Media missing. Insert media into drive ") + drive, Buttons::Ok, Icon::None,
               QStringLiteral("Device Unavailable"));
        return;
    }
    lstFolders_Change();
}

void FrmOpenFolder::lstFolders_Change()
{
    // The flag keeps a pathChanged emitted while this runs from re-entering. If the folder cannot
    // become the current directory, the file list and drive are left as they were.
    if (m_changing)
        return;
    m_changing = true;
    const QString folder = m_lstFolders->path();
    if (QDir::setCurrent(folder)) {
        m_lstFiles->clear();
        m_lstFiles->addItems(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
        showDriveOf(folder);
    }
    m_changing = false;
}

void FrmOpenFolder::cmdOk_Click()
{
    selectedFolder() = m_lstFolders->highlighted();
    accept();
}

void FrmOpenFolder::imgNewFolder_Click()
{
    const QString name = inputBox(QStringLiteral("Select a name for the folder"), QStringLiteral("Folder Name"));
    // An empty answer, or no highlighted folder, creates nothing. Every failure past these checks
    // is reported as number and description, and the list is refreshed either way.
    if (name.isEmpty())
        return;
    const QString parent = m_lstFolders->highlighted();
    if (parent.isEmpty())
        return;
    try {
        checkFolderName(name);
        // For example, parent /home/u/courses with name unit1 gives /home/u/courses/unit1, which
        // is refused if anything already has that path.
        const QString folder = QDir(parent).filePath(name);
        if (QFileInfo::exists(folder))
            throw AppError(err::PathFileAccess, QStringLiteral("Path/File access error: %1 already exists").arg(folder));
        if (!QDir(parent).mkdir(name))
            throw AppError(err::PathFileAccess,
                           QStringLiteral("Path/File access error: %1 could not be created").arg(folder));
    } catch (const AppError &e) {
        reportFailure(e);
    }
    m_lstFolders->refresh();
}

void FrmOpenFolder::imgRename_Click()
{
    const QString name = inputBox(QStringLiteral("Folder Name:"), QStringLiteral("Folder Name"));
    if (name.isEmpty())
        return;
    try {
        checkFolderName(name);
        const QString source = m_lstFolders->highlighted();
        // The new name stays in the same parent: /a/b/old renamed to new becomes /a/b/new.
        fileFunc().RenameFile(source, QDir(QFileInfo(source).path()).filePath(name), 0);
    } catch (const AppError &e) {
        reportFailure(e);
    }
    m_lstFolders->refresh();
}

void FrmOpenFolder::imgDelete_Click()
{
    const QString folder = m_lstFolders->highlighted();
    if (!folder.isEmpty())
        fileFunc().DeleteFile(folder, true, 0);
    m_lstFolders->refresh();
}

clsFileFunc &FrmOpenFolder::fileFunc()
{
    // Created on first use and owned by the picker, so it goes when the picker is deleted.
    if (!m_fileFunc)
        m_fileFunc = std::make_unique<clsFileFunc>();
    return *m_fileFunc;
}

FrmOpenFolder &frmOpenFolder()
{
    if (!g_picker)
        g_picker = new FrmOpenFolder;
    return *g_picker;
}

bool frmOpenFolderLoaded() { return !g_picker.isNull(); }

QString &selectedFolder()
{
    // A function-local static, so the chosen folder outlives any picker and is shared by every
    // caller.
    static QString folder;
    return folder;
}

QString openFolder(bool isModal, int returnString, const QString &message, bool)
{
    FrmOpenFolder &picker = frmOpenFolder();
    // It opens centred over the window that asks for a folder, as every box does; the picker itself, still active
    // as it hides, asks for none.
    if (QWidget *owner = boxOwner();
        owner && owner != picker.parentWidget() && owner != &picker && !picker.isAncestorOf(owner))
        picker.setParent(owner, picker.windowFlags());
    bool left = false;
    // Only the modal path can report a cancel. show() returns at once, so a non-modal call returns
    // whatever selectedFolder held before.
    if (isModal)
        left = picker.exec() == QDialog::Rejected;
    else
        picker.show();
    // Mode 2 keeps the last component and also overwrites the shared value: /home/u/courses
    // becomes courses, while / becomes empty. Mode 1 keeps the whole path, and any other value
    // only shows a message.
    if (returnString == 2)
        selectedFolder() = selectedFolder().section(QLatin1Char('/'), -1);
    else if (returnString != 1)
        msgBox(QStringLiteral("returnString parameter missing in openFolder"));
    if (!message.isEmpty())
        msgBox(message);
    return left ? QString() : selectedFolder();
}

} // namespace ts::batch
