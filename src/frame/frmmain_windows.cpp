// The main window's Window menu: the children of its area, each by its caption, to bring one to the front; and the
// parameters panel, which names the record of the child in front.
#include "frmmain.h"

#include "editors.h"
#include "frmdocument.h"

#include "shared/fileutil.h"

#include <algorithm>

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
    const QList<QMdiSubWindow *> children = m_mdiArea->subWindowList();
    const auto open = [](const QMdiSubWindow *sub) { return sub->widget() && !sub->isHidden(); };
    Binding binding = activeBinding();
    QString name;
    if (std::any_of(children.begin(), children.end(), open)) {
        const QMdiSubWindow *sub = m_mdiArea->currentSubWindow();
        QWidget *const front = sub && !sub->isHidden() ? sub->widget() : nullptr;
        const auto *document = qobject_cast<FrmDocument *>(front);
        if (document)
            binding = document->recordBinding().value_or(binding);
        else if (auto *editor = qobject_cast<MetadataEditor *>(front))
            binding = editorBinding(*editor);
        const MetadataEditor *holder =
            document ? document->recordEditor() : (editorLoaded(binding) ? &editorWindow(binding) : nullptr);
        // A text whose editor no longer holds its record (closed, or holding another one since) is what the window's
        // own file holds.
        if (holder)
            name = holder->recordName();
        else
            name = !document || document->filePath().isEmpty() ? newFileLabel() : getFileName(document->filePath());
    }
    // With no window open, no record is named.
    m_lblScormVersion->setText(bindingName(binding));
    m_lblCurFile->setText(name);
}

} // namespace ts
