#pragma once
// What of a source the conversion takes as its records, by the rule every program finds a file's record by
// (shared/metadatarecord.h): a metadata file's one record, wherever it stands in the file, and a manifest's
// inline records. A record whose namespace is written wrong is converted as the SCORM 1.2 record the editor
// reads it as, moved into the binding's namespace in the document the stylesheet reads, and named as the
// editor names it; a record the editor reads as SCORM 2004 is none to convert.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ts {
class XmlDocument;
} // namespace ts

namespace ts::lomshift {

// What the source is converted for: the path of its record (an XPath expression of element positions,
// "/*[1]/*[2]", for the stylesheet's parameter "record"), the lines that say how the record was read, or why
// there is nothing to convert.
struct TakenRecord {
    QByteArray path;
    QStringList readLines;
    QString failure; // a sentence for the user; empty when there is a record to convert
    bool manifest = false; // a content package's manifest, whose records only its own conversion converts
    // The elements of the file's other records, which a line of readLines names by where they stand: what
    // they hold is left out with them, not as parts of the record converted.
    QSet<const void *> otherRecords;
};

// The record of a metadata file, as the editors find it, and its other records, named as the editors name
// them. Refused: a content package's manifest (`manifest`,
// the reason left to the conversion of manifests), a file whose record the editors read as SCORM 2004, and a
// file that holds no record. `text` is the text the source was parsed from.
TakenRecord takeMetadataRecord(XmlDocument &source, QStringView text);

// A manifest's inline records (the records that its metadata elements hold): each read as the editors read
// a record. The manifest is refused when one of them is read as SCORM 2004 (there is no path then: the
// stylesheet reads the whole manifest).
TakenRecord takeInlineRecords(XmlDocument &source);

} // namespace ts::lomshift
