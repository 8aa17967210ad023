/*
 * Checks that files the SCORM 1.2 editor cannot read, and writes that fail, leave both the record
 * in the editor and the file on disk as they were, and that the user is told which file and why.
 * The fixture opens good.xml in SetUp and keeps what the controls then hold in good, the baseline
 * each row is compared against. editorWrites puts old bytes into each file the program replaces.
 * It pairs each with an action that triggers the write and with the start of the message that
 * write should raise. The tests append the failure reason to that start and compare. Failures come
 * either from a write fault armed through failNextWrite or from a real tmpfs mount filled to its
 * last byte.
 */
#include "support/testmain.h"

#include "editorfixture.h"

#include "batch/generate.h"
#include "editor12/record12binding.h"
#include "frame/frmdocument.h"
#include "frame/settings.h"
#include "lomshift/run.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QScopeGuard>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/mount.h>
#include <unistd.h>

using namespace ts;
using namespace ts::test;

namespace {

// A record that opens cleanly. Its title carries an escaped ampersand, so kKept, the title as the
// controls hold it, differs from the bytes and shows that the entity was resolved.
const QByteArray kGood = "<?xml version=\"1.0\"?>\n<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\">\n"
                         "   <general>\n"
                         "      <title><langstring xml:lang=\"x-none\">Kept &amp; well</langstring></title>\n"
                         "      <keyword><langstring xml:lang=\"x-none\">cells</langstring></keyword>\n"
                         "   </general>\n"
                         "   <classification><description><langstring>life</langstring></description></classification>\n"
                         "</lom>\n";
const QString kKept = QStringLiteral("Kept & well");

} // namespace

// Files that cannot be read as records, and writes that fail, with a good record in the editor.
class Damaged : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        startMain();
        writeFile(QStringLiteral("good.xml"), kGood);
        // Every test starts with this record open, so a file that fails to open must leave it in
        // place.
        openGood();
    }
    void openGood()
    {
        // openSelectedFile returns false when the file opened. The record read right after becomes
        // the baseline, and clearing the dialogs keeps its messages out of the checks that follow.
        ASSERT_FALSE(frmMain().openSelectedFile(false, path(QStringLiteral("good.xml")), false));
        good = readRecord(frmOptions());
        ASSERT_EQ(good.titleText, kKept);
        dialogs.clear();
    }
    // Messages name paths with the platform's separators, so expected texts are built through
    // this.
    QString shown(const char *relative) const { return QDir::toNativeSeparators(path(QLatin1String(relative))); }
    // A file the program replaces (its old bytes written first), what makes it write the file and answers
    // what the program then said, and what it says when the write fails, up to the reason.
    struct Write {
        const char *file;
        std::function<QString()> run;
        QString said;
    };
    // The old bytes go in first, so each failing write can be checked to have left them unchanged.
    // The full-disk test moves these files onto the small file system, so this must run before
    // that move.
    std::vector<Write> editorWrites()
    {
        writeFile(QStringLiteral("settings.dat"), "showTipAtStartup.0\r\nshowSaveOptions.1\r\n");
        writeFile(QStringLiteral("templates/mine.tsm"), "old template\r\n");
        writeFile(QStringLiteral("temp12/1.xml"), "old fragment\r\n");
        writeFile(QStringLiteral("out.pdf"), "%PDF old\r\n");
        // Wraps an action so that it reports the last dialog as "title|text". QList::value returns
        // a default DialogCall when the list is empty, so an action that raised no dialog yields
        // just "|" and fails the comparison.
        const auto box = [this](const std::function<void()> &run) {
            return [this, run] {
                run();
                const DialogCall last = dialogs.calls().value(dialogs.calls().size() - 1);
                return last.title + u'|' + last.text;
            };
        };
        // Each test appends the reason after the \r, taken from the fault it arms.
        const QString unable = QStringLiteral("File Error|Unable to save %1\r");
        return {
            // File > New, its prompt left without an answer, then the template chosen in the save dialog.
            {"templates/mine.tsm", box([this] {
                 // The answers are queued before the click: the save prompt's, then an empty text
                 // answer, then the template's path for the save dialog.
                 answerSavePrompt({QStringLiteral("cmdYes"), QStringLiteral("close")});
                 dialogs.answerText(QString());
                 dialogs.answerText(path(QStringLiteral("templates/mine.tsm")));
                 frmMain().mnuFileNew_Click();
             }),
             unable.arg(shown("templates/mine.tsm"))},
            // The fragment of the record's classification, as the record is opened again.
            {"temp12/1.xml",
             box([this] { frmMain().openSelectedFile(false, path(QStringLiteral("good.xml")), false); }),
             QStringLiteral("File Error|The classifications of this record could not be stored: the program folder's "
                            "temp12 folder (%1) could not be written.\r%2: ")
                 .arg(shown("temp12"), shown("temp12/1.xml"))},
            {"settings.dat", box([] { tsmSaveSetings(QStringLiteral("showTipAtStartup"), 1); }),
             unable.arg(shown("settings.dat"))},
            // The XML text window printed into a PDF file.
            {"out.pdf", box([this] {
                 // PDF output sends the print to out.pdf, the file whose write is made to fail.
                 QPrinter printer(QPrinter::HighResolution);
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(path(QStringLiteral("out.pdf")));
                 frmDocument().printTo(printer);
             }),
             QStringLiteral("File Save Interrupted|Your file may not have been saved.\r%1: ").arg(shown("out.pdf"))},
        };
    }
    // What the controls held once good.xml was opened. Rows that keep the record compare against
    // it whole.
    Record12 good;
};

