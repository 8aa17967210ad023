#include "support/testmain.h"

#include "framefixture.h"

using namespace ts;
using namespace ts::test;

// A click on an item of a list of two-part entries puts it into the entry fields. Text typed there and not added (not
// what the fields showed, nor an item of the list) is asked about first: Yes adds it, then shows the item clicked, or,
// with a part empty, takes the user to that part and leaves the click; No lets the item replace it; Cancel leaves the
// click. A click left selects the item the fields showed again. What the fields showed before the record was filled
// anew is typed text once typed again. A taxon added so belongs to the classification the fields hold, which a command
// asks about.
class EntryListClick : public FrameTest {};

TEST_F(EntryListClick, AsksBeforeItReplacesTypedText)
{
    const struct {
        const char *binding, *list, *first, *second;
        QStringList items; // the list's; the first is shown, the second clicked
        QStringList typed; // a whole entry
        const char *fields, *item, *secondName;
    } lists[] = {
        {"12", "lstFiles", "contentAuthorsText", "cboConRole", {"Ann,Author", "Bo,Publisher"}, {"Cy", "Editor"},
         "The contributor fields", "contributor", "Contributor Role"},
        {"12", "lstTaxon", "txtTaxonId", "txtTaxonEntry", {"1,One", "2,Two"}, {"LOST-1", "Lost taxon"},
         "The Taxon Path fields", "taxon", "Entry"},
        {"2004", "lstFiles", "contentAuthorsText", "cboConRole", {"Ann,author", "Bo,publisher"}, {"Cy", "editor"},
         "The contributor fields", "contributor", "Contributor Role"},
        {"2004", "lstMetaContrib", "metadataAuthorsText", "cboCreatorRole", {"Ann,creator", "Bo,validator"},
         {"Cy", "creator"}, "The meta-metadata contributor fields", "contributor", "Contributor Role"},
        {"2004", "lstTaxon", "txtTaxonId", "txtTaxonEntry", {"1,One", "2,Two"}, {"LOST-1", "Lost taxon"},
         "The Taxon Path fields", "taxon", "Entry"},
    };
    enum class Typed { Nothing, Whole, FirstAlone, Listed, ShownBeforeTheRecord };
    const struct {
        const char *name;
        Typed typed;
        Answer answer;
        bool asked, added;
        int shown; // the item the fields show afterwards, and that is selected; -1: the typed text
    } cases[] = {
        {"nothing typed", Typed::Nothing, Answer::Ok, false, false, 1},
        {"a whole entry, Yes", Typed::Whole, Answer::Yes, true, true, 1},
        {"a whole entry, No", Typed::Whole, Answer::No, true, false, 1},
        {"a whole entry, Cancel", Typed::Whole, Answer::Cancel, true, false, -1},
        {"a first part alone, Yes", Typed::FirstAlone, Answer::Yes, true, false, -1},
        {"an item of the list typed", Typed::Listed, Answer::Ok, false, false, 1},
        {"the entry shown before the record was filled typed, No", Typed::ShownBeforeTheRecord, Answer::No, true, false,
         1},
    };
    for (const auto &l : lists) {
        unloadAll();
        startMain(QLatin1String(l.binding));
        kit::EditorWindow &editor = editorOf(QLatin1String(l.binding));
        editor.enableAllInterface();
        editor.SSTab1()->setCurrentIndex(editor.field(QLatin1String(l.list))->tab);
        auto *list = find<QListWidget>(&editor, QLatin1String(l.list));
        const auto fields = [&] {
            return QStringList{editor.fieldText(QLatin1String(l.first)), editor.fieldText(QLatin1String(l.second))};
        };
        const auto type = [&](const QStringList &parts) {
            frmMain().dontValidate = true; // a role as a pick from its list
            editor.setFieldText(QLatin1String(l.first), parts.value(0));
            editor.setFieldText(QLatin1String(l.second), parts.value(1));
            frmMain().dontValidate = false;
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(l.binding) + ' ' + l.list + ", " + c.name);
            list->clear();
            list->addItems(l.items);
            type({});
            clickItem(list, 0);
            if (c.typed == Typed::ShownBeforeTheRecord) {
                list->addItem(l.typed.join(u','));
                clickItem(list, 2);
                editor.clearRecordFields();
                list->addItems(l.items);
            }
            const QStringList typed = c.typed == Typed::Whole || c.typed == Typed::ShownBeforeTheRecord ? l.typed
                                      : c.typed == Typed::FirstAlone ? QStringList{l.typed.at(0), QString()}
                                      : c.typed == Typed::Listed     ? l.items.at(1).split(u',')
                                                                     : l.items.at(0).split(u',');
            type(typed);
            const QString held = QStringLiteral("%1 hold a %2 that is not added to the list").arg(l.fields, l.item);
            const QString question =
                c.typed == Typed::FirstAlone
                    ? held + QStringLiteral("; its %1 is empty.\rDo you wish to complete it first?").arg(l.secondName)
                    : held + QStringLiteral(".\rDo you wish to add it first?");
            dialogs.clear();
            dialogs.setOnCall([&](const DialogCall &call) {
                if (call.text == question)
                    dialogs.answer(c.answer);
            });
            clickItem(list, 1);
            dialogs.setOnCall({});
            EXPECT_EQ(dialogs.messages(), c.asked ? QStringList{question} : QStringList());
            EXPECT_EQ(itemTexts(list), c.added ? l.items + QStringList{l.typed.join(u',')} : l.items);
            EXPECT_EQ(fields(), c.shown < 0 ? typed : l.items.at(c.shown).split(u','));
            const QList<QListWidgetItem *> selected = list->selectedItems();
            EXPECT_EQ(selected.isEmpty() ? QString() : selected.first()->text(), l.items.at(c.shown < 0 ? 0 : 1));
            if (c.typed == Typed::FirstAlone) {
                EXPECT_EQ(editor.focusWidget(), editor.control(QLatin1String(l.second)));
            }
            if (c.added && QByteArray(l.list) == "lstTaxon") {
                dialogs.clear();
                dialogs.answer(Answer::Cancel);
                EXPECT_FALSE(editor.settleTypedWork());
                EXPECT_EQ(dialogs.messages().size(), 1);
            }
        }
    }
}

