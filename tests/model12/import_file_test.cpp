/*
 * Checks importMetadataFile against whole XML files in the test's own folder. Each test copies a
 * reader fixture or writes bytes under work/, then imports it into a cleared SCORM 1.2 record or
 * into one with fields already set. It then inspects the ImportResult: its ok flag, record, header
 * text, notices and parse error. Several tests also check what an import leaves behind: the source
 * file's bytes and permission bits are unchanged, and each classification becomes a numbered
 * fragment file in the folder's temp12 directory.
 */
#include "support/testmain.h"

#include "fixtures12.h"
#include "reader_support.h"

#include "model12/import12.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

using namespace ts;
using ts::test::changedFields;
using ts::test::readBytes;
using ts::test::info;
using ts::test::readerData;

namespace {

// The SCORM 1.2 metadata namespace: arg fills it into expected headers and record texts, and a
// case whose text contains it is expected to raise no namespace notice.
constexpr const char *kIms = "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1";
// The line of a record in no namespace, read as SCORM 1.2 by its form.
constexpr const char *kNoNamespace12 = "The metadata record's namespace is not one this program knows; it is read as "
                                       "SCORM 1.2. Namespace of your imported file: no namespace";

// Fixture whose two helpers place input files under work/, apart from the temp12 folder that
// imports write their fragments into.
class ImportFile : public ts::test::ProgramFolderTest {
protected:
    // A copy of a fixture in the test's own folder, so that the test may change its permissions.
    QString copyOf(const QString &fixture)
    {
        const QString target = path(QStringLiteral("work/") + fixture);
        // The work folder is made first because QFile::copy creates no folders; mkpath also
        // succeeds when the folder already exists, so copyOf may be called more than once in a
        // test.
        QDir().mkpath(path(QStringLiteral("work")));
        // QFile::copy does not overwrite an existing file, so copying the same fixture twice in
        // one test fails this expectation.
        EXPECT_TRUE(QFile::copy(readerData(fixture), target));
        return target;
    }
    // Writes the bytes to work/record.xml and returns that path; every call replaces the previous
    // file, so a loop over cases reuses the one name.
    QString fileWith(const QByteArray &bytes)
    {
        writeFile(QStringLiteral("work/record.xml"), bytes);
        return path(QStringLiteral("work/record.xml"));
    }
};

// Imports one copied fixture twice, and both runs must give the same three classification numbers
// and fragment files. So a second import into a folder that already holds fragments starts again
// from 1.xml rather than numbering on.
TEST_F(ImportFile, StoresEveryClassificationAsANumberedFragmentAndNeverWritesTheFile)
{
    // A fragment numbered past the record's three classifications, written beforehand; the check
    // after each run shows the import neither deletes nor rewrites fragments beyond its own count.
    writeFile(QStringLiteral("temp12/4.xml"), "left by an earlier import\r\n");
    const QString file = copyOf(QStringLiteral("classification.xml"));
    // Bytes before any import, compared after each run to show the import only reads its source.
    const QByteArray before = readBytes(file);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const ImportResult result = importMetadataFile(file, clearedRecord12());
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.record.lstClassification, QStringList({"1", "2", "3"}));
        // The header is kept as text with its CRLF line ends and the indentation at its end; arg
        // fills both %1 places with kIms.
        EXPECT_EQ(result.header, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                "<!-- written for the import tests -->\r\n"
                                                "<lom xmlns=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                                "xmlns:ext=\"urn:example:ext\" xsi:schemaLocation=\"%1 "
                                                "imsmd_rootv1p2p1.xsd\">\r\n   ")
                                     .arg(QLatin1String(kIms)));
        // Each element as it stands, in UTF-8 with carriage return and line feed; the second one declares
        // the prefix it uses, the third was nested in an extension element.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(readFile(QStringLiteral("temp12/%1.xml").arg(n)),
                      readBytes(readerData(QStringLiteral("classification-fragment-%1.xml").arg(n))))
                << "fragment " << n;
        EXPECT_EQ(readFile(QStringLiteral("temp12/4.xml")), QByteArray("left by an earlier import\r\n"));
        EXPECT_EQ(readBytes(file), before);
    }
}

