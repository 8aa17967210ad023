// The readers of the technical and educational categories.

#include "reader12.h"
#include "readerduration.h"
#include "readerwalk.h"
#include "vocab12.h"

#include "shared/textutil.h"

namespace ts {

using namespace reader12;

namespace {

// QStringList::value gives an empty string when the list is empty, so hours is always set; minutes
// and seconds keep their old values when their parts are missing. For {"1","30"}: hours "1",
// minutes "30", seconds unchanged.
void fillDuration(const QStringList &parts, QString &hours, QString &minutes, QString &seconds)
{
    hours = parts.value(0);
    if (parts.size() > 1)
        minutes = parts.at(1);
    if (parts.size() > 2)
        seconds = parts.at(2);
}

// The type, name and minimum version carry over from one requirement to the next within the category.
struct Requirements {
    QString type;
    QString name;
    QString minimumVersion;
    // Reassigned only when browserText12 knows the name and version, so an unknown browser leaves
    // the last known text (or an empty one) in the record's combo.
    QString browserText;
    QString osText;

    // toLower makes the match case-insensitive, so "Browser" counts too.
    bool isBrowser() const { return type.toLower() == QLatin1String("browser"); }
    bool isOperatingSystem() const { return type.toLower() == QLatin1String("operating system"); }

    void read(Walk &walk, const XmlNode &requirement, Record12 &record)
    {
        // The record is updated after every part, not once after the loop. Because type carries
        // over, a requirement that gives only a name is judged under the previous requirement's
        // type.
        for (const XmlNode &part : childNodes(requirement)) {
            if (walk.is(part, "type"))
                forVocabulary(walk, part, [this](const QString &v) { type = v; }, passOver);
            else if (walk.is(part, "name"))
                forVocabulary(walk, part, [this](const QString &v) { name = v; }, passOver);
            else if (walk.is(part, "minimumversion"))
                minimumVersion = nodeText(part);
            else
                walk.unsupported(part); // a maximum version among them: the editor has no place for it
            if (isBrowser()) {
                // For type, then name, then minimumversion, the lookup runs three times; the last
                // one, with all three known, decides the combo.
                if (const char *text = browserText12(name, minimumVersion))
                    browserText = QLatin1String(text);
                record.browserCombo = browserText;
            } else if (isOperatingSystem() && isOperatingSystem12(name)) {
                osText = name;
                record.osCombo = osText;
            }
        }
    }

    // What the editor cannot show of the requirement just read.
    QString unsupported() const
    {
        // An empty answer means the editor shows everything. An unknown browser "Foo" with version
        // "2" gives "Foo 2"; without a version, trimmed() removes the trailing space. Any other
        // type gives "type name".
        if (isBrowser())
            return browserText12(name, minimumVersion) ? QString()
                                                       : (name + QLatin1Char(' ') + minimumVersion).trimmed();
        if (isOperatingSystem())
            return isOperatingSystem12(name) ? QString() : name;
        return (type + QLatin1Char(' ') + name).trimmed();
    }
};

} // namespace

void parseTechnical(const XmlNode &technical, Record12 &record, Notices &notices)
{
    Walk walk(technical, Category::Technical, record, notices);
    // Formats that have no checkbox are gathered through otherFormats with a comma separator into
    // the record's other content type text.
    JoinedText otherFormats(record.otherContentTypeText, QStringLiteral(","));
    // One Requirements object lives for the whole walk, so its values carry from one <requirement>
    // to the next.
    Requirements requirements;
    walk.run([&](const XmlNode &c) {
        if (walk.is(c, "format")) {
            const QString format = nodeText(c);
            // checkFor12 gives the record's bool member for a known format, or null; an empty
            // format is dropped without a notice.
            if (bool Record12::*check = checkFor12(kFormatChecks12, format)) {
                record.*check = true;
            } else if (!format.isEmpty()) {
                otherFormats.add(format);
            }
        } else if (walk.is(c, "requirement")) {
            requirements.read(walk, c, record);
            const QString lost = requirements.unsupported();
            if (!lost.isEmpty())
                walk.unsupportedValue(c, QStringLiteral("requirement"), lost);
        } else if (walk.is(c, "duration")) {
            // The editor's writers keep the duration as hours:minutes:seconds in the description; other
            // programs give it as an ISO 8601 duration in <datetime>, where the editor's own files carry a date.
            for (const XmlNode &part : childNodes(c)) {
                // parts stays empty for an unknown child, so after its notice the loop moves on.
                std::optional<QStringList> parts;
                if (walk.is(part, "datetime")) {
                    // A datetime that is not an ISO duration, such as the editor's own date, gives
                    // no parts and is skipped without a notice.
                    parts = isoDurationParts(nodeText(part));
                } else if (walk.is(part, "description")) {
                    const QString text = walk.stringText(part);
                    if (text.isEmpty())
                        continue;
                    parts = durationParts(text);
                    if (!parts)
                        walk.unsupportedValue(part, QStringLiteral("duration"), text);
                } else {
                    walk.unsupported(part);
                }
                if (!parts)
                    continue;
                // Each part that yields a duration overwrites the fields, so a description after a
                // datetime wins.
                fillDuration(*parts, record.cboHourDuration, record.cboMinDuration, record.cboSecDuration);
                // As picking the three lists does, so that the duration is written again on export.
                record.txtDuration = record.cboHourDuration + QLatin1Char(':') + record.cboMinDuration +
                                     QLatin1Char(':') + record.cboSecDuration;
            }
        } else {
            // False hands the child back to run(), which gives it the unsupported-element notice.
            return false;
        }
        return true;
    });
}

void parseEducational(const XmlNode &educational, Record12 &record, Notices &notices)
{
    Walk walk(educational, Category::Educational, record, notices);
    walk.run([&](const XmlNode &c) {
        if (walk.is(c, "learningresourcetype")) {
            // The value is the resource type's vocabulary value, read as a language string; a
            // known type sets its checkbox.
            const QString type = walk.valueText(c, walk.vocabularyValue(c));
            if (bool Record12::*check = checkFor12(kResourceTypeChecks12, type))
                record.*check = true;
            else if (!type.isEmpty())
                walk.unsupportedValue(c, QStringLiteral("learningresourcetype"), type);
        } else if (walk.is(c, "typicallearningtime")) {
            // The text of the first child is taken as it stands, without the language-string
            // handling used for the description.
            const QString text = childText(c, 0);
            // Returning true marks an empty learning time as handled, so it gets no notice.
            if (text.isEmpty())
                return true;
            if (const std::optional<QStringList> parts = durationParts(text))
                fillDuration(*parts, record.cboHour, record.cboMin, record.cboSec);
            else
                walk.unsupportedValue(c, QStringLiteral("typicallearningtime"), text);
        } else {
            return false;
        }
        return true;
    });
}

} // namespace ts
