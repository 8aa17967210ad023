/*
 * Converts one SCORM 1.2 file. A size check runs first, then the file's bytes are decoded and
 * parsed. Its record or records are taken, and the stylesheet, loaded once per converter, is run
 * over it. A metadata result that reads back as itself is finished on the result tree. Any other
 * result is serialized, given its head, parsed again and checked for its root. On both paths the
 * left-out marks are taken and the dates rewritten. A file given to the wrong conversion is run
 * through a lazily built converter of the other type, only to word its failure.
 */
#include "engine.h"
#include "chkerror.h"
#include "common.h"
#include "directresult.h"
#include "leftout.h"
#include "records.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/xmldocument.h"
#include "platform/xslt.h"
#include "shared/apperror.h"
#include "shared/fileutil.h"
#include "shared/metadataheader.h"
#include "shared/notice.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace ts::lomshift {

namespace {

const QString kManifestNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");

// The root a conversion type's result must have: its name and namespace, and what the source must have been.
struct Expected {
    QString root;
    QString ns;
    QString sourceKind;
};

// Any type other than "Manifest" is held to the LOM root and namespace.
Expected expectedFor(const QString &type)
{
    if (type == QLatin1String("Manifest"))
        return {QStringLiteral("manifest"), kManifestNamespace, QStringLiteral("a SCORM 1.2 content package manifest")};
    return {QStringLiteral("lom"), QString::fromLatin1(kLomNamespace), QStringLiteral("a SCORM 1.2 metadata record")};
}

// The position is given only when the parser reports a line above zero; otherwise only the reason
// is given.
QString parseFailure(const ParseError &e)
{
    if (e.line > 0)
        return QStringLiteral("line %1, position %2: %3").arg(e.line).arg(e.linepos).arg(e.reason);
    return e.reason;
}

// The calendar date a value names (see convertDate); invalid for any other text.
QDate calendarDate(const QString &value)
{
    // Group 2 captures the first separator and \2 requires the same one again, so "2004/03/07"
    // matches while "2004/03-07" does not.
    static const QRegularExpression calendar(QStringLiteral("^([0-9]{1,4})([/-])([0-9]{1,2})\\2([0-9]{1,4})$"));
    const QRegularExpressionMatch m = calendar.match(value);
    if (!m.hasMatch())
        return {};
    // With a four-digit first group, the last group must have at most two digits. Otherwise the
    // first must have at most two and the last exactly four. "07-03-2004" gives day 7, month 3,
    // year 2004, while "123/4/5" gives no date.
    const bool yearFirst = m.capturedLength(1) == 4;
    if (yearFirst ? m.capturedLength(4) > 2 : (m.capturedLength(1) > 2 || m.capturedLength(4) != 4))
        return {};
    const int year = (yearFirst ? m.captured(1) : m.captured(4)).toInt();
    const int day = (yearFirst ? m.captured(4) : m.captured(1)).toInt();
    // QDate rejects an impossible month or day (such as "2004-02-30"), and the year check turns
    // "0000/01/01" into no date as well.
    const QDate date(year, m.captured(3).toInt(), day);
    return year >= 1 ? date : QDate();
}

void rewriteBelow(const XmlNode &node, const Clock &clock, QStringList &kept)
{
    const QLatin1StringView lom(kLomNamespace);
    // Only <dateTime> children directly inside a LOM <date> are rewritten, and they are not
    // descended into. Every other child is searched at any depth.
    const bool date = node.is(QLatin1StringView("date"), lom);
    for (XmlNode child : node.elements()) {
        if (date && child.is(QLatin1StringView("dateTime"), lom)) {
            // The value is trimmed for the calendar test, but a value that is kept is recorded as
            // written.
            const QString value = child.text();
            // The clock is read for each value rewritten.
            if (calendarDate(value.trimmed()).isValid())
                child.setText(convertDate(value.trimmed(), clock()));
            else if (!isLomDateTime(value))
                kept << value;
            continue;
        }
        rewriteBelow(child, clock, kept);
    }
}

// The source read as the editor reads it: its bytes decoded by the shared rules (the parser is not handed
// the raw bytes, whose declared encoding it would convert with limits of its own), and what the editor says
// of them kept for the run's report, with the text itself, in which a file may name its binding. False, with the
// reason, when it cannot be read as XML or is in a form of bytes that is not read (said as the editor says it, of
// the file the report's line names).
bool loadSource(XmlDocument &source, const QString &fileName, QString &text, QString &notice, QString &failure)
{
    DecodedText decoded;
    QString reason;
    if (!readTextFile(fileName, decoded, &reason)) {
        failure = QStringLiteral("It could not be read as XML: %1").arg(reason);
        return false;
    }
    // An undecodable form of bytes is refused before parsing, with the editor's wording.
    if (decoded.unreadable) {
        failure = unreadableText(decoded, QStringLiteral("It"));
        return false;
    }
    // The notice is set before parsing, so it is still reported when the text then fails to parse.
    notice = decodingNoticeText(decoded, fileName);
    text = std::move(decoded.text);
    if (source.loadXML(text))
        return true;
    failure = QStringLiteral("It could not be read as XML: %1").arg(parseFailure(source.parseError()));
    return false;
}

// What the converted document's marks say it leaves out and holds in place of the source's values.
void takeMarks(XmlDocument &converted, const XmlDocument &source, const QSet<const void *> &otherRecords,
               Conversion &result)
{
    // Called in both finish paths before the document's text is taken. doConversion empties these
    // lists again when finishing fails.
    LeftOut lost = takeLeftOut(converted, source, otherRecords);
    result.leftOut = std::move(lost.elements);
    result.replacedValues = std::move(lost.replacedValues);
    result.replacedSources = std::move(lost.replacedSources);
    result.leftOutStrings = std::move(lost.strings);
}

} // namespace

