// The readers of the rights, relation, annotation and classification categories.

#include "reader2004.h"
#include "readerwalk2004.h"

#include "model2004/vocab2004.h"
#include "shared/taxonpaths.h"
#include "shared/textutil.h"

namespace ts {

using namespace reader2004;

void parseRights2004(const XmlNode &rights, Record2004 &record, Notices &notices)
{
    Walk walk(rights, Category::Rights, record, notices);
    walk.run([&](const XmlNode &c) {
        bool Record2004::*yes = nullptr;
        if (walk.is(c, "cost"))
            yes = &Record2004::feesYes;
        else if (walk.is(c, "copyrightAndOtherRestrictions"))
            yes = &Record2004::copyrightYes;
        else
            return false;
        // Only "yes" chooses the "Yes" option; any other value chooses "No".
        forVocabulary(
            walk, c, [&](const QString &v) { record.*yes = v == QLatin1String("yes"); },
            [&](const XmlNode &part) { walk.unsupported(part); });
        return true;
    });
}

void parseRelation2004(const XmlNode &relation, Record2004 &record, Notices &notices)
{
    Walk walk(relation, Category::Relation, record, notices);
    walk.run([&](const XmlNode &c) {
        if (walk.is(c, "kind")) {
            forVocabulary(
                walk, c,
                [&](const QString &kind) {
                    // relationPhrase2004 answers the text the relationship combo shows, or an
                    // empty string for a kind it has no phrase for. A non-empty kind without a
                    // phrase is named as an unsupported value. An empty kind leaves the combo as
                    // it was and gives no notice.
                    const QString text = relationPhrase2004(kind);
                    if (!text.isEmpty())
                        record.relationshipCombo = text;
                    else if (!kind.isEmpty())
                        walk.unsupportedValue(c, "kind", kind);
                },
                [&](const XmlNode &part) { walk.unsupported(part); });
        } else if (walk.is(c, "resource")) {
            // The identifier of the resource is the writers' own.
            for (const XmlNode &part : childNodes(c)) {
                // A description with string children gives one text through stringText. An
                // identifier is passed over without a notice. Any other part is reported.
                if (walk.is(part, "description"))
                    record.otherResourceText = walk.stringText(part);
                else if (!walk.is(part, "identifier"))
                    walk.unsupported(part);
            }
        } else {
            return false;
        }
        return true;
    });
}

void parseAnnotation2004(const XmlNode &annotation, Record2004 &record, Notices &notices)
{
    Walk walk(annotation, Category::Annotation, record, notices);
    walk.run([&](const XmlNode &c) {
        if (!walk.is(c, "entity"))
            return false;
        // Only an entity whose text contains "vcard", in any case, is read as a vCard, and
        // authorText takes the name getVCardName finds in it. Any other entity is reported as
        // unsupported and leaves authorText unchanged.
        const QString vcard = valueText(c);
        if (vcard.contains(QLatin1String("vcard"), Qt::CaseInsensitive))
            record.authorText = getVCardName(vcard);
        else
            walk.unsupported(c);
        return true;
    });
}

namespace {

// Each id goes with the entry of its own taxon; a taxon that lacks one is listed with the part it has.
void readTaxon(Walk &walk, const XmlNode &taxon, TaxonPathRead &path)
{
    QString id;
    QString entry;
    bool haveId = false;
    bool haveEntry = false;
    // Only the first id and the first entry of a taxon are kept. A second one falls through to the
    // else branch and is reported like an unknown part.
    for (const XmlNode &part : childNodes(taxon)) {
        if (walk.is(part, "id") && !haveId) {
            id = valueText(part);
            haveId = true;
        } else if (walk.is(part, "entry") && !haveEntry) {
            entry = walk.stringText(part);
            haveEntry = true;
        } else {
            walk.unsupported(part);
        }
    }
    // A taxon with neither an id nor an entry is neither listed nor added to the path, and no
    // notice is given.
    if (id.isEmpty() && entry.isEmpty())
        return;
    // The list item joins the two parts with a comma. For example, id "A1" with entry "Algebra"
    // gives "A1,Algebra", and a taxon with only the entry "Algebra" gives ",Algebra".
    const QString item = id + QLatin1Char(',') + entry;
    walk.record.lstTaxon.append(item);
    path.taxa.append({item, taxonQuote(id, entry)});
}

} // namespace

void parseClassification2004(const XmlNode &classification, Record2004 &record, Notices &notices,
                             QList<TaxonPathRead> *paths)
{
    // lstTaxon is emptied here so that no taxa of an earlier classification remain. The other
    // classification fields are only overwritten where this element gives a value.
    record.lstTaxon.clear();
    Walk walk(classification, Category::Classification, record, notices);
    // The text of each keyword element is added to classificationKeywordsText through this
    // JoinedText, with a comma as the separator.
    JoinedText keywords(record.classificationKeywordsText, QStringLiteral(","), JoinedText::Separator::AfterText);
    walk.run([&](const XmlNode &c) {
        if (walk.is(c, "purpose")) {
            forVocabulary(
                walk, c, [&](const QString &v) { record.classificationCombo = v; },
                [&](const XmlNode &part) { walk.unsupported(part); });
        } else if (walk.is(c, "keyword")) {
            keywords.add(walk.stringText(c));
        } else if (walk.is(c, "taxonPath")) {
            TaxonPathRead path;
            for (const XmlNode &part : childNodes(c)) {
                if (walk.is(part, "source")) {
                    // Each source overwrites the field, so with several taxon paths the field
                    // keeps the last path's source. Each path still records its own source node
                    // and text.
                    record.txtTaxonSource = walk.stringText(part);
                    path.source = part;
                    path.sourceText = record.txtTaxonSource;
                } else if (walk.is(part, "taxon")) {
                    readTaxon(walk, part, path);
                } else {
                    walk.unsupported(part);
                }
            }
            // A path is appended even when it holds no taxa, so the caller sees every taxonPath
            // that was read.
            if (paths)
                paths->append(path);
        } else {
            return false;
        }
        return true;
    });
}

bool parseClassification2004(const QString &fragmentXml, Record2004 &record, Notices &notices,
                             const TaxonPathsWritten &written)
{
    XmlDocument document;
    // When the text does not parse, only lstTaxon is emptied. The other fields keep their values,
    // and the caller gets false with the parse error notice.
    if (!document.loadXML(fragmentXml)) {
        record.lstTaxon.clear();
        notices.append(parseErrorNotice(QLatin1String(readers::kClassificationParsePrefix), document.parseError(),
                                        QStringLiteral("\r"), Icon::Information, QLatin1String(kNoticeTitle)));
        return false;
    }
    // A fragment read back shows its classification in the entry fields: what they do not hold is named.
    ReadCheck check;
    QList<TaxonPathRead> paths;
    parseClassification2004(document.documentElement(), record, notices, &paths);
    // The paths read, the source now in the field and `written` go to nameReshapedTaxonPaths
    // before the check reports. The only element the check covers is the fragment's root.
    nameReshapedTaxonPaths(paths, record.txtTaxonSource, written);
    check.report({document.documentElement()}, heldAsWritten(record, written, &heldTexts2004), checkTables2004(),
                 notices);
    return true;
}

bool parseClassification2004(const QString &fragmentXml, Record2004 &record, Notices &notices)
{
    // An empty TaxonPathsWritten stands for the form of a click, whose taxa are all written.
    return parseClassification2004(fragmentXml, record, notices, {});
}

} // namespace ts
