#include "listeditor.h"

#include "editorwindow.h"

#include "frame/frmmain.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"
#include "shared/apperror.h"
#include "shared/twopartitems.h"

#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace ts::kit {

namespace {

QString str(const char *text) { return QString::fromUtf8(text); }

QListWidget *listBox(const EditorWindow &window, const char *name)
{
    auto *list = qobject_cast<QListWidget *>(window.control(str(name)));
    if (!list)
        throw AppError(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return list;
}

// Sets the main window's dontValidate for the time the program fills fields, and back afterwards.
class Filling {
public:
    Filling() : m_before(frmMain().dontValidate) { frmMain().dontValidate = true; }
    ~Filling() { frmMain().dontValidate = m_before; }
    Filling(const Filling &) = delete;
    Filling &operator=(const Filling &) = delete;

private:
    bool m_before;
};

// Whether the list holds an item of that text (exact, case-sensitive).
bool isListed(const QListWidget *list, const QString &text)
{
    return !list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

} // namespace

QString readFragmentFile(const QString &path)
{
    // Only a path that names nothing is a fragment gone; a folder of that name is a fragment that cannot be read.
    if (!QFileInfo::exists(path))
        throw AppError(err::FileNotFound, QStringLiteral("File not found"));
    if (QFileInfo(path).isDir())
        throw AppError(err::PathFileAccess, QStringLiteral("Path/File access error"));
    QString text;
    QString error;
    if (!readTextFile(path, text, &error))
        throw AppError(err::PathFileAccess, error);
    return text;
}

// ----- What both kinds share -----

ListEditor::ListEditor(EditorWindow &window, const char *list, const RemoveTexts &texts, const char *removeButton,
                       const char *removeAllButton)
    : QObject(&window), m_window(window), m_texts(texts), m_list(listBox(window, list))
{
    onClick(removeButton, [this] { removeSelected(); });
    onClick(removeAllButton, [this] { removeAll(); });
    // A click reads the item back, and so does moving to an item with the keys.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, [this] { readBack(); });
    connect(m_list, &QListWidget::currentRowChanged, this, &ListEditor::currentRowChanged);
}

void ListEditor::onClick(const char *button, std::function<void()> work)
{
    auto *b = qobject_cast<QPushButton *>(m_window.control(str(button)));
    if (!b)
        throw AppError(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    connect(b, &QPushButton::clicked, this, [work = std::move(work)] { work(); });
}

bool ListEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_pressing = true;
    else if (event->type() == QEvent::MouseButtonRelease)
        m_pressing = false;
    return QObject::eventFilter(watched, event);
}

void ListEditor::currentRowChanged()
{
    // A mouse press moves the current row too; the click that ends it reads the item back. Rows that change
    // because items are added or removed by the program are no move of the user's.
    if (!m_pressing && m_list->hasFocus() && m_list->currentItem() && m_list->currentItem()->isSelected())
        readBack();
}

QString ListEditor::selectedText() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void ListEditor::noSelection() const { msgBox(str(m_texts.noSelection)); }

void ListEditor::selectOnly(const QString &text)
{
    const QSignalBlocker quiet(m_list);
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
    const QList<QListWidgetItem *> found = m_list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        m_list->setCurrentItem(found.first());
}

void ListEditor::removeSelected()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        noSelection();
        return;
    }
    if (msgBox(str(m_texts.confirmRemove), Buttons::YesNo, Icon::None, str(m_texts.confirmTitle)) != Answer::Yes)
        return;
    // Nothing is selected afterwards, and nothing is read back on the way.
    const QSignalBlocker quiet(m_list);
    delete selected.first();
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
}

void ListEditor::removeAll()
{
    if (msgBox(str(m_texts.confirmRemoveAll), Buttons::YesNo, Icon::None, str(m_texts.confirmTitle)) == Answer::Yes)
        m_list->clear();
}

// ----- Two-part lists -----

TwoPartList::TwoPartList(EditorWindow &window, const TwoPartListSpec &spec)
    : ListEditor(window, spec.list, spec.texts, spec.removeButton, spec.removeAllButton), m_spec(spec)
{
    onClick(spec.addButton, [this] { add(); });
    // A role the window starts with is no typed text.
    forgetShown();
}

bool TwoPartList::add()
{
    const QString first = m_window.fieldText(str(m_spec.first));
    const QString second = m_window.fieldText(str(m_spec.second));
    if (first.isEmpty() || second.isEmpty())
        return false;
    list()->addItem(first + QLatin1Char(',') + second);
    clearFields();
    return true;
}

void TwoPartList::clearFields()
{
    m_window.setFieldText(str(m_spec.first), QString());
    m_window.setFieldText(str(m_spec.second), QString());
    forgetShown();
}

void TwoPartList::forgetShown() { m_shown = typed(); }

QStringList TwoPartList::typed() const
{
    return {m_window.fieldText(str(m_spec.first)), m_window.fieldText(str(m_spec.second))};
}

