/*
 * Converts each listed file once, in the order given, and writes the result over the source, into
 * a chosen folder, or both. For each file it records in a FileOutcome what became of it, and the
 * RunReport collects these outcomes. Two spellings of one file are matched by the key sameFile
 * gives, both for the files listed and for the names written into the folder. Writing over a
 * source goes through writeOverSource, which copies a backup before it writes and removes that
 * backup when the write fails. problemsText then turns the outcomes into one line for each file
 * that has something to say.
 */
#include "run.h"

#include "platform/textfile.h"
#include "shared/fileutil.h"
#include "shared/noticelines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace ts::lomshift {

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// The text ended as a sentence, with a blank for the next.
QString endingSentence(const QString &text)
{
    const bool ended = text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!');
    return text + (ended ? QStringLiteral(" ") : QStringLiteral(". "));
}

// The key by which two spellings of a path count as one file. For an existing file this is its
// canonical path, with links and ".." resolved. For a file that does not exist yet,
// canonicalFilePath is empty, so the cleaned absolute path is used instead; this lets a folder
// target compare equal before it is written.
QString sameFile(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Writes over a source: a backup first, then the new text; a failed write leaves the source and takes the
// backup away again.
bool writeOverSource(const QString &source, const QString &text, FileOutcome &outcome)
{
    // The backup comes before any write, so a failed copy returns with the source untouched and
    // nothing written.
    const QString backup = backupPathFor(source);
    QString reason;
    if (!copyFileChecked(source, backup, &reason)) {
        outcome.failure = QStringLiteral("No backup of it could be made (%1): %2").arg(native(backup), reason);
        return false;
    }
    if (!writeTextFile(source, text, &reason)) {
        // A backup beside a source that was not written over is of no use, so it goes again.
        QFile::remove(backup);
        outcome.failure = QStringLiteral("It could not be written over: %1").arg(reason);
        return false;
    }
    outcome.written << source;
    return true;
}

} // namespace

bool RunReport::complete() const
{
    // Every field but source and written counts against completeness: a file with only written
    // paths is complete, and one with any note at all is not.
    for (const FileOutcome &f : files)
        if (!f.failure.isEmpty() || !f.keptDates.isEmpty() || !f.leftOut.isEmpty() || !f.leftOutStrings.isEmpty() ||
            !f.replacedValues.isEmpty() || !f.replacedSources.isEmpty() || !f.decodingNotice.isEmpty() ||
            !f.readLines.isEmpty())
            return false;
    return true;
}

QString RunReport::problemsText() const
{
    bool anyWritten = false;
    QStringList lines;
    for (const FileOutcome &f : files) {
        anyWritten = anyWritten || !f.written.isEmpty();
        QStringList buts;
        if (!f.keptDates.isEmpty())
            buts << QStringLiteral("these values were left as they were, being no date: ") +
                        f.keptDates.join(QStringLiteral(", "));
        if (!f.leftOut.isEmpty())
            buts << QStringLiteral("left out: ") + f.leftOut.join(QStringLiteral(", "));
        if (!f.leftOutStrings.isEmpty())
            buts << f.leftOutStrings;
        // A record of thousands of values outside their lists names the first ones and counts them all, as the
        // editors do.
        if (!f.replacedValues.isEmpty())
            buts << QStringLiteral("values outside their lists replaced: ") +
                        boundedList(f.replacedValues).join(QStringLiteral(", "));
        if (!f.replacedSources.isEmpty())
            buts << QStringLiteral("sources replaced by \"LOMv1.0\": ") +
                        boundedList(f.replacedSources).join(QStringLiteral(", "));
        // A failure outranks the "but" list, so a file is never called both "not converted" and
        // "converted, but".
        QString outcome;
        if (!f.failure.isEmpty())
            outcome = QStringLiteral("not converted. ") + f.failure;
        else if (!buts.isEmpty())
            outcome = QStringLiteral("converted, but ") + buts.join(QStringLiteral("; "));
        // How the file was read follows what became of it, on the same line.
        const QString read = sentences(f.decodingNotice, f.readLines.join(u' '));
        // A file that went well but was read unusually still gets a line, worded by readNotice.
        // Otherwise the read notice follows on the same line: "a.xml: not converted. X" becomes
        // "a.xml: not converted. X. " plus the notice.
        if (outcome.isEmpty()) {
            if (!read.isEmpty())
                lines << readNotice(f.source, f.decodingNotice, f.readLines);
        } else {
            const QString line = QStringLiteral("%1: %2").arg(native(f.source), outcome);
            lines << (read.isEmpty() ? line : endingSentence(line) + read);
        }
    }
    // The head is separated from the file lines by a blank line, and lines are separated by a
    // carriage return alone.
    const QString head = anyWritten ? QStringLiteral("Metadata Created but process had errors.\r"
                                                     "Your data may not be converted correctly.")
                                    : QStringLiteral("No file was converted.");
    return head + QStringLiteral("\r\r") + lines.join(QLatin1Char('\r'));
}

