/*
 * Tests the conversion engine: SCORM 1.2 metadata records and content package manifests pass
 * through a stylesheet into LOM and SCORM 2004 documents. The tests check schema validity, that
 * the SCORM 2004 reader opens the results, the head and date rewriting, the refusals and their
 * reasons, the error boxes, and the backups and modes of files written over. Each test that uses
 * the Engine fixture gets its own program folder, and its converter's clock always reads 15:04:05.
 * The fixture's dialogs object records every box shown and can be given answers in advance. Each
 * test clears dialogs before it counts the boxes.
 */
#include "engine_support.h"

#include "lomshift/chkerror.h"
#include "lomshift/common.h"
#include "lomshift/run.h"
#include "model2004/reader2004.h"
#include "model2004/fixtures2004.h"
#include "model2004/reader2004_support.h"
#include "platform/programfolder.h"
#include "platform/schema_support.h"
#include "platform/textfile.h"
#include "shared/fileutil.h"
#include "shared/metadataheader.h"

#include <QDir>
#include <QRegularExpression>

using namespace ts;
using namespace ts::lomshift;
using namespace ts::test::lomshift;
using namespace Qt::StringLiterals;
using ts::test::asReadBack2004;
using ts::test::changedFields;
using ts::test::clearedRecord2004;
using ts::test::fullRecord2004;
using ts::test::sharedDir;
using ts::test::testData;
using ts::test::schema::readBytes;


