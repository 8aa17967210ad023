#include "support/testmain.h"

#include "framefixture.h"

#include "frame/startup.h"

#include <QFile>

using namespace ts;
using namespace ts::test;

namespace {

const char *const kIms = "xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"";
const char *const kLom = "xmlns=\"http://ltsc.ieee.org/xsd/LOM\"";

// The editor's record as its export writes it.
QString exported(const QString &binding) { return editorOf(binding).createAggregation(true); }

// A record of the binding holding one classification, whose purpose is "discipline" from another source.
QString fileWith(const QString &binding, const QString &taxonPaths, const char *declarations = "")
{
    if (binding == QLatin1String("12"))
        return QStringLiteral("<lom %1><general><title><langstring xml:lang=\"x-none\">Bloom</langstring></title>"
                              "</general><classification><purpose><source><langstring xml:lang=\"x-none\">MACEv1.0"
                              "</langstring></source><value><langstring xml:lang=\"x-none\">Discipline</langstring>"
                              "</value></purpose>%2</classification></lom>")
            .arg(QLatin1String(kIms) + QLatin1String(declarations), taxonPaths);
    return QStringLiteral("<lom %1><general><title><string language=\"x-none\">Bloom</string></title></general>"
                          "<classification><purpose><source>MACEv1.0</source><value>discipline</value></purpose>%2"
                          "</classification></lom>")
        .arg(QLatin1String(kLom) + QLatin1String(declarations), taxonPaths);
}

// The line naming the purpose's source of fileWith() as one the export does not keep.
QString macePurpose()
{
    return QStringLiteral("The export writes every vocabulary with the source \"LOMv1.0\". Sources of your imported "
                          "file that are not kept: \"MACEv1.0\" (1 value)");
}

// A taxon path of the binding: its source and its taxa ("id,entry"), each taxon in a path of its own; `nested`
// puts each taxon into the one before, as IMS Meta-Data 1.2 writes a path of several.
QString taxonPath(const QString &binding, const char *language, const char *source, const QStringList &taxa,
                  bool nested = false)
{
    const bool ims = binding == QLatin1String("12");
    const QString string = ims ? QStringLiteral("<langstring xml:lang=\"%1\">%2</langstring>")
                               : QStringLiteral("<string language=\"%1\">%2</string>");
    QString out = QStringLiteral("<%1>").arg(ims ? "taxonpath" : "taxonPath");
    if (*source)
        out += QStringLiteral("<source>") + string.arg(QLatin1String(language), QString::fromUtf8(source)) +
               QStringLiteral("</source>");
    QString closing;
    for (const QString &taxon : taxa) {
        out += QStringLiteral("<taxon><id>%1</id><entry>").arg(taxon.section(u',', 0, 0)) +
               string.arg(QLatin1String(language), taxon.section(u',', 1)) + QStringLiteral("</entry>");
        if (nested)
            closing += QStringLiteral("</taxon>");
        else
            out += QStringLiteral("</taxon>");
    }
    return out + closing + QStringLiteral("</%1>").arg(ims ? "taxonpath" : "taxonPath");
}

// A classification of an opened file that its fields cannot hold whole. A click on it shows what they can hold,
// and an Update with nothing typed since keeps it as it stands; an Update of text typed since rewrites it from
// the fields and names, in one box, what it leaves out or writes otherwise than it stood; a second one names
// nothing. A fragment gone after the click is written anew from the fields, without a word.
class ClassificationOfAFile : public FrameTest {};

TEST_F(ClassificationOfAFile, AClickShowsItAnUpdateKeepsItOrNamesWhatItLeavesOutOrReshapes)
{
    const QString languages = QStringLiteral("Every language is written as \"x-none\". Languages of your imported "
                                             "file that are not kept: ");
    const QString sources = macePurpose() + "\r\r";
    const QString moved = QStringLiteral("Every taxon is written under the one taxon source of the classification "
                                         "fields. Taxa of your imported file moved from another source: ");
    const QString split = QStringLiteral("Each taxon is written as a taxon path of its own. Taxon paths of your "
                                         "imported file that are split: ");
    const QString sox = QStringLiteral("The export writes a keyword holding a comma as one keyword for each part "
                                       "between commas. Keywords of your imported file that are split: \"SOX,\" "
                                       "(written as \"SOX\")\r\r") +
                        sources.chopped(2);
    // One path of three taxa.
    const QStringList ariadne{"1,Exact, Natural and Engineering Sciences", "1.4,Informatics",
                              "1.4.2,human computer interaction"};
    const struct {
        const char *name;
        QString binding;
        QString paths;         // the classification's taxon paths in the file
        QStringList taxa;      // lstTaxon after the click
        QString source;        // txtTaxonSource after the click
        QString update;        // the box of an Update of a typed description
        QStringList keptWhole; // pieces of the export until an Update of typed text, or its fragment is gone
        QStringList kept;      // pieces of the export after it
        bool minimum = false;  // the Update in a minimum category
        bool gone = false;     // the fragment deleted after the click
        const char *declarations = "";
        int removed = -1;      // the taxon taken out of the list before the typing
        int keywords = -1;     // the keywords of the export after the Update
    } rows[] = {
        // Two sources, another language and a second string.
        {"two sources", "12",
         taxonPath("12", "en-US", "Bloom", {"1,Knowledge"}).replace("Knowledge</langstring>",
                                                               "Knowledge</langstring><langstring xml:lang=\"fr\">"
                                                               "Savoir</langstring>") +
             taxonPath("12", "en-US", "ACM", {"2,Computing"}),
         {"1,Knowledge", "2,Computing"}, "ACM",
         "Only the first string of each field was read. Strings in other languages left out of your imported file: "
         "<classification> entry (fr)\r\r" + moved + "\"Knowledge\" (from \"Bloom\")\r\r" + sources + languages +
             "en-US, fr",
         {"MACEv1.0", "xml:lang=\"en-US\">Bloom", ">Savoir<"}, {">Knowledge<", ">ACM<"}},
        {"two sources", "2004",
         taxonPath("2004", "en-us", "Bloom", {"1,Knowledge"}).replace("Knowledge</string>",
                                                                 "Knowledge</string><string language=\"fr\">Savoir"
                                                                 "</string>") +
             taxonPath("2004", "en-us", "ACM", {"2,Computing"}),
         {"1,Knowledge", "2,Computing"}, "ACM",
         "Only the first string of each field was read. Strings in other languages left out of your imported file: "
         "<classification> entry (fr)\r\r" + moved + "\"Knowledge\" (from \"Bloom\")\r\r" + sources + languages +
             "en-us, fr",
         {"MACEv1.0", "language=\"en-us\">Bloom", ">Savoir<"}, {">Knowledge<", ">ACM<"}},
        // A source whose taxon is empty: kept as a path of its source alone.
        {"source alone", "12", taxonPath("12", "fre", "Universités Numériques 2009", {","}), {},
         "Universités Numériques 2009",
         sources + languages + "fre", {"xml:lang=\"fre\">Universités"}, {">Universités Numériques 2009<"}},
        {"source alone", "2004", taxonPath("2004", "fre", "Universités Numériques 2009", {","}), {},
         "Universités Numériques 2009", sources + languages + "fre", {"language=\"fre\">Universités"},
         {">Universités Numériques 2009<"}},
        // Taxa under two sources, the first source's two in paths of their own; an element the fields have no
        // place for, named in the same box.
        {"taxa under two sources", "2004",
         taxonPath("2004", "fr-CA", "eureka_main_themes", {"5,Astronomie"}) +
             taxonPath("2004", "fr-CA", "eureka_main_themes", {"6,Physique"}) +
             taxonPath("2004", "fr-CA", "guide_internet_education", {"7,Sciences"}) + "<rating/>",
         {"5,Astronomie", "6,Physique", "7,Sciences"}, "guide_internet_education",
         "Unsupported element found in your imported file <classification>: rating\r\r" + moved +
             "\"Astronomie\", \"Physique\" (from \"eureka_main_themes\")\r\r" + sources + languages + "fr-CA",
         {">eureka_main_themes<"}, {">Astronomie<", ">Physique<"}},
        // One path of several taxa, split into as many.
        {"path of several taxa", "2004", taxonPath("2004", "en", "ARIADNE", ariadne), ariadne, "ARIADNE",
         split + "\"Exact, Natural and Engineering Sciences\" to \"human computer interaction\" (3 taxa)\r\r" +
             sources + languages + "en",
         {"</taxon><taxon>"}, {">human computer interaction<"}},
        {"path of two taxa", "2004",
         taxonPath("2004", "en", "ARIADNE", {"1.4,Informatics", "1.4.2,human computer interaction"}),
         {"1.4,Informatics", "1.4.2,human computer interaction"}, "ARIADNE",
         split + "\"Informatics\" to \"human computer interaction\" (2 taxa)\r\r" + sources + languages + "en",
         {"</taxon><taxon>"}, {">Informatics<", ">human computer interaction<"}},
        // The count is of the taxa written: one taken out of the list is neither split nor written.
        {"path of three taxa, one taken out", "2004", taxonPath("2004", "en", "ARIADNE", ariadne), ariadne, "ARIADNE",
         split + "\"Exact, Natural and Engineering Sciences\" to \"human computer interaction\" (2 taxa)\r\r" +
             sources + languages + "en",
         {"</taxon><taxon>", ">Informatics<"}, {">human computer interaction<"}, false, false, "", 1},
        // A keyword holding a comma is written as its parts, an empty part as none.
        {"keyword holding a comma", "12",
         taxonPath("12", "x-none", "ACM", {"2,Computing"}) + "<keyword><langstring>SOX,</langstring></keyword>",
         {"2,Computing"}, "ACM", sox, {">SOX,<"}, {">SOX<"}, false, false, "", -1, 1},
        {"keyword holding a comma", "2004",
         taxonPath("2004", "x-none", "ACM", {"2,Computing"}) + "<keyword><string>SOX,</string></keyword>",
         {"2,Computing"}, "ACM", sox, {">SOX,<"}, {">SOX<"}, false, false, "", -1, 1},
        // A taxon nested in a taxon, the next step of an IMS Meta-Data 1.2 path: not read, and quoted.
        {"nested taxon", "12", taxonPath("12", "de", "ERIC Thesaurus", {"1,Education", "1.1,Higher Education"}, true),
         {"1,Education"}, "ERIC Thesaurus",
         "Values left out of your imported file: <classification> taxonpath/taxon/taxon/id: \"1.1\"; "
         "<classification> taxonpath/taxon/taxon/entry/langstring: \"Higher Education\"\r\r" +
             sources + languages + "de",
         {">Higher Education<"}, {">Education<"}},
        // The record's namespace as the default and as a prefix: every path is read, none called unsupported.
        {"prefixed and unprefixed paths", "2004",
         taxonPath("2004", "en", "MACE Functional Typology Catalog", {"t1,architecture"})
                 .replace("<", "<lom:")
                 .replace("<lom:/", "</lom:") +
             taxonPath("2004", "en", "MACE Functional Typology Catalog", {"t2,bridge"}) +
             taxonPath("2004", "en", "MACE Functional Typology Catalog", {"t3,monuments"}),
         {"t1,architecture", "t2,bridge", "t3,monuments"}, "MACE Functional Typology Catalog",
         sources + languages + "en", {"MACEv1.0"}, {">architecture<", ">bridge<", ">monuments<"}, false, false,
         " xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\""},
        // In a minimum category an Update writes no taxon path: each one's texts are named.
        {"minimum category", "2004", taxonPath("2004", "x-none", "ACM", {"2,Computing"}), {"2,Computing"}, "ACM",
         "Values left out of your imported file: <classification> taxonPath/source/string: \"ACM\"; "
         "<classification> taxonPath/taxon/id: \"2\"; <classification> taxonPath/taxon/entry/string: "
         "\"Computing\"\r\r" +
             sources.chopped(2),
         {">Computing<"}, {"<description>"}, true},
        // Nor does it split or move taxa: the source they stood under is left out with them.
        {"minimum category, a path of two taxa and a taxon under another source", "2004",
         taxonPath("2004", "x-none", "ARIADNE", {"1,Exact", "1.4,Informatics"}) +
             taxonPath("2004", "x-none", "ACM", {"2,Computing"}),
         {"1,Exact", "1.4,Informatics", "2,Computing"}, "ACM",
         "Values left out of your imported file: <classification> taxonPath/source/string: \"ARIADNE\", \"ACM\"; "
         "<classification> taxonPath/taxon/id: \"1\", \"1.4\", \"2\"; <classification> taxonPath/taxon/entry/string: "
         "\"Exact\", \"Informatics\", \"Computing\"\r\r" + sources.chopped(2), {">Informatics<"},
         {"<description>"}, true},
        // A fragment gone after the click: written anew from the fields, without a word.
        {"fragment gone", "2004", taxonPath("2004", "x-none", "ACM", {"2,Computing"}), {"2,Computing"}, "ACM", "",
         {"MACEv1.0"}, {">Computing<", ">LOMv1.0<"}, false, true},
        {"fragment gone", "12", taxonPath("12", "x-none", "ACM", {"2,Computing"}), {"2,Computing"}, "ACM", "",
         {"MACEv1.0"}, {">Computing<", ">LOMv1.0<"}, false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name + (' ' + row.binding.toStdString()));
        unloadAll();
        startMain(row.binding);
        failOnUnanswered = false;
        writeFile(QStringLiteral("shape.xml"), fileWith(row.binding, row.paths, row.declarations).toUtf8());
        frmMain().openSelectedFile(false, path(QStringLiteral("shape.xml")), false);
        kit::EditorWindow &editor = editorOf(row.binding);
        auto *list = find<QListWidget>(&editor, QStringLiteral("lstClassification"));
        ASSERT_EQ(itemTexts(list), QStringList({"1"}));
        const QString opened = exported(row.binding);
        for (const QString &piece : row.keptWhole)
            EXPECT_TRUE(opened.contains(piece)) << piece.toStdString();

        dialogs.clear();
        editor.SSTab1()->setCurrentIndex(editor.field(QStringLiteral("lstClassification"))->tab);
        clickItem(list, 0);
        EXPECT_EQ(dialogs.messages(), QStringList());
        EXPECT_EQ(itemTexts(find<QListWidget>(&editor, QStringLiteral("lstTaxon"))), row.taxa);
        EXPECT_EQ(editor.fieldText(QStringLiteral("txtTaxonSource")), row.source);
        // Nothing typed: the classification stays as it stands.
        if (row.gone)
            QFile::remove(path(QStringLiteral("%1/1.xml").arg(row.binding == "12" ? "temp12" : "temp")));
        find<QPushButton>(&editor, QStringLiteral("cmdUpdate"))->click();
        processEvents();
        EXPECT_EQ(dialogs.messages(), QStringList());
        if (!row.gone) {
            EXPECT_EQ(exported(row.binding), opened);
            if (row.removed >= 0) {
                editor.enableAllInterface();
                find<QListWidget>(&editor, QStringLiteral("lstTaxon"))->setCurrentRow(row.removed);
                dialogs.answer(Answer::Yes);
                find<QPushButton>(&editor, QStringLiteral("cmdRemTaxon"))->click();
                dialogs.clear();
            }
            editor.optionalOnly = row.minimum;
            editor.setFieldText(QStringLiteral("classificationText"), QStringLiteral("Typed"));
            find<QPushButton>(&editor, QStringLiteral("cmdUpdate"))->click();
            processEvents();
            EXPECT_EQ(dialogs.messages().join(u'\n').toStdString(), row.update.toStdString());
        }
        const QString updated = exported(row.binding);
        for (const QString &piece : row.keptWhole)
            EXPECT_FALSE(updated.contains(piece)) << piece.toStdString();
        for (const QString &piece : row.kept)
            EXPECT_TRUE(updated.contains(piece)) << piece.toStdString();
        if (row.keywords >= 0) {
            EXPECT_EQ(updated.count(QStringLiteral("<keyword>")), row.keywords);
        }
        // Said once: the classification now holds what its fields hold.
        dialogs.clear();
        editor.setFieldText(QStringLiteral("classificationText"), QStringLiteral("Typed again"));
        find<QPushButton>(&editor, QStringLiteral("cmdUpdate"))->click();
        processEvents();
        EXPECT_EQ(dialogs.messages(), QStringList());
    }
}

// Text typed in the classification fields since they last showed a classification, or were written to one or
// emptied, is asked about before a command drops it: Yes updates the classification they show (or adds the new one
// they hold) and the command goes on; No drops the text and the command goes on; Cancel keeps everything as it
// was. Text in a new classification holds a taxon source and a whole taxon not added, which its Add keeps; a taxon
// typed and not added goes into the classification an Update of Yes writes; a keyword typed still counts once a taxon
// of the classification is clicked. Each binding, typed text and answer is a test of its own, walking every command.
enum class Typed { Keyword, NewClassification, Taxon, KeywordTaxonClicked };

struct TypedCase {
    const char *binding;
    Typed typed;
    Answer answer;
};

class TypedClassification : public FrameTest, public testing::WithParamInterface<TypedCase> {
protected:
    // A record of the binding holding two classifications, the second described "Second"; titled otherwise, none.
    // Opening this one leaves its fragments as they are.
    void write(const QString &name, const QString &binding, const QString &title)
    {
        const QString paths = taxonPath(binding, "x-none", "S", {"1,One"});
        const QString second = binding == "12" ? "<langstring>Second</langstring>" : "<string>Second</string>";
        QString text = fileWith(binding, paths + "</classification><classification>" + paths)
                           .replace(">Bloom<", '>' + title + '<')
                           .replace("</classification></lom>",
                                    "<description>" + second + "</description></classification></lom>");
        if (title != "This")
            text = text.left(text.indexOf("<classification>")) + "</lom>";
        writeFile(name, text.toUtf8());
    }
    void open(const char *name)
    {
        frmMain().openSelectedFile(false, path(QLatin1String(name)), false);
        processEvents();
    }
    static QListWidget *list(const QString &binding)
    {
        return find<QListWidget>(&editorOf(binding), QStringLiteral("lstClassification"));
    }
};

TEST_P(TypedClassification, IsAskedAboutBeforeACommandDropsIt)
{
    const QString binding = QLatin1String(GetParam().binding);
    const Typed typed = GetParam().typed;
    const Answer answer = GetParam().answer;
    const bool shown = typed != Typed::NewClassification;
    QString asked; // the question of the run
    const struct {
        const char *command;
        std::function<void()> run; // queues the answers it needs before the question's
        std::function<bool()> wentOn;
        bool named = false; // both editors are loaded when it asks: the question names the editor
    } commands[] = {
        {"a click on another classification", [&] { clickItem(list(binding), 1); },
         [&] { return editorOf(binding).fieldText(QStringLiteral("classificationText")) == "Second"; }},
        {"Export", [&] { editorOf(binding).cmbMakeXML_Click(); },
         [this] { return dialogs.messages().contains(QStringLiteral("Select a Metadata Category")); }},
        {"New", [] { frmMain().mnuFileNew_Click(); }, [&] { return list(binding)->count() == 0; }},
        {"Open",
         [&] {
             // A file that holds no record replaces none: nothing is asked.
             writeFile(QStringLiteral("page.xml"), "<html><body/></html>");
             open("page.xml");
             EXPECT_FALSE(dialogs.messages().contains(asked));
             open("other.xml");
         },
         [&] { return editorOf(binding).fieldText(QStringLiteral("titleText")) == "Other"; }},
        {"Open Template",
         [&] {
             writeFile(QStringLiteral("templates/other.tsm"), readFile(QStringLiteral("other.xml")));
             dialogs.answerText(path(QStringLiteral("templates/other.tsm")));
             frmMain().mnuOpenTemplate_Click();
         },
         [&] { return editorOf(binding).fieldText(QStringLiteral("titleText")) == "Other"; }},
        // A switch leaves the editor with its fields as they are: the opening that brings it back asks.
        {"a switch there and back",
         [&] {
             dialogs.answer(Answer::Yes); // "Switch Modes?"
             open("that.xml");
             EXPECT_FALSE(dialogs.messages().contains(asked));
             dialogs.answer(Answer::Yes);
             open("other.xml");
         },
         [&] { return editorOf(binding).fieldText(QStringLiteral("titleText")) == "Other"; }, true},
        {"a click on a content file",
         [&] {
             writeFile(QStringLiteral("content.html"), "<html/>");
             frmMain().fileListFilePath = path(QStringLiteral("content.html"));
             frmMain().passData(QStringLiteral(".html"));
         },
         [&] { return list(binding)->count() == 0; }},
        {"closing the editor",
         [&] {
             editorOf(binding).close();
             processEvents();
         },
         [&] { return !editorLoaded(binding == "12" ? Binding::Scorm12 : Binding::Scorm2004); }},
        {"Exit",
         [this] {
             dialogs.answer(Answer::Yes); // "Are you sure you want to exit?"
             trigger("mnuFileExit");
             processEvents();
         },
         [] { return !frmMainLoaded() || !frmMain().isVisible(); }},
    };
    // What the fragment holds once the typed text is kept, and the field that holds it until then.
    const QString kept = typed == Typed::Taxon ? QStringLiteral("Typed taxon") : QStringLiteral("walk7kw");
    const QString field = typed == Typed::Taxon ? QStringLiteral("txtTaxonEntry")
                                                : QStringLiteral("classificationKeywordsText");
    for (const auto &command : commands) {
        SCOPED_TRACE(command.command);
        unloadAll();
        startMain(binding);
        write("this.xml", binding, "This");
        write("other.xml", binding, "Other");
        write("that.xml", binding == "12" ? "2004" : "12", "That");
        open("this.xml");
        kit::EditorWindow &editor = editorOf(binding);
        const QString fragment = QStringLiteral("%1/%2.xml").arg(binding == "12" ? "temp12" : "temp");
        QFile::remove(path(fragment.arg("c9")));
        if (shown) {
            clickItem(list(binding), 0);
            if (typed == Typed::Taxon) {
                editor.setFieldText(QStringLiteral("txtTaxonId"), QStringLiteral("T-9"));
                editor.setFieldText(QStringLiteral("txtTaxonEntry"), QStringLiteral("Typed taxon"));
            } else {
                editor.setFieldText(QStringLiteral("classificationKeywordsText"), QStringLiteral("walk7kw"));
                if (typed == Typed::KeywordTaxonClicked)
                    clickItem(find<QListWidget>(&editor, QStringLiteral("lstTaxon")), 0);
            }
            asked = QStringLiteral(" hold changes to classification \"1\" that are not updated.\rDo you wish to "
                                   "update it first?");
        } else {
            typeInto(editor, {{"txtClassIdent", "c9"},
                              {"classificationCombo", "discipline"},
                              {"classificationText", "Mine"},
                              {"classificationKeywordsText", "walk7kw"},
                              {"txtTaxonSource", "My Own Source"},
                              {"txtTaxonId", "W-5"},
                              {"txtTaxonEntry", "Whole taxon"}});
            asked = QStringLiteral(" hold a new classification that is not added.\rDo you wish to add it first?");
        }
        asked.prepend(command.named ? QStringLiteral("The classification fields of the %1 Editor")
                                          .arg(binding == "12" ? "SCORM 1.2" : "SCORM 2004")
                                    : QStringLiteral("The classification fields"));
        const QByteArray before = readFile(fragment.arg(shown ? "1" : "c9"));
        dialogs.clear();
        dialogs.setOnCall([&](const DialogCall &call) {
            if (call.text == asked)
                dialogs.answer(answer);
        });
        command.run();
        dialogs.setOnCall({});
        EXPECT_TRUE(dialogs.messages().contains(asked)) << dialogs.messages().join(u'\n').toStdString();
        EXPECT_EQ(command.wentOn(), answer != Answer::Cancel);
        const QByteArray after = readFile(fragment.arg(shown ? "1" : "c9"));
        EXPECT_EQ(after.contains(kept.toUtf8()), answer == Answer::Yes);
        if (typed == Typed::Taxon && answer == Answer::Yes) {
            EXPECT_TRUE(after.contains(">T-9<"));
        }
        if (!shown && answer == Answer::Yes) {
            EXPECT_TRUE(after.contains(">My Own Source<"));
            EXPECT_TRUE(after.contains(">W-5<") && after.contains(">Whole taxon<"));
        }
        const Binding b = binding == "12" ? Binding::Scorm12 : Binding::Scorm2004;
        if (answer != Answer::Cancel && editorLoaded(b)) {
            // Nothing typed is left behind: the next command asks nothing, and a taxon typed is in no field.
            dialogs.clear();
            EXPECT_TRUE(editorOf(binding).settleTypedWork());
            EXPECT_EQ(dialogs.messages(), QStringList());
            if (typed == Typed::Taxon) {
                for (const char *name : {"txtTaxonId", "txtTaxonEntry"})
                    EXPECT_EQ(editorOf(binding).fieldText(QLatin1String(name)), QString()) << name;
            }
        }
        if (answer == Answer::Yes)
            continue;
        EXPECT_EQ(after, before);
        if (answer == Answer::Cancel) {
            EXPECT_EQ(editor.fieldText(field), kept);
            // The classification the fields show stays selected; a new one, none.
            const QList<QListWidgetItem *> selected = list(binding)->selectedItems();
            EXPECT_EQ(selected.isEmpty() ? QString() : selected.first()->text(), shown ? "1" : "");
        }
    }
}

std::vector<TypedCase> typedCases()
{
    std::vector<TypedCase> cases;
    for (const char *binding : {"12", "2004"})
        for (const Typed typed : {Typed::Keyword, Typed::NewClassification, Typed::Taxon, Typed::KeywordTaxonClicked})
            for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel})
                // A taxon clicked changes nothing of what the answers do to a keyword typed.
                if (typed != Typed::KeywordTaxonClicked || answer == Answer::Yes)
                    cases.push_back({binding, typed, answer});
    return cases;
}