QString sentences(const QString &first, const QString &second)
{
    // When either side is empty, the two are joined without a space.
    return first.isEmpty() || second.isEmpty() ? first + second : first + QLatin1Char(' ') + second;
}

QString readNotice(const QString &fileName, const QString &decodingNotice, const QStringList &readLines)
{
    // With no read lines only the decoding notice remains; otherwise the native-separator path and
    // the lines, joined by spaces, follow it.
    return sentences(decodingNotice, readLines.isEmpty() ? QString()
                                                         : QDir::toNativeSeparators(fileName) + QStringLiteral(": ") +
                                                               readLines.join(u' '));
}

QString Conversion::readNotice(const QString &fileName) const
{
    return lomshift::readNotice(fileName, decodingNotice, readLines);
}

QTime utcTimeOfDay() { return QDateTime::currentDateTimeUtc().time(); }

QString replaceHeader(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Everything before the first marker is dropped: the stylesheet's own declaration and root
    // start tag. "<?xml…?><lom xmlns='x'><!--Generated…" becomes the LOM head followed by
    // "<!--Generated…".
    const qsizetype p = text.indexOf(QLatin1String(kMarker));
    if (p < 0) {
        chkError(5, QStringLiteral("replaceHeader"));
        return {};
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lom xmlns=\"%1\">")
               .arg(QLatin1String(kLomNamespace)) +
           text.mid(p);
}

QString convertDate(const QString &value, const QTime &timeOfDay)
{
    const QDate date = calendarDate(value);
    if (!date.isValid())
        return {};
    // For "07/03/2004" at 10:15:30 the result is "2004-03-07T10:15:30.000Z"; the milliseconds are
    // always zero.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
           timeOfDay.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(".000Z");
}

bool isLomDateTime(const QString &value)
{
    // The pattern of the LOM binding's DateTimeString.
    static const QRegularExpression lom(QStringLiteral("^([0-9]{3}[1-9]|[0-9]{2}[1-9][0-9]|[0-9][1-9][0-9]{2}|[1-9][0-"
                                                       "9]{3})(-(0[1-9]|1[0-2])(-(0[1-9]|[1-2][0-9]|3[0-1])"
                                                       "(T([0-1][0-9]|2[0-3])(:[0-5][0-9](:[0-5][0-9](\\.[0-9]{1,}(Z|(("
                                                       "\\+|-)([0-1][0-9]|2[0-3]):[0-5][0-9]))?)?)?)?)?)?)?$"));
    // The year alternatives exclude "0000", and each finer part may appear only after every
    // coarser one.
    return lom.match(value).hasMatch();
}

QStringList rewriteDates(XmlDocument &doc, const Clock &clock)
{
    QStringList kept;
    const XmlNode root = doc.documentElement();
    // A document without a root yields an empty list.
    if (!root.isNull())
        rewriteBelow(root, clock, kept);
    return kept;
}