// Opened as tagsmith opens a SCORM 2004 file, each converted record gives the reader its title, description,
// keywords and contributors (of the lifecycle, then of the meta-metadata); the records with every field
// filled give their size and location too. The content aggregation's full record reads as the full record
// of our own SCORM 2004 writers, but for what the SCORM 1.2 fixture holds otherwise.
TEST_F(Engine, EveryRecordOfOursAndOfTheSamplesConvertsToValidLomThatTheReaderOpens)
{
    // The expected fields of the sample files, keyed by file name, in the order compared below:
    // title, description, keywords, lifecycle contributors, then meta-metadata contributors. Any
    // file not listed falls back to the values built from the full record. The template's defaults
    // give five empty fields.
    const QMap<QString, QStringList> expected{
        {u"a03_corporate-course_imsmetadata.xml"_s, {u"SOX"_s, u"SOX"_s, u"SOX"_s, u",author"_s, {}}},
        {u"a04_template_imsmetadata.xml"_s, {u"CPC BD EN"_s, {}, {}, u",author"_s, {}}},
        {u"a06_cancore-pool-example_CR-line-endings.xml"_s,
         {u"{{ site.title }}"_s,
          u"This course deals with personnel functions, including concepts, principles and practices; techniques of "
          "personnel administration (roles, staffing, human resources, employee development and incentives for "
          "effective performance); and management's responsibility in personnel administration."_s,
          {}, u"Algonquin College,publisher"_s, u"Sue Fisher,creator | POOL Project,validator"_s}},
        {u"template_defaults.xml"_s, {{}, {}, {}, {}, {}}}};
    // The full SCORM 2004 fixture as the aggregation writer's output reads back. The lines after
    // it set what the SCORM 1.2 fixture holds differently, so that changedFields below can demand
    // an exact match.
    Record2004 fullRecord = asReadBack2004(fullRecord2004(), Writer2004::Aggregation, false);
    fullRecord.catalogText = u"Tagsmith Catalog"_s;
    fullRecord.catalogEntryText = u"BIO-101"_s;
    fullRecord.keywordsText = u"cell,tissue,,organ,"_s;
    fullRecord.lstMetaContrib = QStringList{u"Carol White,creator"_s, u"Dan Brown,creator"_s, u"Acme Learning,creator"_s};
    // Chained assignment: both checks are cleared, and only the figure check stays on.
    fullRecord.graphCheck = fullRecord.chkLecture = false;
    fullRecord.figureCheck = true;
    fullRecord.txtTypicalAgeRange = u"16-18"_s;
    // std::tie assigns both ages at once from the pair.
    std::tie(fullRecord.cboMinAge, fullRecord.cboMaxAge) = std::pair(u"16"_s, u"18"_s);

    // Empty when the shared folder with the reference schemas is absent. In that case the samples
    // are not converted and no schema verdict is taken, so only the program's own fixtures are
    // tested.
    const auto lomLoose = ts::test::schema::referenceJudge(u"schemas/scorm2004_4ed/lomLoose.xsd"_s);
    QStringList files = xmlFiles(testData(u"writer12"_s));
    if (lomLoose)
        files << xmlFiles(sharedDir() + u"/samples/imsmd12"_s);
    // The output folder is made first. A target of {false, true, folder} writes each result under
    // its source's name into that folder.
    QDir().mkpath(p("out"));
    // An empty stylesheet argument makes run use the program's own stylesheet for the Metadata
    // type.
    const RunReport report = run(files, {false, true, p("out")});
    // All is carried over but a classification purpose "PedagogicType", which LOM has no word for; a context
    // outside the 1.2 list is written as the stage of education it names, and said so.
    EXPECT_EQ(report.complete() ? QString() : report.problemsText(),
              lomLoose ? u"Metadata Created but process had errors.\rYour data may not be converted correctly.\r\r"
                         "%1/samples/imsmd12/a06_cancore-pool-example_CR-line-endings.xml: converted, but left out: "
                         "classification/purpose; values outside their lists replaced: educational/context "
                         "\"University Undergraduate\" by \"higher education\""_s.arg(sharedDir())
                       : QString());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        // Results are found by file name alone under out/, so the fixtures and samples must not
        // share a name.
        const QString name = QFileInfo(file).fileName(), converted = path(u"out/"_s + name);
        // Only files named with the _full.xml suffix carry every field. The others hold just a
        // title.
        const bool full = name.endsWith(u"_full.xml"_s);
        // readFile takes a path relative to the program folder, so the same name reaches the
        // converted copy.
        ASSERT_TRUE(isScorm2004Document(QString::fromUtf8(readFile(u"out/"_s + name))));
        if (lomLoose) {
            EXPECT_EQ(verdict(*lomLoose, converted), "valid");
        }
        // The file is opened into a cleared record, so any field the file lacks stays empty and
        // shows up in the comparison.
        const ImportResult2004 opened = importMetadataFile2004(converted, clearedRecord2004());
        // Nothing the editor's readers cannot hold; what its writers write their own way (the export day, the
        // language code, an operating system's version) is said in one notice.
        EXPECT_TRUE(opened.ok);
        // At most one notice is allowed, and it must be the left-out-dates one.
        EXPECT_LE(opened.notices.size(), 1);
        for (const Notice &n : opened.notices)
            EXPECT_TRUE(n.text.contains(QLatin1String(readers::kLeftOutDates))) << n.text.toStdString();
        const Record2004 &record = opened.record;
        // Meta-metadata contributors are expected only from the optional fixtures. Every other
        // full file must read back with none, and a non-full file gives just its title.
        const QStringList own = full ? QStringList{fullRecord.titleText, fullRecord.courseDescription,
                                                   fullRecord.keywordsText, fullRecord.lstFiles.join(u" | "_s),
                                                   name.contains(u"optional"_s) ? fullRecord.lstMetaContrib.join(u" | "_s)
                                                                                : QString()}
                                     : QStringList{u"Cell Walls"_s, {}, {}, {}, {}};
        // For a fixture of ours, expected.value falls back to own. For a sample, the map entry
        // wins.
        EXPECT_EQ(QStringList({record.titleText, record.courseDescription, record.keywordsText,
                               record.lstFiles.join(u" | "_s), record.lstMetaContrib.join(u" | "_s)}),
                  expected.value(name, own));
        if (full) {
            // Size and location are compared as one string, "20480" followed by
            // "lessons/cell.html", so either one being wrong fails it.
            EXPECT_EQ(record.txtSize + record.locationText, u"20480lessons/cell.html"_s);
        }
        // This one is also written byte for byte as the golden file: UTF-8, every line ending in CR LF, the
        // LOM head and the dates as LOM dates.
        if (name == u"aggregation_optional_full.xml"_s) {
            // An empty list means every field of the opened record equals the adjusted full
            // record.
            EXPECT_EQ(changedFields(record, fullRecord), QStringList());
            // The converted bytes must equal the golden file exactly, line endings and encoding
            // included.
            EXPECT_EQ(readFile(u"out/"_s + name), readBytes(testData(u"lomshift/"_s + name)));
        }
    }
    // The whole run, samples and all, must show no box.
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(Engine, BothSampleManifestsConvertToValidScorm2004Manifests)
{
    // The shared catalog must be loaded before the driver schema can resolve its imports. Without
    // the shared folder the test is skipped, not failed.
    if (!ts::test::schema::referenceJudge()) // which loads the shared catalog
        GTEST_SKIP() << "The shared folder with the reference schemas is absent.";
    // A schema set of its own that judges documents in the content package namespace against the
    // SCORM 2004 manifest driver.
    SchemaCache driver;
    ASSERT_TRUE(driver.add(u"http://www.imsglobal.org/xsd/imscp_v1p1"_s,
                           sharedDir() + u"/schemas/drivers/scorm2004_manifest_driver.xsd"_s));
    const QStringList files = xmlFiles(sharedDir() + u"/samples/manifests"_s);
    // Exactly two sample manifests are expected, so a sample that is missing or added is caught
    // before the loop.
    ASSERT_EQ(files.size(), 2);
    for (const QString &file : files) {
        // doConversion is called directly, without run, so nothing is written or backed up. The
        // result's text is saved because the verdict needs a file path.
        const Conversion result = converter(u"Manifest"_s).doConversion(file);
        writeFile(u"converted.xml"_s, result.text.toUtf8());
        // On failure, the source and the converter's own failure text are printed beside the
        // schema's reason.
        EXPECT_EQ(verdict(driver, p("converted.xml")), "valid") << file.toStdString() << result.failure.toStdString();
        // The declaration is followed by one newline, and the manifest root comes straight after
        // it.
        EXPECT_TRUE(result.text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest "_s));
    }
}

TEST_F(Engine, TheHeadReplacesEverythingBeforeTheFirstMarker)
{
    const QString head = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\">"_s;
    // In each row, the head replaces everything before the first "<!--Generated" marker. For
    // example, the first row keeps "<!--Generated x--><general/></lom>", and its declaration and
    // namespaces give way to the LOM head. With two markers, only the first one counts. Output
    // with no marker gives an empty result and one Error5 box. An empty output gives an empty
    // result and no box.
    const struct {
        const char *output, *kept; // kept: nullptr when the result is empty
        int boxes;
    } rows[] = {
        {"<?xml version=\"1.0\"?>\n<lom xmlns=\"a\" xmlns:b=\"b\">\n  <!--Generated x--><general/></lom>",
         "<!--Generated x--><general/></lom>", 0},
        {"<lom><!--Generated 1--><!--Generated 2--></lom>", "<!--Generated 1--><!--Generated 2--></lom>", 0},
        {"<lom><general/></lom>", nullptr, 1},
        {"", nullptr, 0},
    };
    for (const auto &row : rows) {
        // The boxes are cleared for each row, so boxes counts only that row's calls.
        dialogs.clear();
        EXPECT_EQ(replaceHeader(QString::fromUtf8(row.output)),
                  row.kept ? head + QString::fromUtf8(row.kept) : QString());
        // QStringList(n, text) builds n copies, so a row with 0 boxes expects no message at all.
        EXPECT_EQ(dialogs.messages(), QStringList(row.boxes, u"Invalid procedure call or argument in replaceHeader"_s));
    }
}

// Calendar dates become LOM date-times in UTC with milliseconds, taking their time from the clock.
// Year-first forms read year, month, day. Day-first forms read day, month, year, so "12-11-2004"
// is 12 November. Unaccepted values give an empty string: an impossible day (29/2/2005, as 2005 is
// no leap year), dots, backslashes, or a two-digit year.
TEST(Dates, CalendarDatesBecomeLomDatesWithTheTimeOfDay)
{
    const struct {
        const char *value;
        QTime time;
        const char *result;
    } rows[] = {
        {"2004-03-07", QTime(15, 4, 5), "2004-03-07T15:04:05.000Z"},
        {"7/3/2004", QTime(15, 4, 5), "2004-03-07T15:04:05.000Z"},
        {"12-11-2004", QTime(0, 5, 9), "2004-11-12T00:05:09.000Z"},
        {"2004/3/7", QTime(12, 30), "2004-03-07T12:30:00.000Z"},
        {"2026-12-8", QTime(21, 7), "2026-12-08T21:07:00.000Z"},
        {"29/2/2005", QTime(), ""},
        {"7.3.2004", QTime(), ""},
        {"2004\\3\\7", QTime(), ""},
        {"07/03/04", QTime(), ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(convertDate(QString::fromLatin1(row.value), row.time), QString::fromLatin1(row.result)) << row.value;

    // Only values inside a LOM <date> are rewritten, each at the clock's time when it is.
    const QString lom =
        u"<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><date><dateTime>%1</dateTime></date><other><dateTime>"
        "7/3/2004</dateTime></other><date><dateTime>2004-03-07T10:00:00.5Z</dateTime></date><date><dateTime>"
        "2004</dateTime></date><date><dateTime>7.3.2004</dateTime></date><date xmlns=\"urn:x\"><dateTime>"
        "7/3/2004</dateTime></date><date><dateTime>%2</dateTime></date></lom>"_s;
    // Of the seven dateTime values, only two are rewritten: the first and the last, both inside a
    // <date> with no namespace other than LOM's. The value under <other>, the value already in LOM
    // form, the bare year and the value in the urn:x namespace are all left as they are.
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(lom.arg(u"7/3/2004"_s, u"2026-12-8"_s)));
    // The clock adds one second at each call. The first rewrite then gets 08:00:00 and the second
    // gets 08:00:01, which shows that the clock is read once per rewritten value, in document
    // order, and not for skipped ones.
    int second = 0;
    // rewriteDates returns the values it could not read as dates. Of the values left as they are,
    // only "7.3.2004" is returned.
    EXPECT_EQ(rewriteDates(doc, [&second] { return QTime(8, 0, second++); }), QStringList{u"7.3.2004"_s});
    EXPECT_EQ(doc.documentElement().xml(), lom.arg(u"2004-03-07T08:00:00.000Z"_s, u"2026-12-08T08:00:01.000Z"_s));
}

// Files that are not converted, with the reason given and the titles of the boxes shown on the way.
TEST_F(Engine, WhatCannotBeConvertedIsRefusedWithItsReason)
{
    // In each row, the converted type, the source's bytes, a stylesheet body, the expected start
    // of the failure and the titles of the boxes shown, joined by spaces. The 10 MB row pads the
    // record past kMaxOpenBytes.
    const struct {
        const char *type;
        QByteArray file, body; // an empty file is missing; an empty body keeps the program's stylesheet
        const char *failure, *titles;
    } rows[] = {
        {"Metadata", "", "", "It could not be read as XML: ", ""},
        {"Metadata", "<lom>", "", "It could not be read as XML: line 1, position 6: ", ""},
        {"Metadata", "<lom xmlns='http://ltsc.ieee.org/xsd/LOM'/>", "", "It is not a SCORM 1.2 metadata record.", ""},
        // A metadata record given as a manifest is sent to "Metadata files", which converts it; a file that
        // neither converts is no manifest.
        {"Manifest", kRecord12, "",
         "It is not a SCORM 1.2 content package manifest but a metadata record, to be converted with \"Metadata "
         "files\".",
         ""},
        {"Manifest", "<lom xmlns='http://ltsc.ieee.org/xsd/LOM'/>", "",
         "It is not a SCORM 1.2 content package manifest.", ""},
        {"Metadata", kRecord12, "<lom/>", "The stylesheet's output lacks the comment that marks it.", "Error5"},
        {"Manifest", kRecord12, "<manifest/>", "The stylesheet's output lacks the comment", "Error5"},
        {"Metadata", kRecord12, "<manifest><xsl:comment>Generated</xsl:comment></manifest>",
         "The converted document is not well-formed: line 2, ", ""},
        {"Manifest", kRecord12, "<lom><xsl:comment>Generated</xsl:comment></lom>",
         "The converted document's root is <lom> in the namespace \"\", not <manifest> in \"http", ""},
        // A source larger than the editor opens is refused before it is read ("@" stands for its path).
        {"Metadata", kRecord12 + QByteArray(kMaxOpenBytes, ' '), "",
         "@ is too large to open (10.0 MB). Files of up to 10 MB are opened.", ""},
        // The result's root must be the type's own root in the type's own namespace.
        {"Manifest", kRecord12, "<manifest xmlns='urn:x'><xsl:comment>Generated</xsl:comment></manifest>",
         "The converted document's root is <manifest> in the namespace \"urn:x\", not <manifest> in \"http", ""},
        {"Manifest", kRecord12,
         "<organization xmlns='http://www.imsglobal.org/xsd/imscp_v1p1'><xsl:comment>Generated</xsl:comment>"
         "</organization>",
         "The converted document's root is <organization> in the namespace \"http://www.imsglobal.org/xsd/imscp_v1p1"
         "\", not <manifest>", ""},
        {"Metadata", kRecord12, "<xsl:message terminate='yes'>broken</xsl:message>",
         "The stylesheet failed on it: ", "Tagsmith Tagsmith"},
    };
    for (const auto &row : rows) {
        dialogs.clear();
        // Answers are queued for the stylesheet failure: Retry for the first box and Cancel for
        // the next. That row's two "Tagsmith" boxes come from these.
        dialogs.answer(Answer::Retry);
        dialogs.answer(Answer::Cancel);
        // The source is removed on every pass, so a row with an empty file really has no file.
        QFile::remove(p("source.xml"));
        if (!row.file.isEmpty())
            writeFile(u"source.xml"_s, row.file);
        // A row with a body writes xsl/test.xsl and converts with it. Otherwise the program's
        // stylesheet for the type is used.
        const Conversion c = converter(QString::fromLatin1(row.type), row.body.isEmpty() ? QString() : sheet(row.body))
                                 .doConversion(p("source.xml"));
        // Failures are compared by their start, because XML error details and paths run on. "@" is
        // replaced by the source's path before comparing.
        EXPECT_TRUE(!c.converted() && c.failure.startsWith(QString::fromUtf8(row.failure).replace(u'@', p("source.xml"))))
            << c.failure.toStdString();
        QStringList titles;
        for (const DialogCall &call : dialogs.calls())
            titles << call.title;
        EXPECT_EQ(titles.join(u' '), QString::fromLatin1(row.titles));
    }
    // The stylesheet's failure asks whether to try it again.
    EXPECT_EQ(dialogs.calls().at(0).buttons, Buttons::RetryCancel);
    // After the loop, dialogs still holds the last row's calls, those of the stylesheet failure,
    // so at(0) is its first box.
    EXPECT_TRUE(dialogs.calls().at(0).text.startsWith(u"Run-time error in transformXML "_s));
    // The box quotes the stylesheet's message text, then CR LF and the path of the stylesheet that
    // failed.
    EXPECT_TRUE(dialogs.calls().at(0).text.contains(u"broken\r\nOccurred in "_s + p("xsl/test.xsl")));
    // A missing stylesheet is reported once for the run, and every file fails.
    dialogs.clear();
    // Two sources converted in place with a stylesheet that does not exist.
    writeFile(u"in/a.xml"_s, kRecord12);
    writeFile(u"in/b.xml"_s, kRecord12);
    for (const FileOutcome &f : run({p("in/a.xml"), p("in/b.xml")}, {true, false, {}}, p("xsl/none.xsl")).files)
        EXPECT_TRUE(f.failure.startsWith(u"The stylesheet "_s));
    // Only one Error75 box appears for the two files. Each file's outcome still carries its own
    // failure.
    EXPECT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls().at(0).title, u"Error75"_s);
}

TEST_F(Engine, TheErrorReporterNamesTheErrorAndTheProcedure)
{
    // The texts shown for each error number. 1036 and -1 share "Unknown Error" with a capital E,
    // while 55 has a lowercase "error". Only 75 adds the reinstall advice, with its lines joined
    // by CR.
    const struct {
        int number;
        const char *text;
    } rows[] = {
        {5, "Invalid procedure call or argument in p"},
        {1036, "Unknown Error in p"},
        {55, "Unknown error in p"},
        {1001, "Out of memory in p"},
        {1042, " Must be first statement on the line in p"},
        {-1, "Unknown Error in p"},
        {75, "Path/File access error in p\rTry reinstalling the program.\rReasons:\rFile renamed\r"
             "File deleted / moved form install directory\rFile not installed\rFile Read Only"},
    };
    for (const auto &row : rows) {
        // Every non-zero number shows a box titled "Error" followed by the number, with no icon.
        chkError(row.number, u"p"_s);
        EXPECT_EQ(dialogs.calls().last().text, QString::fromLatin1(row.text));
        EXPECT_EQ(dialogs.calls().last().title, u"Error%1"_s.arg(row.number));
        EXPECT_EQ(dialogs.calls().last().icon, Icon::None);
    }
    // Number 0 shows nothing, so the count stays at one box per row.
    chkError(0, u"p"_s);
    EXPECT_EQ(dialogs.calls().size(), std::size(rows));
}

TEST_F(Engine, OverwritingKeepsABackupAndAFailedWriteKeepsTheOriginal)
{
    // r.xml.bak is taken in advance, so the new backup must go to the next free name.
    writeFile(u"in/r.xml"_s, kRecord12);
    writeFile(u"in/r.xml.bak"_s, "older backup");
    writeFile(u"in/s.xml"_s, kRecord12);
    // The next write over s.xml is made to fail, so the run must keep the original.
    failNextWrite(u"in/s.xml"_s, 10);
    // A file listed twice is converted once.
    RunReport report = run({p("in/r.xml"), p("in/s.xml"), p("in/r.xml")}, {true, false, {}});
    // r.xml is listed twice but gives only one outcome, so there are two outcomes for three
    // entries.
    ASSERT_EQ(report.files.size(), 2);
    EXPECT_EQ(report.files.at(0).written, QStringList{p("in/r.xml")});
    // The older backup is kept untouched, and r.xml's pre-conversion bytes go to r.xml.bak2.
    EXPECT_EQ(readFile(u"in/r.xml.bak"_s) + readFile(u"in/r.xml.bak2"_s), "older backup" + kRecord12);
    // The failed write is reported with the device's reason. The source keeps its bytes, and no
    // backup is left behind.
    EXPECT_EQ(report.files.at(1).failure, u"It could not be written over: No space left on device"_s);
    EXPECT_EQ(readFile(u"in/s.xml"_s), kRecord12);
    EXPECT_FALSE(QFile::exists(p("in/s.xml.bak")));
    // A folder that is the source's own keeps a backup too; a value that reads as no date is kept and named.
    report = run({p("in/s.xml")}, {false, true, p("in")},
                 sheet("<lom xmlns='http://ltsc.ieee.org/xsd/LOM'><xsl:comment>Generated</xsl:comment><date><dateTime>"
                       "7.3.2004</dateTime></date></lom>"));
    // A run that writes into the source's own folder also backs up first. s.xml still held the 1.2
    // record, since its earlier write failed.
    EXPECT_EQ(readFile(u"in/s.xml.bak"_s), kRecord12);
    EXPECT_EQ(
        report.problemsText(),
        u"Metadata Created but process had errors.\rYour data may not be converted correctly."
        "\r\r%1: converted, but these values were left as they were, being no date: 7.3.2004"_s.arg(p("in/s.xml")));
    // A file that declares no encoding and is not UTF-8 is converted as Windows-1252, and the run says so.
    writeFile(u"in/w.xml"_s, QByteArray(kRecord12).replace("<general/>", "<general><title><langstring>Gar\xE7on"
                                                                           "</langstring></title></general>"));
    // A run to another folder needs the folder to exist first.
    QDir().mkpath(p("out"));
    report = run({p("in/w.xml")}, {false, true, p("out")});
    EXPECT_EQ(report.problemsText(),
              u"Metadata Created but process had errors.\rYour data may not be converted correctly.\r\rSome bytes of "
              "%1 are not valid UTF-8; it is read as Windows-1252. The first is on line 1."_s.arg(p("in/w.xml")));
    // The byte E7, read as Windows-1252, is the letter ç, which is written out in UTF-8 as C3 A7.
    EXPECT_TRUE(readFile(u"out/w.xml"_s).contains("Gar\xC3\xA7on"));
    // A source that does not exist is not converted, and the report then opens with "No file was
    // converted."
    report = run({p("in/none.xml")}, {true, false, {}});
    EXPECT_TRUE(
        report.problemsText().startsWith(u"No file was converted.\r\r%1: not converted. "_s.arg(p("in/none.xml"))));
    // A file that holds no record has nothing written over it; how it was read is said on its one line.
    writeFile(u"in/n.xml"_s, "<metadata><foo>Gar\xE7on</foo></metadata>");
    // The record lacks a general element, so it is refused. The encoding notice is added to that
    // file's one line.
    report = run({p("in/n.xml")}, {true, false, {}});
    EXPECT_EQ(report.problemsText(), u"No file was converted.\r\r%1: not converted. It holds no general element of a "
                                     "metadata record. Some bytes of %1 are not valid UTF-8; it is read as "
                                     "Windows-1252. The first is on line 1."_s.arg(p("in/n.xml")));
    // The refused file keeps its bytes, and no backup is made for it.
    EXPECT_EQ(readFile(u"in/n.xml"_s), "<metadata><foo>Gar\xE7on</foo></metadata>");
    EXPECT_FALSE(QFile::exists(p("in/n.xml.bak")));
}

// Every value of the IMS Meta-Data 1.2 vocabularies (as 1.2 records write them) and its IEEE LOM value, by where
// it stands in the record: "@" stands for a 1.2 vocabulary pair holding the value, "%1" for the value alone.
// Values that LOM has no word for take the nearest one: contexts by the stage of education they name (school,
// higher education, training), structures by their shape; an "Undefined" interactivity is left out (empty).
// Weeks in a duration are seven days each.
TEST_F(Engine, EverySCORM12VocabularyValueConvertsToItsLomValue)
{
    // In each row, a 1.2 record fragment, the path to its LOM value from the root, and the pairs
    // to test. A pair such as "Mixed=networked" expects the 1.2 value Mixed to come out as
    // networked.
    const struct {
        const char *record12, *lomPath, *pairs; // pairs: "1.2 value=LOM value;..."
    } rows[] = {
        {"<general><structure>@</structure></general>", "general/structure/value",
         "Atomic=atomic;Collection=collection;Networked=networked;Hierarchical=hierarchical;Linear=linear;"
         "Mixed=networked;Branched=hierarchical;Parceled=collection"},
        {"<general><aggregationlevel>@</aggregationlevel></general>", "general/aggregationLevel/value", "1=1;2=2;3=3;4=4"},
        {"<lifecycle><status>@</status></lifecycle>", "lifeCycle/status/value",
         "Draft=draft;Final=final;Revised=revised;Unavailable=unavailable"},
        {"<lifecycle><contribute><role>@</role></contribute></lifecycle>", "lifeCycle/contribute/role/value",
         "Author=author;Publisher=publisher;Unknown=unknown;Initiator=initiator;Terminator=terminator;"
         "Validator=validator;Editor=editor;Graphical Designer=graphical designer;Technical Implementer=technical "
         "implementer;Content Provider=content provider;Technical Validator=technical validator;Educational "
         "Validator=educational validator;Script Writer=script writer;Instructional Designer=instructional designer;"
         "Subject Matter Expert=subject matter expert"},
        {"<metametadata><contribute><role>@</role></contribute></metametadata>", "metaMetadata/contribute/role/value",
         "Creator=creator;Validator=validator"},
        {"<technical><requirement><type>@</type></requirement></technical>",
         "technical/requirement/orComposite/type/value", "Operating System=operating system;Browser=browser"},
        {"<technical><requirement><type><source><langstring>LOMv1.0</langstring></source><value><langstring>Operating "
         "System</langstring></value></type><name>@</name></requirement></technical>",
         "technical/requirement/orComposite/name/value",
         "PC-DOS=pc-dos;MS-Windows=ms-windows;MacOS=macos;Unix=unix;Multi-OS=multi-os;None=none"},
        {"<technical><requirement><type><source><langstring>LOMv1.0</langstring></source><value><langstring>Browser"
         "</langstring></value></type><name>@</name></requirement></technical>",
         "technical/requirement/orComposite/name/value",
         "Any=any;Netscape Communicator=netscape communicator;Microsoft Internet Explorer=ms-internet explorer;"
         "Opera=opera;Amaya=amaya"},
        {"<educational><interactivitytype>@</interactivitytype></educational>", "educational/interactivityType/value",
         "Active=active;Expositive=expositive;Mixed=mixed;Undefined="},
        {"<educational><learningresourcetype>@</learningresourcetype></educational>",
         "educational/learningResourceType/value",
         "Exercise=exercise;Simulation=simulation;Questionnaire=questionnaire;Diagram=diagram;Figure=figure;"
         "Graph=graph;Index=index;Slide=slide;Table=table;Narrative Text=narrative text;Exam=exam;"
         "Experiment=experiment;ProblemStatement=problem statement;SelfAssesment=self assessment;Lecture=lecture"},
        {"<educational><interactivitylevel>@</interactivitylevel></educational>", "educational/interactivityLevel/value",
         "very low=very low;low=low;medium=medium;high=high;very high=very high"},
        {"<educational><semanticdensity>@</semanticdensity></educational>", "educational/semanticDensity/value",
         "very low=very low;low=low;medium=medium;high=high;very high=very high"},
        {"<educational><intendedenduserrole>@</intendedenduserrole></educational>",
         "educational/intendedEndUserRole/value", "Teacher=teacher;Author=author;Learner=learner;Manager=manager"},
        {"<educational><context>@</context></educational>", "educational/context/value",
         "Primary Education=school;Secondary Education=school;Higher Education=higher education;University First "
         "Cycle=higher education;University Second Cycle=higher education;University Postgrade=higher education;"
         "Technical School First Cycle=training;Technical School Second Cycle=training;Professional Formation="
         "training;Continuous Formation=training;Vocational Training=training;Training=training;Other=other"},
        {"<educational><difficulty>@</difficulty></educational>", "educational/difficulty/value",
         "very easy=very easy;easy=easy;medium=medium;difficult=difficult;very difficult=very difficult"},
        {"<educational><typicallearningtime><datetime>%1</datetime></typicallearningtime></educational>",
         "educational/typicalLearningTime/duration", "P2W=P00Y00M14DT00H00M00S;P1W2DT3H=P00Y00M09DT03H00M00S"},
        {"<rights><cost>@</cost></rights>", "rights/cost/value", "yes=yes;no=no"},
        {"<rights><copyrightandotherrestrictions>@</copyrightandotherrestrictions></rights>",
         "rights/copyrightAndOtherRestrictions/value", "yes=yes;no=no"},
        {"<relation><kind>@</kind></relation>", "relation/kind/value",
         "IsPartOf=ispartof;HasPart=haspart;IsVersionOf=isversionof;HasVersion=hasversion;IsFormatOf=isformatof;"
         "HasFormat=hasformat;References=references;IsReferencedBy=isreferencedby;IsBasedOn=isbasedon;"
         "IsBasisFor=isbasisfor;Requires=requires;IsRequiredBy=isrequiredby"},
        {"<classification><purpose>@</purpose></classification>", "classification/purpose/value",
         "Discipline=discipline;Idea=idea;Prerequisite=prerequisite;Educational Objective=educational objective;"
         "Accessibility Restrictions=accessibility restrictions;Educational Level=educational level;Skill "
         "Level=skill level;Security Level=security level;Competency=competency"},
    };
    // One converter serves every value. Each conversion reads v.xml afresh.
    Converter c = converter();
    const QString pair = u"<source><langstring>LOMv1.0</langstring></source><value><langstring>%1</langstring></value>"_s;
    for (const auto &row : rows) {
        // section splits at the first "=" only, so "Undefined=" expects an empty LOM value.
        for (const QString &mapping : QString::fromUtf8(row.pairs).split(u';')) {
            const QString from = mapping.section(u'=', 0, 0), to = mapping.section(u'=', 1);
            SCOPED_TRACE(from.toStdString());
            // A record is one with a general element.
            const QString record12 = QString::fromUtf8(row.record12).replace(u'@', pair).arg(from);
            // A row that does not start with <general> gets an empty <general/> first, because a
            // source without one is refused as no record.
            writeFile(u"v.xml"_s, u"<lom xmlns='%1'>%2%3</lom>"_s
                                      .arg(QLatin1String(kImsMd12Namespace),
                                           record12.startsWith(u"<general>"_s) ? QString() : u"<general/>"_s, record12)
                                      .toUtf8());
            XmlDocument doc;
            ASSERT_TRUE(doc.loadXML(c.doConversion(p("v.xml")).text));
            XmlNode node = doc.documentElement();
            // The path is followed through first child elements. Once a step is missing, the node
            // stays null, and a null node compares as an empty string, so "Undefined" passes only
            // if the LOM element is left out.
            for (const QString &step : QString::fromLatin1(row.lomPath).split(u'/'))
                node = node.isNull() ? node : node.firstElement(step);
            EXPECT_EQ((node.isNull() ? QString() : node.text()).toStdString(), to.toStdString());
        }
    }
}

// A source written over keeps its mode, and its backup takes that mode.
TEST_F(Engine, ABackupTakesItsSourcesMode)
{
    using P = QFileDevice;
    // Qt's User bits describe the current user and depend on who runs the test. Masking them off
    // leaves only the owner, group and other bits for comparison.
    const P::Permissions notUser = ~P::Permissions(P::ReadUser | P::WriteUser | P::ExeUser);
    // The mode is tried once with execute and once without, so a backup that took a fixed mode
    // would fail one of the two.
    for (const P::Permissions mode : {P::ReadOwner | P::WriteOwner | P::ExeOwner, P::ReadOwner | P::WriteOwner}) {
        writeFile(u"in/m.xml"_s, kRecord12);
        // The backup is removed on every pass, so each pass makes a new one under the plain .bak
        // name.
        QFile::remove(p("in/m.xml.bak"));
        ASSERT_TRUE(QFile::setPermissions(p("in/m.xml"), mode));
        // Writing over the source must succeed before its mode and its backup's mode are checked.
        EXPECT_EQ(run({p("in/m.xml")}, {true, false, {}}).files.at(0).failure, QString());
        for (const char *file : {"in/m.xml", "in/m.xml.bak"})
            EXPECT_EQ(QFile::permissions(p(file)) & notUser, mode) << file;
    }
}
