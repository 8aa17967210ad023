#pragma once
// The list editors of an editor window: a list box with its entry fields and its buttons, described by a row
// of the binding's tables and connected when the list editor is made.
//
// A two-part list (contributors, taxa) joins its two entry fields into one item, "first,second", and puts a
// clicked item back into them, once text typed in them and not added has been asked about. A fragment list
// (classifications) lists only the id of each entry; the binding stores the entry's fields as a fragment file
// named by the id and reads them back when the id is clicked. Both remove the selected item or every item after
// asking.

#include "shared/notice.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QListWidget;

namespace ts::kit {

class EditorWindow;

// Where a two-part item splits when it is put back into its fields: a contributor "name,role" at its last
// comma, so that the name may hold commas; a taxon "id,entry" at its first, so that the entry may.
enum class SplitAt { LastComma, FirstComma };

// The texts of Remove and Remove All.
struct RemoveTexts {
    const char *noSelection;      // Remove (or Update) with nothing selected: an OK box with the program's title
    const char *confirmRemove;    // Remove's Yes/No question
    const char *confirmRemoveAll; // Remove All's Yes/No question
    const char *confirmTitle;     // the questions' title
};

struct TwoPartListSpec {
    const char *list;
    const char *first;  // the entry field of the first part
    const char *second; // the entry field of the second part
    SplitAt split;
    const char *addButton;
    const char *removeButton;
    const char *removeAllButton;
    RemoveTexts texts;
    // How the question before a click replaces typed text names the entry fields ("The Taxon Path fields"), an
    // item ("taxon") and each part ("Id", "Entry").
    const char *fieldsName;
    const char *itemName;
    const char *firstName;
    const char *secondName;
};

// An entry field that Add requires, and what it says when the field is empty.
struct RequiredEntryField {
    const char *field;
    const char *message;
};

struct FragmentListSpec {
    const char *list;
    const char *idField; // the id of the entry being edited
    const char *addButton;
    const char *updateButton;
    const char *removeButton;
    const char *removeAllButton;
    RemoveTexts texts;
    // Add's tests, in order: an empty field is reported (exclamation icon, requiredTitle), its tab comes to
    // front and the field gets the focus.
    int tab;
    const char *requiredTitle;
    std::initializer_list<RequiredEntryField> required;
    // A part typed in the entry fields of the part list and not added to it: an Add or an Update that cannot add
    // it (a field of it is empty) asks pendingQuestion (Yes/No).
    const char *pendingQuestion;
    const char *noIdText;      // Add with an empty id
    const char *duplicateText; // Add with an id the list holds
    // The entry's fields, the id among them, emptied once an entry is added.
    std::initializer_list<const char *> entryFields;
    const char *partList; // the list emptied before a stored entry is read back
    // Reading back: the fragment is gone (its AppError number is err::FileNotFound); any other failure is
    // "Error <n> (<description> ) in <readProcedure>".
    const char *missingText;
    const char *readProcedure;
    const char *writeProcedure; // what a failure of the fragment's writing is reported under
};

// How the binding keeps an entry of a fragment list.
struct FragmentStore {
    // Writes the entry fields as the fragment of the id, replacing it. False, after saying why, when the id
    // cannot name a file or the fragment could not be written.
    std::function<bool(const QString &id)> write;
    // Puts the fragment of the id back into the entry fields and the part list (which the list editor has
    // emptied). The fragment stays as it stands, whatever the fields cannot hold of it: that is said only when
    // an Update rewrites it from them. A fragment that cannot be read is said at once. Throws AppError:
    // err::FileNotFound when there is no fragment of that id.
    std::function<void(const QString &id)> read;
    // What an Update from the entry fields as they are now leaves out of the fragment of the id, or writes
    // otherwise than it stands, as reading it back names it; `shown`: the fields show that fragment, so that what
    // the user took out of them is no loss. None for a fragment that is gone or cannot be read. Throws as read
    // does.
    std::function<Notices(const QString &id, bool shown)> leftOut;
    // Whether there is a fragment of the id.
    std::function<bool(const QString &id)> stored;
};

// The text of a fragment file, for a FragmentStore's read. Throws AppError: err::FileNotFound when nothing of
// that path exists, err::PathFileAccess when it cannot be read (a folder of that name included).
QString readFragmentFile(const QString &path);

// What both kinds of list share: removing items, and reading the item back that the user clicks or moves to
// with the keys.
class ListEditor : public QObject {
    Q_OBJECT
public:
    QListWidget *list() const { return m_list; }
    // The text of the selected item; empty when none is selected.
    QString selectedText() const;
    // Remove: with an item selected, asks, and removes it on Yes; otherwise says that nothing is selected.
    void removeSelected();
    // Remove All: asks, and empties the list on Yes.
    void removeAll();
    // Puts the selected item back into the entry fields.
    virtual void readBack() = 0;

protected:
    ListEditor(EditorWindow &window, const char *list, const RemoveTexts &texts, const char *removeButton,
               const char *removeAllButton);
    // Runs work when the window's button of that name is clicked.
    void onClick(const char *button, std::function<void()> work);
    void noSelection() const;
    // Selects the first item of that text (exact, case-sensitive), or none, without reading it back.
    void selectOnly(const QString &text);
    bool eventFilter(QObject *watched, QEvent *event) override;