TEST_F(Damaged, FilesThatCannotBeReadLeaveTheRecordAndTheFileAsTheyWere)
{
    std::mt19937 random(20261208);
    QByteArray noise(4096, '\0');
    for (char &b : noise)
        b = static_cast<char>(random());
    // Declared UTF-8, the title mixes a valid sequence with a byte that is not one. The expected
    // title keeps the é and shows U+FFFD in place of the bad byte.
    QByteArray badByte = QByteArray(kGood).replace("Kept &amp; well", "Caf\xC3\xA9 M\xFCller");
    badByte.replace("<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The body without the XML declaration, so that a DOCTYPE can be put in front of it.
    const QByteArray body = kGood.mid(kGood.indexOf("<lom"));
    const QByteArray external = "<!DOCTYPE lom [\n  <!ENTITY ext SYSTEM \"file:///etc/passwd\">\n]>\n" +
                                QByteArray(body).replace("Kept &amp; well", "&ext;");
    // An entity of 100000 characters, referenced 20000 times. The row expects the declaration
    // itself to be refused, with the quoted line cut to its first 200 characters (the 14 of its
    // opening and 186 A's) followed by an ellipsis.
    const QByteArray amplified = "<!DOCTYPE lom [\n<!ENTITY big \"" + QByteArray(100000, 'A') + "\">\n]>\n" +
                                 QByteArray(body).replace("Kept &amp; well", QByteArray("&big;").repeated(20000));
    // Arguments, in order: the line and position, the line's text, the reason, then the file.
    const QString notice = QStringLiteral("Unsupported XML on line %1\r\n\r\n%2\r\n\r\n%3\r\n\r\nFile: %4");
    const QString noGeneral =
        QStringLiteral("Problem encountered while opening XML file. This may affect your XML file\r"
                       "It holds no general element of a metadata record.");
    const QString notXml = QStringLiteral("Problem encountered while opening XML file. This may affect your XML file\r"
                                          "It is not an XML file.");
    const QString notUtf8 =
        QStringLiteral("Some bytes of %1 are not valid UTF-8; it is read as Windows-1252. The first is on line %2.");
    // %1 is replaced in the bytes, not through QString::arg, to put in each binding's namespace.
    const QByteArray inComment = "<!-- <general> --><lom xmlns=\"%1\"><x/></lom>";
    QByteArray atTheLimit = QByteArray(kGood).replace("Kept &amp; well", "At the limit");
    // Spaces inserted before </lom> pad the file to exactly 10 * 1024 * 1024 = 10485760 bytes. The
    // count inserted is that limit less the current size.
    atTheLimit.insert(atTheLimit.indexOf("</lom>"), QByteArray(10 * 1024 * 1024 - atTheLimit.size(), ' '));
    const struct {
        const char *name;
        QByteArray bytes;
        std::function<void(const QString &)> make; // what plain bytes cannot be
        // Every dialog message the open raised, joined with '|'. It is empty when the open raises
        // none.
        QString message;
        bool inTextWindow; // the file's text reaches the text window, to be mended by hand
        // The title the controls hold afterwards. kKept means the good record must still be there,
        // unchanged.
        QString titleAfter;
    } rows[] = {
        {"noise.xml", noise, {}, notUtf8.arg(shown("noise.xml")).arg(1) + u'|' + notXml, false, kKept},
        // A "<general>" in a comment is no general element, in either binding's namespace.
        {"comment12.xml", QByteArray(inComment).replace("%1", "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1"), {},
         noGeneral, false, kKept},
        {"comment2004.xml", QByteArray(inComment).replace("%1", "http://ltsc.ieee.org/xsd/LOM"), {}, noGeneral, false,
         kKept},
        // Declaring no encoding, it is UTF-8; read as Windows-1252, and said so.
        {"undeclared.xml", QByteArray(kGood).replace("Kept &amp; well", "Caf\xE7 ok"), {},
         notUtf8.arg(shown("undeclared.xml")).arg(4), true, QStringLiteral("Caf\u00e7 ok")},
        {"cut.xml", kGood.left(kGood.indexOf("</title>")), {},
         notice.arg(QStringLiteral("4, position 72"),
                    QStringLiteral("      <title><langstring xml:lang=\"x-none\">Kept &amp; well</langstring>"),
                    QStringLiteral("Premature end of data in tag title line 4"), shown("cut.xml")),
         true, kKept},
        {"badbyte.xml", badByte, {},
         QStringLiteral("Some bytes of %1 are not valid UTF-8; they are shown as \"\uFFFD\". The first is on line 4.")
             .arg(shown("badbyte.xml")),
         true, QStringLiteral("Caf\u00e9 M\uFFFDller")},
        {"folder.xml", {}, [](const QString &p) { QFile::remove(p); QDir().mkpath(p); },
         shown("folder.xml") + QStringLiteral(" is a folder, not a file."), false, kKept},
        {"locked.xml", kGood, [](const QString &p) { QFile::setPermissions(p, {}); },
         shown("locked.xml") + QStringLiteral(" could not be read.\rPermission denied"), false, kKept},
        {"external.xml", external, {},
         notice.arg(QStringLiteral("2, position 3"), QStringLiteral("  <!ENTITY ext SYSTEM \"file:///etc/passwd\">"),
                    QStringLiteral("The file refers to an external entity (\"ext\"), which is not read."),
                    shown("external.xml")),
         true, kKept},
        {"amplified.xml", amplified, {},
         notice.arg(QStringLiteral("2, position 1"), QStringLiteral("<!ENTITY big \"") + QString(186, u'A') + u'\u2026',
                    QStringLiteral("The file declares an entity (\"big\"); files that declare entities are not read."),
                    shown("amplified.xml")),
         true, kKept},
        // A record of exactly the largest size opened; one byte more is refused.
        {"limit.xml", atTheLimit, {}, QString(), true, QStringLiteral("At the limit")},
        {"huge.xml", {}, [](const QString &p) { QFile(p).resize(10 * 1024 * 1024 + 1); },
         shown("huge.xml") + QStringLiteral(" is too large to open (10.0 MB). Files of up to 10 MB are opened."), false,
         kKept},
    };
    // The tests run as root, who may read any file: the locked one is opened as another user, who may look
    // into the folder.
    QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Only root needs to run the locked row as another user. For a non-root owner, the removed
    // permissions already refuse the read.
    const bool root = geteuid() == 0;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const QString file = path(QLatin1String(r.name));
        writeFile(QLatin1String(r.name), r.bytes);
        // make changes the file in ways plain bytes cannot. It turns the file into a folder,
        // removes every permission, or grows an empty file to 10485761 bytes.
        if (r.make)
            r.make(file);
        const QByteArray before = readFile(QLatin1String(r.name));
        // The good record is opened again for each row, since rows such as limit.xml and
        // undeclared.xml replace it. The text window is emptied so its check sees only what this
        // open put there.
        openGood();
        frmDocument().setText(QString());
        const bool asOther = root && r.name == QByteArrayView("locked.xml");
        // The effective uid changes around the open only and returns to 0 straight after, so the
        // rest of the loop runs as root. The || form skips the call on every other row.
        ASSERT_TRUE(!asOther || seteuid(65534) == 0);
        frmMain().openSelectedFile(false, file, false);
        ASSERT_TRUE(!asOther || seteuid(0) == 0);
        EXPECT_EQ(dialogs.messages().join(u'|').toStdString(), r.message.toStdString());
        EXPECT_EQ(readRecord(frmOptions()).titleText, r.titleAfter);
        if (r.titleAfter == kKept) {
            // When the record is meant to be kept, every field must equal the baseline, not only
            // the title.
            EXPECT_EQ(readRecord(frmOptions()), good);
        }
        // The label names the file of the window in front: the text window's, which shows a file that did not parse
        // to be mended, or the editor's record's.
        const char *const held = r.titleAfter == kKept ? "good.xml" : r.name;
        EXPECT_EQ(frmMain().lblCurFile()->text(), QLatin1String(r.inTextWindow ? r.name : held));
        // Bringing the editor window forward must move the label to the record's file.
        frmMain().showChildWindow(frmOptions().subWindow());
        EXPECT_EQ(frmMain().lblCurFile()->text(), QLatin1String(held));
        // Owner read and write are given back before the file is read, so the locked row's bytes
        // can be read back for the comparison.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readFile(QLatin1String(r.name)), before);
        // Files that reach the text window are shown decoded as the editor decoded them, for
        // example with U+FFFD for badbyte.xml. Rows refused before parsing leave the window empty.
        EXPECT_EQ(frmDocument().text(), r.inTextWindow ? decodeText(before) : QString());
    }
}