std::string typedCaseName(const testing::TestParamInfo<TypedCase> &info)
{
    const char *const typed[] = {"Keyword", "NewClassification", "Taxon", "KeywordTaxonClicked"};
    const char *const answer = info.param.answer == Answer::Yes  ? "Yes"
                               : info.param.answer == Answer::No ? "No"
                                                                 : "Cancel";
    return std::string("Scorm") + info.param.binding + typed[static_cast<int>(info.param.typed)] + answer;
}

INSTANTIATE_TEST_SUITE_P(EachBindingTypedTextAndAnswer, TypedClassification, testing::ValuesIn(typedCases()),
                         typedCaseName);

// Exit after a switch, Yes for the hidden editor's new classification, which lacks its purpose: that editor comes to
// the front with the field to fill, and the program stays.
class ExitAfterASwitch : public FrameTest {};

TEST_F(ExitAfterASwitch, YesForTheHiddenEditorsNewClassificationBringsItToTheFront)
{
    const QString that = fileWith("2004", {}).replace(">Bloom<", ">That<");
    writeFile(QStringLiteral("that.xml"), (that.left(that.indexOf("<classification>")) + "</lom>").toUtf8());
    startMain(QStringLiteral("12"));
    frmOptions().setFieldText(QStringLiteral("classificationText"), QStringLiteral("Mine"));
    dialogs.clear();
    for (const Answer a : {Answer::Yes, Answer::Yes, Answer::Yes})
        dialogs.answer(a); // "Switch Modes?", "Are you sure you want to exit?", the question
    frmMain().openSelectedFile(false, path(QStringLiteral("that.xml")), false);
    processEvents();
    trigger("mnuFileExit");
    processEvents();
    EXPECT_EQ(dialogs.messages().mid(1), QStringList({"Are you sure you want to exit?",
                                                      "The classification fields of the SCORM 1.2 Editor hold a new "
                                                      "classification that is not added.\rDo you wish to add it first?",
                                                      "What classification should this SCO or Asset have associated "
                                                      "with it ?"}));
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_EQ(activeBinding(), Binding::Scorm12);
    EXPECT_TRUE(frmOptions().isShownChild());
    EXPECT_EQ(frmOptions().fieldText(QStringLiteral("classificationText")), "Mine");
}

