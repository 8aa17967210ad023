/*
 * Gives each category reader a form that takes the XML text of its category instead of a node.
 * readText parses the text and hands its root element to the node reader of the same name,
 * returning false with the category's parse notice when the text is no XML. The classification
 * form also passes what it read to the check of what the entry fields leave out.
 */
#include "reader12.h"

#include "readerwalk.h"

namespace ts {

using reader12::Category;
using reader12::NodeReader;
using reader12::readText;

bool parseGeneral(const QString &xmlText, Record12 &record, Notices &notices)
{
    // The static_cast picks the XmlNode overload out of the overloaded name, so the call reaches
    // the node reader and not this function again; every wrapper below does the same.
    return readText(xmlText, Category::General, static_cast<NodeReader>(&parseGeneral), record, notices);
}

bool parseLifecycle(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Lifecycle, static_cast<NodeReader>(&parseLifecycle), record, notices);
}

bool parseMetametadata(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Metametadata, static_cast<NodeReader>(&parseMetametadata), record, notices);
}

bool parseTechnical(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Technical, static_cast<NodeReader>(&parseTechnical), record, notices);
}

bool parseEducational(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Educational, static_cast<NodeReader>(&parseEducational), record, notices);
}

bool parseRights(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Rights, static_cast<NodeReader>(&parseRights), record, notices);
}

bool parseRelation(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Relation, static_cast<NodeReader>(&parseRelation), record, notices);
}

bool parseAnnotation(const QString &xmlText, Record12 &record, Notices &notices)
{
    return readText(xmlText, Category::Annotation, static_cast<NodeReader>(&parseAnnotation), record, notices);
}

bool parseClassification(const QString &xmlText, Record12 &record, Notices &notices, const TaxonPathsWritten &written)
{
    // A fragment read back shows its classification in the entry fields: what they do not hold is named.
    ReadCheck check;
    // The lambda runs only on parsed text. paths collects each taxon path as read, so that
    // nameReshapedTaxonPaths can set it against `written` before the check reports.
    return readText(xmlText, Category::Classification, notices, [&](const XmlNode &root) {
        QList<TaxonPathRead> paths;
        parseClassification(root, record, notices, &paths);
        nameReshapedTaxonPaths(paths, record.txtTaxonSource, written);
        check.report({root}, heldAsWritten(record, written, &heldTexts12), checkTables12(), notices);
    });
}

bool parseClassification(const QString &xmlText, Record12 &record, Notices &notices)
{
    // An empty TaxonPathsWritten is the click case, in which every taxon is written.
    return parseClassification(xmlText, record, notices, {});
}

} // namespace ts