void TwoPartList::readBack()
{
    const QString item = selectedText();
    if (item.isEmpty())
        return;
    if (!settleTyped()) {
        selectShown();
        return;
    }
    const auto [first, second] =
        m_spec.split == SplitAt::LastComma ? splitContributorItem(item) : splitTaxonItem(item);
    {
        // The program fills the fields: a drop-down list takes the part as it stands.
        const Filling filling;
        m_window.setFieldText(str(m_spec.first), first);
        m_window.setFieldText(str(m_spec.second), second);
    }
    forgetShown();
    emit filled();
}

bool TwoPartList::settleTyped()
{
    const QStringList now = typed();
    // Nothing typed, what the fields showed, or an item the list holds already: nothing is lost.
    if (now == m_shown || now.join(QString()).isEmpty() || isListed(list(), now.join(QLatin1Char(','))))
        return true;
    const bool whole = !now.at(0).isEmpty() && !now.at(1).isEmpty();
    const QString held = QStringLiteral("%1 hold a %2 that is not added to the list")
                             .arg(str(m_spec.fieldsName), str(m_spec.itemName));
    const QString question =
        whole ? held + QStringLiteral(".\rDo you wish to add it first?")
              : held + QStringLiteral("; its %1 is empty.\rDo you wish to complete it first?")
                           .arg(str(now.at(0).isEmpty() ? m_spec.firstName : m_spec.secondName));
    switch (msgBox(question, Buttons::YesNoCancel, Icon::Exclamation, QStringLiteral("Save Changes?"))) {
    case Answer::Yes:
        if (whole)
            return add();
        // The part it lacks is where the user goes on typing.
        m_window.focusField(str(now.at(0).isEmpty() ? m_spec.first : m_spec.second), -1, false, false);
        return false;
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void TwoPartList::selectShown() { selectOnly(m_shown.join(QLatin1Char(','))); }

// ----- Fragment lists -----

namespace {

// The question before a command drops text typed in the entry fields of the editor.
QString typedWorkQuestion(const QString &shownId, const MetadataEditor &editor)
{
    const Binding binding = editorBinding(editor);
    const QString fields = namesItsEditor(binding)
                               ? QStringLiteral("The classification fields of the %1 Editor").arg(bindingName(binding))
                               : QStringLiteral("The classification fields");
    return shownId.isEmpty()
               ? fields + QStringLiteral(" hold a new classification that is not added.\rDo you wish to add it first?")
               : fields + QStringLiteral(" hold changes to classification \"%1\" that are not updated.\rDo you wish "
                                         "to update it first?")
                              .arg(shownId);
}

} // namespace

FragmentList::FragmentList(EditorWindow &window, const FragmentListSpec &spec, FragmentStore store,
                           TwoPartList &part)
    : ListEditor(window, spec.list, spec.texts, spec.removeButton, spec.removeAllButton), m_spec(spec),
      m_store(std::move(store)), m_part(part)
{
    onClick(spec.addButton, [this] { add(); });
    onClick(spec.updateButton, [this] { update(); });
    // A part clicked in its list is shown, not typed.
    connect(&m_part, &TwoPartList::filled, this, &FragmentList::notePartShown);
    window.setEntryList(this);
    noteShown(QString());
}

bool FragmentList::add()
{
    for (const RequiredEntryField &required : m_spec.required) {
        if (!m_window.fieldText(str(required.field)).isEmpty())
            continue;
        msgBox(str(required.message), Buttons::Ok, Icon::Exclamation, str(m_spec.requiredTitle));
        m_window.focusField(str(required.field), m_spec.tab, false, false);
        return false;
    }
    // A taxon typed for the new entry goes with it, as with an Update.
    if (!takeTypedPart())
        return false;
    return createFile(Mode::Add);
}

void FragmentList::update() { createFile(Mode::Update); }

bool FragmentList::createFile(Mode mode)
{
    if (mode == Mode::Update) {
        // An update rewrites the fragment of the selected id; without one there is nothing to rewrite.
        if (list()->selectedItems().isEmpty()) {
            noSelection();
            return false;
        }
        return updateFragment(selectedText());
    }
    try {
        const QString id = m_window.fieldText(str(m_spec.idField));
        if (id.isEmpty()) {
            msgBox(str(m_spec.noIdText));
            return false;
        }
        if (isDuplicateEntry(id)) {
            msgBox(str(m_spec.duplicateText));
            return false;
        }
        if (!m_store.write(id))
            return false;
        list()->addItem(id);
        clearEntry();
        noteShown(QString());
        // The fields show a new entry: none of the list is the one they show.
        selectShown();
        return true;
    } catch (const std::exception &e) {
        m_window.reportFailure(e, str(m_spec.writeProcedure));
        return false;
    }
}

bool FragmentList::takeTypedPart()
{
    const QStringList typed = m_part.typed();
    const QStringList shown{m_shown.value(str(m_part.spec().first)).value(0),
                            m_shown.value(str(m_part.spec().second)).value(0)};
    if (typed == shown || typed.join(QString()).isEmpty() || m_part.add())
        return true;
    if (msgBox(str(m_spec.pendingQuestion), Buttons::YesNo) != Answer::Yes)
        return false;
    m_part.clearFields();
    return true;
}

bool FragmentList::updateFragment(const QString &id)
{
    try {
        if (!takeTypedPart())
            return false;
        // The fields show this entry as it stands, whatever they cannot hold of it: it stays so.
        if (id == m_shownId && !holdsTypedWork() && m_store.stored(id))
            return true;
        const Notices leftOut = storedLeftOut(id, id == m_shownId);
        if (!m_store.write(id))
            return false;
        noteShown(id);
        showNoticesInOneBox(leftOut);
        return true;
    } catch (const std::exception &e) {
        m_window.reportFailure(e, str(m_spec.writeProcedure));
        return false;
    }
}

Notices FragmentList::storedLeftOut(const QString &id, bool shown) const
{
    try {
        return m_store.leftOut(id, shown);
    } catch (const AppError &) {
        // Nothing stored of the id, or nothing readable: the Update writes it anew, and a click on it said why.
        return {};
    }
}

bool FragmentList::isDuplicateEntry(const QString &id) const { return isListed(list(), id); }

void FragmentList::clearEntry()
{
    for (const char *name : m_spec.entryFields)
        if (const Field *field = m_window.field(str(name)))
            m_window.clearField(*field);
    m_part.forgetShown();
}

void FragmentList::readBack()
{
    const QString id = selectedText();
    if (id.isEmpty())
        return;
    // What was typed belongs to the entry the fields show, not to the one clicked.
    if (!settleTypedWork()) {
        selectShown();
        return;
    }
    FrmMain &main = frmMain();
    main.dontValidate = true;
    try {
        // A part the fields showed belongs to the entry they showed.
        m_part.clearFields();
        listBox(m_window, m_spec.partList)->clear();
        m_store.read(id);
    } catch (const AppError &e) {
        msgBox(e.number == err::FileNotFound ? str(m_spec.missingText)
                                             : QStringLiteral("Error %1 (%2 ) in %3")
                                                   .arg(e.number)
                                                   .arg(e.description, str(m_spec.readProcedure)));
    } catch (const std::exception &e) {
        msgBox(QStringLiteral("Error 0 (%1 ) in %2").arg(QString::fromLocal8Bit(e.what()), str(m_spec.readProcedure)));
    }
    main.dontValidate = false;
    noteShown(id);
}

FragmentList::EntryTexts FragmentList::entryTexts() const
{
    EntryTexts texts;
    for (const char *name : m_spec.entryFields) {
        if (qstrcmp(name, m_spec.idField) == 0)
            continue;
        if (auto *items = qobject_cast<QListWidget *>(m_window.control(str(name)))) {
            QStringList item;
            for (int i = 0; i < items->count(); ++i)
                item << items->item(i)->text();
            texts.insert(str(name), item);
        } else {
            texts.insert(str(name), QStringList{m_window.fieldText(str(name))});
        }
    }
    return texts;
}

void FragmentList::putEntryTexts(const EntryTexts &texts)
{
    // The program fills the fields: a drop-down list takes the text as it stands.
    const Filling filling;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (auto *items = qobject_cast<QListWidget *>(m_window.control(it.key()))) {
            items->clear();
            items->addItems(it.value());
        } else {
            m_window.setFieldText(it.key(), it.value().value(0));
        }
    }
}

void FragmentList::noteShown(const QString &id)
{
    m_shownId = id;
    m_shown = entryTexts();
}

void FragmentList::notePartShown()
{
    const EntryTexts now = entryTexts();
    for (const char *name : {m_part.spec().first, m_part.spec().second})
        if (m_shown.contains(str(name)))
            m_shown.insert(str(name), now.value(str(name)));
}

void FragmentList::forgetShown() { noteShown(QString()); }

bool FragmentList::holdsTypedWork() const { return entryTexts() != m_shown; }

bool FragmentList::settleTypedWork()
{
    if (!holdsTypedWork())
        return true;
    const bool listed = !m_shownId.isEmpty() && isDuplicateEntry(m_shownId);
    switch (msgBox(typedWorkQuestion(listed ? m_shownId : QString(), m_window), Buttons::YesNoCancel, Icon::Exclamation,
                   QStringLiteral("Save Changes?"))) {
    case Answer::Yes: {
        // The fields of an editor another binding's hides come to the front with it, so that the user sees what is
        // kept, and a field Add finds missing.
        const Binding binding = editorBinding(m_window);
        if (binding != activeBinding())
            frmMain().showEditorOf(binding);
        return listed ? updateFragment(m_shownId) : add();
    }
    case Answer::No:
        putEntryTexts(m_shown);
        return true;
    default:
        return false;
    }
}

void FragmentList::selectShown() { selectOnly(m_shownId); }

} // namespace ts::kit