// A taxon typed in the Taxon Path fields and not added goes with the classification an Update writes: a whole one is
// added to the taxa first; one with a field empty cannot be, and is asked about, Yes leaving it out and No stopping
// the Update with the fields as they are. A taxon clicked in the taxa is shown, not typed: an Update adds it no second
// time, and a click on another classification asks nothing and empties the Taxon Path fields.
class TypedTaxon : public FrameTest {};

TEST_F(TypedTaxon, AnUpdateAddsItOrAsksAboutIt)
{
    const QString pending =
        QStringLiteral("You may have some Taxon data that you have not yet added to the classification.\rDo you wish "
                       "to continue?");
    // A fragment written anew names, in its one box, what it no longer holds of the file.
    const QString sources = macePurpose();
    const struct {
        const char *name;
        const char *id, *entry; // typed; none: the first taxon clicked in the list
        Answer answer;          // to the question about a taxon that cannot be added
        QStringList asked;
        QStringList taxa;       // lstTaxon after the Update
        bool written;           // the Update wrote the fragment anew
        QStringList fields;     // the Taxon Path fields after it
    } rows[] = {
        {"a whole taxon", "T-9", "Typed taxon", Answer::Ok, {sources}, {"1,One", "T-9,Typed taxon"}, true, {"", ""}},
        {"an id alone, Yes", "T-9", "", Answer::Yes, {pending}, {"1,One"}, false, {"", ""}},
        {"an entry alone, Yes", "", "Typed taxon", Answer::Yes, {pending}, {"1,One"}, false, {"", ""}},
        {"an id alone, No", "T-9", "", Answer::No, {pending}, {"1,One"}, false, {"T-9", ""}},
        {"a taxon clicked", nullptr, nullptr, Answer::Ok, {}, {"1,One"}, false, {"1", "One"}},
    };
    for (const QString binding : {"12", "2004"}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name + (' ' + binding.toStdString()));
            unloadAll();
            startMain(binding);
            const QString paths = taxonPath(binding, "x-none", "S", {"1,One"});
            writeFile(QStringLiteral("this.xml"),
                      fileWith(binding, paths + "</classification><classification>" + paths).toUtf8());
            frmMain().openSelectedFile(false, path(QStringLiteral("this.xml")), false);
            kit::EditorWindow &editor = editorOf(binding);
            auto *list = find<QListWidget>(&editor, QStringLiteral("lstClassification"));
            auto *taxa = find<QListWidget>(&editor, QStringLiteral("lstTaxon"));
            editor.enableAllInterface();
            editor.SSTab1()->setCurrentIndex(editor.field(QStringLiteral("lstClassification"))->tab);
            clickItem(list, 0);
            if (row.id) {
                editor.setFieldText(QStringLiteral("txtTaxonId"), QLatin1String(row.id));
                editor.setFieldText(QStringLiteral("txtTaxonEntry"), QLatin1String(row.entry));
            } else {
                clickItem(taxa, 0);
            }
            const QString fragment = QStringLiteral("%1/1.xml").arg(binding == "12" ? "temp12" : "temp");
            const QByteArray before = readFile(fragment);
            dialogs.clear();
            dialogs.setOnCall([&](const DialogCall &call) {
                if (call.text == pending)
                    dialogs.answer(row.answer);
            });
            find<QPushButton>(&editor, QStringLiteral("cmdUpdate"))->click();
            processEvents();
            dialogs.setOnCall({});
            EXPECT_EQ(dialogs.messages(), row.asked);
            EXPECT_EQ(itemTexts(taxa), row.taxa);
            const QByteArray after = readFile(fragment);
            EXPECT_EQ(after != before, row.written);
            EXPECT_EQ(after.count(">One<"), 1);
            EXPECT_EQ(after.contains(">T-9<"), row.written);
            EXPECT_EQ(QStringList({editor.fieldText(QStringLiteral("txtTaxonId")),
                                   editor.fieldText(QStringLiteral("txtTaxonEntry"))}),
                      row.fields);
            if (row.answer == Answer::No)
                continue;
            // Nothing typed is left: a click on the other classification asks nothing, and shows its taxa alone.
            dialogs.clear();
            clickItem(list, 1);
            EXPECT_EQ(dialogs.messages(), QStringList());
            EXPECT_EQ(itemTexts(taxa), QStringList({"1,One"}));
            EXPECT_EQ(editor.fieldText(QStringLiteral("txtTaxonId")) + editor.fieldText(QStringLiteral("txtTaxonEntry")),
                      QString());
        }
    }
}