Converter::Converter(QString conversionType, QString stylesheetPath, Clock clock)
    : m_type(std::move(conversionType)), m_stylesheetPath(std::move(stylesheetPath)), m_clock(std::move(clock))
{
}

Converter::~Converter() = default;

bool Converter::openXLSDoc(QString &failure)
{
    // Loading is tried only once. After a failure, its cached reason is returned for every later
    // file, without another load or error box.
    if (!m_style && m_styleFailure.isEmpty()) {
        auto style = std::make_unique<XsltStylesheet>();
        XsltError error;
        if (style->load(m_stylesheetPath, &error)) {
            m_style = std::move(style);
        } else {
            m_styleFailure = QStringLiteral("The stylesheet %1 could not be loaded: %2")
                                 .arg(QDir::toNativeSeparators(m_stylesheetPath), error.reason);
            // The program's own file is missing or damaged.
            chkError(err::PathFileAccess, QStringLiteral("openXLSDoc"));
        }
    }
    failure = m_styleFailure;
    // On success the cached failure is empty, so the caller's failure is cleared.
    return m_style != nullptr;
}

bool Converter::transformXML(const XmlDocument &source, const QByteArray &record, XmlDocument &output,
                             QString &failure)
{
    // The "record" parameter is passed only when a record path was taken.
    const XsltParams params = record.isEmpty() ? XsltParams() : XsltParams{{"record", record}};
    // The transform is repeated for as long as the user answers Retry; any other answer ends it
    // with the stylesheet's reason.
    for (;;) {
        XsltError error;
        if (m_style->transform(source, output, &error, params))
            return true;
        const Answer answer = msgBox(QStringLiteral("Run-time error in transformXML %1\r\n%2\r\nOccurred in %3")
                                         .arg(error.code)
                                         .arg(error.reason, QDir::toNativeSeparators(error.source)),
                                     Buttons::RetryCancel, Icon::Critical);
        if (answer != Answer::Retry) {
            failure = QStringLiteral("The stylesheet failed on it: %1").arg(error.reason);
            return false;
        }
    }
}

bool Converter::finish(const QString &fileName, const XmlDocument &source, const QSet<const void *> &otherRecords,
                       const QString &output, Conversion &result)
{
    const Expected expected = expectedFor(m_type);
    // An output of only white space, or an empty one, counts as a source of the wrong kind.
    if (std::all_of(output.begin(), output.end(), [](QChar c) { return c.isSpace(); })) {
        // A file whose root is no manifest is sent to "Metadata files" only when that converts it.
        if (m_type == QLatin1String("Manifest") && source.documentElement().localName() != QLatin1String("manifest"))
            result.failure = recordFailure(fileName);
        if (result.failure.isEmpty())
            result.failure = QStringLiteral("It is not %1.").arg(expected.sourceKind);
        return false;
    }
    // A metadata record gets the LOM head; a manifest keeps its root, with the same check for the mark.
    QString text = m_type == QLatin1String("Manifest") ? output : replaceHeader(output);
    // A manifest output is kept whole but must still hold the marker, with the same error box
    // replaceHeader raises. Either way a missing marker leaves the text empty.
    if (m_type == QLatin1String("Manifest") && !output.contains(QLatin1String(kMarker))) {
        chkError(5, QStringLiteral("replaceHeader"));
        text.clear();
    }
    if (text.isEmpty()) {
        result.failure = QStringLiteral("The stylesheet's output lacks the comment that marks it.");
        return false;
    }
    XmlDocument doc;
    // The headed text is parsed again so that the root, the marks and the dates are read from what
    // will be written.
    if (!doc.loadXML(text)) {
        result.failure =
            QStringLiteral("The converted document is not well-formed: %1").arg(parseFailure(doc.parseError()));
        return false;
    }
    // The marks are taken before the root check, so a wrong root still has them collected;
    // doConversion then clears them.
    takeMarks(doc, source, otherRecords, result);
    const XmlNode root = doc.documentElement();
    // Both the local name and the namespace must match; a matching name in another namespace
    // fails.
    if (root.localName() != expected.root || root.namespaceUri() != expected.ns) {
        result.failure =
            QStringLiteral("The converted document's root is <%1> in the namespace \"%2\", not <%3> in \"%4\".")
                .arg(root.name(), root.namespaceUri(), expected.root, expected.ns);
        return false;
    }
    // Dates are rewritten only after the root has passed, and the text is then taken from this
    // reparsed document.
    result.keptDates = rewriteDates(doc, m_clock);
    result.text = doc.xml();
    return true;
}