TEST_F(Damaged, WriteThatFailsPartwayLeavesTheOldFileSaysWhichAndWhyAndKeepsTheRecord)
{
    // Built once. Each row picks one write by index: 0 the template, 1 the fragment, 2 the
    // settings, 3 the printed PDF.
    const std::vector<Write> writes = editorWrites();
    const struct {
        size_t write;
        qint64 afterBytes; // -1: at the rename
        // Where the write fails: while the bytes are written, at the sync, or at the size check
        // after it.
        WriteStep step;
        const char *reason; // the seam's, and the one said (the size check gives its own)
    } rows[] = {
        {0, 1000, WriteStep::Write, "No space left on device"},
        {1, -1, WriteStep::Write, "No space left on device"},
        {2, 5, WriteStep::Write, "No space left on device"},
        {0, 0, WriteStep::Sync, "Input/output error"},
        {1, 0, WriteStep::SizeCheck, "Only 90 of 91 bytes reached the disk."},
        {3, 100, WriteStep::Write, "No space left on device"},
    };
    for (const auto &r : rows) {
        const Write &w = writes.at(r.write);
        SCOPED_TRACE(w.file);
        const QByteArray before = readFile(QLatin1String(w.file));
        dialogs.clear();
        // The fault is armed on the relative name with a leading '/'. clearWriteFault disarms it
        // after the run, before the next row arms its own.
        failNextWrite(QLatin1Char('/') + QLatin1String(w.file), r.afterBytes, QLatin1String(r.reason), r.step);
        // The expected text is the write's message start with the armed reason appended, for
        // example "File Error|Unable to save <path>\rNo space left on device" for the template
        // row.
        EXPECT_EQ(w.run().toStdString(), (w.said + QLatin1String(r.reason)).toStdString());
        clearWriteFault();
        EXPECT_EQ(readFile(QLatin1String(w.file)), before);
        // A failing write must not touch the record in the editor: the title and keywords still
        // match the baseline.
        EXPECT_EQ(readRecord(frmOptions()).titleText, kKept);
        EXPECT_EQ(readRecord(frmOptions()).keywordsText, good.keywordsText);
    }
    // No classification is listed whose fragment was not stored.
    EXPECT_TRUE(readRecord(frmOptions()).lstClassification.isEmpty());
}