// The copied file is made read-only for owner, group and others; the import must still succeed and
// leave the file's bytes and other permission bits as they were.
TEST_F(ImportFile, ReadOnlyFileOpensNormallyAndKeepsItsPermissions)
{
    const QString file = copyOf(QStringLiteral("general.xml"));
    const QByteArray before = readBytes(file);
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // ASSERT rather than EXPECT: if the read-only bits cannot be set, the rest of the test proves
    // nothing.
    ASSERT_TRUE(QFile::setPermissions(file, readOnly));

    const ImportResult result = importMetadataFile(file, clearedRecord12());

    EXPECT_TRUE(result.ok);
    // The title comes back with its ampersand and angle brackets as plain characters.
    EXPECT_EQ(result.record.titleText, QStringLiteral("Fractions & Decimals <Part 1>"));
    EXPECT_EQ(readBytes(file), before);
    // The bits of the file itself; the "user" bits say what the running user may do, and tests run as root.
    const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // With the user bits cleared from the result, what remains are the owner, group and other
    // bits, and they must equal readOnly exactly.
    EXPECT_EQ(QFile::permissions(file) & ~userBits, readOnly);
}

// Three inputs that must be refused with the same notice title and icon, differing only in the
// reason after the carriage return; the starting record and the file come back as they were each
// time.
TEST_F(ImportFile, FileWithoutAGeneralElementIsRefusedUntouched)
{
    // The second line of the notice: an empty file is no XML at all.
    const std::pair<const char *, const char *> texts[] = {
        {"<lom><lifecycle><version><langstring>1</langstring></version></lifecycle></lom>",
         "It holds no general element of a metadata record."},
        {"<lom><GENERAL><title><langstring>T</langstring></title></GENERAL></lom>",
         "It holds no general element of a metadata record."},
        {"", "It is not an XML file."},
    };
    // The starting record has a title and a classification set, so a refused import visibly
    // returns it unchanged rather than cleared.
    Record12 start = clearedRecord12();
    start.titleText = QStringLiteral("kept");
    start.lstClassification = {QStringLiteral("7")};
    // The second case spells GENERAL in capitals and still counts as having no general element, so
    // the element name is matched by case.
    for (const auto &[text, why] : texts) {
        SCOPED_TRACE(text);
        const QString file = fileWith(text);
        const ImportResult result = importMetadataFile(file, start);
        EXPECT_FALSE(result.ok);
        // The notice text is the fixed first line, a lone carriage return, then the case's reason.
        EXPECT_EQ(result.notices,
                  Notices({{"Problem encountered while opening XML file. This may affect your XML file\r" +
                                QString::fromUtf8(why),
                            "Invalid Metadata File", Icon::Exclamation}}));
        EXPECT_EQ(result.record, start);
        EXPECT_EQ(readBytes(file), QByteArray(text));
    }
}

// A path that does not exist fails with one notice that has no title and Icon::None.
TEST_F(ImportFile, MissingFileIsReported)
{
    const ImportResult result = importMetadataFile(path(QStringLiteral("work/absent.xml")), clearedRecord12());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.notices, Notices({{"Error in removeHeader - 53 File not found", "", Icon::None}}));
}

// A title left unclosed gives ok false and no notice; only the parse error records where parsing
// stopped.
TEST_F(ImportFile, MalformedFileFailsAndItsParseErrorNamesLineAndPosition)
{
    const QString file = fileWith("<?xml version=\"1.0\"?>\r\n<lom>\r\n   <general>\r\n      <title>\r\n"
                                  "   </general>\r\n</lom>\r\n");
    const ImportResult result = importMetadataFile(file, clearedRecord12());

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.notices.isEmpty()); // the caller reports it from its parse check of the file
    // xmlFileParseNotice turns the parse error into an info notice: the position, the offending
    // line between blank lines, then the parser's message.
    EXPECT_EQ(xmlFileParseNotice(result.parseError),
              info("Unsupported XML on line 5, position 14\r\n\r\n   </general>\r\n\r\n"
                   "Opening and ending tag mismatch: title line 4 and general"));
}

// With temp12 deleted, classifications cannot be stored. The import still reads the other fields,
// but it fails and empties the classification list instead of keeping the starting "7".
TEST_F(ImportFile, MissingFragmentFolderStopsAtTheFirstClassification)
{
    // ASSERT because the test means nothing if the folder survives.
    ASSERT_TRUE(QDir(path(QStringLiteral("temp12"))).removeRecursively());
    Record12 start = clearedRecord12();
    start.lstClassification = {QStringLiteral("7")};

    // The fixture is read where it stands, since nothing in this test changes it.
    const ImportResult result = importMetadataFile(readerData(QStringLiteral("classification.xml")), start);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.record.titleText, QString::fromUtf8("Caf\u00e9 & Co"));
    EXPECT_TRUE(result.record.lstClassification.isEmpty());
    // The folder is named, not the record blamed.
    const QString temp12 = path(QStringLiteral("temp12"));
    // The extension notice comes first, then a file error that gives temp12's path and names only
    // 1.xml, so writing stops at the first fragment.
    EXPECT_EQ(result.notices,
              Notices({info("Unsupported element found in your imported file <lom>: ext:wrapper"),
                       {QStringLiteral("The classifications of this record could not be stored: the program folder's "
                                       "temp12 folder (%1) could not be written.\r%1/1.xml: No such file or directory")
                            .arg(temp12),
                        "File Error", Icon::Exclamation}}));
}