QString backupPathFor(const QString &source)
{
    QString path = source + QStringLiteral(".bak");
    // Tries ".bak", then ".bak2", ".bak3" and so on. The isSymLink test also skips a dangling
    // link, for which exists() answers false because it follows the link.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = source + QStringLiteral(".bak%1").arg(n);
    return path;
}

RunReport runConversion(Converter &converter, const QStringList &files, const Target &target)
{
    RunReport report;
    QSet<QString> seen;
    QSet<QString> writtenToFolder;
    for (const QString &file : files) {
        const QString source = sameFile(file);
        // A second spelling of the same file is skipped silently and has no outcome.
        if (seen.contains(source))
            continue;
        seen.insert(source);
        FileOutcome outcome;
        // The file is kept as listed, not as its key, so messages name what the user chose.
        outcome.source = file;
        const Conversion conversion = converter.doConversion(file);
        outcome.keptDates = conversion.keptDates;
        outcome.leftOut = conversion.leftOut;
        outcome.replacedValues = conversion.replacedValues;
        outcome.replacedSources = conversion.replacedSources;
        outcome.leftOutStrings = conversion.leftOutStrings;
        outcome.decodingNotice = conversion.decodingNotice;
        outcome.readLines = conversion.readLines;
        // A file that was not converted still carries its notes, such as readLines, into the
        // report.
        if (!conversion.converted()) {
            outcome.failure = conversion.failure;
            report.files << outcome;
            continue;
        }
        // Every written file ends with exactly one closing CR LF added, if the text lacks one.
        QString text = withCrLf(conversion.text);
        if (!text.endsWith(QLatin1String("\r\n")))
            text += QStringLiteral("\r\n");
        // Writing over comes first; when it fails, the folder is not written either.
        if (target.overwriteOriginals && !writeOverSource(file, text, outcome)) {
            report.files << outcome;
            continue;
        }
        if (target.toFolder) {
            const QString path = QDir(target.folder).filePath(getFileName(file));
            const QString key = sameFile(path);
            QString reason;
            // Two sources with the same file name, such as "x/a.xml" and "y/a.xml", both map to
            // folder/a.xml. The second is refused, so the first one's result is not lost. When the
            // folder is the source's own, the key equals the source's key. The file is then
            // already written when overwriting was chosen, and otherwise goes through
            // writeOverSource with its backup.
            if (writtenToFolder.contains(key)) {
                outcome.failure = QStringLiteral("A file of the same name was already written to %1 in this run; "
                                                 "it was not overwritten.")
                                      .arg(native(target.folder));
            } else if (key == source) {
                // The chosen folder is the source's own: the same as writing over it.
                if (target.overwriteOriginals || writeOverSource(file, text, outcome))
                    writtenToFolder.insert(key);
            } else if (writeTextFile(path, text, &reason)) {
                outcome.written << path;
                writtenToFolder.insert(key);
            } else {
                outcome.failure = QStringLiteral("%1 could not be written: %2").arg(native(path), reason);
            }
        }
        report.files << outcome;
    }
    return report;
}

} // namespace ts::lomshift