// Unlike finish, this path checks no root. The output is serialized only after the marks and dates
// have been taken from it, and replaceHeader is then applied to the serialized bytes.
bool Converter::finishOnResult(const XmlDocument &source, const QSet<const void *> &otherRecords,
                               XmlDocument &output, Conversion &result)
{
    takeMarks(output, source, otherRecords, result);
    result.keptDates = rewriteDates(output, m_clock);
    QByteArray bytes;
    if (!m_style->serialize(output, bytes)) {
        result.failure = QStringLiteral("The stylesheet failed on it: The transform failed.");
        return false;
    }
    result.text = replaceHeader(QString::fromUtf8(bytes));
    return true;
}

QString Converter::manifestFailure(const QString &fileName)
{
    // Only a manifest that "Manifest files" converts is sent there; of any other, its reason there is told here.
    if (!m_manifests)
        m_manifests = std::make_unique<Converter>(QStringLiteral("Manifest"),
                                                  programPath(stylesheetFor(QStringLiteral("Manifest"))), m_clock);
    // The helper runs the whole pipeline on the file again, from reading it onward.
    const Conversion asManifest = m_manifests->doConversion(fileName);
    if (!asManifest.converted())
        return asManifest.failure;
    return QStringLiteral("It is not a SCORM 1.2 metadata record but a content package manifest, to be converted "
                          "with \"Manifest files\".");
}

QString Converter::recordFailure(const QString &fileName)
{
    if (!m_records)
        m_records = std::make_unique<Converter>(QStringLiteral("Metadata"),
                                                programPath(stylesheetFor(QStringLiteral("Metadata"))), m_clock);
    // An empty return tells finish to fall back to its generic "It is not …" sentence.
    if (!m_records->doConversion(fileName).converted())
        return {};
    return QStringLiteral("It is not a SCORM 1.2 content package manifest but a metadata record, to be converted "
                          "with \"Metadata files\".");
}

Conversion Converter::doConversion(const QString &fileName)
{
    Conversion result;
    try {
        // A source the editor would refuse is refused before it is read.
        if (const std::optional<QString> tooLarge = tooLargeToOpen(fileName)) {
            result.failure = *tooLarge;
            return result;
        }
        XmlDocument source;
        QString text;
        if (!loadSource(source, fileName, text, result.decodingNotice, result.failure))
            return result;
        // A manifest conversion takes the inline records; a metadata conversion takes its record
        // from the parsed source and its text.
        const TakenRecord taken =
            m_type == QLatin1String("Manifest") ? takeInlineRecords(source) : takeMetadataRecord(source, text);
        if (taken.manifest) {
            result.failure = manifestFailure(fileName);
            return result;
        }
        if (!taken.failure.isEmpty()) {
            result.failure = taken.failure;
            return result;
        }
        result.readLines = taken.readLines;
        XmlDocument output;
        // Both calls write their reason into result.failure, so a stylesheet load failure stops
        // the transform from being tried.
        if (openXLSDoc(result.failure) && transformXML(source, taken.path, output, result.failure)) {
            bool finished = false;
            // The direct path is open only to metadata conversions whose output reads back as
            // itself; manifests are always serialized.
            if (m_type != QLatin1String("Manifest") && readsBackAsItself(output)) {
                finished = finishOnResult(source, taken.otherRecords, output, result);
            } else {
                QByteArray bytes;
                if (!m_style->serialize(output, bytes))
                    result.failure = QStringLiteral("The stylesheet failed on it: The transform failed.");
                else
                    finished = finish(fileName, source, taken.otherRecords, decodeText(bytes), result);
            }
            // A failed finish must not report left-out or replaced values, so these lists are
            // emptied here.
            if (!finished) {
                result.leftOut = result.replacedValues = result.replacedSources = {};
                result.leftOutStrings.clear();
            }
        }
    } catch (const std::exception &e) {
        chkError(e, QStringLiteral("doConversion"));
        // The whole result is reset, so any notices gathered before the exception are dropped
        // along with it.
        result = {};
        result.failure = QStringLiteral("It could not be converted (a run-time error).");
    }
    return result;
}

} // namespace ts::lomshift
