#include "support/testmain.h"

#include "framefixture.h"

#include "frame/startup.h"

using namespace ts;
using namespace ts::test;

namespace {

// A classification of an opened file that its fields cannot hold whole: another language, a second string, a
// second taxon path and another vocabulary's source. A click on it shows it and changes nothing; an Update
// from the fields rewrites it, and names what it leaves out, once: also a text another field holds (the title).
class ClassificationOfAFile : public FrameTest {};

TEST_F(ClassificationOfAFile, AClickShowsItAndAnUpdateNamesWhatItLeavesOut)
{
    const char *ims = "xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"";
    const char *lom = "xmlns=\"http://ltsc.ieee.org/xsd/LOM\"";
    const struct {
        const char *binding;
        const char *fragments;
        QString file;
        kit::EditorWindow &(*editor)();
        QString (*record)();   // the editor's record as its export writes it
        QStringList kept;      // pieces of the export until the Update
        QString update;        // the notice of the Update
    } rows[] = {
        {"12", "temp12",
         QStringLiteral(
             "<lom %1><general><title><langstring xml:lang=\"x-none\">Bloom</langstring></title></general>"
             "<classification><purpose><source><langstring xml:lang=\"x-none\">MACEv1.0</langstring></source><value>"
             "<langstring xml:lang=\"x-none\">Discipline</langstring></value></purpose><taxonpath><source>"
             "<langstring xml:lang=\"en-US\">Bloom</langstring></source><taxon><id>1</id><entry>"
             "<langstring xml:lang=\"en-US\">Knowledge</langstring><langstring xml:lang=\"fr\">Savoir</langstring>"
             "</entry></taxon></taxonpath><taxonpath><source><langstring xml:lang=\"en-US\">ACM</langstring></source>"
             "<taxon><id>2</id><entry><langstring xml:lang=\"en-US\">Computing</langstring></entry></taxon></taxonpath>"
             "</classification></lom>")
             .arg(QLatin1String(ims)),
         [] () -> kit::EditorWindow & { return frmOptions(); },
         [] { return frmOptions().createAggregation(true); },
         {"MACEv1.0", "xml:lang=\"en-US\">Bloom", ">Savoir<"},
         "Only the first string of each field was read. Strings in other languages left out of your imported file: "
         "<classification> entry (fr)\r\rValues left out of your imported file: <classification> "
         "taxonpath/source/langstring: \"Bloom\"\r\rThe export writes every vocabulary with the source \"LOMv1.0\". "
         "Sources of your imported file that are not kept: \"MACEv1.0\" (1 value)\r\rEvery language is written as "
         "\"x-none\". Languages of your imported file that are not kept: en-US, fr"},
        {"2004", "temp",
         QStringLiteral(
             "<lom %1><general><title><string language=\"x-none\">Bloom</string></title></general>"
             "<classification><purpose><source>MACEv1.0</source><value>discipline</value></purpose><taxonPath>"
             "<source><string language=\"en-us\">Bloom</string></source><taxon><id>1</id><entry>"
             "<string language=\"en-us\">Knowledge</string><string language=\"fr\">Savoir</string></entry></taxon>"
             "</taxonPath><taxonPath><source><string language=\"en-us\">ACM</string></source><taxon><id>2</id>"
             "<entry><string language=\"en-us\">Computing</string></entry></taxon></taxonPath></classification>"
             "</lom>")
             .arg(QLatin1String(lom)),
         [] () -> kit::EditorWindow & { return frmOptions2004(); },
         [] { return frmOptions2004().createAggregation(true); },
         {"MACEv1.0", "language=\"en-us\">Bloom", ">Savoir<"},
         "Only the first string of each field was read. Strings in other languages left out of your imported file: "
         "<classification> entry (fr)\r\rValues left out of your imported file: <classification> "
         "taxonPath/source/string: \"Bloom\"\r\rThe export writes every vocabulary with the source \"LOMv1.0\". "
         "Sources of your imported file that are not kept: \"MACEv1.0\" (1 value)\r\rEvery language is written as "
         "\"x-none\". Languages of your imported file that are not kept: en-us, fr"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.binding);
        unloadAll();
        startMain(QLatin1String(row.binding));
        failOnUnanswered = false;
        writeFile(QStringLiteral("shape.xml"), row.file.toUtf8());
        frmMain().openSelectedFile(false, path(QStringLiteral("shape.xml")), false);
        kit::EditorWindow &editor = row.editor();
        auto *list = find<QListWidget>(&editor, QStringLiteral("lstClassification"));
        ASSERT_EQ(itemTexts(list), QStringList({"1"}));
        const QString opened = row.record();
        for (const QString &piece : row.kept)
            EXPECT_TRUE(opened.contains(piece)) << piece.toStdString();

        const auto click = [&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            processEvents();
        };
        dialogs.clear();
        editor.SSTab1()->setCurrentIndex(editor.field(QStringLiteral("lstClassification"))->tab);
        editor.setFieldText(QStringLiteral("classificationText"), QStringLiteral("Typed before"));
        click();
        EXPECT_EQ(dialogs.messages(), QStringList());
        // The classification as it is: it has no description.
        EXPECT_EQ(editor.fieldText(QStringLiteral("classificationText")), QString());
        EXPECT_EQ(editor.fieldText(QStringLiteral("txtTaxonSource")), QStringLiteral("ACM"));
        EXPECT_EQ(row.record(), opened);

        find<QPushButton>(&editor, QStringLiteral("cmdUpdate"))->click();
        processEvents();
        EXPECT_EQ(dialogs.messages().join(u'\n').toStdString(), row.update.toStdString());
        const QString updated = row.record();
        for (const QString &piece : row.kept)
            EXPECT_FALSE(updated.contains(piece)) << piece.toStdString();
        // Said once: the classification now holds what its fields hold.
        dialogs.clear();
        find<QPushButton>(&editor, QStringLiteral("cmdUpdate"))->click();
        processEvents();
        EXPECT_EQ(dialogs.messages(), QStringList());
        EXPECT_EQ(row.record(), updated);
        // A fragment that cannot be read is said at its click.
        writeFile(QLatin1String(row.fragments) + QStringLiteral("/1.xml"), "<classification>");
        click();
        EXPECT_EQ(dialogs.messages().value(0).left(18), QStringLiteral("XML Error on line "));
    }
}

} // namespace
