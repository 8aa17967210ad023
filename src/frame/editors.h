#pragma once
// The frame's view of the two metadata editor windows. The editor libraries build on the frame, so the
// frame reaches them through this interface; the program registers both at start.

#include "mdichild.h"

#include "shared/loadedmetadata.h"

#include <functional>

namespace ts {

class XmlDocument;

enum class Binding { Scorm12, Scorm2004 };

class MetadataEditor : public MdiChild {
    Q_OBJECT
public:
    using MdiChild::MdiChild;
    // Resets every field, option pair and list to the state of a new record.
    virtual void clearAll() = 0;
    // The whole document of a content aggregation; for a template it is answered, otherwise shown.
    virtual QString createAggregation(bool forTemplate) = 0;
    // Enables every data-entry control, whatever the category.
    virtual void enableAllInterface() = 0;
    // The editor's export: checks, then the writer of the chosen category.
    virtual void cmbMakeXML_Click() = 0;
    // Before a command that drops what the editor's fields hold: text typed in them that is not yet kept in
    // the record is asked about first. False when the command is to stop.
    virtual bool settleTypedWork() { return true; }

    // Writes a text into the category list (cboSelectCategory) as the program does, picking the list's item
    // of that text where there is one; the editor reacts to it through its own category handling.
    virtual void putCategoryText(const QString &text);
    // Sets a text box's text (one line or several) or ticks a check box, found by its name, as the program
    // fills a field. False when the editor has no such control.
    bool putFieldText(const QString &name, const QString &text);
    bool tickCheckBox(const QString &name);

    // Template editing. In the template-editing state the category list (cboSelectCategory) and "Export
    // Metadata" (cmbMakeXML) are hidden and the template "Save" button (cmdSetDefaults) is shown; false puts
    // the window back in its normal state. The controls are found by those names.
    virtual void setTemplateEditing(bool editing);
    bool isTemplateEditing() const;
    // Shows a status text ("Saved") in the window's label lblSaved.
    virtual void showSavedStatus(const QString &text);
    // Resets what speaks of the record held before: the "Saved" status goes, and the record is a new one, named
    // so. Each clearAll runs it; an opening names its file afterwards.
    void resetRecordLabels();
    // What the main window's panel names this editor's record by while it is in front: its file's name, or
    // newFileLabel() while it has none. Each editor keeps its own, so that the panel names the right file
    // whichever of the two comes forward.
    QString recordName() const;
    void setRecordName(const QString &name);
    // The record the editor holds, by a number no other record of the run has: each new record (each clearAll)
    // gets one, so that a text written of a record (the XML text window's) tells whether the editor still holds it.
    quint64 recordId() const { return m_recordId; }
    // Saves the record as templateFormMode says: in "Edit_Mode" as the template being edited (asking for a
    // name when there is none), in "Set_Default_Mode" as the default template; in any other mode nothing is
    // saved and the answer is true. False when nothing was written that should have been.
    bool saveEditedTemplate();
    // The template "Save" button: saves, then leaves template editing, clears the record, hides the
    // template list and switches the main window's menus on. A failed save keeps the record and the state.
    virtual void cmdSetDefaults_Click();
    // How the "Save" button reports a failure: the common error text ("in procedure cmbSetDefaults_Click of
    // <window>") by default, error 91 in its own box.
    virtual void reportTemplateSaveFailure(const std::exception &e);

    // How reading a metadata file into the editor went.
    enum class ReadOutcome {
        Read,       // the document was read whole
        ReadFailed, // the document was read, but not whole: the editor holds what was read
        NotParsed,  // the document could not be parsed: the editor holds the record it held before
        NotRead,    // nothing could be read (no general element, no access): the opening ends here
    };
    // Puts a metadata file that the reader of the editor's binding loaded (loadMetadata) into the editor, and
    // hands what the reading has to say to `notices`, for the opening to show once it has named the file. The
    // editor is cleared and filled only with a parsed document. The file is never written.
    virtual ReadOutcome readMetadataFile(LoadedMetadata &loaded, Notices &notices);
    // The XML document of the editor's binding, with its schemas, for the parse check of an opened file.
    virtual XmlDocument &xmlDocument();

private:
    static quint64 newRecordId();

    QString m_recordName; // empty for a new record
    quint64 m_recordId = newRecordId();
};

// Registers how the reader of a binding loads its files, which needs no editor window.
void setMetadataLoader(Binding binding, std::function<LoadedMetadata(const QString &path)> loader);
// The file read and parsed by the reader of the binding; nothing is read without one.
LoadedMetadata loadMetadata(Binding binding, const QString &path);
// The binding of a metadata file whose decoded text is given, told by the record that is read as every program
// tells it (isScorm2004File), and the file as the reader of that binding loads it.
Binding loadInItsBinding(const QString &text, const QString &path, LoadedMetadata &loaded);

// Registers how to reach (and create on first use) the editor of a binding.
void setEditorAccessor(Binding binding, std::function<MetadataEditor &()> accessor,
                       std::function<bool()> isLoaded);
// The editor of the binding, created on first use.
MetadataEditor &editorWindow(Binding binding);
bool editorLoaded(Binding binding);
// The binding that frmMain().scormVersion names.
Binding activeBinding();
// A binding by the name frmMain().scormVersion gives it: "SCORM 1.2" or "SCORM 2004".
QString bindingName(Binding binding);
Binding otherBinding(Binding binding);
// The binding whose editor the window is; the active binding for a window registered for neither.
Binding editorBinding(const MetadataEditor &editor);
// Whether a question about the record of the binding's editor names that editor: where the other binding's editor
// is loaded too (Exit asks both, and the one asked about may be the hidden one), or it is not the one shown.
bool namesItsEditor(Binding binding);

} // namespace ts