// The Add of a new classification takes a whole taxon typed and not added into its taxa, as an Update does; one with
// a field empty is asked about, Yes leaving it out and No stopping the Add with the fields as they are.
TEST_F(TypedTaxon, AnAddTakesAWholeOneInOrAsksAboutIt)
{
    const QString pending =
        QStringLiteral("You may have some Taxon data that you have not yet added to the classification.\rDo you wish "
                       "to continue?");
    const struct {
        const char *name;
        const char *id, *entry; // typed in the Taxon Path fields
        Answer answer;          // to the question about a taxon that cannot be added
        bool asked, added, withTaxon;
        QStringList fields; // the Taxon Path fields after the Add
    } rows[] = {
        {"a whole taxon", "W-5", "Whole taxon", Answer::Ok, false, true, true, {"", ""}},
        {"an entry alone, Yes", "", "Whole taxon", Answer::Yes, true, true, false, {"", ""}},
        {"an entry alone, No", "", "Whole taxon", Answer::No, true, false, false, {"", "Whole taxon"}},
    };
    for (const QString binding : {"12", "2004"}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name + (' ' + binding.toStdString()));
            unloadAll();
            startMain(binding);
            kit::EditorWindow &editor = editorOf(binding);
            editor.enableAllInterface();
            const QString fragment = QStringLiteral("%1/n5.xml").arg(binding == "12" ? "temp12" : "temp");
            QFile::remove(path(fragment));
            typeInto(editor, {{"txtClassIdent", "n5"},
                              {"classificationCombo", "discipline"},
                              {"classificationText", "Described"},
                              {"classificationKeywordsText", "kw"},
                              {"txtTaxonSource", "Src5"},
                              {"txtTaxonId", row.id},
                              {"txtTaxonEntry", row.entry}});
            dialogs.clear();
            dialogs.setOnCall([&](const DialogCall &call) {
                if (call.text == pending)
                    dialogs.answer(row.answer);
            });
            find<QPushButton>(&editor, QStringLiteral("cmdAddClass"))->click();
            dialogs.setOnCall({});
            EXPECT_EQ(dialogs.messages(), row.asked ? QStringList{pending} : QStringList());
            EXPECT_EQ(itemTexts(find<QListWidget>(&editor, QStringLiteral("lstClassification"))),
                      row.added ? QStringList{"n5"} : QStringList());
            const QByteArray written = readFile(fragment);
            EXPECT_EQ(written.contains(">Src5<"), row.added);
            EXPECT_EQ(written.contains(">W-5<") && written.contains(">Whole taxon<"), row.withTaxon);
            EXPECT_EQ(QStringList({editor.fieldText(QStringLiteral("txtTaxonId")),
                                   editor.fieldText(QStringLiteral("txtTaxonEntry"))}),
                      row.fields);
        }
    }
}

