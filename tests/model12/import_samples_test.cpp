/*
 * Runs the whole-file importer over the sample metadata files in the shared test folder and checks
 * what reaches a cleared record and which notices come back. The fixture skips every test when the
 * shared folder is not configured, and builds sample paths under its samples subfolder. One test
 * compares each file of the imsmd12 folder with a table of expected fields and notice texts.
 * Another checks the classification fragment written for a file with bare carriage-return line
 * ends. The last runs every file of two other folders only to see that the input is left unchanged
 * and no notice is empty.
 */
#include "support/testmain.h"

#include "fixtures12.h"
#include "reader_support.h"

#include "model12/import12.h"

#include <QDir>

using namespace ts;

namespace {

class ImportSamples : public ts::test::ProgramFolderTest {
protected:
    // The base setup runs first; when sharedDir() is empty the test is skipped rather than failed,
    // because no sample path could be built.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        if (ts::test::sharedDir().isEmpty())
            GTEST_SKIP() << "The shared folder with the sample metadata files is absent.";
    }
    // Joins a path under the samples subfolder of the shared folder, e.g. "imsmd12" gives
    // <shared>/samples/imsmd12; nothing checks that the path exists.
    QString sample(const QString &relative) const
    {
        return ts::test::sharedDir() + QStringLiteral("/samples/") + relative;
    }
};

TEST_F(ImportSamples, RecordsOfOtherToolsReachTheRecord)
{
    // One row per sample file: the record fields the import should fill and the exact notice
    // texts, each compared separately in the loop below.
    struct Expected {
        const char *file;
        QString title;
        QString description;
        QString keywords;
        // Compared with record.lstFiles; each entry in the rows is a name and a role joined by a
        // comma, with nothing before ",Author" where no name is filled.
        QStringList contributors;
        QString metadataAuthors;
        QString metadataOrganizations;
        // Compared with record.lstClassification; the second entry matches the fragment the next
        // test reads back from temp12/2.xml.
        QStringList classifications;
        QStringList notices; // what each opening names that the record does not hold (the classifications keep
                             // their languages, which the other fields lose all the same)
    };
    // Inside one notice text, paragraphs are separated by \r\r; separate notices are only joined
    // with \n for the comparison.
    const Expected samples[] = {
        {"a03_corporate-course_imsmetadata.xml", "SOX", "SOX", "SOX", {",Author"}, "", "", {"1"},
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported "
          "file that are not kept elsewhere: en-US\r\rThe export writes its own metadata schemas. Metadata schemas "
          "of your imported file that are not kept: <metametadata> metadatascheme: \"ADL SCORM 1.2\""}},
        {"a04_template_imsmetadata.xml", "CPC BD EN", "", "", {",Author"}, "", "", {"1"},
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported "
          "file that are not kept elsewhere: en-US\r\rThe export writes its own metadata schemas. Metadata schemas "
          "of your imported file that are not kept: <metametadata> metadatascheme: \"ADL SCORM 1.2\""}},
        {"a06_cancore-pool-example_CR-line-endings.xml",
         "{{ site.title }}",
         "This course deals with personnel functions, including concepts, principles and practices; techniques of "
         "personnel administration (roles, staffing, human resources, employee development and incentives for "
         "effective performance); and management's responsibility in personnel administration.",
         "",
         {"Algonquin College,Publisher"},
         "Fisher;Sue",
         "POOL Project",
         {"1", "2"},
         {"Unsupported value found in your imported file <educational>: context \"University Undergraduate\"\r\r"
          "Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "catalogentry: \"URI http://www.algonquincollege.com/distance/certfs.html\"; <metametadata> contribute/role: "
          "\"Creator\"\r\rEvery language but those of the classifications is written as \"x-none\". Languages of "
          "your imported file that are not kept elsewhere: en\r\rThe export writes its own dates and date "
          "descriptions. Dates of your imported file that are not kept: <metametadata> contribute/date: "
          "2001-02-01\r\rThe export writes its own metadata schemas. "
          "Metadata schemas of your imported file that are not kept: <metametadata> metadatascheme: \"CanCore 1.0\", "
          "\"IEEELOM:1.0\""}},
    };
    // Only .xml files are listed, and only to be counted: rows are imported by their own file
    // name, so the order of this list does not matter.
    const QStringList files = QDir(sample(QStringLiteral("imsmd12"))).entryList({QStringLiteral("*.xml")}, QDir::Files);
    // A sample added to the folder without a row makes the count differ, so it fails here instead
    // of going untested.
    ASSERT_EQ(files.size(), std::size(samples)) << "a sample without expectations";
    for (const Expected &e : samples) {
        // All samples share one test, so each failure is labelled with the file it came from.
        SCOPED_TRACE(e.file);
        const ImportResult result =
            importMetadataFile(sample(QStringLiteral("imsmd12/") + QLatin1String(e.file)), clearedRecord12());
        EXPECT_TRUE(result.ok);
        QStringList notices;
        for (const Notice &n : result.notices)
            notices << n.text;
        // Notices are joined and turned into std::string so that on a mismatch both full texts are
        // printed side by side.
        EXPECT_EQ(notices.join("\n").toStdString(), e.notices.join("\n").toStdString());
        EXPECT_EQ(result.record.titleText, e.title);
        EXPECT_EQ(result.record.courseDescription, e.description);
        EXPECT_EQ(result.record.keywordsText, e.keywords);
        EXPECT_EQ(result.record.lstFiles, e.contributors);
        EXPECT_EQ(result.record.metadataAuthorsText, e.metadataAuthors);
        EXPECT_EQ(result.record.metadataOrganizations, e.metadataOrganizations);
        EXPECT_EQ(result.record.lstClassification, e.classifications);
    }
}