// Each case sets the general element in a different surrounding: prefixes, an undeclared prefix, a
// DOCTYPE, no root, a wrapper document, or a comment that mentions general. Every case must read
// the title, and the last one also its version.
TEST_F(ImportFile, ReadsTheDocumentWhateverTheHeaderLeavesOpen)
{
    const QString body = QStringLiteral("<general><title><langstring>T</langstring></title></general>");
    const QString ims = QLatin1String(kIms);
    // Cases expect only the title field by default; the last case lists both fields it sets.
    const struct {
        QString text;
        QStringList fields = {QStringLiteral("titleText=T")};
    } cases[] = {
        // a prefixed root whose end tag keeps its prefix
        {QStringLiteral("<md:lom xmlns:md=\"%1\" xmlns=\"%1\">%2</md:lom>").arg(ims, body)},
        // every element prefixed
        {QStringLiteral("<imsmd:lom xmlns:imsmd=\"%1\"><imsmd:general><imsmd:title><imsmd:langstring>T"
                        "</imsmd:langstring></imsmd:title></imsmd:general></imsmd:lom>")
             .arg(ims)},
        // a prefix used on the root but declared nowhere
        {QStringLiteral("<lom xsi:schemaLocation=\"x y\">%1</lom>").arg(body)},
        // a document type without entities
        {QStringLiteral("<!DOCTYPE lom SYSTEM \"imsmd_rootv1p2p1.dtd\">\n<lom>%1</lom>").arg(body)},
        // no root at all before <general>
        {QStringLiteral("<?xml version=\"1.0\"?>\n<!-- <lom> -->\n%1").arg(body)},
        // the record inside other elements
        {QStringLiteral("<manifest xmlns=\"urn:cp\"><metadata><schema>x</schema><lom xmlns=\"%1\">%2</lom>"
                        "</metadata></manifest>")
             .arg(ims, body)},
        // a "<general>" inside a comment of the header
        {QStringLiteral("<?xml version=\"1.0\"?>\n<!-- starts at <general> -->\n<lom>%1</lom>").arg(body)},
        // a category before <general>, which the text without its header would not hold
        {QStringLiteral("<lom><lifecycle><version><langstring>2.0</langstring></version></lifecycle>%1</lom>").arg(body),
         {"titleText=T", "versionText=2.0"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        // Each case overwrites work/record.xml with its text in UTF-8 and starts from a cleared
        // record.
        const ImportResult result = importMetadataFile(fileWith(row.text.toUtf8()), clearedRecord12());
        EXPECT_TRUE(result.ok);
        // The record is compared through the name=value list that changedFields gives for it.
        EXPECT_EQ(changedFields(result.record), row.fields);
        // A record of no namespace is read as its form tells, and says so.
        EXPECT_EQ(result.notices, row.text.contains(ims) ? Notices() : Notices({info(kNoNamespace12)}));
    }
}

TEST_F(ImportFile, FileThatBeginsWithGeneralHasNoDocumentToRead)
{
    const ImportResult result = importMetadataFile(
        fileWith("<general><title><langstring>T</langstring></title></general>\r\n<lifecycle/>\r\n"),
        clearedRecord12());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.header.isEmpty());
    EXPECT_TRUE(result.notices.isEmpty());
    EXPECT_EQ(result.record, clearedRecord12());
    EXPECT_EQ(result.parseError.line, 2);
}

// Known fields are read past an extension namespace, a title in a foreign default namespace, a
// comment and a second lifecycle; each element left out is named in the order it is met.
TEST_F(ImportFile, ExtensionElementsAreReportedAndTheRestIsRead)
{
    const QString text = QStringLiteral(
        "<lom xmlns=\"%1\" xmlns:ext=\"urn:example:ext\">\n"
        "<general><title><langstring>T</langstring></title><ext:rating>5</ext:rating>"
        "<title xmlns=\"urn:other\">X</title><ext:keyword>k</ext:keyword></general>\n"
        "<ext:stamp/>\n<!-- a note -->\n"
        "<lifecycle><version><langstring>1</langstring></version></lifecycle>\n"
        "<lifecycle><version><langstring>2</langstring></version></lifecycle>\n"
        "</lom>\n")
                             .arg(QLatin1String(kIms));
    const ImportResult result = importMetadataFile(fileWith(text.toUtf8()), clearedRecord12());

    EXPECT_TRUE(result.ok);
    // Only the first lifecycle category is read, so version is 1, and the second one's "2" is
    // named as a repeated element.
    EXPECT_EQ(changedFields(result.record), QStringList({"titleText=T", "versionText=1"}));
    EXPECT_EQ(result.notices, Notices({info("Unsupported element found in your imported file <general>: ext:rating"),
                                       info("Unsupported element found in your imported file <general>: title"),
                                       info("Unsupported element found in your imported file <general>: ext:keyword"),
                                       info("Unsupported element found in your imported file <lom>: ext:stamp"),
                                       info("Each of these fields holds one value. Repeated elements left out of "
                                            "your imported file: <lifecycle>: \"2\"")}));
}

// One unreadable value must cost only its own field; the other fields of the same category are
// still read.
TEST_F(ImportFile, ValueThatCannotBeReadLosesOnlyItsField)
{
    const QByteArray text = "<lom>\n"
                            "<general><title><langstring>T</langstring></title></general>\n"
                            "<technical><duration><datetime>2024-01-01</datetime><description>"
                            "<langstring>2:05</langstring></description></duration><size>10</size></technical>\n"
                            "<educational><typicallearningtime><datetime>soon</datetime></typicallearningtime>"
                            "<difficulty><source>LOMv1.0</source></difficulty>"
                            "<context><source>LOMv1.0</source><value>School</value></context></educational>\n"
                            "<rights><description><langstring>R</langstring></description></rights>\n"
                            "</lom>\n";
    const ImportResult result = importMetadataFile(fileWith(text), clearedRecord12());

    EXPECT_TRUE(result.ok);
    // The duration description 2:05 gives hour 2, minute 05 and txtDuration 2:05:, and its
    // datetime is dropped. The learning time "soon" and the difficulty without a value set
    // nothing. Context School is kept, though it is also named as an unsupported value.
    EXPECT_EQ(changedFields(result.record),
              QStringList({"titleText=T", "txtSize=10", "cboHourDuration=2", "cboMinDuration=05", "txtDuration=2:05:",
                           "cboContext=School", "usageConditionsText=R"}));
    // All of these come back as one notice, whose sections are separated by two carriage returns;
    // the no-namespace line is among them because this lom declares none.
    EXPECT_EQ(result.notices,
              Notices({info("Unsupported value found in your imported file <educational>: typicallearningtime \"soon\"; "
                            "<educational>: context \"School\"\r\r" + QString::fromLatin1(kNoNamespace12) + "\r\r"
                            "The export writes its own dates and date descriptions. Dates of your imported file that "
                            "are not kept: <technical> duration/datetime: 2024-01-01")}));
}

// The same record in three encodings (UTF-8 with a byte order mark, UTF-16 little-endian,
// windows-1252) must decode to the same title and the same long description.
TEST_F(ImportFile, TextIsDecodedAsTheFileDeclaresIt)
{
    // A 40000-character description, checked to come back whole in every encoding.
    const QString description = QString(40000, QLatin1Char('d'));
    const QString text = QStringLiteral("<lom><general><title><langstring>Caf\u00e9 \u20ac</langstring></title>"
                                        "<description><langstring>%1</langstring></description></general></lom>")
                             .arg(description);
    QStringEncoder utf16(QStringConverter::Utf16LE);
    // The UTF-16 copy carries a byte order mark and a declaration. The windows-1252 copy swaps the
    // UTF-8 bytes of é and € for their single windows-1252 bytes, so only its declaration tells
    // how to read them.
    const QByteArray encodings[] = {
        "\xEF\xBB\xBF" + text.toUtf8(),
        "\xFF\xFE" + QByteArray(utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n") + text)),
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + text.toUtf8().replace("\xC3\xA9", "\xE9").replace(
                                                                    "\xE2\x82\xAC", "\x80"),
    };
    for (const QByteArray &bytes : encodings) {
        const ImportResult result = importMetadataFile(fileWith(bytes), clearedRecord12());
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.record.titleText, QString::fromUtf8("Caf\u00e9 \u20ac"));
        EXPECT_EQ(result.record.courseDescription, description);
    }
}

} // namespace
