#pragma once
// The conversion of one SCORM 1.2 file, a metadata record or a content-package manifest, into its SCORM
// 2004 form: the stylesheet of its type runs over it, a metadata record gets the IEEE LOM declaration and
// root start tag in front of the stylesheet's "Generated" comment, a manifest keeps its own root, and every
// date value becomes a LOM date. The engine writes no file; it hands back the text, or why there is none.

#include <QString>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>

namespace ts {
class XmlDocument;
class XsltStylesheet;
} // namespace ts

namespace ts::lomshift {

// The comment that marks a stylesheet's output, right after the root start tag.
inline constexpr const char *kMarker = "<!--Generated";

struct Conversion {
    QString text;          // the converted document; empty when the file was not converted
    QString failure;       // why it was not converted (a sentence for the user)
    QStringList keptDates; // date values that read as no date, left as they were
    QStringList leftOut;   // the paths of the source's elements holding text that the document does not carry
    // Vocabulary values outside their lists that the document holds others in place of ("educational/context
    // "Summer Camp" by "other""), and sources that "LOMv1.0" replaced ("lifeCycle/contribute/role
    // "LOM-ESv1.0"").
    QStringList replacedValues;
    QStringList replacedSources;
    QString leftOutStrings; // strings of vocabulary values beyond the one written, named as the editors name them
    QString decodingNotice; // how its bytes were read when not as they should be, as the editor says it
    QStringList readLines;  // how its record was read when not as it should be, as the editor says it
    bool converted() const { return !text.isEmpty(); }
    QString readNotice(const QString &fileName) const;
};

// Two sentences, or the one that is not empty.
QString sentences(const QString &first, const QString &second);

// How a file was read, as a report says it of a file that has nothing else to say: the decoding notice, then
// the file's path and the lines; empty when it was read as it should be.
QString readNotice(const QString &fileName, const QString &decodingNotice, const QStringList &readLines);

// The time of day written into converted dates: the system clock's, in UTC, as the "Z" the dates end in says.
using Clock = std::function<QTime()>;
QTime utcTimeOfDay();

// The LOM head followed by the text from its first marker on; empty (after the error box of 5 for
// "replaceHeader") when there is no marker, and empty without a box for an empty text.
QString replaceHeader(const QString &text);

// A calendar date (year, month and day joined by two "/" or two "-", the four-digit year first or last, else
// read as day, month, year) as a LOM date and time: "YYYY-MM-DD", "T", the time of day, ".000Z". Empty for a
// text that is no calendar date.
QString convertDate(const QString &value, const QTime &timeOfDay);
// True for a text in one of the forms of a LOM date and time ("2004", "2004-03", "2004-03-07T10:00:00"...).
bool isLomDateTime(const QString &value);

// Rewrites every <dateTime> of the IEEE LOM binding inside a <date>: a calendar date becomes a LOM date and
// time (the clock read anew for each); a LOM date and time stays; any other value stays as it was and is
// returned.
QStringList rewriteDates(XmlDocument &doc, const Clock &clock);

// One conversion run: the stylesheet is loaded once, for the first file, and serves every file after it.
class Converter {
public:
    // conversionType "Metadata" or "Manifest"; the stylesheet's full path.
    Converter(QString conversionType, QString stylesheetPath, Clock clock = utcTimeOfDay);
    ~Converter();
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    Conversion doConversion(const QString &fileName);

private:
    bool openXLSDoc(QString &failure);
    // The stylesheet over the source, given the record's path in its parameter "record" when there is one.
    bool transformXML(const XmlDocument &source, const QByteArray &record, XmlDocument &output, QString &failure);
    // What the source's other records hold is named by their own line (records.h). A file that is no manifest
    // is tried, by its name, as a metadata file.
    bool finish(const QString &fileName, const XmlDocument &source, const QSet<const void *> &otherRecords,
                const QString &output, Conversion &result);
    // The same end for a result that reads back as itself (directresult.h), on the result itself.
    bool finishOnResult(const XmlDocument &source, const QSet<const void *> &otherRecords, XmlDocument &output,
                        Conversion &result);
    // Why a manifest given as a metadata file is not converted here: the reason the conversion of manifests
    // gives it, or, where that converts it, that it is to be converted so.
    QString manifestFailure(const QString &fileName);
    // Why a metadata record given as a manifest is not converted here, where the conversion of metadata converts
    // it: that it is to be converted so. Empty for any other file.
    QString recordFailure(const QString &fileName);

    QString m_type;
    QString m_stylesheetPath;
    Clock m_clock;
    std::unique_ptr<XsltStylesheet> m_style;
    QString m_styleFailure; // why the stylesheet could not be loaded, once it was tried
    std::unique_ptr<Converter> m_manifests; // the conversion of manifests, once a manifest was given as metadata
    std::unique_ptr<Converter> m_records;   // the conversion of metadata, once another file was given as a manifest
};

} // namespace ts::lomshift