TEST_F(ImportSamples, CarriageReturnLineEndsBecomeCarriageReturnLineFeedInTheFragments)
{
    // The CR-only sample holds two classifications; after the import the second one's fragment is
    // read back from temp12/2.xml.
    const ImportResult result = importMetadataFile(
        sample(QStringLiteral("imsmd12/a06_cancore-pool-example_CR-line-endings.xml")), clearedRecord12());
    // ASSERT stops the test when fewer than two classifications were read, so the fragment file
    // below is only checked when this import could have written it.
    ASSERT_EQ(result.record.lstClassification.size(), 2);
    const QByteArray second = readFile(QStringLiteral("temp12/2.xml"));
    // Lone CRs of the source must come out as CRLF pairs, e.g. the blank line after
    // <classification> becomes \r\n\r\n.
    EXPECT_TRUE(second.startsWith("<classification>\r\n\r\n\t\t<purpose>\r\n"));
    EXPECT_TRUE(second.endsWith("</taxonpath>\r\n\r\n\t</classification>\r\n"));
    // After every CRLF pair is removed no CR may remain, which catches both an unconverted CR and
    // a doubled one such as \r\r\n.
    EXPECT_FALSE(QByteArray(second).replace("\r\n", "").contains('\r'));
}

TEST_F(ImportSamples, EveryOtherSampleIsReadWithoutHarm)
{
    // Covers the lom and manifests folders; result.ok is not checked, so a file the importer
    // rejects still passes as long as it is left unharmed.
    for (const QString &folder : {QStringLiteral("lom"), QStringLiteral("manifests")}) {
        const QDir dir(sample(folder));
        for (const QString &file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            SCOPED_TRACE(file.toStdString());
            // The bytes are read before and after the import to show the importer does not write
            // to its input file.
            const QByteArray before = ts::test::readBytes(dir.filePath(file));
            const ImportResult result = importMetadataFile(dir.filePath(file), clearedRecord12());
            EXPECT_EQ(ts::test::readBytes(dir.filePath(file)), before);
            // Whatever the file, each notice returned must carry text.
            for (const Notice &notice : result.notices)
                EXPECT_FALSE(notice.text.isEmpty());
        }
    }
}

} // namespace
