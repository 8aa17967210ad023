// The main window's Window menu: the children of its area, each by its caption, to bring one to the front; and the
// parameters panel, which names the record of the child in front.
#include "frmmain.h"

#include "editors.h"
#include "frmdocument.h"

#include "shared/fileutil.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace ts {

void FrmMain::mnuWindow_Click()
{
    QMenu *list = menu(QStringLiteral("mnuWindow"));
    // The entries of the last drop-down go with it (the menu owns them).
    list->clear();
    const QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList()) {
        if (sub->isHidden() || !sub->widget())
            continue;
        // A caption is shown as it reads, an ampersand in it too.
        QString caption = sub->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = list->addAction(caption);
        entry->setObjectName(QStringLiteral("mnuWindowList_") + sub->widget()->objectName());
        entry->setCheckable(true);
        entry->setChecked(sub == active);
        connect(entry, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                showChildWindow(sub);
        });
    }
}

void FrmMain::showChildWindow(QMdiSubWindow *sub)
{
    if (sub->isMinimized())
        sub->showNormal();
    // Over a maximised child it takes the whole area, as the area shows its active child.
    m_mdiArea->setActiveSubWindow(sub);
    sub->raise();
}

void FrmMain::showRecordInFront()
{
    const QMdiSubWindow *sub = m_mdiArea->currentSubWindow();
    QWidget *const front = sub && !sub->isHidden() ? sub->widget() : nullptr;
    Binding binding = activeBinding();
    QString name;
    if (auto *document = qobject_cast<FrmDocument *>(front)) {
        binding = document->recordBinding().value_or(binding);
        // With its editor closed the record lives on in the text alone, under the window's own file.
        if (!editorLoaded(binding))
            name = document->filePath().isEmpty() ? newFileLabel() : getFileName(document->filePath());
    } else if (auto *editor = qobject_cast<MetadataEditor *>(front)) {
        binding = editorBinding(*editor);
    }
    if (name.isEmpty())
        name = editorLoaded(binding) ? editorWindow(binding).recordName() : newFileLabel();
    m_lblScormVersion->setText(bindingName(binding));
    m_lblCurFile->setText(name);
}

} // namespace ts