// A classification clicked empties the Taxon Path fields: a taxon they showed of the classification before is typed
// text once typed again there, and a click on a taxon of the other classification asks about it.
TEST_F(EntryListClick, ATaxonShownOfAnotherClassificationIsTypedTextWhenTypedAgain)
{
    startMain(QStringLiteral("12"));
    kit::EditorWindow &editor = frmOptions();
    editor.enableAllInterface();
    editor.SSTab1()->setCurrentIndex(editor.field(QStringLiteral("lstClassification"))->tab);
    auto *classifications = find<QListWidget>(&editor, QStringLiteral("lstClassification"));
    auto *taxa = find<QListWidget>(&editor, QStringLiteral("lstTaxon"));
    for (const auto &[id, taxon] : {std::pair{"c1", "1,One"}, {"c2", "2,Two"}}) {
        typeInto(editor, {{"txtClassIdent", id},
                          {"classificationCombo", "Discipline"},
                          {"classificationText", "D"},
                          {"classificationKeywordsText", "k"}});
        taxa->addItem(QLatin1String(taxon));
        find<QPushButton>(&editor, QStringLiteral("cmdAddClass"))->click();
    }
    ASSERT_EQ(itemTexts(classifications), QStringList({"c1", "c2"}));
    clickItem(classifications, 0);
    clickItem(taxa, 0);
    clickItem(classifications, 1);
    ASSERT_EQ(itemTexts(taxa), QStringList{"2,Two"});
    editor.setFieldText(QStringLiteral("txtTaxonId"), QStringLiteral("1"));
    editor.setFieldText(QStringLiteral("txtTaxonEntry"), QStringLiteral("One"));
    dialogs.clear();
    dialogs.answer(Answer::Cancel);
    clickItem(taxa, 0);
    EXPECT_EQ(dialogs.messages(),
              QStringList{"The Taxon Path fields hold a taxon that is not added to the list.\rDo you wish to add it "
                          "first?"});
    EXPECT_EQ(editor.fieldText(QStringLiteral("txtTaxonId")), "1");
}