// Text typed for a classification that is then taken out of the list is offered as a new classification: its Yes
// stops at the Add's own check for the id, and nothing is written under the id the list no longer names.
class RemovedClassification : public FrameTest {};

TEST_F(RemovedClassification, TextTypedForItIsOfferedAsANewOne)
{
    for (const QString binding : {"12", "2004"}) {
        SCOPED_TRACE(binding.toStdString());
        unloadAll();
        startMain(binding);
        const auto string = [&](const char *text) {
            return QString(binding == "12" ? "<langstring>%1</langstring>" : "<string>%1</string>").arg(text);
        };
        const QString described = "<description>" + string("D") + "</description><keyword>" + string("K") +
                                  "</keyword></classification><classification>";
        writeFile(QStringLiteral("this.xml"), fileWith(binding, described).toUtf8());
        frmMain().openSelectedFile(false, path(QStringLiteral("this.xml")), false);
        kit::EditorWindow &editor = editorOf(binding);
        editor.enableAllInterface();
        editor.SSTab1()->setCurrentIndex(editor.field(QStringLiteral("lstClassification"))->tab);
        auto *list = find<QListWidget>(&editor, QStringLiteral("lstClassification"));
        ASSERT_EQ(itemTexts(list), QStringList({"1", "2"}));
        clickItem(list, 0);
        editor.setFieldText(QStringLiteral("classificationText"), QStringLiteral("Typed"));
        dialogs.answer(Answer::Yes); // "Do you wish to remove this item from the list?"
        find<QPushButton>(&editor, QStringLiteral("cmdRemClass"))->click();
        const QString fragment = QStringLiteral("%1/1.xml").arg(binding == "12" ? "temp12" : "temp");
        const QByteArray before = readFile(fragment);
        dialogs.clear();
        dialogs.answer(Answer::Yes);
        clickItem(list, 0);
        EXPECT_EQ(dialogs.messages(),
                  QStringList({"The classification fields hold a new classification that is not added.\rDo you wish "
                               "to add it first?",
                               "You must identify this classification"}));
        EXPECT_EQ(itemTexts(list), QStringList({"2"}));
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(editor.fieldText(QStringLiteral("classificationText")), "Typed");
        EXPECT_EQ(readFile(fragment), before);
    }
}

} // namespace