// A real full disk: a small file system filled to its last byte, on which the editor's files, a converted
// file and a generated file are written again over their old ones.
TEST_F(Damaged, AFullDiskLeavesEveryReplacedFileAsItWasAndSaysWhichAndWhy)
{
    // Mounting needs root, and a failed mount also skips rather than fails.
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root may mount the small file system that is filled here.";
    const QString disk = path(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // A 64 KiB tmpfs mounted on the test's own disk folder, with set-uid and device files
    // disabled.
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "A small file system could not be mounted: " << std::strerror(errno);
    // The guard unmounts on every exit from the test, including failed assertions. MNT_DETACH lets
    // the unmount go ahead even if a file on it is still open.
    const auto unmount = qScopeGuard([&disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    // The old contents of the converted and generated outputs, written while the disk still has
    // room.
    writeFile(QStringLiteral("disk/good.xml"), "old converted\r\n");
    writeFile(QStringLiteral("disk/generated.xml"), "old generated\r\n");
    writeFile(QStringLiteral("common/scorm_template.xml"), kGood);
    // editorWrites puts old contents into the program folder's files first, so the loop below has
    // them to move.
    std::vector<Write> writes = editorWrites();
    // The program folder's templates, fragments, settings and a printed file move onto it, reached through links.
    namespace fs = std::filesystem;
    for (const char *moved : {"templates", "temp12", "settings.dat", "out.pdf"}) {
        const fs::path here = path(QLatin1String(moved)).toStdString(), there = here.parent_path() / "disk" / moved;
        // Each is copied onto the disk, removed, and replaced by a symbolic link. The program
        // still writes through its usual paths but lands on the small file system.
        fs::copy(here, there, fs::copy_options::recursive);
        fs::remove_all(here);
        fs::create_symlink(there, here);
    }
    // Filled to its last byte.
    QFile filler(disk + QStringLiteral("/filler"));
    // Unbuffered, so each write reaches the file system at once. Writing 128 KiB into 64 KiB fills
    // it, and the following one-byte write must return -1, showing that no byte is left.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    filler.write(QByteArray(128 * 1024, 'x'));
    ASSERT_EQ(filler.write("x", 1), -1);
    lomshift::Converter converter(QStringLiteral("Metadata"), programPath(QStringLiteral("xsl/metadataTransform.xsl")));
    const QString source = path(QStringLiteral("good.xml"));
    const lomshift::Target toDisk{false, true, disk};
    // The conversion reports per file. With a single source, its failure text is files[0].failure.
    writes.push_back({"disk/good.xml",
                      [&] { return lomshift::runConversion(converter, {source}, toDisk).files[0].failure; },
                      shown("disk/good.xml") + QStringLiteral(" could not be written: ")});
    writes.push_back({"disk/generated.xml",
                      [&] {
                          Notices notices;
                          // The generator reports through notices, and the first notice carries
                          // the failure text.
                          batch::generateMetadata(batch::templatePath(), *batch::getFileInfo(source),
                                                  disk + QStringLiteral("/generated.xml"), notices, WriteKind::Scratch);
                          return notices.value(0).text;
                      },
                      QStringLiteral("75::Path/File access error: %1/generated.xml could not be written. ").arg(disk)});
    // Every replaced file, the editor's four and these two, must report that the device is out of
    // space and keep its old bytes.
    for (const Write &w : writes) {
        SCOPED_TRACE(w.file);
        const QByteArray before = readFile(QLatin1String(w.file));
        dialogs.clear();
        EXPECT_EQ(w.run().toStdString(), (w.said + QStringLiteral("No space left on device")).toStdString());
        EXPECT_EQ(readFile(QLatin1String(w.file)), before);
    }
    // No temporary file stays behind.
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden),
              QStringList({"filler", "generated.xml", "good.xml", "out.pdf", "settings.dat"}));
}