    EditorWindow &m_window;
    const RemoveTexts m_texts;

private:
    void currentRowChanged();

    QListWidget *m_list;
    bool m_pressing = false; // a mouse button is down on the list: the click that follows reads the item back
};

class TwoPartList : public ListEditor {
    Q_OBJECT
public:
    TwoPartList(EditorWindow &window, const TwoPartListSpec &spec);
    // Add: with both parts filled, adds "first,second" at the end and empties both fields, and is true;
    // otherwise nothing.
    bool add();
    // Puts the selected item into the entry fields. Text typed in them first (not added, and not what they
    // showed) is asked about (Yes/No/Cancel): Yes adds it, or, when a part is empty, takes the user to that part
    // and leaves the click; No lets the item replace it; Cancel leaves the click. A click left selects the item the
    // fields showed again, or none.
    void readBack() override;
    // The texts of the two entry fields, first and second.
    QStringList typed() const;
    // Empties both entry fields.
    void clearFields();
    // The program filled the fields, or emptied them, with the rest of the record: nothing in them is typed.
    void forgetShown();
    const TwoPartListSpec &spec() const { return m_spec; }

signals:
    // The program put an item of the list back into the entry fields.
    void filled();

private:
    // True when the click may go on.
    bool settleTyped();
    void selectShown();

    const TwoPartListSpec &m_spec;
    QStringList m_shown; // what the entry fields showed last: an item read back, nothing, or the record's
};

class FragmentList : public ListEditor {
    Q_OBJECT
public:
    enum class Mode { Add, Update };
    // `part`: the list editor of the part list every entry holds (the taxa of a classification), whose entry
    // fields belong to the entry being edited.
    FragmentList(EditorWindow &window, const FragmentListSpec &spec, FragmentStore store, TwoPartList &part);
    // Add: the required fields, then a part typed and not added (takeTypedPart), then createFile(Add). True when
    // the entry was added.
    bool add();
    // Update: createFile(Update), without Add's tests.
    void update();
    // Add writes the entry under the id typed, which must be new, then lists the id and empties the entry, which
    // shows a new one, none selected. Update first takes in a part typed and not added (takeTypedPart), then
    // rewrites the fragment of the selected id with the entry as it stands, and names, in one box, what the
    // fields did not hold of the fragment it replaced or wrote otherwise; the list and the fields stay. Fields
    // that hold what they showed of that fragment, nothing typed since, keep it as it stands, and there is
    // nothing to name. True when the fragment was written, or kept.
    bool createFile(Mode mode);
    // True when the list holds the id (exact, case-sensitive).
    bool isDuplicateEntry(const QString &id) const;
    // Empties the entry's fields.
    void clearEntry();
    // Reads the selected id's fragment back into the entry (the id field stays as it is, the part's entry
    // fields are emptied), while the main window's dontValidate is true; a fragment that is gone or unreadable is reported. Text typed in the
    // entry fields since they were last filled or written is asked about first (settleTypedWork); a Cancel
    // selects the entry they show again.
    void readBack() override;

    // Whether the entry fields (the id aside) hold text typed since they last showed a stored entry, were
    // written to one or were emptied.
    bool holdsTypedWork() const;
    // Before a command that would drop such text: asks whether to keep it (Yes/No/Cancel). Yes updates the
    // entry they show, or adds them as a new one; No puts back what they showed. False when the command is to
    // stop: a Cancel, or a Yes whose Add or Update did not happen.
    bool settleTypedWork();
    // The program filled the fields, or emptied them, with the rest of the record: they show a new entry as they
    // stand, nothing typed.
    void forgetShown();

private:
    // The texts of the entry fields but the id, a list's items each, by field; what holdsTypedWork compares.
    using EntryTexts = QMap<QString, QStringList>;
    EntryTexts entryTexts() const;
    void putEntryTexts(const EntryTexts &texts);
    // The fields now show the entry of the id (none: a new one) as it stands.
    void noteShown(const QString &id);
    // The part's entry fields now show what the program put there: nothing typed in them.
    void notePartShown();
    // A part typed in the part's entry fields and not added to its list belongs to the entry an Add or an Update
    // writes: a whole one is added to the list, as its own Add does. One with a field empty cannot be: the user is
    // asked (pendingQuestion), and Yes leaves it out, emptying its fields. False when the user said No.
    bool takeTypedPart();
    bool updateFragment(const QString &id);
    Notices storedLeftOut(const QString &id, bool shown) const;
    // The entry whose texts the fields show, selected again without reading it back.
    void selectShown();

    const FragmentListSpec &m_spec;
    FragmentStore m_store;
    TwoPartList &m_part;
    QString m_shownId;    // the entry the fields show; empty for a new one
    EntryTexts m_shown;   // and their texts then
};

} // namespace ts::kit
