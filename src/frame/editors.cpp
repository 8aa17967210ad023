/*
 * Keeps, for each of the two bindings, three callbacks: the accessor of its editor window, a test
 * of whether that window is loaded, and the loader of its metadata files. setEditorAccessor and
 * setMetadataLoader must register them before editorWindow, editorLoaded or loadMetadata can
 * answer. The file also holds MetadataEditor's defaults (no file reading, a shared plain document,
 * record ids and names, putting program text into controls) and helpers that name bindings, where
 * frmMain's scormVersion decides the active one.
 */
#include "editors.h"
#include "frmmain.h"
#include "shared/apperror.h"
#include "shared/metadatarecord.h"

#include "platform/qt/boxtext.h"
#include "platform/xmldocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ts {

namespace {
struct Entry {
    std::function<MetadataEditor &()> accessor;
    std::function<bool()> loaded;
    std::function<LoadedMetadata(const QString &)> loader;
};
// Slot 0 is SCORM 1.2; every other binding shares slot 1.
Entry g_entries[2];
Entry &entry(Binding b) { return g_entries[b == Binding::Scorm12 ? 0 : 1]; }
} // namespace

void setEditorAccessor(Binding binding, std::function<MetadataEditor &()> accessor, std::function<bool()> isLoaded)
{
    entry(binding).accessor = std::move(accessor);
    entry(binding).loaded = std::move(isLoaded);
}

void setMetadataLoader(Binding binding, std::function<LoadedMetadata(const QString &)> loader)
{
    entry(binding).loader = std::move(loader);
}

LoadedMetadata loadMetadata(Binding binding, const QString &path)
{
    const Entry &e = entry(binding);
    // With no loader registered, the result is an empty LoadedMetadata, whose document is null.
    return e.loader ? e.loader(path) : LoadedMetadata();
}

Binding loadInItsBinding(const QString &text, const QString &path, LoadedMetadata &loaded)
{
    const auto bindingOf = [&text](const MetadataRecord &record) {
        return isScorm2004File(text, record) ? Binding::Scorm2004 : Binding::Scorm12;
    };
    // Both readers find the record alike; the file is read again only where its record tells another binding
    // than its text.
    const Binding told = bindingOf({});
    loaded = loadMetadata(told, path);
    const Binding binding = loaded.document ? bindingOf(findRecord(*loaded.document)) : told;
    if (binding != told)
        loaded = loadMetadata(binding, path);
    return binding;
}

MetadataEditor &editorWindow(Binding binding)
{
    Entry &e = entry(binding);
    // Reached when no accessor has been registered for this binding yet.
    if (!e.accessor)
        throw AppError(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return e.accessor();
}

bool editorLoaded(Binding binding)
{
    const Entry &e = entry(binding);
    // False when no test was registered, as well as when the test says no.
    return e.loaded && e.loaded();
}

MetadataEditor::ReadOutcome MetadataEditor::readMetadataFile(LoadedMetadata &, Notices &)
{
    // The base editor reads nothing and leaves both arguments untouched.
    return ReadOutcome::NotRead;
}

XmlDocument &MetadataEditor::xmlDocument()
{
    // An editor that reads no files parses in a document of its own.
    static XmlDocument plain;
    return plain;
}

quint64 MetadataEditor::newRecordId()
{
    // Shared by every editor: the first call gives 1, the next 2, and so on.
    static quint64 last = 0;
    return ++last;
}

QString MetadataEditor::recordName() const { return m_recordName.isEmpty() ? newFileLabel() : m_recordName; }

void MetadataEditor::setRecordName(const QString &name)
{
    m_recordName = name;
    if (frmMainLoaded())
        frmMain().showRecordInFront();
}

namespace {
void putComboText(QComboBox *combo, const QString &text)
{
    // Empty text clears the selection. A text the items do not hold (exact, case-sensitive) also
    // gives -1. For example, "Foo" leaves currentText empty, so it is put in as edit text.
    const int index = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
    if (combo->currentText() != text)
        combo->setEditText(text);
}
} // namespace

void MetadataEditor::putCategoryText(const QString &text)
{
    if (auto *combo = findChild<QComboBox *>(QStringLiteral("cboSelectCategory")))
        putComboText(combo, text);
}

bool MetadataEditor::putFieldText(const QString &name, const QString &text)
{
    QWidget *w = findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // A text put in by the program is kept whole, whatever the limit on typing.
        if (edit->maxLength() < text.size())
            edit->setMaxLength(static_cast<int>(text.size()));
        edit->setText(text);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(w)) {
        setBoxText(box, text);
    } else {
        // No child of that name, or a widget of another kind: nothing is changed.
        return false;
    }
    return true;
}

bool MetadataEditor::tickCheckBox(const QString &name)
{
    auto *box = findChild<QCheckBox *>(name);
    if (box)
        box->setChecked(true);
    return box != nullptr;
}

Binding activeBinding()
{
    // Any other scormVersion text counts as SCORM 1.2.
    return frmMain().scormVersion == QLatin1String("SCORM 2004") ? Binding::Scorm2004 : Binding::Scorm12;
}

QString bindingName(Binding binding)
{
    return binding == Binding::Scorm2004 ? QStringLiteral("SCORM 2004") : QStringLiteral("SCORM 1.2");
}

Binding otherBinding(Binding binding) { return binding == Binding::Scorm2004 ? Binding::Scorm12 : Binding::Scorm2004; }

// The active binding names its editor only while the other binding's editor is loaded too.
bool namesItsEditor(Binding binding) { return binding != activeBinding() || editorLoaded(otherBinding(binding)); }

Binding editorBinding(const MetadataEditor &editor)
{
    for (const Binding binding : {Binding::Scorm12, Binding::Scorm2004})
        if (editorLoaded(binding) && &editorWindow(binding) == &editor)
            return binding;
    // An editor matching neither loaded window is taken to be the active binding's.
    return activeBinding();
}

} // namespace ts
